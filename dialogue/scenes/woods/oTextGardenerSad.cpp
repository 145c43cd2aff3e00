// The gardener finds Number 8. She mourns him over the Hand's shoulder, falls silent, and
// stammers the Handpals back to their seeds; her end lets the Hand go at last.
#include "assets/names.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"

namespace {
constexpr double kWidth = 250;
constexpr double kDepth = -1e45;
constexpr double kLookAbovePx = 35;  // the camera rests a little above her head
constexpr double kCameraShare = 0.1;
constexpr int kGoneFrames = 15;
constexpr int kFirstSilentPage = 3, kLastSilentPage = 4, kStammerPage = 5;
}  // namespace

class oTextGardenerSad : public DialogueScene {
  RT_OBJECT(oTextGardenerSad, DialogueScene)

 public:
  void on_step() override {
    depth = kDepth;
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->sprite_index = sHandUpLeft;
    // She is made just after the scene, so she is looked for until she is there.
    oGardenerSad* g = rt::instance_first<oGardenerSad>();
    if (g) character = g->handle();
    if (g && page >= 1) {
      if (oCamera* cam = rt::instance_first<oCamera>()) {
        cam->follow = CameraTarget(g);
        cam->x += (g->x - cam->x) * kCameraShare;
        cam->y += (g->y - kLookAbovePx - cam->y) * kCameraShare;
      }
    }
    if (page >= kFirstSilentPage && page <= kLastSilentPage) {
      textAudio = rt::Sound{};  // the pauses type without a sound
      scenes::Stop("aTextGarden");
      if (g) {
        g->image_speed = 0;
        g->sprite_index = sGardenerUp;
      }
    }
    if (g && page >= kStammerPage) {
      g->image_speed = 0;
      g->image_index = 0;
    }
    if (page == kStammerPage) textAudio = rt::sound_find("aTextGarden");
    super::on_step();
    if (!alive()) return;
    if (rt::Instance* t = Talker(); t && skip) t->image_index = 0;
  }

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.variant = SceneVariant::Legacy;
    f.lines = {"No... no, no, no...",
               "Who did this to you?",
               "Number 8... You were the bravest of them all.",
               "...",
               "......",
               "I-I... the seeds. The flower seeds are still in the shed.",
               "C-come on, everyone. B-back to the shed. We have work to do."};
    f.speaker = "nameRida";
    f.talker = "oGardenerSad";
    f.talkSprites.assign(f.lines.size(), "");  // her pictures are the step's to give
    f.boxWidth = kWidth;
    f.blip = "aTextGarden";
    f.voiced = false;
    f.freezeTalkerAtEnd = false;
    f.keepDepth = true;
    return f;
  }
  void OnEnd() override {
    scenes::DestroyAll("oCTSDead8");
    scenes::CameraOnHand();
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->state = "MOVE";
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->idle = false;
    rt::with<oGardenerSad>([](oGardenerSad& g) { g.alarm[0] = kGoneFrames; });
  }
};
RT_DEFINE_OBJECT(oTextGardenerSad)
