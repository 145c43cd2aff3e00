// oCTSHandWell: the Hand jumps out of the well into the second day's garden, and the playable
// Hand takes over where it lands.
#include "assets/names.h"
#include "core/oSettings.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "world/avatar/oMousePlayer.h"
#include "world/light/lights.h"
#include "world/shared/world_util.h"

namespace {
constexpr int kWaitFrames = 200;
constexpr double kJumpSpeed = 1.4;
constexpr double kLandX = 941, kLandY = 1638;
constexpr int kFreeAfterFrames = 30;

// The garden's light pools brighten around the jump until the playable Hand takes over.
void tree_light_follows(const rt::Instance& who) {
  rt::with<oTreeLight>([&](oTreeLight& pool) { pool.follow = who.handle(); });
}
}  // namespace

class oCTSHandWell : public CutsceneDirector {
  RT_OBJECT(oCTSHandWell, CutsceneDirector)

 public:
  void on_create() override {
    sprite_index = sHandJumpWell;
    cts::CameraOn(cts::Role("well", 0));
    tree_light_follows(*this);
    visible = false;
    image_speed = 0;
    alarm[0] = kWaitFrames;
  }
  void on_alarm(int n) override {
    // Timer 1 would open the narrator's jump line; nothing arms it.
    if (n != 0) return;
    visible = true;
    image_index = 0;
    image_speed = kJumpSpeed;
    cts::Play(aWhistle);
  }
  void on_animation_end() override {
    if (!visible) return;
    if (oSettings* s = Controller()) s->handShovel = false;
    visible = false;
    auto* h = rt::instance_create_depth<oMousePlayer>(kLandX, kLandY, depth);
    h->face = 270;
    h->idle = true;
    h->alarm[1] = kFreeAfterFrames;
    tree_light_follows(*h);
    cts::CameraOn(h);
    rt::instance_destroy(this);
  }
  void on_draw() override { draw_self(); }
};

RT_DEFINE_OBJECT(oCTSHandWell)
