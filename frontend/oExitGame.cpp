// oExitGame: placed in EXIT, the room every road back to the main menu passes (the pause menu's
// quit, a language change, the end of the credits). A second after the room starts it performs
// the soft restart, which ends in MENU.
#include "core/game_restart.h"
#include "core/globals.h"
#include "core/save_settings.h"
#include "runtime/object.h"

namespace {
constexpr int kRestartDelayFrames = 60;
}

class oExitGame : public rt::Instance {
  RT_OBJECT(oExitGame, rt::Instance)

 public:
  void on_create() override { alarm[0] = kRestartDelayFrames; }
  void on_alarm(int n) override {
    if (n != 0) return;
    global.gameRestart = true;
    __game_restart();
    SaveSettings();
    rt::instance_destroy(this);
  }
};

RT_DEFINE_OBJECT(oExitGame)
