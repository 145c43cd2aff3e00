// CheckKeyImage: frames of the key-picture sheet (global.keyboardControls) for the keys and
// buttons bound to the prompt verbs, read from the binding names the controller keeps.
#pragma once

#include "runtime/types.h"

/// The ten frame fields a prompt-drawing object carries; 0 until a lookup matches.
struct KeyImageFrames {
  int upF = 0, downF = 0, leftF = 0, rightF = 0;
  int interactF = 0, actionF = 0, runF = 0;
  int gInteractF = 0, gActionF = 0, gRunF = 0;
};

/// Sets the frames from the controller's binding names. A name matching no row of its table
/// leaves its field as it was. Does not allocate: it runs in draw code every frame.
void CheckKeyImage(KeyImageFrames& f);

/// The key-picture sheet for the device in use: the touch sheet (`sKeyboardControls_Android`,
/// whose pad frames are the on-screen buttons) on a mobile build or while a finger plays, else
/// `sKeyboardControls`. The controller keeps `global.keyboardControls` on it every frame.
rt::Sprite KeyPictureSheetInUse();
/// Whether a prompt shows the pad's frame of its verb (`gInteractF` ...) rather than the
/// keyboard's: the pad is the device in use, or the touch sheet is up.
bool KeyPicturesOfPad();
