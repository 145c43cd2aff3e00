/*
 * Shows a menu over a dimmed copy of the last game frame and carries out the chosen entry. on_step
 * moves the selection and calls Choose, and the alarms finish what Choose began, since resuming
 * and opening the collections both take some frames. `accept` is false while a wipe, a child
 * screen or the resume is in progress, which hides the entries but leaves the backdrop. Resuming,
 * quitting and leaving a quest all end in destroying the instance, so on_destroy and on_clean_up
 * hold the shared tidying up.
 */
#include "frontend/oPause.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "collectibles/oCollectiblesMenu.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oGamma.h"
#include "core/oSaveGame.h"
#include "core/oSettings.h"
#include "core/save_settings.h"
#include "frontend/frontend_common.h"
#include "minigames/LeaveQuest.h"
#include "runtime/audio.h"
#include "runtime/curves.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "runtime/vibration.h"
#include "runtime/view.h"
#include "world/shared/draw_helpers.h"
#include "world/transitions/oFadeIn.h"
#include "world/shared/world_util.h"

RT_DEFINE_OBJECT(oPause)

namespace {

constexpr int kTimerMove = 0, kTimerAccept = 1, kTimerResume = 2, kTimerCollections = 3;
constexpr int kMoveRepeatFrames = 10;
constexpr int kAcceptFrames = 30;
constexpr double kSaveIconPx = 26;  // the save icon's height and a gap
constexpr int kResumeFrames = 2;
constexpr int kCollectionsWipeFrames = 30;
constexpr double kFadeInPerFrame = 0.07;
constexpr double kSlidePerFrame = 1.0 / 30;
constexpr double kSlideFromPx = 50;
constexpr double kBackdropAlpha = 0.2, kVignetteAlpha = 0.7;
constexpr double kEntryX = 160, kEntryTop = 35, kEntryStep = 35;
constexpr int kOutlineSamples = 40;
constexpr rt::Colour kSlate = rt::make_colour_rgb(52, 66, 90);
constexpr rt::Colour kDark = rt::make_colour_rgb(35, 45, 62);
constexpr rt::Colour kGold = rt::make_colour_rgb(240, 174, 43);

// The order must match Entry below, because `menu_index` picks both the label and the action.
constexpr const char* kLabels[4] = {"sPauseMenu_0", "sFigurines_0", "sPauseMenu_1", "sPauseMenu_2"};
enum Entry { kResume = 0, kCollections = 1, kSettings = 2, kQuit = 3 };

// Used when the menu opens and when it is destroyed. aPause is in the list, so on_create has to
// call this before it plays that track.
void stop_collection_music() {
  for (rt::Sound s : {aCollectibles, aCollectiblesAchievements, aCollectiblesClues,
                      aCollectiblesFigurines, aPause})
    frontend::Stop(s);
}

// Everything the controller froze comes back.
void resume_world() {
  rt::audio_resume_all();
  rt::instance_activate_all();
  rt::physics_pause_enable(false);
}

}  // namespace

void oPause::on_create() {
  for (size_t i = 0; i < option.size(); ++i) option[i] = Text(kLabels[i]);
  menu_index = 0;
  accept = true;
  pauseAccept = false;
  state = "PAUSE";
  stop_collection_music();
  frontend::Play(aPause);
  rt::vibration_stop(0);
  // Moving the selection works from the first frame, but choosing waits 30 frames, so the press
  // that opened the menu cannot also pick Resume.
  alarm[kTimerAccept] = kAcceptFrames;

  // The brightness pass presents the picture: frozen with the rest, it would leave the screen
  // black, so it stays awake while the menu is up.
  rt::instance_activate_object(oGamma::object_type());

  // The world drawn last frame is still on the application surface: keep a copy of it.
  const rt::SurfaceId app = rt::application_surface();
  // The copy has the size of the application surface and belongs to this instance until
  // on_clean_up frees it.
  PauseBack = rt::surface_create(rt::surface_get_width(app), rt::surface_get_height(app));
  // The reset belongs to a successful set, so it sits inside the check; if the target is refused,
  // nothing is copied.
  if (rt::surface_set_target(PauseBack)) {
    rt::draw_clear_alpha(rt::c_black, 0);
    rt::draw_surface_ext(app, 0, 0, 1, 1, 0, rt::c_white, 1);
    rt::surface_reset_target();
  }
  // Both restart from zero so that the entries slide and fade in each time the menu is created.
  percent = 0;
  aa = 0;
}

