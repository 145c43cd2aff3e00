/*
 * Runs the PC from the walk towards it, through the desktop and its dialogs, to the restart after
 * a shut-down. Icons and dialogs poll the small cursor through pc::ClickOn in their own steps,
 * while the app icons are opened by the cursor itself in oMouseSmall::OwnClicks. Whether a dialog
 * is open is not stored anywhere: WarningOpen, PhotoOpen and ShutOpen ask if its instance exists,
 * and the icons use the answers to block input. Timed screens count frames with a timer or alarms
 * and leave through pc::GoTo.
 */
#include "cursor/pc_desktop.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/platform.h"
#include "core/rumble.h"
#include "cursor/oBunnyIcon.h"
#include "cursor/oMouse.h"
#include "cursor/pc_common.h"
#include "dialogue/oText.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/room.h"

RT_DEFINE_OBJECT(oPCIntro)
RT_DEFINE_OBJECT(oPCIntroBG)
RT_DEFINE_OBJECT(oPCApps)
RT_DEFINE_OBJECT(oPCPhoto)
RT_DEFINE_OBJECT(oShutDown)
RT_DEFINE_OBJECT(oPCDialog)
RT_DEFINE_OBJECT(oPCWarning)
RT_DEFINE_OBJECT(oPCWarningPhoto)
RT_DEFINE_OBJECT(oPCWarningShut)
RT_DEFINE_OBJECT(oPCInternet)
RT_DEFINE_OBJECT(oPCTurnOn)

namespace {

// The walk to the PC.
constexpr int kFootstepsFrame = 2;
constexpr int kFootstepCopies = 8;
// One pulse per footstep: 61 frames apart up to the fifth step, then 50 as the walk slows.
constexpr std::array<int, 8> kStepPulseFrames = {10, 71, 132, 193, 254, 304, 354, 404};
// Strength grows with each step: the first pulse is 0.1 + 0.04 * 1 = 0.14 and the eighth 0.1 +
// 0.04 * 8 = 0.42.
constexpr double kPulseBase = 0.1, kPulseGrowth = 0.04;
constexpr int kPulseFrames = 10;
constexpr double kPulsePan = 0.8;  // alternating left and right, left first
constexpr int kArriveFrame = 600;
constexpr int kLightSwitchCopies = 2;

// The dialogs.
constexpr double kDialogGrowPerFrame = 0.1;
constexpr rt::Colour kDialogTextColour = 4210752;  // dark grey
constexpr int kWarningCopies = 3;
constexpr int kJapanese = 5;
constexpr double kHalfOpacity = 0.5;

// The photo icon.
constexpr int kPhotoShowFrames = 2;

// The internet page.
constexpr int kInternetLoadFrames = 350;
// Japanese text starts 11 pixels higher than the other languages.
constexpr double kInternetTextX = 160, kInternetTextY = 111, kInternetTextYJapanese = 100;

// The restart after a shut-down.
constexpr int kRestartDarkFrames = 300;
constexpr int kRestartFlickerFrames = 100;
// The range is wider than an opacity on purpose: with an even spread, about a quarter of the
// frames are blank, half are fully shown and the rest lie in between.
constexpr double kFlickerLow = -1, kFlickerHigh = 3;  // below 0 shows nothing, above 1 all

double clamp01(double a) {
  return std::clamp(a, 0.0, 1.0);
}

// A black copy of the instance's picture over it.
void draw_darkened(const rt::Instance& i) {
  // The overlay fades with the instance: at opacity 1 it is half black, at 0.4 it is 0.2.
  rt::draw_sprite_ext(i.sprite_index, i.image_index, i.x, i.y, i.image_xscale, i.image_yscale,
                      i.image_angle, rt::c_black, kHalfOpacity * clamp01(i.image_alpha));
}

// The photo dialog is left out, so apps can still be opened while it shows. Drawing and clicking
// share this test, so the icons darken whenever they refuse clicks.
bool apps_blocked() {
  return pc::WarningOpen() || pc::ShutOpen();
}

}  // namespace

namespace pc {
bool WarningOpen() {
  return rt::instance_exists<oPCWarning>();
}
bool PhotoOpen() {
  return rt::instance_exists<oPCWarningPhoto>();
}
bool ShutOpen() {
  return rt::instance_exists<oPCWarningShut>();
}
}  // namespace pc

// --- Walk-in -----------------------------------------------------------------------------------

