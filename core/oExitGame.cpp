// oExitGame: placed in EXIT. The soft restart happens the moment the room is entered.
#include "core/game_restart.h"
#include "core/globals.h"
#include "core/save_settings.h"
#include "runtime/object.h"

class oExitGame : public rt::Instance {
  RT_OBJECT(oExitGame, rt::Instance)

 public:
  void on_create() override {
    global.gameRestart = true;
    __game_restart();
    SaveSettings();
  }
};

RT_DEFINE_OBJECT(oExitGame)
