// oCTSNightmareHand: the Watcher's nightmare. The Hand has fallen in; the Watcher shows itself,
// speaks, asks the Hand to stay or leave, and whatever the answer speaks again before the
// narrator closes. Nothing follows its last line.
#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/oStayLeave.h"
#include "minigames/oWatcherTalk.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr int kLookFrames = 300, kWatcherFrames = 200, kSpeakFrames = 250;
constexpr int kWhistleToNoFrames = 150, kNoToLineFrames = 150;
constexpr double kNoSpeed = 1.1;
}  // namespace

class oCTSNightmareHand : public CutsceneDirector {
  RT_OBJECT(oCTSNightmareHand, CutsceneDirector)

 public:
  void on_create() override { alarm[0] = kLookFrames; }
  void on_alarm(int n) override {
    oMousePlayer* h = cts::Hand();
    switch (n) {
      case 0:
        cts::CameraOn(cts::Role("watcher", 0));
        alarm[1] = kWatcherFrames;
        break;
      case 1:
        rt::with<oWatcherTalk1>([](oWatcherTalk1& w) {
          w.visible = true;
          w.image_index = 0;
          w.image_speed = 1;
        });
        cts::Play(aJumpscareLow2);
        alarm[2] = kSpeakFrames;
        break;
      case 2:
        // Its end puts the camera on the Hand and hands back timer 3.
        cts::OpenScene("oTextWatcherNightmare");
        break;
      case 3:
        // Either answer hands back timer 4.
        rt::instance_create_depth<oStayLeave>(0, 0, depth - 1);
        break;
      case 4:
        cts::Play(aWhistle);
        if (h) h->sprite_index = sHandUp;
        alarm[5] = kWhistleToNoFrames;
        break;
      case 5:
        if (h) {
          h->sprite_index = sHandNo;
          h->image_index = 0;
          h->image_speed = kNoSpeed;
        }
        cts::Play(aJingleFast);
        alarm[6] = kNoToLineFrames;
        break;
      case 6:
        cts::OpenScene("oTextWatcherNightmare1");
        break;
      case 7:
        cts::OpenScene("oTextHandpal5");
        break;
      default:
        break;
    }
  }
};

RT_DEFINE_OBJECT(oCTSNightmareHand)