void oPCIntro::on_step() {
  // Counted up before the tests, so the first step sees 1. The tests below compare for equality,
  // so each moment fires once.
  ++timer;
  if (timer == kFootstepsFrame) pc::PlayCopies(aPCWalk, kFootstepCopies);
  for (size_t n = 0; n < kStepPulseFrames.size(); ++n) {
    if (timer != kStepPulseFrames[n]) continue;
    const double strength = kPulseBase + kPulseGrowth * static_cast<double>(n + 1);
    // The index starts at 0, so the first, third, fifth and seventh steps are felt on the left.
    const double pan = n % 2 == 0 ? -kPulsePan : kPulsePan;
    RumbleConstant(strength, pan, kPulseFrames);
  }
  if (timer == kArriveFrame) {
    // The room changes at the end of the frame, so the sound and the rumble below are still
    // started from here.
    pc::GoTo("PCINTRO");
    pc::PlayCopies(aLightSwitch, kLightSwitchCopies);
    RumbleEnvelope(0.8, 0.5, 0, 0, 10, 10, 20);
  }
}

void oPCIntro::dump_fields(nlohmann::json& out) const {
  out["timer"] = timer;
}

// --- Desktop picture ---------------------------------------------------------------------------

void oPCIntroBG::on_create() {
  sprite_index = sPCIntroBG;
  image_index = 0;
  image_speed = 0;
  // After a shut-down the desktop starts unseen, and the flicker in oPCTurnOn brings it up.
  if (rt::room_get_name(rt::room()) == "PCSHUTDOWN") image_alpha = 0;
}

void oPCIntroBG::on_draw() {
  // The clamp is needed because oPCTurnOn writes values from -1 to 3 into image_alpha.
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, image_blend,
                      clamp01(image_alpha));
}

// --- App icons ---------------------------------------------------------------------------------

void oPCApps::on_create() {
  sprite_index = sPCApps;
  image_speed = 0;
}

void oPCApps::on_step() {
  image_index = app;
}

void oPCApps::on_draw() {
  draw_self();
  // Darkens once even when both conditions hold, so a blocked icon under the cursor looks like the
  // other blocked ones.
  if (apps_blocked() || pc::CursorOver(*this)) draw_darkened(*this);
}

const char* oPCApps::Room() const {
  switch (app) {
    case 1:
      return "PCINTERNET";
    case 2:
      return "PCHEARTBEAT";
    // App 0 and any number without a case of its own open the paint program.
    default:
      return "PCPAINT";
  }
}

void oPCApps::dump_fields(nlohmann::json& out) const {
  out["app"] = app;
}

// The small cursor opens the app under it; the photo dialog does not stand in the way.
void oMouseSmall::OwnClicks(bool click) {
  if (!click || apps_blocked()) return;
  oPCApps* hit = nullptr;
  rt::with<oPCApps>([&](oPCApps& a) {
    // If the cursor overlaps two icons, the first one visited is opened, and the click opens no
    // second room.
    if (!hit && rt::instance_overlaps(a, *this)) hit = &a;
  });
  if (!hit) return;
  const char* room = hit->Room();
  // After this the method uses nothing but the local room name, since the cursor itself has been
  // destroyed.
  rt::instance_destroy(this);
  pc::GoTo(room);
}

// --- Photo icon --------------------------------------------------------------------------------

void oPCPhoto::on_create() {
  sprite_index = sPCRidaPhoto_Icon;
  image_speed = 0;
  // Hidden until the alarm has checked the settings, so an icon that is due to be removed does not
  // flash up first.
  visible = false;
  alarm[0] = kPhotoShowFrames;
}

void oPCPhoto::on_alarm(int n) {
  if (n != 0) return;
  const oSettings* s = Controller();
  // Without a controller the icon stays, as if the game icon had not been clicked.
  if (s && s->PCBunnyIcon >= 1) {
    rt::instance_destroy(this);
    return;
  }
  visible = true;
  ready = true;
}

void oPCPhoto::on_step() {
  if (!ready || closing) return;
  // While any of the three dialogs is open the icon takes no click, so a second photo dialog
  // cannot be opened from it.
  if (pc::WarningOpen() || pc::PhotoOpen() || pc::ShutOpen()) return;
  image_index = pc::CursorOver(*this) ? 1 : 0;
  if (!pc::ClickOn(*this)) return;
  rt::instance_create_layer<oPCWarningPhoto>(159, 81, "Warning");
  // The flag lives in the icon, so the sound plays once for as long as this instance exists,
  // however often the photo is opened.
  if (!stung) {
    stung = true;
    pc::PlayCopies(aHorror_1, 1);
  }
}

