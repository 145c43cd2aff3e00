// The gardener after the whistle has scared the Handpals (opened by oCTSCabinDay2's timer 5). Its
// end looks back at the whistle's anchor and hands back the director's timer 4.
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/cabins/cabin_talk.h"

namespace {
constexpr int kDirectorTimer = 4, kDirectorFrames = 180;
}  // namespace

class oTextCabin3 : public Day2CabinTalk {
  RT_OBJECT(oTextCabin3, Day2CabinTalk)

 public:
  oTextCabin3() : Day2CabinTalk("sGardenerUp") {}

 protected:
  SceneForm Form() const override { return Talk("textCabin3", 3, 270); }
  void OnEnd() override {
    Day2CabinTalk::OnEnd();
    if (rt::Instance* v = cts::NamedRole(cabin_talk::kWhistleView)) cts::CameraOn(v);
    cts::HandBack(cabin_talk::kDirector, kDirectorTimer, kDirectorFrames);
  }
};
RT_DEFINE_OBJECT(oTextCabin3)
