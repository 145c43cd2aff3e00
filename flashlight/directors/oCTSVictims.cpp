// oCTSVictims: the film of the creature's victims. It plays in its own room, goes back to the
// tunnel (which kept its state) and there opens Rida's cry for help; it lives on across that change.
#include "runtime/object.h"
#include "assets/names.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/room.h"

namespace {

constexpr int kFilmFrames = 340, kCryFrames = 20;
constexpr double kCryDepth = -999999999;

class oCTSVictims : public rt::Instance {
  RT_OBJECT(oCTSVictims, rt::Instance)

 public:
  bool glitched = false;

  void on_create() override {
    persistent = true;
    sprite_index = sVictims;
    alarm[0] = kFilmFrames;
  }

  void on_alarm(int n) override {
    if (n == 0) {
      visible = false;
      rt::room_goto(rt::room_get_index("lvPlaygroundTunnel"));
      alarm[1] = kCryFrames;
    } else if (n == 1) {
      strand::OpenScene("oTextAragorGrab2", x, y, kCryDepth);
      rt::instance_destroy(this);
    }
  }

  void on_animation_end() override {
    if (glitched) return;
    glitched = true;
    sprite_index = sVictimsGlitch;
    image_index = 0;
  }
};

RT_DEFINE_OBJECT(oCTSVictims)

}  // namespace