void oPCPhoto::Close() {
  // A repeated call must not send the closing animation back to its first frame.
  if (closing) return;
  closing = true;
  sprite_index = sPCRidaPhoto_Icon_1;
  image_index = 0;
  image_speed = 1;
}

void oPCPhoto::on_animation_end() {
  // The test keeps an animation end from removing the icon before Close has been called.
  if (closing) rt::instance_destroy(this);
}

void oPCPhoto::dump_fields(nlohmann::json& out) const {
  out["ready"] = ready;
  out["stung"] = stung;
  out["closing"] = closing;
}

// --- Shut-down icon ----------------------------------------------------------------------------

void oShutDown::on_create() {
  sprite_index = sShutDown;
}

void oShutDown::on_step() {
  // ShutOpen is not tested here, as the icon stays clickable while its own dialog is open.
  if (pc::WarningOpen() || pc::PhotoOpen()) return;
  const oSettings* s = Controller();
  // The click counts only when a controller exists and its PCshutdown is set; otherwise it is
  // ignored without a sign.
  if (!s || !s->PCshutdown || !pc::ClickOn(*this)) return;
  // A second click replaces the open dialog, with its sounds and the unlock again.
  rt::instance_destroy_all<oPCWarningShut>();
  rt::instance_create_layer<oPCWarningShut>(159, 81, "Warning");
}

void oShutDown::on_draw() {
  draw_self();
  if (pc::CursorOver(*this)) draw_darkened(*this);
}

// --- Dialogs -----------------------------------------------------------------------------------

void oPCDialog::on_create() {
  // The dialog starts at size zero and grows in on_step. Derived classes that override on_create
  // have to call this one themselves.
  progress = 0;
  scale = 0;
  image_speed = 0;
}

// Creates the typist, which on_step advances and on_draw shows. The photo dialog does not call
// this, so its typist_ stays null and the other methods have to test for it.
void oPCDialog::StartText(const char* text_key) {
  key = text_key;
  typist_ = dialogue::MakeTypist(1);
  dialogue::AddTick(*typist_);
  typist_->set_colour(kDialogTextColour);
  typist_->restart(Text(key));
}

oPCDialog::Layout oPCDialog::TextLayout() const {
  Layout l;
  // Other languages keep the defaults of Layout: centred text, 100 wide, 12 to a line. Japanese is
  // left aligned, so its origin moves 50 to the left of the dialog's middle.
  if (global.locale == kJapanese) {
    l.left = true;
    l.originX = -50;
    l.originY = -29;
    l.boxWidth = 101;
    l.lineHeight = 14;
  }
  return l;
}

void oPCDialog::on_step() {
  // Reaches 1 after about ten steps and is held there, so the curve is not read beyond its end.
  progress = std::min(1.0, progress + kDialogGrowPerFrame);
  const rt::Curve c = rt::animcurve_find("curve1");
  // If the curve is missing, the dialog grows evenly with progress instead.
  scale = rt::animcurve_exists(c) ? rt::animcurve_channel_evaluate(c, "curve1", progress) : progress;
  image_index = pc::CursorOver(*this) ? 1 : 0;
  if (typist_) typist_->tick();
  // The last action of the step, since nothing may use the dialog after it is destroyed.
  if (pc::ClickOn(*this)) rt::instance_destroy(this);
}

void oPCDialog::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, scale, scale, 0, rt::c_white,
                      clamp01(image_alpha));
  if (!typist_) return;
  const Layout l = TextLayout();
  // The layout is applied anew in each draw, so a change of locale takes effect while the dialog
  // is open.
  typist_->set_font(l.ownFont ? global.fontMenu1 : global.fontMain);
  typist_->set_wrap(l.boxWidth);
  typist_->set_line_height(l.lineHeight);
  typist_->set_align(l.left ? rt::HAlign::Left : rt::HAlign::Center, rt::VAlign::Top);
  // Only the picture is scaled; the text is drawn at full size from the first frame on.
  typist_->draw(x + l.originX, y + l.originY);
}

void oPCDialog::dump_fields(nlohmann::json& out) const {
  out["progress"] = progress;
  out["scale"] = scale;
  out["key"] = key;
  out["typed"] = typist_ ? typist_->characters_shown() : 0;
}

void oPCWarning::on_create() {
  // Resets the zoom and stops the animation before the dialog sets its own picture.
  oPCDialog::on_create();
  sprite_index = sPCWarning;
  pc::PlayCopies(aPCWarning, kWarningCopies);
  StartText("sPCWarning");
}

