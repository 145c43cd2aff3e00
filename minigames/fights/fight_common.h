// What the fight objects share: the sound shorthands, the "in front of everything" depth, the
// rooms the fights lead to by name, and the fight table (the three fights differ only by data).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/audio.h"
#include "runtime/object.h"
#include "runtime/types.h"

namespace fights {

/// In front of every other instance: the HUDs, pop-ups, knock-down overlays and banners.
inline constexpr double kInFront = -999999;

/// Starts a sound once (not looping).
void Play(rt::Sound s);
/// Starts it unless a voice of it is already playing.
void PlayUnlessPlaying(rt::Sound s);
/// Starts it looping unless it is already playing.
void LoopUnlessPlaying(rt::Sound s);
void Stop(rt::Sound s);

/// The room of that name; rooms of other areas may not be built yet, which is logged once per
/// name and gives no_room.
rt::Room RoomNamed(std::string_view name);
/// The current room's name.
const std::string& RoomName();

/// The ease of the animation curve "curve1" at t (0..1): the HUDs, the panel and the dummy slide in
/// with it.
double Ease(double t);

/// The frame of an instance's picture, rounded down.
int Frame(const rt::Instance& i);

/// The referee's calls from two to ten: each sounds once when the count reaches its whole number
/// (the frame of a boxer's count picture, or the Hand's own count).
struct CountCall {
  int at;
  rt::Sound sound;
};
extern const std::array<CountCall, 9> kCountCalls;

/// Says when an animation shows a new frame: the cues of a picture sound once per frame reached,
/// however many steps the frame is held.
struct FrameCue {
  int last = -1;
  /// True in the first step that shows frame `f`.
  bool Reached(int f) {
    const bool fresh = f != last;
    last = f;
    return fresh;
  }
};

/// A fight actor whose picture is drawn over the screen with its top-left corner at a fixed screen
/// place (the alert, the cinematics, the referee's count), never in the room.
class ScreenPicture : public rt::Instance {
 public:
  void on_draw() override {}
  void on_draw_gui() override;

 protected:
  explicit ScreenPicture(double screen_x = 0, double screen_y = 0)
      : screenX_(screen_x), screenY_(screen_y) {}

 private:
  double screenX_, screenY_;
};

/// A boxer's own class in a family whose members differ only by the fight's number.
#define FIGHT_NUMBERED_CLASS(Name, Parent, N) \
  class Name : public Parent {                \
    RT_OBJECT(Name, Parent)                   \
                                              \
   public:                                    \
    int Number() const override { return N; } \
  };

/// One row per fight: what the HUD, the boxer, its knock-downs, the intro and the banners read.
struct FightRow {
  int number;                      // 1..3
  std::string_view room;           // lvFight1..3
  std::string_view startRoom;      // the intro room, also the retry room
  std::string_view winRoom;        // where the success banner leads in the story
  std::string_view enemy;          // oFighter1..3
  double hpEnemy;                  // the enemy's health per stage
  rt::Sprite hudSprite;            // the HUD's frame picture
  rt::Sound music;                 // the fight's music
  bool crowd;                      // the crowd loop aFightClaps plays beside it
  std::string_view achievement;    // granted by a knock-out without a knock-down of the Hand
  int countFrames[2];              // the count's wait before the get-up, first and second time
  rt::Sprite idle;                 // the enemy's idle picture (the intro shows it)
  rt::Sound introSound;            // the enemy's part of the intro
  int titleDelay;                  // frames from the versus card's turn to the title card
};

/// The row of fight 1..3 (anything else gives fight 1).
const FightRow& Fight(int number);
/// The row of the fight room or intro room we are in, or null.
const FightRow* FightOfRoom();

}  // namespace fights