void oPause::on_step() {
  if (state != "PAUSE") return;
  playtime = frontend::ControllerPlaytime();

  if (accept && alarm[kTimerMove] < 0) {
    const double wheel = rt::mouse_wheel();
    const int n = static_cast<int>(option.size());
    if (global.keyDown || global.keyDownPressed ||
        rt::gamepad_button_check_pressed(0, rt::PadButton::DpadDown) || wheel < 0) {
      menu_index = (menu_index + 1) % n;
      frontend::Play(aScrollDown);
      // The choice further down also needs this timer idle, so a move and a choice cannot fall in
      // the same frame.
      alarm[kTimerMove] = kMoveRepeatFrames;
    } else if (global.keyUp || global.keyUpPressed ||
               rt::gamepad_button_check_pressed(0, rt::PadButton::DpadUp) || wheel > 0) {
      // Adding n - 1 steps back by one without a negative operand: with four entries, 0 becomes 3.
      menu_index = (menu_index + n - 1) % n;
      frontend::Play(aScrollUp);
      alarm[kTimerMove] = kMoveRepeatFrames;
    }
  }
  // Only the verb chooses: a tap on the screen lands on the touch controls' interact button.
  if (accept && alarm[kTimerMove] < 0 && pauseAccept && rt::verb_check_pressed("interact"))
    Choose();

  // Reaches 1 after about 30 frames and is capped there, so the curve is not read beyond its end.
  if (percent < 1) percent = std::min(1.0, percent + kSlidePerFrame);
  // Fifteen steps of 0.07 overshoot to 1.05, which is why on_draw caps the alpha at 1.
  if (aa < 1) aa += kFadeInPerFrame;
}

// Branches that hand control over clear `accept` first. Whoever takes control must set it again,
// or the entries stay hidden and deaf to input.
void oPause::Choose() {
  switch (menu_index) {
    case kResume:
      accept = false;
      // The world wakes now, but the menu lives two more frames. The controller's `paused` flag is
      // cleared only when the timer destroys it.
      resume_world();
      alarm[kTimerResume] = kResumeFrames;
      break;
    case kCollections:
      accept = false;
      rt::instance_create_depth<oTransitionVertical>(0, 0, frontend::kFrontDepth);
      alarm[kTimerCollections] = kCollectionsWipeFrames;
      break;
    case kSettings:
      accept = false;
      // A null screen could never hand control back, so the menu takes it back itself.
      if (!frontend::OpenScreen("oSettingsMenu")) accept = true;
      break;
    case kQuit: {
      const oSettings* s = Controller();
      // During a quest this entry leaves the quest instead of the game. The frozen instances are
      // woken before LeaveQuest runs.
      if (s && s->quest == 1) {
        resume_world();
        LeaveQuest();
        rt::instance_destroy(this);
        break;
      }
      const rt::Room exit = frontend::RoomOrLog("EXIT");
      // Without a valid room the menu stays open and usable, since `accept` was not touched.
      if (!exit.valid()) break;
      frontend::Play(aClose);
      // The settings are still saved and the menu destroyed after this request, within the same
      // call.
      rt::room_goto(exit);
      SaveSettings();
      rt::instance_destroy(this);
      break;
    }
    default:
      break;
  }
}

void oPause::on_alarm(int n) {
  switch (n) {
    case kTimerAccept:
      pauseAccept = true;
      break;
    case kTimerResume:
      rt::instance_destroy(this);
      break;
    case kTimerCollections:
      // `accept` stays false on success, and the menu turns invisible so that its backdrop is not
      // drawn behind the hub.
      if (OpenCollectiblesHub()) {
        visible = false;
      } else {
        accept = true;  // nothing opened: the menu is back as it was
      }
      break;
    default:
      break;
  }
}

