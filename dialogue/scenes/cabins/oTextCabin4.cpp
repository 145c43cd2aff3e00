// The gardener sends the Hand out into the rain (opened by oCTSCabinDay2's timer 4); its end
// wipes to the walk through the garden.
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/cabins/cabin_talk.h"

class oTextCabin4 : public Day2CabinTalk {
  RT_OBJECT(oTextCabin4, Day2CabinTalk)

 public:
  oTextCabin4() : Day2CabinTalk("sGardenerTalk4") {}

 protected:
  SceneForm Form() const override { return FinishedLine("textCabin4", 270); }
  void OnCreate() override {
    cts::CameraOn(Talker());
    Day2CabinTalk::OnCreate();
  }
  void OnEnd() override {
    Day2CabinTalk::OnEnd();
    cts::WipeTo(cts::RoomNamed("ctsGardenWalkDay2"));
  }
};
RT_DEFINE_OBJECT(oTextCabin4)
