/*
 * Turns the held left and right keys into the speed and direction of Ziz's crawl animation.
 */
#include "dialogue/actors/oZizCrawl.h"

#include "assets/names.h"
#include "core/globals.h"

namespace {
constexpr double kCrawlAnim = 1, kRunAnim = 1.4;
constexpr double kJumpscareDepth = -9999;
}  // namespace

oZizCrawl::oZizCrawl() : Crawler(sZizCrawl, sZizCrawlScared, kJumpscareDepth) {}

void oZizCrawl::on_create() {
  sprite_index = sZizCrawl;
  image_speed = 1;
}

void oZizCrawl::Animate(bool run) {
  const double anim = run ? kRunAnim : kCrawlAnim;
  if (global.keyLeft) image_speed = anim;
  // With both keys held this assignment comes last, so right wins and he crawls backwards.
  if (global.keyRight) image_speed = -anim;
  if (!global.keyLeft && !global.keyRight) {
    image_index = 0;
    image_speed = 0;
  }
}

RT_DEFINE_OBJECT(oZizCrawl)

namespace {
// The comma expression yields true, which lets the registration run as a static initialiser.
const bool kZizCrawlFields = (Crawler::RegisterFields(oZizCrawl::object_type().name()), true);
}  // namespace
