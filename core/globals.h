// The game's globals: values every subsystem reads without going through an object.
//
// Code reads them as `global.keyLeft`, `global.locale` and so on. The controller (oSettings) sets
// most of them at creation and refreshes the input snapshot at the start of every frame.
#pragma once

#include "runtime/types.h"

struct Globals {
  // Input snapshot, refreshed by the controller's step before any other object steps.
  bool keyLeft = false, keyRight = false, keyUp = false, keyDown = false;
  bool keyLeftPressed = false, keyRightPressed = false, keyUpPressed = false,
       keyDownPressed = false;
  bool keyInteract = false;      // "interact" pressed, or the left button pressed
  bool keyInteractHold = false;  // "interact" held, or the left button held
  bool keyLight = false;         // "action" pressed: back, cancel, flashlight
  bool keyLightHold = false;
  bool keyRun = false, keyRunPressed = false;
  bool keyPause = false, keyPausePressed = false;
  bool mouseClick = false;         // left button or first touch held, from the device
  bool mouseClickPressed = false;  // cursor objects overwrite this later in the frame
  bool mouseRestart = false;       // middle button held

  // Language and its fonts (set from the language table).
  int locale = 0;
  rt::Font fontMain{}, fontMenu{}, fontMenu1{}, fontHandWriting{};

  // Settings mirrored out of the controller.
  bool vibration = true;
  double gamma = 1, gammaMin = 0.7, gammaMax = 1.3;
  rt::Colour color = rt::c_white;  // ambient light colour of the light map (0xBBGGRR)
  int motion = 1;

  bool discord_initialized = false;  // the Discord presence is ready
  bool exitRoom = false;          // a close-up room asks to be left
  bool gameRestart = false;       // a restart is under way
  int scrn_num = 0;               // number of the next screenshot file
  int voice_group = 2;            // audio group of the voice clips, found at game start
  int windowScale = 0;  // --scale N from the command line (0: not given); wins over the stored size
  rt::Sprite keyboardControls{};  // key-picture sheet of the prompts
};

inline Globals global;
