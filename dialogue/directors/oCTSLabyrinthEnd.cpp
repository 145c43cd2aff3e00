// oCTSLabyrinthEnd: the labyrinth's far end and the portal. At the void the Boxers talk, the
// portal opens and the room gives way to the Boxers held by it; after the grab and the portal
// talk the last room fades into the fall. One director in each of its three rooms; what it does
// is chosen by the room, and the scenes hand back its timers.
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/effects/rings.h"

namespace {
constexpr double kPortalX = 330, kPortalY = 295;
constexpr int kFaceUpLeft = 135;
constexpr double kOpenShake = 3, kOpenShakeFrames = 210;
constexpr int kPortalPriority = 15;
constexpr int kHeldTalkFrames = 320;  // in the room of the held Boxers, before they speak
constexpr int kFallFrames = 240;      // in the last room, before the fade into the fall
constexpr int kFallFadeFrames = 50;
constexpr double kFadeDepth = -1e62;  // in front of everything
}  // namespace

class oCTSLabyrinthEnd : public CutsceneDirector {
  RT_OBJECT(oCTSLabyrinthEnd, CutsceneDirector)

 public:
  void on_create() override {
    const std::string here = cts::Here();
    if (here == "lvLabyrinthEnd1") alarm[3] = kHeldTalkFrames;
    if (here == "lvLabyrinthEnd2") alarm[5] = kFallFrames;
  }
  void on_alarm(int n) override {
    using namespace labyrinth_scenes;
    switch (n) {
      case 0:
        // Its end hands back timer 1.
        cts::OpenScene("oTextLabyrinthEnd1");
        break;
      case 1:
        if (oCamera* c = cts::Camera()) {
          c->xTo = kPortalX;
          c->yTo = kPortalY;
        }
        if (oMousePlayer* h = cts::Hand()) {
          h->face = kFaceUpLeft;
          h->sprite_index = sHandUpLeftLantern;
        }
        cts::Shake(kOpenShake, kOpenShakeFrames);
        rt::with<oRingLabyrinthEnd>([](oRingLabyrinthEnd& r) {
          r.speedUp = true;
          r.white = true;
        });
        rt::audio_play_sound(aPortalOpen, kPortalPriority, false);
        RumblePulse(0.1, 0, 10, 140);
        alarm[6] = 140;
        alarm[2] = 210;
        break;
      case 6:
        RumblePulse(0.3, 0, 10, 70);
        break;
      case 2:
        rt::room_goto(cts::RoomNamed("lvLabyrinthEnd1"));
        RumbleEnvelope(0.8, 0.2, 0, 0, 30, 60, 180);
        break;
      case 3:
        // Its end points the camera at the held Boxers and hands back timer 4.
        cts::OpenScene("oTextLabyrinthEnd2");
        break;
      case 4:
        rt::room_goto(cts::RoomNamed("ctsLabyrinthEnd"));
        break;
      case 5:
        cts::FadeTo(cts::RoomNamed("lvPortal"), kFallFadeFrames, kFadeDepth);
        break;
      default:
        break;
    }
  }
};

RT_DEFINE_OBJECT(oCTSLabyrinthEnd)
