// The lake's scenery: the eaten scene (the canoe goes under and the picture goes black, then the
// cabin), the eye that watches the Hand, the small fish drifting down through the water, and the
// bubble burst of an escape.
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/rumble.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"

namespace {

// The eaten scene runs on one timer of 420 frames, whatever the length of its animation.
constexpr int kEatTimer = 0, kEatFrames = 420;
constexpr const char* kEatRoom = "lvGardenLakeCabin2";
constexpr double kBlurFromFrame = 8;
constexpr double kCanoeSinkPx = 60;
constexpr double kEyeTurn = 90;  // the picture looks down when unrotated
constexpr double kFallLo = 0.5, kFallHi = 2, kSideLo = 0, kSideHi = 1;
constexpr double kDriftXLo = 629, kDriftXHi = 1460, kDriftYLo = -30, kDriftYHi = 213;
constexpr double kDriftGoneBelow = 1000;

}  // namespace

class oLakeEvilFishEat : public rt::Instance {
  RT_OBJECT(oLakeEvilFishEat, rt::Instance)

 public:
  rt::Room rm = rt::no_room;

  void on_create() override {
    sprite_index = sLakeEvilFishEat;
    // The room change hangs on this alarm and not on the end of the animation, so the black
    // picture holds for whatever is left of the 420 frames.
    alarm[kEatTimer] = kEatFrames;
    rm = rt::room_get_index(kEatRoom);
    RumbleEnvelope(0.6, 0.2, 0, 0, 30, 60, 160);
  }
  void on_step() override {
    // Pictures 0 to 8 pass untouched. Once the animation has ended image_index is -1, so this also
    // ends the work below, and nothing here undoes the blur or lifts the canoe.
    if (image_index <= kBlurFromFrame) return;
    // Set anew on each step. The canoe's y is counted from ystart, so it stays 60 px below its
    // start instead of sinking further every frame.
    rt::layer_set_visible("Blur", true);
    // The canoe the lake's camera follows goes under.
    if (const oCamera* cam = rt::instance_first<oCamera>())
      if (rt::Instance* canoe = cam->follow.get(); canoe && canoe != this)
        canoe->y = canoe->ystart + kCanoeSinkPx;
  }
  void on_animation_end() override {
    // Speed 0 keeps the animation from running again, and the top depth lets the black rectangle
    // cover the scene.
    image_index = -1;
    image_speed = 0;
    depth = world::kTopDepth;
    black_ = true;
  }
  void on_alarm(int n) override {
    if (n == kEatTimer && rm.valid()) rt::room_goto(rm);
  }
  void on_draw() override {
    rt::draw_sprite(sprite_index, image_index, x, y);
    if (!black_) return;
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
    rt::draw_set_colour(rt::c_white);
  }
  void dump_fields(nlohmann::json& out) const override { out["black"] = black_; }

 private:
  bool black_ = false;
};
RT_DEFINE_OBJECT(oLakeEvilFishEat)

class oLakeEye : public rt::Instance {
  RT_OBJECT(oLakeEye, rt::Instance)

 public:
  void on_create() override { sprite_index = sLakeEye; }
  void on_step() override {
    // Directions run 0 right, 90 up, 270 down. With the Hand straight below, 270 + 90 = 360 leaves
    // the picture unrotated.
    if (const oMousePlayer* h = rt::instance_first<oMousePlayer>())
      image_angle = rt::point_direction(x, y, h->x, h->y) + kEyeTurn;
  }
};
RT_DEFINE_OBJECT(oLakeEye)

class oFishUnderwater : public rt::Instance {
  RT_OBJECT(oFishUnderwater, rt::Instance)

 public:
  double fall = 1, side = 0;
  int facing = 1;  // 1 right, -1 left

  void on_create() override {
    sprite_index = sFishUnderwater;
    fall = rt::random_range(kFallLo, kFallHi);
    side = rt::random_range(kSideLo, kSideHi);
    facing = rt::irandom(1) ? 1 : -1;
    image_xscale = facing;
    // The position given at creation is overwritten here, which is why on_step can create the next
    // fish at 0, 0.
    x = rt::random_range(kDriftXLo, kDriftXHi);
    y = rt::random_range(kDriftYLo, kDriftYHi);
  }
  void on_step() override {
    y += fall;
    x += side * facing;
    if (y > kDriftGoneBelow) {
      // Each fish that leaves makes one successor of its own type, so their number stays the same.
      // From y = 213 at 2 px a frame that takes 394 frames.
      rt::instance_create_depth(0, 0, depth, type());
      rt::instance_destroy(this);
    }
  }
  void dump_fields(nlohmann::json& out) const override {
    out["fall"] = fall;
    out["side"] = side;
    out["facing"] = facing;
  }
};
RT_DEFINE_OBJECT(oFishUnderwater)

// The burst of an escape: its picture once.
class oBubblesFX : public rt::Instance {
  RT_OBJECT(oBubblesFX, rt::Instance)

 public:
  void on_create() override { sprite_index = sBubblesFX; }
  void on_animation_end() override { rt::instance_destroy(this); }
};
RT_DEFINE_OBJECT(oBubblesFX)
