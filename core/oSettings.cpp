#include "core/oSettings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/CheckKeyImage.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/input_verbs.h"
#include "core/languages.h"
#include "core/oGamma.h"
#include "core/oTouchControls.h"
#include "core/platform.h"
#include "core/platform/achievements.h"
#include "core/platform/async_answers.h"
#include "core/platform/services.h"
#include "core/save_progress.h"
#include "core/save_settings.h"
#include "core/save_startup.h"
#include "core/save_system.h"
#include "runtime/assets.h"
#include "runtime/async.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/verbs.h"
#include "runtime/view.h"

RT_DEFINE_OBJECT(oSettings)

namespace {

// Start-up timers: frame 10 loads the files, frame 20 applies window, language and gains.
constexpr int kTimerLoad = 1;
constexpr int kTimerApply = 6;
constexpr int kLoadDelayFrames = 10;
constexpr int kApplyDelayFrames = 10;
// Stamina: a run press costs 10 two frames later; the refill starts when the wait timer fires.
constexpr double kRunPressCost = 10;

constexpr double kTouchControlsDepth = -99999999;
constexpr int kFallbackWindowWidth = 960, kFallbackWindowHeight = 540;
// Window sizes: never below the picture itself; without a display to ask (headless), a 4K screen.
constexpr int kMinWindowWidth = 320, kMinWindowHeight = 180;
constexpr int kHeadlessMaxWindowWidth = 3840, kHeadlessMaxWindowHeight = 2160;
constexpr double kGainFadeMs = 1;

constexpr const char* kVoiceProbeSound = "aVO_TextGardenRida2_0";

// Store API names of the achievement flags a00..a19, in flag order.
}  // namespace

void oSettings::on_create() {
  persistent = true;
  platform::Reset();
  AchievementDeliveryReset();
  // The save system and the translations exist before any other object asks for them.
  SaveSystemInit();
  global.locale = 0;
  InitTranslations();
  DefineInputVerbs();

  SteamSyncFile("settings.txt");
  SteamSyncFile("save.txt");
  SteamSyncFile("save_bu.txt");
  ReadBindingNames();
  global.exitRoom = false;
  TakeInputSnapshot(true);
  SetDefaults();
  // From here on a save asked for before the files are loaded is held until they are.
  SaveStartupBegin(*this);
  rt::audio_listener_orientation(0, 1, 0, 0, 0, 1);
  if (!rt::instance_exists<oTouchControls>())
    rt::instance_create_depth<oTouchControls>(x, y, kTouchControlsDepth);
  alarm[kTimerLoad] = kLoadDelayFrames;
}

void oSettings::SetDefaults() {
  deathRoom = rt::room_get_index("PCINTRO");
  windowX = 0;  // carried in the file, never applied (the runtime has no window position)
  windowY = 0;
  global.vibration = vibration;
  global.gameRestart = false;
  global.scrn_num = 0;
  global.gamma = 1;
  global.gammaMin = 0.7;
  global.gammaMax = 1.3;
  global.motion = 1;
  global.fontMain = rt::font_find("fntMain");
  global.fontMenu = rt::font_find("fntMenu");
  global.fontMenu1 = rt::font_find("fntMenu1");
  global.fontHandWriting = rt::font_find("fntHandwriting");
  global.keyboardControls = rt::sprite_find("sKeyboardControls");
}

void oSettings::on_game_start() {
  const rt::Sound probe = rt::sound_find(kVoiceProbeSound);
  global.voice_group = probe.valid() ? static_cast<int>(rt::audio_sound_get_group(probe))
                                     : static_cast<int>(rt::AudioGroup::Voices);
  rt::log("--- REAL VOICE GROUP ID: " + std::to_string(global.voice_group) + " ---");
  // Audio groups are always resident in this runtime, and the random generator is seeded by the
  // runtime (from --seed in reproductions), so there is nothing more to do here.
}

