// Small pieces the collection screens share: sounds, the music stems, the scrolling backdrops,
// the drifting glint, and one-time log lines for steps that wait on objects not in the game yet.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/sounds.h"
#include "runtime/log.h"
#include "runtime/object.h"
#include "runtime/richtext.h"
#include "runtime/types.h"

namespace collect {

/// In front of everything: the toasts and the screens made over a menu.
inline constexpr double kFrontDepth = -9999999999.0;
/// The stems of the collection music fade over a second.
inline constexpr double kStemFadeMs = 1000;
/// A stem's gain while its screen is open, and the base stem's once a screen hands back.
inline constexpr double kStemOpenGain = 0.7;
/// Backdrops scroll this far each frame and wrap every screen width.
inline constexpr double kBackdropPxPerFrame = 0.3;

using sounds::Play;
using sounds::PlayUnlessPlaying;
using sounds::Stop;
/// Fades a stem (every voice of it) to a gain over kStemFadeMs.
void StemTo(rt::Sound s, double gain);

/// Writes the line the first time it is asked for in this run, and never again.
inline void LogOnce(std::string_view line) { rt::log_once(line); }

/// A backdrop frame drawn twice side by side at a scroll offset of 0 to 320 px.
void DrawScrolling(rt::Sprite s, double frame, double offset);
/// Advances a scroll offset by kBackdropPxPerFrame, wrapping at 320 px.
double Scrolled(double offset);

/// The "x" and the sprite's frame drawn in black: a silhouette.
void DrawSilhouette(rt::Sprite s, double frame, double x, double y, double scale = 1);

/// A white glint that rises and fades over the picture area and then starts again elsewhere.
struct Glint {
  double x = 0, y = 0, rise = 0, fade = 0, alpha = -1;
  /// Moves it on; a faded glint starts again at a random point.
  void step();
  void draw() const;
};

/// A card page's keys, read the same way by every card screen: up and down move between the page
/// and the back button, interact opens or closes the page's description (typed out in the main
/// font at the given wrap and line height) or, on a locked page, only says no. True when the
/// screen should leave: interact on the back button, or action.
bool CardKeys(int& descTop, bool& back, bool locked, const std::string& desc,
              std::unique_ptr<rt::RichText>& typist, double wrap, double line_height);

/// What the card screens (the clue viewer, the figure pages) share: their timings, their layout
/// and the pieces they draw alike.
namespace card {

/// A card screen's page as its screen fills it and draws it.
struct Page {
  explicit Page(bool locked_at_start) : locked(locked_at_start) {}
  int page = 0;
  bool locked;
  rt::Sprite figure{};
  std::string number = "00";
  int ii = 0;  // the figure's frame
  std::string name, desc;
  int descTop = 0;    // 1 while the description is open
  bool back = false;  // the back button is chosen
  bool accept = false, cancel = false;
  double percent = 0;  // the slide-in, 0 to 1
  double scroll = 0;   // the backdrop's
};

inline constexpr int kFirstTurnFrames = 10;  // before the first turn is taken
inline constexpr int kTurnFrames = 12;       // between turns: a fifth of a second
inline constexpr int kReadyFrames = 5, kLeaveFrames = 5;
inline constexpr double kSlidePerFrame = 1.0 / 15;
inline constexpr double kTurnPan = 0.5;
inline constexpr double kDescWrap = 224, kDescLine = 15;
inline constexpr double kBandDropPx = 40;

/// A page turned: two clicks and a short rumble towards the side it turns to.
void TurnFeedback(double pan);
/// Leaves after kLeaveFrames on timer `timer`, taking no more keys; a second call changes nothing.
void Leave(rt::Instance& screen, int timer, bool& accept);
/// The name band `band` px from its place with the page's name, centred (left centred).
void DrawNameBand(double band, const std::string& name);
/// The "locked" line over the silhouette.
void DrawLockedLine(double x, double y, const std::string& text);
/// The number panel at its open or closed height, the number in that font.
void DrawNumberPanel(bool open, const std::string& number, rt::Font font);
/// The description typing out in its place.
void DrawDescription(rt::RichText& typist);
void DrawBack(bool on_back);

}  // namespace card

}  // namespace collect
