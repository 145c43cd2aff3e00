// The gardener sends the Hand out into the rain (opened by oCTSCabinDay2's timer 4); its end
// wipes to the walk through the garden.
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/cabins/cabin_talk.h"

class oTextCabin4 : public CabinTalk {
  RT_OBJECT(oTextCabin4, CabinTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = OneLine("textCabin4", 270);
    f.endSound = "aTextFinished";
    return f;
  }
  std::string TalkSprite(int) const override { return "sGardenerTalk4"; }
  void OnCreate() override {
    cts::CameraOn(Talker());
    Day2Start("sGardenerTalk4");
  }
  void PageRule(int) override { LookLeft(); }
  void OnEnd() override {
    LookUp();
    cts::WipeTo(cts::RoomNamed("ctsGardenWalkDay2"));
  }
};
RT_DEFINE_OBJECT(oTextCabin4)
