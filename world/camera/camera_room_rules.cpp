/*
 * Moves the camera and the parallax layers by the current room's name. oCamera calls
 * ApplyCameraRoomRules last in its step, so the rules correct a position that has already been
 * eased, and a target they set is first eased toward on the next frame. ApplyCameraLayerRules has
 * to come after ApplyView, because each layer offset is worked out from the edges of the placed
 * view.
 */
#include "world/camera/camera_room_rules.h"

#include <string>
#include <string_view>

#include "core/oSettings.h"
#include "cursor/oMouse.h"
#include "flashlight/directors/oCTSTunnel.h"
#include "flashlight/oHouseCTS.h"
#include "flashlight/oPlayer.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"

namespace {

// A layer offset on one axis: constant + factor x (the view's left or top edge + shift). A factor
// of 1 pins the layer to the screen, 0 leaves it in the world.
struct LayerRule {
  // Compared only for the rows of kLayerRules; layer_rules applies the lake rows without looking
  // at it.
  std::string_view room;
  std::string_view layer;
  // True sets the layer's y from the view's top, false its x from the left edge; a layer that
  // moves both ways needs two rows.
  bool vertical;
  double factor;
  double shift;
  double constant;
};

// clang-format off
constexpr LayerRule kLayerRules[] = {
    {"CHAPTERSELECT", "BG", false, 0, 0, 0},
    {"CHAPTERSELECT", "BG1", false, 0.05, 0, 0},
    {"CHAPTERSELECT", "BG2", false, 0.05, 0, 0},
    {"CHAPTERSELECT", "BG3", false, 0.15, -90, 0},
    {"qmrTask1", "BGFence", false, 0.15, 0, 0},
    {"qmrTask1", "BGFence1", false, 0.25, 0, 0},
    {"qmrTask1", "BGFence2", false, 0.35, 0, 0},
    {"qmrTask2", "BGFence", false, 0.15, 0, 0},
    {"qmrTask2", "BGFence1", false, 0.25, 0, 0},
    {"qmrTask2", "BGFence2", false, 0.35, 0, 0},
    {"qmrHoopin", "BG2", false, 0.15, 0, 0},
    {"qmrHoopin", "BG1", false, 0.35, 0, 0},
    {"qmrHoopin", "BG_1", false, 0.45, 0, 0},
    {"qmrRockPaperScissors", "Bushes", false, 0.15, 0, 0},
    {"qmrRockPaperScissors", "BG", false, 0.35, 0, 0},
    // The garden's tree line hangs from far above the view.
    {"lvGarden", "Trees", false, 0, 0, 800},
    {"lvGarden", "Trees", true, 0.1, 18670, 0},
    {"lvGardenDay1", "Trees", false, 0, 0, 800},
    {"lvGardenDay1", "Trees", true, 0.1, 18670, 0},
    {"lvGardenDay2", "Trees", false, 0, 0, 800},
    {"lvGardenDay2", "Trees", true, 0.1, 18670, 0},
    {"lvGardenWellHallway", "Pipes", true, 0.1, 0, 0},
    {"ctsWoodsDeath5", "BG", false, 0.35, 0, 0},
};
// The lake below is the same set of layers in three rooms.
constexpr LayerRule kLakeBelowLayers[] = {
    {"", "BG", false, 0.7, 0, 0},
    {"", "BG", true, 0.7, 120, 0},
    {"", "BG1", false, 0.74, 200, 0},
    {"", "BG1", true, 0.74, 80, 0},
    {"", "BG2_2", false, 0.6, 500, 0},
    {"", "BG2_2", true, 0.6, 180, 0},
    {"", "BG2", false, 0.6, 500, 0},
    {"", "BG2", true, 0.6, 230, 0},
    {"", "WaterTopBG", false, 0.6, 200, 0},
    {"", "WaterTopBG", true, 0.65, 0, 0},
    // The second water layer moves with the first.
    {"", "WaterTopBG1", false, 0.6, 200, 0},
    {"", "WaterTopBG1", true, 0.65, 0, 0},
};
// clang-format on

constexpr double kAnchorPull = 0.1;
constexpr double kAnchorRaisePx = 10;
constexpr double kStreetPull = 0.15, kStreetLeadPx = 80, kStreetRaisePx = 10;
constexpr double kToolPull = 0.15, kToolLeadPx = 180;
constexpr double kHouseIntroDownPx = 0.5;
constexpr double kHouseUpPx = 5;
constexpr double kSlideDownPx = 3;

bool in(std::string_view here, std::initializer_list<std::string_view> rooms) {
  for (std::string_view r : rooms)
    if (here == r) return true;
  return false;
}

// The offset is computed afresh from the view, never added up, so repeated calls cannot drift. For
// BG3 of CHAPTERSELECT with the view's left edge at 300, x = 0 + 0.15 * (300 - 90) = 31.5. A layer
// the room lacks is skipped.
void apply(const LayerRule& r) {
  rt::Layer* l = rt::layer_get(r.layer);
  if (!l) return;
  const double edge = r.vertical ? rt::view_y() : rt::view_x();
  (r.vertical ? l->y : l->x) = r.constant + r.factor * (edge + r.shift);
}

// This works against the easing of the same frame, so the camera rests between the two goals. With
// `a` at 0.1, a followed x of 0 and an anchor at 190 pulling 0.1, it rests at 100: easing takes it
// to 90, the pull returns it to 100.
void pull(oCamera& cam, double share, double x, double y) {
  cam.x += (x - cam.x) * share;
  cam.y += (y - cam.y) * share;
}

// An unknown object name counts as not followed. A target given as an object can match while it
// has no instance, so callers still check get().
bool follows_named(const oCamera& cam, std::string_view name) {
  const rt::ObjectType* t = rt::object_find(name);
  return t && cam.follow.is(*t);
}

void layer_rules(std::string_view here) {
  for (const LayerRule& r : kLayerRules)
    if (r.room == here) apply(r);
  if (in(here, {"lvGardenLakeBelow", "lvGardenLakeBelow1", "lvGardenLakeBelow2"})) {
    for (const LayerRule& r : kLakeBelowLayers) apply(r);
  }
}

void anchor_pulls(oCamera& cam, std::string_view here) {
  if (here == "qmrRockPaperScissors") {
    if (const oPoint* p = rt::instance_first<oPoint>())
      pull(cam, kAnchorPull, p->x, p->y - kAnchorRaisePx);
  } else if (here == "qmrHoopin") {
    // The second anchor frames the hoop while a ball is in play.
    const bool ball = world::exists_named("oBasketball") || world::exists_named("oBasketballPoint");
    const oPoint* p = rt::instance_find<oPoint>(ball ? 1 : 0);
    if (p) pull(cam, kAnchorPull, p->x, p->y - kAnchorRaisePx);
  }
}

// Targets set here are assigned again on every unpaused frame, so a `follow` set elsewhere does
// not last in these rooms while the rule's condition holds.
void unpaused_rules(oCamera& cam, std::string_view here) {
  // Added after the easing, this is an offset rather than endless travel while a target exists:
  // with `a` at 0.1 the camera rests 5 px lower, where the easing takes back 0.5 a frame.
  if (here == "lvHouseIntro") cam.y += kHouseIntroDownPx;
  if (here == "lvHouse") {
    if (!rt::instance_exists<oPlayer>()) {
      // Without an oHouseCTS this stores no one, so the easing stops while the upward move goes
      // on.
      cam.follow = CameraTarget(rt::instance_first<oHouseCTS>());
      cam.y -= kHouseUpPx;
    } else {
      cam.follow = CameraTarget(oPlayer::object_type());
    }
  }
  if (here == "lvBed")
    if (const oMouse* m = rt::instance_first<oMouse>()) cam.x = m->x;
  if (in(here, {"lvSink", "lvShoes"}) && rt::instance_exists<oMouse>())
    cam.follow = CameraTarget(oPoint::object_type());
  if (here == "lvHouseOutside" && rt::instance_exists<oPlayer>())
    cam.follow = CameraTarget(oPlayer::object_type());
  // Easing and pull together leave the camera about 51 px left of the target at the default `a`
  // and `offsetx`, not the full 80.
  if (here == "lvStreet")
    if (const rt::Instance* f = cam.follow.get())
      pull(cam, kStreetPull, f->x - kStreetLeadPx, f->y - kStreetRaisePx);
  // The gardening tools are shown with room ahead of them, in any room.
  if (follows_named(cam, "oShovel") || follows_named(cam, "oHands") ||
      follows_named(cam, "oWateringCan"))
    if (const rt::Instance* f = cam.follow.get()) pull(cam, kToolPull, f->x + kToolLeadPx, f->y);
  if (here == "ctsSlide") cam.y += kSlideDownPx;
  // While the crawl's figure is pulled back the camera watches the pull's point instead.
  if (here == "lvPlaygroundTunnel")
    if (const oCTSTunnel* crawl = rt::instance_first<oCTSTunnel>(); crawl && crawl->state != "PULL")
      cam.follow = crawl;
}

}  // namespace

// The menu target and the anchor pulls work during a pause too; only unpaused_rules waits for it
// to end. A missing oSettings counts as not paused.
void ApplyCameraRoomRules(oCamera& cam) {
  const std::string here = rt::room_get_name(rt::room());
  if (here == "MENU") cam.follow = CameraTarget(oPoint::object_type());
  anchor_pulls(cam, here);
  const oSettings* s = Controller();
  if (!s || s->paused == 0) unpaused_rules(cam, here);
}

void ApplyCameraLayerRules() {
  layer_rules(rt::room_get_name(rt::room()));
}
