// oCTSSlide: the slide film. It plays once, and 400 frames in fades to the playground.
#include "runtime/object.h"
#include "assets/names.h"
#include "runtime/room.h"
#include "world/transitions/oFadeIn.h"

namespace {

constexpr int kFadeFrames = 400;
constexpr double kFadeDepth = -9999;

class oCTSSlide : public rt::Instance {
  RT_OBJECT(oCTSSlide, rt::Instance)

 public:
  void on_create() override {
    sprite_index = sCTSSlide;
    alarm[0] = kFadeFrames;
  }

  void on_alarm(int n) override {
    if (n != 0) return;
    auto* fade = rt::instance_create_depth<oFadeIn>(0, 0, kFadeDepth);
    fade->rm = rt::room_get_index("lvPlayground");
    rt::instance_destroy(this);
  }

  void on_animation_end() override {
    image_index = 0;
    image_speed = 0;
  }
};

RT_DEFINE_OBJECT(oCTSSlide)

}  // namespace
