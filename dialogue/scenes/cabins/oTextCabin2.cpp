// The gardener's line before his whistle on the second day (opened by oCTSCabinDay2's timer 1).
// Its end hands back the director's timer 0.
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/cabins/cabin_talk.h"

namespace {
constexpr int kDirectorTimer = 0, kDirectorFrames = 50;
}  // namespace

class oTextCabin2 : public CabinTalk {
  RT_OBJECT(oTextCabin2, CabinTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = OneLine("textCabin2", 270);
    f.endSound = "aTextFinished";
    return f;
  }
  std::string TalkSprite(int) const override { return "sGardenerWhistleTalk"; }
  void OnCreate() override {
    LookLeft();
    Day2Start("sGardenerWhistleTalk");
  }
  void PageRule(int) override { LookLeft(); }
  void OnEnd() override {
    LookUp();
    cts::HandBack(cabin_talk::kDirector, kDirectorTimer, kDirectorFrames);
  }
};
RT_DEFINE_OBJECT(oTextCabin2)
