/*
 * Waits 10 frames, scatters 3 to 8 fish over the room and from then on watches whether any is
 * left. start marks the watch as open, while nofish and fade steer a, the strength at which
 * on_draw_gui draws the notice.
 */
#include "minigames/lake/oLakeFishManager.h"

#include <algorithm>

#include "core/build_platform.h"
#include "core/globals.h"
#include "minigames/lake/oLakeFish.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/richtext.h"

namespace {

constexpr int kFishMin = 3, kFishMax = 8;
constexpr int kSpawnAfterFrames = 10;
constexpr double kInsetPx = 150;
constexpr int kNoticeAfterFrames = 250;
constexpr double kNoticePerFrame = 0.02;
constexpr double kNoticeX = 160, kNoticeY = 160;
constexpr rt::Colour kNoticeColour = 7315629;
constexpr double kNoticeWrapPx = 270, kNoticeLinePx = 12;
constexpr const char* kNotice = "There are no more fish in this area.";

enum Timer { kSpawn = 0, kNotice250 = 1 };

void MakeFish(double fx, double fy) {
  // Kinds by weight 1, 2, 2, 1.
  switch (rt::irandom(5)) {
    case 0:
      rt::instance_create_depth<oLakeFish>(fx, fy, 0);
      break;
    case 1:
    case 2:
      rt::instance_create_depth<oLakeFish1>(fx, fy, 0);
      break;
    case 3:
    case 4:
      rt::instance_create_depth<oLakeFish2>(fx, fy, 0);
      break;
    // irandom includes its upper bound, so this branch takes the 5.
    default:
      rt::instance_create_depth<oLakeFish3>(fx, fy, 0);
      break;
  }
}

}  // namespace

void oLakeFishManager::on_create() {
  t = static_cast<int>(rt::irandom_range(kFishMin, kFishMax));
  alarm[kSpawn] = kSpawnAfterFrames;
}

void oLakeFishManager::on_step() {
  // Without start, the empty room of the first 10 frames would count as fished out.
  if (start && !rt::instance_exists<oLakeFish>()) {
    nofish = true;
    alarm[kNotice250] = kNoticeAfterFrames;
  }
  if (nofish) a += kNoticePerFrame;
  if (fade) a -= kNoticePerFrame;
  // Wiping every fish is a developer's key: the player's build has no such thing.
  if (kDeveloperBuild && rt::keyboard_check_pressed(rt::Key::Backspace))
    rt::instance_destroy_all<oLakeFish>();
}

void oLakeFishManager::on_alarm(int n) {
  switch (n) {
    case kSpawn:
      // The places are not tested here: a fish put on a contact box removes itself in its step
      // and, with the Hand there, makes its own replacement.
      for (int k = 0; k < t; ++k)
        MakeFish(rt::random_range(kInsetPx, rt::room_width() - kInsetPx),
                 rt::random_range(kInsetPx, rt::room_height() - kInsetPx));
      start = true;
      break;
    case kNotice250:
      nofish = false;
      start = false;
      fade = true;
      break;
    default:
      break;
  }
}

void oLakeFishManager::on_draw_gui() {
  // a runs on past both ends, reaching 1 after 50 steps of 0.02, so it is cut to a valid alpha
  // only here.
  const double alpha = std::clamp(a, 0.0, 1.0);
  if (alpha <= 0) return;
  rt::RichText notice(kNotice);
  notice.set_font(global.fontMain);
  notice.set_colour(kNoticeColour);
  notice.set_wrap(kNoticeWrapPx);
  notice.set_line_height(kNoticeLinePx);
  notice.set_align(rt::HAlign::Center, rt::VAlign::Top);
  notice.draw(kNoticeX, kNoticeY, alpha);
}

RT_DEFINE_OBJECT(oLakeFishManager)
