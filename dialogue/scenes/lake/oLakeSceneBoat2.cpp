// oLakeSceneBoat2: a picture of the boat film's second room. The boat's own picture hands on to
// the evil lake when it has played; any other picture (the rain over it) just loops.
#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/room.h"

class oLakeSceneBoat2 : public rt::Instance {
  RT_OBJECT(oLakeSceneBoat2, rt::Instance)

 public:
  void on_create() override {
    if (!sprite_index.valid()) sprite_index = sLakeScene2;
  }
  void on_animation_end() override {
    if (sprite_index == sLakeScene2) rt::room_goto(cts::RoomNamed("lvGardenLake3"));
  }
};

RT_DEFINE_OBJECT(oLakeSceneBoat2)
