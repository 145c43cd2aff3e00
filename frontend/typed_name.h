// What a typed name may hold, and the on-screen keyboard it is typed on.
//
// A name is counted in characters (code points), never in bytes, so a cut never splits an
// accented letter. What the platform delivers is kept as typed, punctuation and direction marks
// included; dropped is what no one can type on purpose, control characters (a pasted tab or line
// break would break the name's line and the save's line) and bytes that are not UTF-8, and what
// the game's fonts can't draw (emoji, which would show as question marks wherever the name goes).
#pragma once

#include <string>
#include <string_view>

namespace frontend {

/// The most characters a name holds.
inline constexpr int kNameMaxChars = 15;

/// Characters (code points) of UTF-8 text; a byte that starts no character counts as one.
int CharCount(std::string_view utf8);
/// The first n characters.
std::string FirstChars(std::string_view utf8, int n);
/// Without its last character (unchanged when empty).
std::string WithoutLastChar(std::string_view utf8);
/// The text as valid UTF-8 without control characters (C0, DEL, C1) and without characters the
/// main font (with its fallbacks) has no glyph for; bytes that are not UTF-8 are dropped. At most
/// `max_chars` characters are kept (negative: all).
std::string CleanTyped(std::string_view utf8, int max_chars = -1);
/// Nothing a reader would see as a name: empty, or only spaces of any kind and invisible marks.
bool BlankName(std::string_view utf8);
/// A name from anywhere else (a save file) as the name screen would have taken it: cleaned and
/// cut to kNameMaxChars; empty when it would have been refused as blank. Lines that show it
/// still escape it for rich text, as they do a typed one.
std::string NameAsTyped(std::string_view utf8);

// --- The on-screen keyboard ---------------------------------------------------------------------
// This machine has none: typed text comes from the runtime's text input (keyboard_string), Enter
// is the done key, and showing or hiding only switches the platform's text input and is noted
// here, so a test can see what the entry asked for and play the player closing it.

void KeyboardShow();
void KeyboardHide();
bool KeyboardShowing();
/// The player closed the keyboard without its done key (on a phone: the back gesture).
void KeyboardDismissed();
/// How often it was asked to show since the last reset.
int KeyboardShowCount();
/// Forgets all of it (a new run).
void KeyboardReset();

}  // namespace frontend
