// The gardener's line before his whistle on the second day (opened by oCTSCabinDay2's timer 1).
// Its end hands back the director's timer 0.
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/cabins/cabin_talk.h"

namespace {
constexpr int kDirectorTimer = 0, kDirectorFrames = 50;
}  // namespace

class oTextCabin2 : public Day2CabinTalk {
  RT_OBJECT(oTextCabin2, Day2CabinTalk)

 public:
  oTextCabin2() : Day2CabinTalk("sGardenerWhistleTalk") {}

 protected:
  SceneForm Form() const override { return FinishedLine("textCabin2", 270); }
  void OnCreate() override {
    LookLeft();
    Day2CabinTalk::OnCreate();
  }
  void OnEnd() override {
    Day2CabinTalk::OnEnd();
    cts::HandBack(cabin_talk::kDirector, kDirectorTimer, kDirectorFrames);
  }
};
RT_DEFINE_OBJECT(oTextCabin2)
