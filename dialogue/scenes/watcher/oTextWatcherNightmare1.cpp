// The Watcher's answer to the Hand's refusal. The camera stays where the nightmare first pointed
// it for as long as the scene is open.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/watcher/watcher.h"
#include "runtime/assets.h"
#include "world/camera/oCamera.h"

namespace {
constexpr int kLastBeatFrames = 80;  // the director's timer 7: the narrator's last box
constexpr double kLineTop = 100;
}  // namespace

class oTextWatcherNightmare1 : public DialogueScene {
  RT_OBJECT(oTextWatcherNightmare1, DialogueScene)

 public:
  CameraTarget held;  // what the camera looked at when the scene opened

  void on_create() override {
    if (const oCamera* cam = rt::instance_first<oCamera>()) held = cam->follow;
    super::on_create();
  }
  void on_step() override {
    rt::with<oCamera>([&](oCamera& cam) { cam.follow = held; });
    super::on_step();
  }

 protected:
  SceneForm Form() const override {
    return watcher::SpriteFontVoice({"NO? YOU SAY NO TO ME?", "THEN GO. SHE IS WAITING FOR YOU."},
                                    kLineTop, true, "oWatcherTalk1");
  }
  void OnStep() override {
    watcher::TalkWhileTyping(*this);
    if (page == 0)
      if (rt::Instance* t = Talker()) scenes::Picture(t, "sWatcherBlink1");
  }
  void OnEnd() override {
    scenes::CameraOnHand();
    scenes::SetAlarm("oCTSNightmareHand", 7, kLastBeatFrames);
  }
};
RT_DEFINE_OBJECT(oTextWatcherNightmare1)
