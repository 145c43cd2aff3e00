#include "chases/basement/oHandCrawl.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "chases/jumpscares.h"
#include "core/globals.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/verbs.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"
#include "world/zones/oColButton.h"

namespace {
constexpr double kCrawlSpeed = 0.25, kRunSpeed = 1;
constexpr double kCrawlAnim = 1, kRunAnim = 1.2;
constexpr double kShadowHidden = 0.6, kShadowExposed = 0.1, kShadowStep = 0.03;
constexpr int kCatchFrames = 20;
}  // namespace

void oHandCrawl::on_create() {
  sprite_index = sRidaBasementHand;
  image_speed = kCrawlAnim;
}

void oHandCrawl::on_step() {
  hidden = idle || rt::place_meeting<oColButton>(*this, x, y);
  if (state == "MOVE") {
    const bool run = rt::verb_check("run");
    spd = run ? kRunSpeed : kCrawlSpeed;
    image_speed = run ? kRunAnim : kCrawlAnim;
    sprite_index = sRidaBasementHand;
    if (global.keyLeft) x -= spd;
    if (global.keyRight) x += spd;
  } else if (state == "CUTSCENE") {
    x -= spd;
  }
  a = hidden ? std::min(kShadowHidden, a + kShadowStep) : std::max(kShadowExposed, a - kShadowStep);
}

void oHandCrawl::Scare() {
  state = "SCARE";
  sprite_index = sRidaBasementHandScared;
  image_index = 0;
  image_speed = 1;
  if (!hidden) alarm[kCatchTimer] = kCatchFrames;
}

void oHandCrawl::on_alarm(int n) {
  if (n == kCatchTimer) rt::instance_create_depth<oJumpscareGardener>(x, y, world::kTopDepth);
}

void oHandCrawl::on_animation_end() {
  if (sprite_index == sRidaBasementHandScared && state == "SCARE") state = "MOVE";
}

void oHandCrawl::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      image_blend, image_alpha);
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      rt::c_black, a);
}

void oHandCrawl::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["spd"] = spd;
  out["hidden"] = hidden;
  out["idle"] = idle;
  out["a"] = a;
}

RT_DEFINE_OBJECT(oHandCrawl)

// The finish line's rows reach both crawlers by name (Ziz's the same way).
namespace {
const bool kCrawlFields = [] {
  const std::string name = oHandCrawl::object_type().name();
  ActorFieldSetters()[name] = [](rt::Instance& i, std::string_view field,
                                 const ActorFieldValue& v) {
    auto& c = static_cast<oHandCrawl&>(i);
    if (const std::string* s = std::get_if<std::string>(&v); s && field == "state") {
      c.state = *s;
      return true;
    }
    if (const double* d = std::get_if<double>(&v); d && field == "spd") {
      c.spd = *d;
      return true;
    }
    if (const bool* b = std::get_if<bool>(&v); b && field == "idle") {
      c.idle = *b;
      return true;
    }
    return false;
  };
  ActorFieldGetters()[name] = [](const rt::Instance& i,
                                 std::string_view field) -> std::optional<ActorFieldValue> {
    const auto& c = static_cast<const oHandCrawl&>(i);
    if (field == "state") return c.state;
    if (field == "hidden") return c.hidden;
    return std::nullopt;
  };
  return true;
}();
}  // namespace
