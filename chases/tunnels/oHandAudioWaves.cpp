// oHandAudioWaves: the listening cursor. It rides on the on-screen cursor and, over a listening
// zone, sends out a ring every 15 frames; the rings grow fast over the zone of the way on and slow
// over the other, and the pad gives a soft rumble once per loop of the wave picture. In the
// tunnels' choice rooms the way on is the zone bearing the tunnel cue's path (the zone's button
// number); in the vent room it is the opening the vent names its way in.
#include <nlohmann/json.hpp>
#include <vector>

#include "assets/names.h"
#include "chases/tunnels/oLabyrinthTunnel.h"
#include "core/globals.h"
#include "core/rumble.h"
#include "cursor/oMouse.h"
#include "minigames/vent/oZizVent.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/shared/still_to_come.h"
#include "world/zones/oColButton.h"

namespace {

constexpr double kSlow = 0.7, kFast = 1.5;  // animation speed over the slow and the fast zone
constexpr int kRingEveryFrames = 15;
constexpr double kRingRadius = 25, kRingAlpha = 0.4;
constexpr double kRingGrowthPerSpeed = 0.4;  // pixels per frame for each unit of image speed
constexpr double kRingFadePerFrame = 0.015;
// The rumble at a zone: peak, sustain level, pan, attack, decay, sustain, release.
constexpr double kRumblePeak = 0.15, kRumbleSustainLevel = 0.2, kRumblePan = 0;
constexpr int kRumbleAttack = 0, kRumbleDecay = 30, kRumbleSustain = 60, kRumbleRelease = 60;

}  // namespace

class oHandAudioWaves : public rt::Instance {
  RT_OBJECT(oHandAudioWaves, rt::Instance)

 public:
  struct Ring {
    double r, alpha, spd;
  };
  double spd = kSlow, spdFast = kFast;
  std::vector<Ring> mobile_waves;
  int wave_timer = 0;
  int state = 0;

  void on_create() override {
    sprite_index = sHandAudioWaves;
    image_speed = spd;
  }

  void on_step() override {
    if (const oMouse* m = rt::instance_first<oMouse>()) {
      x = m->x;
      y = m->y;
    } else {
      x = y = 0;
    }
    const double zoneSpeed = ZoneSpeed();
    const bool over = zoneSpeed > 0;
    if (over) {
      image_speed = zoneSpeed;
      if (++wave_timer >= kRingEveryFrames) {
        wave_timer = 0;
        mobile_waves.push_back({kRingRadius, kRingAlpha, kRingGrowthPerSpeed * image_speed});
      }
      if (global.vibration && state == 0) {
        RumbleEnvelope(kRumblePeak, kRumbleSustainLevel, kRumblePan, kRumbleAttack, kRumbleDecay,
                       kRumbleSustain, kRumbleRelease);
        state = 1;
      }
    } else {
      wave_timer = 0;
      state = 0;
    }
    for (Ring& w : mobile_waves) {
      w.r += w.spd;
      w.alpha -= kRingFadePerFrame;
    }
    std::erase_if(mobile_waves, [](const Ring& w) { return w.alpha <= 0; });
  }

  // Each loop of the wave picture lets the next frame over a zone rumble again.
  void on_animation_end() override { state = 0; }

  void on_draw() override {
    const rt::Colour colour = rt::draw_get_colour();
    const double alpha = rt::draw_get_alpha();
    rt::draw_set_colour(rt::c_white);
    for (const Ring& w : mobile_waves) {
      rt::draw_set_alpha(w.alpha);
      rt::draw_circle(x, y, w.r, true);
      rt::draw_circle(x, y, w.r - 1, true);
    }
    rt::draw_set_colour(colour);
    rt::draw_set_alpha(alpha);
  }

  void dump_fields(nlohmann::json& out) const override {
    out["spd"] = spd;
    out["spdFast"] = spdFast;
    out["wave_timer"] = wave_timer;
    out["state"] = state;
    out["rings"] = nlohmann::json::array();
    for (const Ring& w : mobile_waves) out["rings"].push_back(w.r);
  }

 private:
  // The speed of the zone under the cursor, 0 over none.
  double ZoneSpeed() {
    if (rt::room_get_name(rt::room()) == "lvZizVentStart") {
      const oZizVent* v = rt::instance_first<oZizVent>();
      if (!v) return 0;
      if (const rt::Instance* e = rt::resolve(v->enter); e && rt::point_in_instance(*e, x, y))
        return spdFast;
      if (const rt::Instance* d = rt::resolve(v->deadend); d && rt::point_in_instance(*d, x, y))
        return spd;
      return 0;
    }
    const oLabyrinthTunnel* cue = rt::instance_first<oLabyrinthTunnel>();
    if (!cue) return 0;
    // The leaves of the way on are cleared, so the eye can tell too.
    rt::layer_set_visible("Leaves_R", cue->path != 0);
    rt::layer_set_visible("Leaves_L", cue->path != 1);
    double speed = 0;
    rt::with<oColButton>([&](oColButton& z) {
      if (speed > 0 || (z.button != 0 && z.button != 1) || !rt::point_in_instance(z, x, y)) return;
      speed = z.button == cue->path ? spdFast : spd;
    });
    return speed;
  }
};

RT_DEFINE_OBJECT(oHandAudioWaves)
