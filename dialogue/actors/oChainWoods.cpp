// oChainWoods: the chained gate of the woods' path (lvWoodsLake2). It blocks the gap in the wall
// with its body until the old chest stands open; then its question marker comes to the gate, and
// interact there unchains it: the chain falls, and the body goes out of the room for good. The
// gate is always drawn where it was placed, wherever its body is.
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/globals.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/oText.h"
#include "minigames/locks/oOldChest.h"
#include "runtime/draw.h"
#include "runtime/physics.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/still_to_come.h"
#include "world/zones/markers.h"

namespace {
constexpr double kOpenFrame = 12;
constexpr int kJingleFrames = 120, kFreeFrames = 100;
constexpr double kShakePx = 3, kShakeFrames = 7;
constexpr double kOutOfRoom = -99999;
constexpr double kMarkerAwayY = -999;
// Where the marker stands once the chest is open: just in front of the gate, on the Hand's side.
constexpr double kMarkerDx = 28, kMarkerDy = -30;
}  // namespace

class oChainWoods : public rt::Instance {
  RT_OBJECT(oChainWoods, rt::Instance)

 public:
  std::string state = "LOCKED";  // "LOCKED" or "OPEN"

  void on_create() override {
    sprite_index = sChainWoods;
    image_index = 0;
    image_speed = 0;
  }
  void on_room_start() override { MakeBody(); }
  void on_begin_step() override { MakeBody(); }
  void on_step() override {
    if (state == "LOCKED")
      Locked();
    else if (state == "OPEN")
      Open();
  }
  void on_alarm(int n) override {
    if (n == 0) {
      cts::Play(aJingleSlow);
      alarm[1] = kFreeFrames;
    } else if (n == 1) {
      cts::ReleaseHand();
      state = "OPEN";
    }
  }
  void on_animation_end() override {
    image_index = kOpenFrame;
    image_speed = 0;
  }
  void on_draw() override { rt::draw_sprite(sprite_index, image_index, xstart, ystart); }
  void dump_fields(nlohmann::json& out) const override { out["state"] = state; }

 private:
  static oColQuestion* Marker() {
    rt::Instance* m = cts::NamedRole("chainMarker");
    return m && m->type().is_a(oColQuestion::object_type()) ? static_cast<oColQuestion*>(m)
                                                             : nullptr;
  }
  void MakeBody() {
    if (state == "OPEN" || rt::physics_body_exists(*this)) return;
    rt::PhysicsBodyDef def;
    def.kind = rt::BodyKind::Static;
    def.friction = 0;
    rt::physics_body_create(*this, def);
  }
  void Locked() {
    oMousePlayer* h = cts::Hand();
    if (h && DialogueOpen()) h->idle = true;
    oOldChest* chest = rt::instance_first<oOldChest>();
    if (!chest || chest->state != "OPENED") return;
    // The gate's examine spot has said its piece: the marker takes over.
    if (rt::Instance* talk = cts::NamedRole("chainTalk")) rt::instance_destroy(talk);
    oColQuestion* m = Marker();
    if (!m) return;
    m->x = xstart + kMarkerDx;
    m->y = ystart + kMarkerDy;
    if (!(m->meet && global.keyInteract) || !h || h->idle) return;
    screenshake(kShakePx, kShakeFrames);
    cts::Play(aOpenChest);
    cts::Play(aOpenGateWoods);
    m->y = kMarkerAwayY;
    cts::FreezeHand();
    cts::CameraOn(this);
    alarm[0] = kJingleFrames;
    image_speed = 1;
    chest->state.clear();
  }
  void Open() {
    if (rt::physics_body_exists(*this)) rt::phy_position_set(*this, kOutOfRoom, y);
    if (oColQuestion* m = Marker()) m->y = kMarkerAwayY;
    image_index = kOpenFrame;
    image_speed = 0;
  }
};

RT_DEFINE_OBJECT(oChainWoods)

// The woods' respawn reads whether the gate stands open.
namespace {
const bool kChainFields = [] {
  ActorFieldGetters()[oChainWoods::object_type().name()] =
      [](const rt::Instance& i, std::string_view field) -> std::optional<ActorFieldValue> {
    if (field == "state") return static_cast<const oChainWoods&>(i).state;
    return std::nullopt;
  };
  return true;
}();
}  // namespace
