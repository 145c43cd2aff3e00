/*
 * Plays a timed cutscene on a PC screen. The director hides the effect layers and waits, then
 * creates the rift and the small cursor; the rift fades in and, once clicked, arms the alarms of
 * all its beats together. The beats switch layers and create rings, light, speed lines and a zoom,
 * which then run by themselves in their own step and draw events. Order matters: the light has to
 * exist before a later beat tells it to flicker, and the zoom stops the flicker sound, removes the
 * cursor and finally changes the room.
 */
#include "cursor/rift.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/rumble.h"
#include "cursor/oMouse.h"
#include "cursor/pc_common.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/effects/rings.h"

RT_DEFINE_OBJECT(oCTSTextPC)
RT_DEFINE_OBJECT(oPCRift)
RT_DEFINE_OBJECT(oPCLight)
RT_DEFINE_OBJECT(oRingTransitionPC)
RT_DEFINE_OBJECT(oRingTransitionPC1)
RT_DEFINE_OBJECT(oPCZoom)

namespace {

constexpr int kRiftFrames = 200;
constexpr double kCursorX = 158, kCursorY = 82;
constexpr double kRiftX = 163, kRiftY = 82;
constexpr double kRiftFadePerFrame = 0.08;
constexpr double kRiftClickableAlpha = 0.9;
constexpr double kCentreX = 160, kCentreY = 90;
constexpr double kFastRingDepth = 200;
constexpr double kZoomDepth = -700;
constexpr int kShakeFlashFrames = 10;

// The rift's beats, in frames after the click, each on its own timer; then the end of a shake's
// flash and the light's fade.
enum Timer { kBeat160 = 0, kBeat320, kBeat510, kBeat650, kBeat800, kShakeOff, kFade };
// Counted from the click, not from the beat before, because Open arms them together; moving one
// does not shift the rest. The rumbles at 320 and 510 use 190 and 140, the gaps to the next beat
// (510 - 320 and 650 - 510), so those numbers have to move with these.
constexpr int kAt160 = 160, kAt320 = 320, kAt510 = 510, kAt650 = 650, kAt800 = 800;

constexpr double kLightPerFrame = 0.07;
constexpr double kFlickerMax = 0.5;

constexpr double kRingFadeFrom = 0.5;
constexpr double kRingFadePerFrame = 0.1, kFastRingFadePerFrame = 0.01;
constexpr double kFastRingGrowth = 0.07, kFastRingEnd = 2.8;

constexpr double kZoomGrowthPerFrame = 0.3;
constexpr int kZoomRoomFrames = 300;
constexpr int kZoomLoopFrom = 10;
constexpr double kZoomBlackFrom = 10, kZoomBlackPerFrame = 0.1;

void set_layers(std::initializer_list<const char*> layers, bool visible) {
  for (const char* l : layers) rt::layer_set_visible(l, visible);
}

void hide_effect_layers() {
  set_layers({"Wave", "Zoom", "Shake", "Shake_1"}, false);
}

// A sound that is not valid is passed over, so the beat that asked for it still runs.
void hit(double gain) {
  if (aCinematicHit2.valid()) rt::audio_play_sound(aCinematicHit2, 0, false, gain);
}

}  // namespace

// --- Director ----------------------------------------------------------------------------------

void oCTSTextPC::on_create() {
  hide_effect_layers();
  alarm[0] = kRiftFrames;
}

void oCTSTextPC::on_alarm(int n) {
  if (n != 0) return;
  rt::instance_create_layer<oPCRift>(kRiftX, kRiftY, "Instances");
  rt::instance_create_layer<oMouseSmall>(kCursorX, kCursorY, "Mouse");
}

// --- Rift --------------------------------------------------------------------------------------

void oPCRift::on_create() {
  sprite_index = sPCRift;
  image_alpha = 0;
  x = kRiftX;
  y = kRiftY;
  hide_effect_layers();
  alarm[kFade] = 1;
}