void oSettings::on_alarm(int n) {
  if (n == kTimerLoad) {
    // settings.txt, then any save that was asked for before it (a run started in a checkpoint
    // room saves at its first frame).
    SaveStartupLoad(*this);
    if (!rt::instance_exists<oGamma>()) rt::instance_create_depth<oGamma>(x, y, 0);  // it sets its own depth
    global.vibration = vibration;
    alarm[kTimerApply] = kApplyDelayFrames;
    LoadControls();
    // The touch sheet is for a finger (and a mobile build); a keyboard or a pad is shown its own
    // keys, and the frame driver keeps the sheet on the device in use from now on.
    global.keyboardControls = KeyPictureSheetInUse();
    keyPicturesFollowDevice = true;
    for (const AchievementRow& row : AchievementTable())
      if (AchievementStoreIsSet(row.api)) ach[static_cast<size_t>(row.flag)] = 1;
    // The clue achievement is claimed here, and the frame driver keeps the flag set and sends the
    // unlock again after the sign-in if the store refused it now.
    bool all_clues = true;
    for (int i = 0; i < kCluesInPlay; ++i) all_clues = all_clues && c[static_cast<size_t>(i)] != 0;
    if (all_clues) AchievementUnlock("CH1CLUES");
  } else if (n == kTimerRunPress) {
    if (!hit0) stamina -= kRunPressCost;
  } else if (n == kTimerStaminaWait) {
    staminaState = "FILL_UP";
  } else if (n == kMenuResetTimer) {
    rt::log("MENU DATA RESET");
    menu = 0;
    ExitToMenu();
  } else if (n == kTimerApply) {
    platform::GooglePlaySignIn();
    if (!rt::window_get_fullscreen()) {
      if (fullscreen)
        rt::window_set_fullscreen(true);
      else
        ApplyWindowSize();
    }
    LanguageApply(language, true);
    rt::audio_group_set_gain(rt::AudioGroup::Music, bgmVol, kGainFadeMs);
    rt::audio_group_set_gain(rt::AudioGroup::Effects, sfxVol, kGainFadeMs);
    rt::audio_group_set_gain(rt::AudioGroup::Voices, voicesVol, kGainFadeMs);
    rt::window_centre();
  }
}

void oSettings::on_async(const rt::AsyncEvent& event) {
  if (event.kind == "save_load") {
    // The voice clips are an audio group of their own, whose loading answers here too.
    if (event.data.value("group", -1) == global.voice_group && event.data.value("loaded", false))
      rt::log("VOICES SUCCESSFULLY LOADED!");
    SaveSystemAsyncEvent(event.data);
  } else if (event.kind == "social") {
    PlatformSocialAnswer(*this, event.data);
  } else if (event.kind == "system") {
    PlatformSystemAnswer(event.data);
  }
}

void oSettings::on_game_end() {
  PlatformGameEnd();
}

void oSettings::ReadBindingNames() {
  using rt::Profile;
  auto kb = [](const char* verb) { return rt::verb_binding_name(verb, Profile::KeyboardMouse); };
  auto pad = [](const char* verb) { return rt::verb_binding_name(verb, Profile::Gamepad); };
  kLeft = kb("left");
  kRight = kb("right");
  kUp = kb("up");
  kDown = kb("down");
  interact = kb("interact");
  action = kb("action");
  run = kb("run");
  gInteract = pad("interact");
  gAction = pad("action");
  gRun = pad("run");
}

void WindowSizeClamp(int& w, int& h) {
  int max_w = kHeadlessMaxWindowWidth, max_h = kHeadlessMaxWindowHeight;
  if (int dw = 0, dh = 0; rt::runtime_exists() && rt::display_get_size(dw, dh)) {
    max_w = std::max(dw, kMinWindowWidth);
    max_h = std::max(dh, kMinWindowHeight);
  }
  // Too big for the display: shrink both sides alike, so the window keeps the shape the player
  // chose (and a 16:9 window stays free of bars).
  if (w > max_w || h > max_h) {
    const double f = std::min(static_cast<double>(max_w) / std::max(w, 1),
                              static_cast<double>(max_h) / std::max(h, 1));
    w = static_cast<int>(std::lround(w * f));
    h = static_cast<int>(std::lround(h * f));
  }
  w = std::clamp(w, kMinWindowWidth, max_w);
  h = std::clamp(h, kMinWindowHeight, max_h);
}

void oSettings::ApplyWindowSize() {
  if (global.windowScale > 0) {
    rt::window_set_size(rt::kScreenWidth * global.windowScale,
                        rt::kScreenHeight * global.windowScale);
    return;
  }
  if (windowWidth <= 0) windowWidth = kFallbackWindowWidth;
  if (windowHeight <= 0) windowHeight = kFallbackWindowHeight;
  WindowSizeClamp(windowWidth, windowHeight);
  rt::window_set_size(windowWidth, windowHeight);
}

std::string oSettings::CheckpointName() const {
  if (const std::string* name = std::get_if<std::string>(&deathRoom)) return *name;
  return rt::room_get_name(std::get<rt::Room>(deathRoom));
}

void oSettings::dump_fields(nlohmann::json& out) const {
  out["settings"] = SettingsToJson(*this);
  out["progress"] = ProgressToJson(*this);
  out["pausing"] = pausing;
  out["paused"] = paused;
  out["quest"] = quest;
  out["hud"] = hud;
  out["stamina"] = stamina;
  out["recovery"] = recovery;
  out["leave"] = leave;
  out["staminaState"] = staminaState;
  out["hp"] = hp;
  out["handLantern"] = handLantern;
  out["handBasement"] = handBasement;
  out["menu"] = menu;
  out["locale"] = global.locale;
  out["vibrationGlobal"] = global.vibration;
  out["exitRoom"] = global.exitRoom;
  out["gamma"] = global.gamma;
}
