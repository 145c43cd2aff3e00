// Saves asked for before the controller has loaded its files.
//
// The controller reads settings.txt 10 frames after it is made. A save before that would write
// the creation defaults over the player's file: a run started straight in a checkpoint room
// (--room lvGarden) saves at its first frame. So such a save is held back: what the early code
// set is noted when it asks, and the controller's load runs the held save once the files are in,
// with those values put back over the loaded ones, as if the load had come first. A held progress
// save loads save.txt first too (unless a continue already did), so it keeps the saved game.
//
// The state belongs to the controller that was made last; the soft restart keeps it (it keeps the
// controller), and a new controller starts it afresh.
#pragma once

class oSettings;

/// Starts the bookkeeping for a new controller, whose fields hold their creation defaults.
void SaveStartupBegin(const oSettings& s);
/// True once the controller's start-up load has run (saves are written straight away).
bool SaveFilesLoaded(const oSettings& s);
/// Called by SaveGame (progress) and SaveSettings: true when the save must wait for the load, in
/// which case what it would have stored differently from the defaults is noted.
bool SaveHoldUntilLoaded(const oSettings& s, bool progress);
/// Notes that the progress file was loaded this run (a continue), so a held save does not load
/// it again over what the player did since.
void SaveNoteProgressLoaded(const oSettings& s);
/// The controller's start-up load: settings.txt, then the held saves, if any.
void SaveStartupLoad(oSettings& s);