void oPause::on_draw() {
  if (state != "PAUSE") return;
  const double vx = rt::view_x(), vy = rt::view_y();
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_black);
  // The black base is what dims the copy: drawn over it at 0.2 alpha, a channel value of 200 comes
  // out near 40.
  rt::draw_rectangle(vx, vy, vx + rt::view_w(), vy + rt::view_h(), false);
  // The captured picture keeps its own size, at the view's top-left corner.
  rt::draw_surface_ext(PauseBack, vx, vy, 1, 1, 0, rt::c_white, kBackdropAlpha);
  rt::draw_sprite_stretched_ext(sVignetteGame, 0, vx, vy, rt::view_w(), rt::view_h(), rt::c_white,
                                kVignetteAlpha);
  // Only the backdrop is left in this state; purse and clock are skipped along with the entries.
  if (!accept) {
    rt::draw_set_colour(rt::c_white);
    return;
  }

  const double slide = rt::animcurve_channel_evaluate(curve1, "curve1", percent);
  // The entries start below their place and rise: a curve value of 0 puts them 50 pixels low, 0.5
  // puts them 25 low and 1 leaves no offset.
  const double offset = kSlideFromPx * (1 - slide);
  rt::draw_set_font(global.fontMenu1);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_alpha(std::min(1.0, aa));
  for (size_t i = 0; i < option.size(); ++i) {
    const bool selected = static_cast<int>(i) == menu_index;
    const rt::Colour text = selected ? rt::c_white : kSlate;
    const rt::Colour outline = selected ? kSlate : kDark;
    // Once the slide has ended the four entries stand at 35, 70, 105 and 140 below the view's top.
    const double ex = vx + kEntryX, ey = vy + kEntryTop + offset + kEntryStep * i;
    rt::draw_set_colour(text);
    draw_text_outline(ex, ey + 1, option[i], 4, outline, kOutlineSamples);
    draw_text_outline(ex, ey - 1, option[i], 4, outline, kOutlineSamples);
    draw_text_outline(ex, ey + 1, option[i], 2, rt::c_black, kOutlineSamples);
    draw_text_outline(ex, ey - 1, option[i], 2, rt::c_black, kOutlineSamples);
  }
  // Only the entries fade in; purse and clock are drawn at full alpha from the start.
  rt::draw_set_alpha(1);

  // The purse and the clock keep the fixed fonts in every language.
  const double right = vx + rt::view_w();
  const oSettings* s = Controller();
  rt::draw_sprite(sBunBunIcon, 0, right - 2, vy + 2);
  rt::draw_set_font(fntMenu1);
  rt::draw_set_halign(rt::HAlign::Right);
  rt::draw_set_colour(kGold);
  rt::draw_text(right - 20, vy + 4, std::to_string(s ? s->coins : 0));
  // A save made from the menu (the settings' return) shows its icon in the clock's corner: the
  // clock stands above it while it shows.
  const double foot = vy + rt::view_h() - (rt::instance_exists<oSaveGame>() ? kSaveIconPx : 0);
  // In a view 180 high the icon stands at 168, or at 142 while the save icon takes its 26 pixels.
  rt::draw_sprite(sClock, 0, right - 2, foot - 12);
  rt::draw_set_font(fntMain);
  rt::draw_set_colour(rt::c_white);
  rt::draw_text(right - 14, foot - 14, playtime);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oPause::on_destroy() {
  // Done here and not in Choose, so that each way of destroying the menu releases the controller's
  // flag.
  if (oSettings* s = Controller()) s->paused = 0;
  // Collection music started from the menu never outlives it.
  stop_collection_music();
}

void oPause::on_clean_up() {
  // The surface may not exist any more, so it is checked before being freed, and the id is then
  // reset so that it no longer names a freed surface.
  if (rt::surface_exists(PauseBack)) rt::surface_free(PauseBack);
  PauseBack = rt::SurfaceId{};
}

void oPause::dump_fields(nlohmann::json& out) const {
  out["menu_index"] = menu_index;
  out["accept"] = accept;
  out["pauseAccept"] = pauseAccept;
  out["state"] = state;
}
