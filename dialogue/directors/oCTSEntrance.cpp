// oCTSEntrance: the arrival film. It waits on its first frame, plays, and fades to the next room
// of the room order.
#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/view.h"
#include "world/shared/world_util.h"

namespace {
constexpr int kHoldFrames = 100;
constexpr int kAfterFilmFrames = 300;
}  // namespace

class oCTSEntrance : public CutsceneDirector {
  RT_OBJECT(oCTSEntrance, CutsceneDirector)

 public:
  void on_create() override {
    sprite_index = sCTSEntrance;
    image_index = 0;
    image_speed = 0;
    alarm[1] = kHoldFrames;
  }
  void on_alarm(int n) override {
    if (n == 1) {
      image_speed = 1;
      cts::Play(aEntranceBG);
    } else if (n == 0) {
      cts::FadeTo(rt::no_room, 30, world::kTopDepth, true);
      rt::instance_destroy(this);
    }
  }
  void on_animation_end() override {
    if (!visible) return;
    cts::PlayUnlessPlaying(aEntrance);
    visible = false;
    image_speed = 0;
    alarm[0] = kAfterFilmFrames;
  }
  // A full-screen film, drawn at the view's corner.
  void on_draw() override {
    rt::draw_sprite(sprite_index, image_index, rt::view_x(), rt::view_y());
  }
};

RT_DEFINE_OBJECT(oCTSEntrance)
