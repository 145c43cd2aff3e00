// oSettings: the game controller. One persistent instance for the whole run, created first in
// the first room, holding every value that outlives a room (settings, story progress, the
// collection, the pause gate, stamina and HUD state). Other objects read and write its fields
// directly through rt::instance_first<oSettings>().
//
// Its step is the frame driver (frame_driver.cpp): because it is created first and the runtime
// steps instances in creation order, its step runs before every other object's.
#pragma once

#include <array>
#include <string>
#include <variant>

#include "core/hand_view.h"
#include "runtime/object.h"
#include "runtime/types.h"

/// A checkpoint: a room set by room code, or a room's name as a progress load gave it.
using CheckpointRoom = std::variant<rt::Room, std::string>;

inline constexpr int kClueFlags = 21;         // c00..c20
inline constexpr int kCluesInPlay = 18;       // c00..c17
inline constexpr int kFigurines = 63;         // f00..f62
inline constexpr int kAchievementFlags = 31;  // a00..a30

// The controller's stamina timers: the cost of a run press, and the wait before the refill.
inline constexpr int kTimerRunPress = 2;
inline constexpr int kTimerStaminaWait = 3;

class oSettings : public rt::Instance {
  RT_OBJECT(oSettings, rt::Instance)

 public:
  // --- Story progress (save.txt) ---
  CheckpointRoom deathRoom;  // PCINTRO at creation
  int cutscene = 0;
  int key = 0;
  std::string handName = "???";
  int handShovel = 0;
  int handEntrance = 3;
  bool afterFight = false;
  bool foundHandSight = false;
  bool ironPunchDoor = false;
  int handLabyrinthMap = 0;
  bool handWoodsKey = false;
  int handFish = 0;
  std::array<int, 9> handLMap{};  // handLMap[1]..handLMap[8]; [0] unused
  std::array<int, 21> q{};        // q[1]..q[20]; [0] unused

  // --- Settings, collection and totals (settings.txt) ---
  bool startGame = false;
  bool fullscreen = false;
  int windowWidth = 1280, windowHeight = 720;
  int windowX = 0, windowY = 0;
  bool vibration = true;
  double sensitivity = 4;
  double musicVol = 1, bgmVol = 1, sfxVol = 1, voicesVol = 1;
  std::string language = "English";
  bool beatChapter1 = false;
  int currentAct = 0;
  int coins = 0;
  int fightControls = 1;
  int viewStrapGuide = 0;
  std::string chapter = "1.8.3";
  int playtimeHours = 0, playtimeMinutes = 0, playtimeSeconds = 0;
  int playtimeMiliseconds = 0;  // frames toward the next second (0..59)
  // Display names of the first bindings, refreshed every frame.
  std::string kLeft, kRight, kUp, kDown, interact, action, run;
  std::string gInteract, gAction, gRun;
  std::array<int, kClueFlags> c{};                // c[0] is c00
  std::array<int, kFigurines> f{};                // copies of figurine NN
  std::array<int, kAchievementFlags> ach{};       // a00..a30 unlocked
  std::array<int, kAchievementFlags> achClaim{};  // a00_claim..a30_claim

  // --- Run state (no file) ---
  bool pausing = true;  // the pause gate
  int paused = 0;
  int quest = 0;
  int hud = 0;
  double stamina = 200, maxstamina = 200;
  std::string staminaState = "USE";
  bool hit0 = false;
  double a = -1;  // stamina ring alpha
  double maxa = 0.2;
  bool clockwise = true;
  rt::Colour circolor = 0;
  bool showstamina = false;
  double vA = 0;
  double ii = 0;
  int hp = 60, maxhp = 60;
  int hpWidth = 68, hpHeight = 7, hpX = 285 - 68 / 2, hpY = 168;
  int recovery = -1;
  bool leave = false;
  rt::Room previousRoom{};
  bool keyPicturesFollowDevice = false;  // from the start-up load on, the sheet follows the device
  bool handLantern = false;
  bool handBasement = false;
  bool PCshutdown = true, PCMouse = false;
  int PCBunnyIcon = 0;
  bool exiting = true;
  double pause = 0;
  int menu = 0;
  bool joystick = true;
  int stickID = 0;
  bool beta = false, debug = false, restart = false;

  void on_create() override;
  void on_game_start() override;
  void on_alarm(int n) override;
  void on_begin_step() override;
  void on_step() override;
  void on_async(const rt::AsyncEvent& event) override;
  void on_game_end() override;
  void on_draw() override;
  void on_draw_gui() override;

  /// The Hand's stamina ring: its bookkeeping and its drawing at the Hand (world draw).
  void staminaMousePlayer(const HandView& hand);
  void dump_fields(nlohmann::json& out) const override;

  /// Sets every field and global to its creation default (the creation does this).
  void SetDefaults();
  /// Re-reads the display names of the first bindings into kLeft..run and gInteract..gRun.
  void ReadBindingNames();
  /// Copies the verbs and mouse buttons into the input snapshot of the globals.
  void TakeInputSnapshot(bool at_creation);
  /// Opens the pause menu: pauses sound and physics and freezes all but the kept objects.
  void PauseOpen();
  /// Closes it again and resumes everything.
  void PauseClose();
  /// The name a progress save writes for deathRoom.
  std::string CheckpointName() const;
  /// Sets the window to the stored size, kept to what the display holds; a --scale given on the
  /// command line wins.
  void ApplyWindowSize();
};

/// Keeps a window size inside what the display can hold (without a window, a fixed bound) and no
/// smaller than the 320x180 picture. A stored size of millions of pixels would crash the window.
void WindowSizeClamp(int& w, int& h);

/// Fill of the brightness bar in percent (0..100) for global.gamma.
int BrightnessBarPercent();

/// The controller, or null before it exists.
inline oSettings* Controller() {
  return rt::instance_first<oSettings>();
}
