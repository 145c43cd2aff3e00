#include "dialogue/actors/oZizCrawl.h"

#include <algorithm>

#include "assets/names.h"
#include "chases/jumpscares.h"
#include "core/globals.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/verbs.h"
#include "world/shared/still_to_come.h"
#include "world/zones/oColButton.h"

namespace {
constexpr double kCrawlSpeed = 0.25, kRunSpeed = 1;  // px per frame
constexpr double kCrawlAnim = 1, kRunAnim = 1.4;
constexpr double kShadowHidden = 0.6, kShadowExposed = 0.1, kShadowStep = 0.03;
constexpr int kCatchFrames = 20;
constexpr double kJumpscareDepth = -9999;
}  // namespace

void oZizCrawl::on_create() {
  sprite_index = sZizCrawl;
  image_speed = 1;
}

void oZizCrawl::on_step() {
  hidden = rt::place_meeting<oColButton>(*this, x, y);
  if (state == "MOVE") {
    sprite_index = sZizCrawl;
    const bool run = rt::verb_check("run");
    spd = run ? kRunSpeed : kCrawlSpeed;
    const double anim = run ? kRunAnim : kCrawlAnim;
    // In step with the player's hand: his crawl plays forwards going left, backwards going right.
    if (global.keyLeft) {
      x -= spd;
      image_speed = anim;
    }
    if (global.keyRight) {
      x += spd;
      image_speed = -anim;
    }
    if (!global.keyLeft && !global.keyRight) {
      image_index = 0;
      image_speed = 0;
    }
  } else if (state == "CUTSCENE") {
    x -= spd;
  }
  if (hidden)
    a = std::min(kShadowHidden, a + kShadowStep);
  else if (a > kShadowExposed)
    a -= kShadowStep;
}

void oZizCrawl::Scare() {
  state = "SCARE";
  sprite_index = sZizCrawlScared;
  image_index = 0;
  image_speed = 1;
  if (!hidden) alarm[kCatchTimer] = kCatchFrames;
}

void oZizCrawl::on_alarm(int n) {
  if (n == kCatchTimer) rt::instance_create_depth<oJumpscareGardener>(x, y, kJumpscareDepth);
}

void oZizCrawl::on_animation_end() {
  if (sprite_index == sZizCrawlScared && state == "SCARE") state = "MOVE";
}

void oZizCrawl::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      image_blend, image_alpha);
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      rt::c_black, a);
}

void oZizCrawl::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["spd"] = spd;
  out["hidden"] = hidden;
  out["a"] = a;
}

RT_DEFINE_OBJECT(oZizCrawl)

// The finish line's rows reach both crawlers alike, by name.
namespace {
const bool kZizCrawlFields = [] {
  const std::string name = oZizCrawl::object_type().name();
  ActorFieldSetters()[name] = [](rt::Instance& i, std::string_view field,
                                 const ActorFieldValue& v) {
    auto& c = static_cast<oZizCrawl&>(i);
    if (const std::string* s = std::get_if<std::string>(&v); s && field == "state") {
      c.state = *s;
      return true;
    }
    if (const double* d = std::get_if<double>(&v); d && field == "spd") {
      c.spd = *d;
      return true;
    }
    return false;
  };
  ActorFieldGetters()[name] = [](const rt::Instance& i,
                                 std::string_view field) -> std::optional<ActorFieldValue> {
    const auto& c = static_cast<const oZizCrawl&>(i);
    if (field == "state") return c.state;
    if (field == "hidden") return c.hidden;
    return std::nullopt;
  };
  return true;
}();
}  // namespace
