// oCTSGardenLakeStart: the canoe talk at the two shores the canoes set out from. At the first
// shore Dazoro and Rida talk a while after the room opens; at the second, sooner.
#include <array>

#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/lake/lake_scenes.h"

namespace {
constexpr int kFirstShoreFrames = 280, kSecondShoreFrames = 100;
}  // namespace

class oCTSGardenLakeStart : public CutsceneDirector {
  RT_OBJECT(oCTSGardenLakeStart, CutsceneDirector)

 public:
  void on_create() override {
    first_ = cts::Here() == "lvGardenLakeStart";
    alarm[0] = first_ ? kFirstShoreFrames : kSecondShoreFrames;
  }
  void on_alarm(int n) override {
    if (n != 0) return;
    if (first_) {
      if (rt::Instance* p = cts::NamedRole(lake_scenes::kDazoroPoint)) cts::CameraOn(p);
      cts::OpenScene("oTextLake2");
    } else {
      cts::OpenScene("oTextLake4");
    }
  }

 private:
  bool first_ = true;
};

RT_DEFINE_OBJECT(oCTSGardenLakeStart)
