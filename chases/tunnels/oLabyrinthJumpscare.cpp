// oLabyrinthJumpscare: what waits at the end of the wrong tunnel. Its low note comes 50 frames in;
// when its own animation has played, the tunnel scare takes over.
#include "assets/names.h"
#include "chases/jumpscares.h"
#include "runtime/audio.h"
#include "runtime/object.h"
#include "runtime/room.h"

namespace {
constexpr int kLowNoteTimer = 0, kLowNoteFrames = 50;
}  // namespace

class oLabyrinthJumpscare : public rt::Instance {
  RT_OBJECT(oLabyrinthJumpscare, rt::Instance)

 public:
  void on_create() override {
    sprite_index = sLabyrinthJumpscare;
    image_index = 0;
    alarm[kLowNoteTimer] = kLowNoteFrames;
  }
  void on_alarm(int n) override {
    if (n == kLowNoteTimer) rt::audio_play_sound(aJumpscareLow, 0, false);
  }
  void on_animation_end() override {
    rt::audio_stop_sound(aJumpscareLow);
    if (rt::layer_get("Jumpscare"))
      rt::instance_create_layer<oJumpscareRuviduTunnel>(0, 0, "Jumpscare");
    else
      rt::instance_create_depth<oJumpscareRuviduTunnel>(0, 0, depth - 1);
    rt::instance_destroy(this);
  }
};

RT_DEFINE_OBJECT(oLabyrinthJumpscare)
