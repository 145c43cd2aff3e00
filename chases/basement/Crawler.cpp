/*
 * Moves a crawler with the player's left and right keys, shades it while it overlaps a trigger
 * zone, and plays its scare. Each step refreshes `hidden` first, and Scare() reads that stored
 * value to decide whether to arm the catch timer. The end of the scared animation gives control
 * back, while the timer runs on by itself and creates the jumpscare.
 */
#include "chases/basement/Crawler.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "chases/jumpscares.h"
#include "core/globals.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/verbs.h"
#include "world/zones/oColButton.h"

namespace {
constexpr double kCrawlSpeed = 0.25, kRunSpeed = 1;  // px per frame
// The shade climbs from 0.1 to 0.6 in 17 frames: 0.5 / 0.03 is 16.7, and std::min trims the last
// step.
constexpr double kShadowHidden = 0.6, kShadowExposed = 0.1, kShadowStep = 0.03;
constexpr int kCatchFrames = 20;
}  // namespace

bool Crawler::Hides() const {
  return rt::place_meeting<oColButton>(*this, x, y);
}

void Crawler::on_step() {
  hidden = Hides();
  if (state == "MOVE") {
    sprite_index = crawl_;
    const bool run = rt::verb_check("run");
    spd = run ? kRunSpeed : kCrawlSpeed;
    // Two separate tests, so with both keys held the moves cancel out and the crawler stays put.
    if (global.keyLeft) x -= spd;
    if (global.keyRight) x += spd;
    Animate(run);
  } else if (state == "CUTSCENE") {
    // This branch leaves `spd` alone: it drifts at the speed of the last "MOVE" frame or the one
    // written through SetField.
    x -= spd;
  }
  // Out of hiding the shadow only fades down to its floor: a crawler that starts unshaded stays so.
  if (hidden)
    a = std::min(kShadowHidden, a + kShadowStep);
  else if (a > kShadowExposed)
    a = std::max(kShadowExposed, a - kShadowStep);
}

void Crawler::Scare() {
  state = "SCARE";
  sprite_index = scared_;
  image_index = 0;
  image_speed = 1;
  // Decided once: becoming hidden during the 20 frames does not stop the timer.
  if (!hidden) alarm[kCatchTimer] = kCatchFrames;
}

void Crawler::on_alarm(int n) {
  if (n == kCatchTimer) rt::instance_create_depth<oJumpscareGardener>(x, y, jumpscare_depth_);
}

void Crawler::on_animation_end() {
  // The state test keeps a state set meanwhile. The gardener's jumpscare empties the Hand's state,
  // and without the test this would return it to "MOVE".
  if (sprite_index == scared_ && state == "SCARE") state = "MOVE";
}

void Crawler::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      image_blend, image_alpha);
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      rt::c_black, a);
}

void Crawler::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["spd"] = spd;
  out["hidden"] = hidden;
  out["a"] = a;
}

bool Crawler::SetField(std::string_view field, const ActorFieldValue& v) {
  // Name and value type must both match; a number offered for "state" falls through to false.
  if (const std::string* s = std::get_if<std::string>(&v); s && field == "state") {
    state = *s;
    return true;
  }
  if (const double* d = std::get_if<double>(&v); d && field == "spd") {
    spd = *d;
    return true;
  }
  return false;
}

void Crawler::RegisterFields(const std::string& name) {
  ActorFieldSetters()[name] = [](rt::Instance& i, std::string_view field,
                                 const ActorFieldValue& v) {
    // The cast is unchecked, so `name` must belong to a class derived from Crawler.
    return static_cast<Crawler&>(i).SetField(field, v);
  };
  ActorFieldGetters()[name] = [](const rt::Instance& i,
                                 std::string_view field) -> std::optional<ActorFieldValue> {
    const auto& c = static_cast<const Crawler&>(i);
    if (field == "state") return c.state;
    if (field == "hidden") return c.hidden;
    return std::nullopt;
  };
}
