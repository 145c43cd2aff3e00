// oTextStreet: Rida, shocked by what just crossed the yard, calls out to it. Her figure is the
// arrival director's, moving with her voice; the end puts the walking Rida where it stood.
#include <algorithm>

#include "assets/names.h"
#include "core/oSettings.h"
#include "flashlight/directors/oStreetCTS.h"
#include "flashlight/oPlayer.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/audio.h"
#include "world/camera/oCamera.h"
#include "world/rooms/room_common.h"

namespace {

constexpr int kRestFrame = 2;
constexpr int kArrivalSeen = 1;

void arrival_seen() {
  if (oSettings* s = Controller()) s->cutscene = std::max(s->cutscene, kArrivalSeen);
}

class oTextStreet : public LegacyBoxScene {
  RT_OBJECT(oTextStreet, LegacyBoxScene)

 protected:
  strand::LegacyForm Form() const override { return {.keys = "textStreet", .pages = 2}; }

  void OnCreate() override {
    if (oStreetCTS* d = rt::instance_first<oStreetCTS>()) d->sprite_index = sPlayerShockTalk;
  }

  void Page(int) override {
    oStreetCTS* d = rt::instance_first<oStreetCTS>();
    if (!d) return;
    if (rt::audio_is_playing(aText)) {
      d->image_speed = 1;
    } else {
      d->image_speed = 0;
      d->image_index = kRestFrame;
    }
  }

  void OnEnd() override {
    arrival_seen();
    oStreetCTS* d = rt::instance_first<oStreetCTS>();
    if (!d) return;
    oPlayer* r = rt::instance_create_layer<oPlayer>(d->x, d->y, "Instances");
    arrival_seen();
    if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = r;
    rt::instance_destroy(d);
  }
};

RT_DEFINE_OBJECT(oTextStreet)

}  // namespace
