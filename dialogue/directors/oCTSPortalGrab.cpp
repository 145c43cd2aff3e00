// oCTSPortalGrab: the portal's hands close on the Boxers, filling the view; then the portal talk
// (ctsLabyrinthEnd1). Placed in the grab's room, at the view's top-left.
#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "runtime/audio.h"
#include "runtime/room.h"

namespace {
constexpr int kGrabPriority = 10;
constexpr int kRumbleFrames = 30, kTalkFrames = 240;
constexpr double kLoopFrom = 6, kLoopSpeed = 0.9;
}  // namespace

class oCTSPortalGrab : public CutsceneDirector {
  RT_OBJECT(oCTSPortalGrab, CutsceneDirector)

 public:
  void on_create() override {
    sprite_index = sCTSPortalGrab;
    // Twice, overlapping: two hands.
    rt::audio_play_sound(aHandGrab, kGrabPriority, false);
    rt::audio_play_sound(aHandGrab, kGrabPriority, false);
    alarm[1] = kRumbleFrames;
    alarm[0] = kTalkFrames;
  }
  void on_alarm(int n) override {
    if (n == 1) labyrinth_scenes::RumblePulse(0.7, 0, 2, 9);
    if (n == 0) rt::room_goto(cts::RoomNamed("ctsLabyrinthEnd1"));
  }
  void on_animation_end() override {
    image_index = kLoopFrom;
    image_speed = kLoopSpeed;
  }
  void on_draw() override { draw_self(); }
};

RT_DEFINE_OBJECT(oCTSPortalGrab)
