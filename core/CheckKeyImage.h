// CheckKeyImage: frames of the key-picture sheet (global.keyboardControls) for the keys and
// buttons bound to the prompt verbs, read from the binding names the controller keeps.
#pragma once

/// The ten frame fields a prompt-drawing object carries; 0 until a lookup matches.
struct KeyImageFrames {
  int upF = 0, downF = 0, leftF = 0, rightF = 0;
  int interactF = 0, actionF = 0, runF = 0;
  int gInteractF = 0, gActionF = 0, gRunF = 0;
};

/// Sets the frames from the controller's binding names. A name matching no row of its table
/// leaves its field as it was. Does not allocate: it runs in draw code every frame.
void CheckKeyImage(KeyImageFrames& f);
