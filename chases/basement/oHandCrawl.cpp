/*
 * Fits the shared crawler to the Hand, adding its own sprites, a faster animation while running
 * and the `idle` flag.
 */
#include "chases/basement/oHandCrawl.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "world/shared/world_util.h"

namespace {
constexpr double kCrawlAnim = 1, kRunAnim = 1.2;
constexpr double kShadowStart = 0.6;
}  // namespace

oHandCrawl::oHandCrawl() : Crawler(sRidaBasementHand, sRidaBasementHandScared, world::kTopDepth) {
  // Equals the crawler's hidden shade, so the Hand starts dark and, in the open, fades down to
  // 0.1.
  a = kShadowStart;
}

void oHandCrawl::on_create() {
  sprite_index = sRidaBasementHand;
  image_speed = kCrawlAnim;
}

bool oHandCrawl::Hides() const {
  return idle || Crawler::Hides();
}

void oHandCrawl::Animate(bool run) {
  image_speed = run ? kRunAnim : kCrawlAnim;
}

bool oHandCrawl::SetField(std::string_view field, const ActorFieldValue& v) {
  if (const bool* b = std::get_if<bool>(&v); b && field == "idle") {
    idle = *b;
    return true;
  }
  // Names or types not matched here go on to the shared fields.
  return Crawler::SetField(field, v);
}

void oHandCrawl::dump_fields(nlohmann::json& out) const {
  Crawler::dump_fields(out);
  out["idle"] = idle;
}

RT_DEFINE_OBJECT(oHandCrawl)

namespace {
// Initialising this constant performs the registration; the comma operator drops the void result
// and yields true.
const bool kCrawlFields = (Crawler::RegisterFields(oHandCrawl::object_type().name()), true);
}  // namespace