void oPCWarningPhoto::on_create() {
  oPCDialog::on_create();
  sprite_index = sPCWarningPhoto;
  pc::PlayCopies(aZoomIn, 1);
}

void oPCWarningShut::on_create() {
  oPCDialog::on_create();
  sprite_index = sPCWarningShut;
  pc::PlayCopies(aPCWarning, kWarningCopies);
  StartText("sPCWarning1");
  // Every shut-down dialog unlocks CH1PC again; the flag is saved by the next settings save (at
  // the latest the next entry into the desktop).
  if (oSettings* s = Controller()) s->ach[0] = 1;
  AchievementUnlock("CH1PC");
}

oPCDialog::Layout oPCWarningShut::TextLayout() const {
  Layout l;
  // Replaces the Japanese layout of the base class: the text stays centred at the default origin
  // but gets its own font, a narrower box and taller lines.
  if (global.locale == kJapanese) {
    l.ownFont = true;
    l.boxWidth = 95;
    l.lineHeight = 15;
  }
  return l;
}

// --- Internet page -----------------------------------------------------------------------------

void oPCInternet::on_create() {
  sprite_index = sPCInternet;
  // Loops until the alarm below stops it after 350 frames.
  if (aLoading.valid()) rt::audio_play_sound(aLoading, 0, true);
  typist_ = dialogue::MakeTypist(1);
  dialogue::AddTick(*typist_);
  typist_->set_colour(rt::c_white);
  typist_->restart(Text(key));
  alarm[0] = kInternetLoadFrames;
}

void oPCInternet::on_alarm(int n) {
  if (n != 0) return;
  // The loading loop has to be stopped explicitly before the single stop sound takes its place.
  pc::Stop(aLoading);
  pc::PlayCopies(aStop, 1);
  key = "pcInternet1";
  sprite_index = sPCInternetStop;
  image_index = 0;
  // Types the new line from its beginning in the same typist, so the colour set at creation still
  // applies.
  if (typist_) typist_->restart(Text(key));
}

void oPCInternet::on_step() {
  if (typist_) typist_->tick();
  // Works during loading as well as after it, so the player need not wait for the alarm.
  if (!pc::ClickOn(*this)) return;
  pc::RemoveSmallCursor();
  pc::GoTo("PCINTRO");
}

void oPCInternet::on_draw() {
  draw_self();
  if (!typist_) return;
  typist_->set_font(global.fontMain);
  typist_->set_align(rt::HAlign::Center, rt::VAlign::Top);
  typist_->draw(kInternetTextX, global.locale == kJapanese ? kInternetTextYJapanese : kInternetTextY);
}

void oPCInternet::dump_fields(nlohmann::json& out) const {
  out["key"] = key;
}

// --- Restart -----------------------------------------------------------------------------------

void oPCTurnOn::on_create() {
  sprite_index = sPCTurnOn;
  image_alpha = 0;
  // The screen stays dark for 300 frames and flickers for 100, so the desktop is requested 400
  // frames after creation.
  alarm[0] = kRestartDarkFrames;
}

void oPCTurnOn::on_alarm(int n) {
  switch (n) {
    case 0:  // the flicker
      pc::PlayCopies(aFlashlightFlicker1, 1);
      pc::PlayCopies(aPCRestart, 1);
      // From now on on_step rolls the opacities; until then the zero set at creation keeps the
      // picture dark.
      flicker = true;
      rt::layer_set_visible("Noise", true);
      rt::layer_set_visible("Shake", true);
      alarm[1] = kRestartFlickerFrames;
      break;
    case 1:  // back on
      // Both sounds may still be playing when the flicker ends, so they are stopped before the
      // power-on sounds start.
      pc::Stop(aFlashlightFlicker1);
      pc::Stop(aPCRestart);
      pc::GoTo("PCINTRO");
      pc::PlayCopies(aPCTurnOn, 1);
      pc::PlayCopies(aLightSwitch, 1);
      break;
    default:
      break;
  }
}

void oPCTurnOn::on_step() {
  if (!flicker) return;
  image_alpha = rt::random_range(kFlickerLow, kFlickerHigh);
  // A second roll, so the desktop flickers independently of this picture and the two can show in
  // different frames.
  const double bg = rt::random_range(kFlickerLow, kFlickerHigh);
  rt::with<oPCIntroBG>([&](oPCIntroBG& b) { b.image_alpha = bg; });
}

void oPCTurnOn::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, rt::c_white, clamp01(image_alpha));
}
