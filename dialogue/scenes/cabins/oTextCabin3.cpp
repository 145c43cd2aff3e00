// The gardener after the whistle has scared the Handpals (opened by oCTSCabinDay2's timer 5). Its
// end looks back at the whistle's anchor and hands back the director's timer 4.
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/cabins/cabin_talk.h"

namespace {
constexpr int kDirectorTimer = 4, kDirectorFrames = 180;
}  // namespace

class oTextCabin3 : public CabinTalk {
  RT_OBJECT(oTextCabin3, CabinTalk)

 protected:
  SceneForm Form() const override { return Talk("textCabin3", 3, 270); }
  std::string TalkSprite(int) const override { return "sGardenerUp"; }
  void OnCreate() override { Day2Start("sGardenerUp"); }
  void PageRule(int) override { LookLeft(); }
  void OnEnd() override {
    LookUp();
    if (rt::Instance* v = cts::NamedRole(cabin_talk::kWhistleView)) cts::CameraOn(v);
    cts::HandBack(cabin_talk::kDirector, kDirectorTimer, kDirectorFrames);
  }
};
RT_DEFINE_OBJECT(oTextCabin3)
