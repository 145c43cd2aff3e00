/*
 * Runs the icon as a state machine: on_step acts on the current state, while alarms and the end of
 * the glitch animation move it on. Click chooses its branch from a count kept in the controller,
 * which also rises when the slow warning appears and when a glitch ends. A new icon begins in
 * NORMAL but keeps that count, so the count decides how far things have gone. The END state fades
 * background and icon, then changes room.
 */
#include "cursor/oBunnyIcon.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/oSettings.h"
#include "core/rumble.h"
#include "cursor/oMouse.h"
#include "cursor/pc_common.h"
#include "cursor/pc_desktop.h"
#include "frontend/notices.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"

RT_DEFINE_OBJECT(oBunnyIcon)

namespace {

// Separate slots let the waits overlap: a click in the first 100 frames starts the slow warning
// without cancelling the notice.
constexpr int kTimerNotice = 0, kTimerSlowWarning = 1, kTimerReveal = 2;
constexpr int kNoticeFrames = 100;
constexpr int kSlowWarningFrames = 350;
constexpr int kRevealFrames = 350;
constexpr double kJumpXMin = 104, kJumpXMax = 210, kJumpYMin = 36, kJumpYMax = 90;
constexpr double kEvilX = 150, kEvilY = 66;
constexpr double kWarningX = 160, kWarningY = 79;
constexpr int kAmbienceCopies = 3;
constexpr double kAmbienceRiseMs = 30;
constexpr int kRevealHitCopies = 2;
constexpr double kFadePerFrame = 0.05;
// 220 frames of fading from full: the sum of the steps lands on -10 give or take a rounding, so
// the test allows for that instead of waiting a frame more on some machines.
constexpr double kMazeAlpha = -10 + 1e-9;
constexpr int kGamepadsVisited = 10;

// Gives a reference so callers can increment in place. Without a controller a static starting at 0
// takes the increments instead.
int& count() {
  static int none = 0;
  oSettings* s = Controller();
  return s ? s->PCBunnyIcon : none;
}

bool any_gamepad() {
  for (int p = 0; p < kGamepadsVisited; ++p)
    if (rt::gamepad_is_connected(p)) return true;
  return false;
}

void small_cursor_picture(rt::Sprite s) {
  if (oMouseSmall* m = pc::SmallCursor()) m->sprite_index = s;
}

}  // namespace

void oBunnyIcon::on_create() {
  state = "NORMAL";
  sprite_index = sBunnyIcon;
  image_speed = 0;
  // A returning player finds the icon elsewhere.
  if (count() > 1) Jump();
  rt::layer_set_visible("Noise", false);
  rt::layer_set_visible("VignetteDark", false);
  alarm[kTimerNotice] = kNoticeFrames;
}

void oBunnyIcon::Jump() {
  x = rt::random_range(kJumpXMin, kJumpXMax);
  y = rt::random_range(kJumpYMin, kJumpYMax);
}

// Both glitch states are left in on_animation_end, so the sprite must run, from its first frame,
// for the icon to go on.
void oBunnyIcon::Glitch(const char* next_state) {
  state = next_state;
  sprite_index = sBunnyIconGlitch;
  image_index = 0;
  image_speed = 1;
}

void oBunnyIcon::Click() {
  if (oPCPhoto* photo = rt::instance_first<oPCPhoto>()) photo->Close();
  // Each test sees the count as the tests before it left it: the click at 2 warns and glitches.
  if (count() == 0) {
    state = "WARNING_SLOW";
    alarm[kTimerSlowWarning] = kSlowWarningFrames;
  }
  if (count() == 1 || count() == 2) {
    state = "WARNING";
    visible = false;
    ++count();
    rt::instance_create_layer<oPCWarning>(kWarningX, kWarningY, "Warning");
    Jump();
  }
  // From 2, the block above makes the count 3 and the end of this glitch makes it 4. Each click
  // from 4 to 9 then adds one the same way, so six more reach 10.
  if (count() >= 3 && count() <= 9) {
    Glitch("GLITCH");
    pc::PlayCopies(rt::choose({aGlitch1, aGlitch2}), 1);
  }
  if (count() >= 10) Glitch("GLITCH_EVIL");
}

