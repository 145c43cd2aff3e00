// The controller's begin step and step: the frame driver every other object relies on. The
// step's order matters: the input snapshot comes before the pause gate, and everything that
// other objects read this frame is written before they step.
#include <array>
#include <string_view>

#include "core/CheckKeyImage.h"
#include "core/globals.h"
#include "core/languages.h"
#include "core/oControllerAudio.h"
#include "core/oSettings.h"
#include "core/oTouchControls.h"
#include "core/platform.h"
#include "cursor/oMouse.h"
#include "flashlight/oHUDButton.h"
#include "flashlight/oPlayer.h"
#include "frontend/oPause.h"
#include "minigames/fights/oBattleHUD.h"
#include "runtime/audio.h"
#include "runtime/input.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/verbs.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/light/oLight.h"
#include "world/transitions/oFadeOut.h"

namespace {

// In front of everything, the pause menu included.
constexpr double kPauseDepth = -999999999999999999.0;
constexpr double kFadeOutDepth = -999999;
constexpr double kYardPlayerX = 1722, kYardPlayerY = 1383;

// Flashlight-strand rooms looked at with the cursor, and where their exit button leads.
struct CloseUpRoom {
  std::string_view room;
  bool cursor;
  std::string_view exitTo;
  bool faucet;  // pause the running tap on the way out
};
constexpr std::array<CloseUpRoom, 4> kCloseUpRooms{{
    {"lvBed", true, "lvHouse", false},
    {"lvSink", true, "lvHouse1", true},
    {"lvNewspaper", true, "lvStreetSave", false},
    {"lvShoes", false, "lvStreet1", false},
}};

// Boot and menu screens do not count toward playtime.
constexpr std::array<std::string_view, 10> kNoPlaytimeRooms{
    "MENU", "SELECTCH1",   "CHAPTERSELECT", "WARNING", "LANGUAGESETUP",
    "LOGO", "CURSORSETUP", "CONTROLSETUP",  "TITLE",   "qmrWarning"};

constexpr std::array<std::string_view, 3> kQuestRooms{"qmrHoopin", "qmrHideSeek",
                                                      "qmrRockPaperScissors"};

template <size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view name) {
  for (std::string_view n : list)
    if (n == name) return true;
  return false;
}

std::string_view current_room_name() {
  return rt::room_get_name(rt::room());
}

}  // namespace

void oSettings::TakeInputSnapshot(bool at_creation) {
  global.keyLeft = rt::verb_check("left");
  global.keyRight = rt::verb_check("right");
  global.keyUp = rt::verb_check("up");
  global.keyDown = rt::verb_check("down");
  global.keyLeftPressed = rt::verb_check_pressed("left");
  global.keyRightPressed = rt::verb_check_pressed("right");
  global.keyUpPressed = rt::verb_check_pressed("up");
  global.keyDownPressed = rt::verb_check_pressed("down");
  global.keyInteract = rt::verb_check_pressed("interact") || rt::input_mouse_check_pressed(1);
  global.keyInteractHold = rt::verb_check("interact") || rt::input_mouse_check(1);
  global.keyLight = rt::verb_check_pressed("action");
  global.keyLightHold = rt::verb_check("action");
  global.keyRun = rt::verb_check("run");
  global.keyRunPressed = rt::verb_check_pressed("run");
  if (at_creation) {
    global.mouseClick = rt::input_mouse_check(1);
    global.mouseClickPressed = rt::input_mouse_check_pressed(1);
  } else {
    global.mouseClick = rt::mouse_check_button(1) || rt::touch_held(0);
    global.mouseClickPressed = rt::mouse_check_button_pressed(1) || rt::touch_pressed(0);
  }
  global.mouseRestart = rt::input_mouse_check(3);
  global.keyPausePressed = rt::verb_check_pressed("pause");
  global.keyPause = rt::verb_check("pause");
}

void oSettings::PauseOpen() {
  paused = 1;
  rt::instance_destroy_all<oPause>();
  rt::audio_pause_all();
  rt::physics_pause_enable(true);
  rt::instance_deactivate_all_except(
      {&oSettings::object_type(), &oControllerAudio::object_type(), &oTouchControls::object_type()},
      this);
  // The lights are kept awake while the pause menu is open too.
  rt::instance_activate_object(oLight::object_type());
  rt::instance_create_depth<oPause>(0, 0, kPauseDepth);
}

void oSettings::PauseClose() {
  paused = 0;
  rt::audio_resume_all();
  rt::instance_activate_all();
  rt::physics_pause_enable(false);
  rt::instance_destroy_all<oPause>();
}

void oSettings::on_begin_step() {
  // The virtual stick numbered stickID is never set up in this build, so stepping it would only
  // hold it at rest; there is nothing to do until the touch controls give it a region.
}