void oPCRift::on_step() {
  // The click is tested before this frame's fade: 12 frames of fading are not yet enough.
  if (!open && image_alpha > kRiftClickableAlpha && pc::ClickOn(*this)) Open();
  // The alpha goes on rising past 1, which keeps the click test true for as long as the rift
  // waits; on_draw clamps it.
  if (fade) image_alpha += kRiftFadePerFrame;
}

// Runs once, since open shuts the click test in on_step; a second run would restart all the beats.
// No more input is needed after it: the zoom starts at 650 and changes the room 300 frames later,
// 950 after the click.
void oPCRift::Open() {
  open = true;
  pc::Stop(aAmbienceScary);
  pc::PlayCopies(aBeginning, 1);
  hit(0.7);
  rt::layer_set_visible("Shake", true);
  alarm[kShakeOff] = kShakeFlashFrames;
  sprite_index = sPCRiftStart1;
  image_index = 0;
  RumbleConstant(0.7, 0, 10);
  alarm[kBeat160] = kAt160;
  alarm[kBeat320] = kAt320;
  alarm[kBeat510] = kAt510;
  alarm[kBeat650] = kAt650;
  alarm[kBeat800] = kAt800;
}

void oPCRift::on_alarm(int n) {
  switch (n) {
    case kFade:
      fade = true;
      break;
    case kShakeOff:
      rt::layer_set_visible("Shake", false);
      break;
    case kBeat160:
      sprite_index = sPCRiftStart2;
      image_index = 0;
      RumbleConstant(0.7, 0, 10);
      hit(0.3);
      rt::layer_set_visible("Shake", true);
      // Armed afresh, so this second flash ends at frame 170.
      alarm[kShakeOff] = kShakeFlashFrames;
      break;
    case kBeat320:
      rt::instance_create_layer<oRingTransitionPC>(kCentreX, kCentreY, "Apps");
      rt::instance_create_layer<oPCLight>(0, 0, "PCLight");
      rt::layer_set_visible("VignetteDark", false);
      // From here the shake stays: no timer takes it away again.
      alarm[kShakeOff] = -1;
      set_layers({"Zoom", "Wave", "Shake"}, true);
      sprite_index = sPCRiftStart3;
      image_index = 0;
      // Integer division: 190 / 6 gives 31, and 31 * 6 = 186 stays within the 190 frames to the
      // next beat.
      RumblePulse(0.3, 0, 6, 190 / 6);
      hit(0.7);
      break;
    case kBeat510: {
      rt::instance_create_depth<oRingTransitionPC1>(kCentreX, kCentreY, kFastRingDepth);
      oSpeedLines* lines = rt::instance_create_layer<oSpeedLines>(0, 0, "Apps");
      lines->yy = 0.3;
      RumblePulse(0.6, 0, 15, 140 / 15);
      if (aFlashlightFlicker1.valid()) {
        // The gain is put to 0 before the copies start and raised afterwards, so the sound swells
        // from silence instead of starting loud.
        rt::audio_sound_gain(aFlashlightFlicker1, 0, 0);
        pc::PlayCopies(aFlashlightFlicker1, 2);
        rt::audio_sound_gain(aFlashlightFlicker1, 0.8, 3000);
      }
      // Reaches the light made at beat 320; its on_step does the flickering from now on.
      rt::with<oPCLight>([](oPCLight& l) { l.flicker = true; });
      break;
    }
    case kBeat650:
      // The zoom counts its own 300 frames from here, so beat 800 falls in the middle of it.
      rt::instance_create_depth<oPCZoom>(kCentreX, kCentreY, kZoomDepth);
      set_layers({"Shake", "Shake_1"}, false);
      break;
    case kBeat800:
      // A second slow ring, beside the one from beat 320, which is still renewing itself.
      rt::instance_create_layer<oRingTransitionPC>(kCentreX, kCentreY, "Apps");
      rt::layer_set_visible("Shake_1", true);
      break;
    default:
      break;
  }
}

// Only the third opening sprite gives way to the resting one when it ends; the first two stay
// until the next beat replaces them.
void oPCRift::on_animation_end() {
  if (sprite_index == sPCRiftStart3) {
    sprite_index = sPCRift;
    image_index = 0;
  }
}

void oPCRift::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, rt::c_white,
                      std::clamp(image_alpha, 0.0, 1.0));
}