void oBunnyIcon::on_step() {
  if (pc::PhotoOpen() || pc::ShutOpen()) return;
  if (state == "NORMAL") {
    small_cursor_picture(sMouseSmall);
    visible = !pc::WarningOpen();
    sprite_index = sBunnyIcon;
    image_speed = 0;
    image_index = pc::CursorOver(*this) ? 1 : 0;
    if (pc::ClickOn(*this)) Click();
  } else if (state == "WARNING_SLOW") {
    small_cursor_picture(sMouseSmallWait);
  } else if (state == "WARNING") {
    visible = false;
    if (!pc::WarningOpen()) {
      state = "NORMAL";
      visible = true;
    }
  } else if (state == "GLITCH" || state == "GLITCH_EVIL") {
    sprite_index = sBunnyIconGlitch;
  } else if (state == "EVIL") {
    rt::instance_destroy_all<oPCApps>();
    rt::instance_destroy_all<oShutDown>();
    rt::layer_set_visible("Noise", true);
    rt::layer_set_visible("VignetteDark", true);
    pc::Stop(aPC);
    rt::with<oPCIntroBG>([](oPCIntroBG& b) { b.image_index = 1; });
    sprite_index = sBunnyIconGlitch;
    image_speed = 0;
    image_index = pc::CursorOver(*this) ? 1 : 0;
    // The icon stays hidden until the reveal alarm, 350 frames after EnterEvil; testing visible
    // keeps a click on its empty spot from starting the fade.
    if (visible && pc::ClickOn(*this)) state = "END";
  } else if (state == "END") {
    rt::with<oPCIntroBG>([](oPCIntroBG& b) { b.image_alpha -= kFadePerFrame; });
    image_alpha -= kFadePerFrame;
    // At 0.05 a frame, alpha falls from 1 to 0 in 20 frames; the other 200 or so pass with the
    // icon fully faded.
    if (image_alpha < kMazeAlpha) pc::GoTo("PCINTROMAZE");
  }
}

void oBunnyIcon::on_alarm(int n) {
  if (n == kTimerNotice) {
    oSettings* s = Controller();
    // Setting PCMouse stops the notice from showing again. A connected pad skips it but leaves the
    // flag unset, so a later icon can still show it.
    if (s && !s->PCMouse && !any_gamepad()) {
      rt::instance_create_depth<oWarningMouse>(x, y, world::kTopDepth);
      s->PCMouse = true;
    }
  } else if (n == kTimerSlowWarning) {
    state = "WARNING";
    visible = false;
    rt::instance_create_layer<oPCWarning>(kWarningX, kWarningY, "Warning");
    ++count();
    small_cursor_picture(sMouseSmall);
  } else if (n == kTimerReveal) {
    visible = true;
    pc::PlayCopies(aCinematicHit2, kRevealHitCopies, 1);
    RumbleConstant(0.7, 0, 20);
  }
}

void oBunnyIcon::on_animation_end() {
  if (state == "GLITCH") {
    state = "NORMAL";
    ++count();
    Jump();
    // The click at 2 hid the icon; from the next NORMAL step on, visibility follows the warning
    // again.
    visible = true;
    sprite_index = sBunnyIcon;
    image_speed = 0;
  } else if (state == "GLITCH_EVIL") {
    EnterEvil();
  }
}

void oBunnyIcon::EnterEvil() {
  state = "EVIL";
  if (aAmbienceScary.valid()) {
    // Muted before the loop starts, so the copies rise from silence over 30 ms.
    rt::audio_sound_gain(aAmbienceScary, 0, 0);
    pc::LoopCopies(aAmbienceScary, kAmbienceCopies);
    rt::audio_sound_gain(aAmbienceScary, 1, kAmbienceRiseMs);
  }
  visible = false;
  x = kEvilX;
  y = kEvilY;
  image_speed = 0;
  image_index = 0;
  alarm[kTimerReveal] = kRevealFrames;
  RumbleConstant(0.7, 0, 10);
  ++count();
}

void oBunnyIcon::on_draw() {
  // image_alpha runs down to about -10 in END, so the drawn value is clamped to 0..1.
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, image_blend,
                      std::clamp(image_alpha, 0.0, 1.0));
}

void oBunnyIcon::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["alpha"] = image_alpha;
  out["count"] = count();
}