void oSettings::on_step() {
  // 1. The store's per-frame work: no store in this build.
  // 2.
  if (debug) beatChapter1 = true;
  // 3, 4.
  ReadBindingNames();
  TakeInputSnapshot(false);
  if (keyPicturesFollowDevice) global.keyboardControls = KeyPictureSheetInUse();
  // The cursors write their click over the snapshot's before any other object reads it.
  CursorsStep();

  // 5. The pause gate.
  if (global.keyPausePressed && pausing) {
    if (paused == 0) {
      PauseOpen();
    } else if (oPause* p = rt::instance_first<oPause>(); p && p->pauseAccept) {
      PauseClose();
    }
  }
  // 6. The back key closes the menu too, once it accepts closing.
  if (global.keyLight && pausing) {
    if (oPause* p = rt::instance_first<oPause>(); p && p->pauseAccept) PauseClose();
  }

  // 7. Grace frames after the legacy battle.
  --recovery;
  leave = recovery >= 0;

  // 8. The controller's own drawing stands where the Hand's body is.
  if (const oMousePlayer* hand = rt::instance_first<oMousePlayer>()) {
    x = rt::phy_position_x(*hand);
    y = rt::phy_position_y(*hand);
  } else if (const oPlayer* rida = rt::instance_first<oPlayer>()) {
    x = rida->x;  // Rida's prompts and stamina are drawn here
    y = rida->y;
  }

  // 9.
  if (current_room_name() == "lvBattle") {
    if (oBattleHUD* hud_inst = rt::instance_first<oBattleHUD>(); hud_inst && !hud_inst->enemy) {
      hud_inst->visible = false;
      hud_inst->state = "END";
    }
  }

  // 10. Fullscreen key.
  if (rt::keyboard_check_pressed(rt::Key::F11)) {
    if (rt::window_get_fullscreen()) {
      fullscreen = false;
      rt::window_set_fullscreen(false);
      ApplyWindowSize();
    } else {
      rt::window_set_fullscreen(true);
      fullscreen = true;
    }
  }
  // 11. Screenshots are asked for by a desktop store only: never here.

  // 12.
  if (hud == 0) rt::instance_destroy_all<oHUDButton>();

  // 13. Close-up rooms.
  const std::string_view room_name = current_room_name();
  for (const CloseUpRoom& cu : kCloseUpRooms) {
    if (room_name != cu.room) continue;
    hud = 1;
    if (cu.cursor && !rt::instance_exists<oMouse>())
      rt::instance_create_layer<oMouse>(x, y, "Mouse");
    if (global.exitRoom) {
      if (cu.faucet) {
        for (const char* tap : {"aFaucet", "aFaucetFull"}) {
          const rt::Sound s = rt::sound_find(tap);
          if (s.valid() && rt::audio_is_playing(s)) rt::audio_pause_sound(s);
        }
      }
      rt::room_goto(rt::room_get_index(cu.exitTo));
      hud = 0;
      rt::instance_destroy_all<oMouse>();
      global.exitRoom = false;
    }
    break;
  }

  // 14.
  if (const oCamera* cam = rt::instance_first<oCamera>())
    rt::audio_listener_position(cam->x, cam->y, 0);

  // 15. The yard of the flashlight strand after the street scenes.
  if (room_name == "lvHouseOutside" && cutscene > 0 && !rt::instance_exists<oPlayer>()) {
    rt::instance_create_depth<oFadeOut>(0, 0, kFadeOutDepth);
    rt::instance_create_layer<oPlayer>(kYardPlayerX, kYardPlayerY, "Instances");
    const rt::Sound rain = rt::sound_find("aRainInside");
    if (rain.valid() && !rt::audio_is_playing(rain)) rt::audio_play_sound(rain, 0, true);
  }

  // 16.
  quest = contains(kQuestRooms, room_name) ? 1 : 0;

  // 17, 18. Checked every frame while the conditions hold: the flags stay set, and an unlock the
  // store has not taken yet (refused before the sign-in) is sent again, once per sign-in.
  bool all_clues = true;
  for (int i = 0; i < kCluesInPlay; ++i) all_clues = all_clues && c[static_cast<size_t>(i)] != 0;
  if (all_clues) {
    AchievementUnlock("CH1CLUES");
    ach[18] = 1;
  }
  if (c[0] == 1) {
    AchievementUnlockNoTrophy("CH1SHOVEL");
    ach[4] = 1;
  }

  // 19. Playtime: one frame is 1/60 s at the fixed frame rate.
  if (!contains(kNoPlaytimeRooms, room_name)) {
    ++playtimeMiliseconds;  // counts frames toward the next second
    if (playtimeMiliseconds >= rt::kFrameRate) {
      playtimeMiliseconds -= rt::kFrameRate;
      ++playtimeSeconds;
    }
    if (playtimeSeconds >= 60) {
      playtimeSeconds -= 60;
      ++playtimeMinutes;
    }
    if (playtimeMinutes >= 60) {
      playtimeMinutes -= 60;
      ++playtimeHours;
    }
  }

  // 20. The language (and the handwriting font with it) stays in force every frame.
  LanguageApply(language, false);
}