void oPCRift::dump_fields(nlohmann::json& out) const {
  out["alpha"] = image_alpha;
  out["fade"] = fade;
  out["open"] = open;
}

// --- Light -------------------------------------------------------------------------------------

void oPCLight::on_create() {
  sprite_index = sPCLight;
  image_alpha = 0;
}

void oPCLight::on_step() {
  // Passes 1 on the 15th step (15 * 0.07 = 1.05) and keeps growing, hence the cap in on_draw.
  image_alpha += kLightPerFrame;
  // Rolled anew each step while flickering; otherwise 0, which leaves the white overlay invisible.
  a = flicker ? rt::random_range(0, kFlickerMax) : 0;
}

void oPCLight::on_draw() {
  rt::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, rt::c_white, std::min(1.0, image_alpha));
  rt::draw_sprite_ext(sPCLightWhite, 0, 0, 0, 1, 1, 0, rt::c_white, a);
}

// --- Rings -------------------------------------------------------------------------------------

void oRingTransitionPC::on_create() {
  sprite_index = sRingTransitionPC;
  image_xscale = image_yscale = 0;
  image_alpha = 1;
}

// Growth drives the rest: at 0.02 a step the scale passes 0.5 after about 25 steps, then the alpha
// loses 0.1 a step and drops below 0 some 11 steps later, when the ring is replaced. Subclasses
// change the pace through s, Fade and Done.
void oRingTransitionPC::on_step() {
  image_angle += spd;
  image_xscale += s;
  image_yscale = image_xscale;
  if (image_xscale > kRingFadeFrom) Fade();
  if (Done()) Again();
}

void oRingTransitionPC::Fade() {
  image_alpha -= kRingFadePerFrame;
}

bool oRingTransitionPC::Done() const {
  return image_alpha < 0;
}

// Each ring the sequence starts goes on until the room ends (leaving the room starts none).
void oRingTransitionPC::Again() {
  // type() is the ring's actual type, so a fast ring is followed by a fast one, and its on_create
  // starts it again at scale 0 and full alpha.
  rt::instance_create_depth(x, y, depth, type());
  rt::instance_destroy(this);
}

void oRingTransitionPC1::on_create() {
  oRingTransitionPC::on_create();
  s = kFastRingGrowth;
}

void oRingTransitionPC1::Fade() {
  image_alpha -= kFastRingFadePerFrame;
}

// Ends on size, not alpha: at 0.07 a step 2.8 takes about 40 steps, when the slow fade has only
// brought the alpha down to about 0.66.
bool oRingTransitionPC1::Done() const {
  return image_xscale > kFastRingEnd;
}

void oRingTransitionPC1::on_draw() {
  draw_self();
  // Fixed at scale 1 and half alpha, whatever the size of the ring drawn beneath it.
  rt::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, rt::c_black, 0.5);
}

// --- Zoom --------------------------------------------------------------------------------------

void oPCZoom::on_create() {
  sprite_index = sPCZoom;
  pc::Stop(aFlashlightFlicker1);
  pc::RemoveSmallCursor();
  alarm[0] = kZoomRoomFrames;
}

void oPCZoom::on_step() {
  image_xscale = image_yscale = i;
  i += kZoomGrowthPerFrame;
  // The scale starts at 1 and grows by 0.3, so it passes 10 after about 30 steps; ten more make
  // the screen fully black, long before the room changes.
  if (image_xscale > kZoomBlackFrom) a += kZoomBlackPerFrame;
}

void oPCZoom::on_alarm(int n) {
  if (n == 0) pc::GoTo("PCMOUSE");
}

void oPCZoom::on_animation_end() {
  // The first ten images play once; after that the animation loops from the eleventh.
  image_index = kZoomLoopFrom;
}

void oPCZoom::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, kCentreX, kCentreY, image_xscale, image_yscale, 0,
                      rt::c_white, 1);
  if (image_xscale <= kZoomBlackFrom) return;
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(std::min(1.0, a));
  rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
  // Alpha and colour are shared drawing state, so both are put back for whatever draws next.
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}
