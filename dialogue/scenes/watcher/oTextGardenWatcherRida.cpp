// The Watcher wearing the host's face, speaking in the host's own blip, which goes wrong page by
// page: higher, higher, then low and slow and red.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/watcher/watcher.h"
#include "runtime/rng.h"

namespace {
constexpr const char* kBlip = "aTextGarden";
constexpr rt::Colour kRed = 255;
constexpr double kLastPageSpeed = 0.2;  // characters a frame
}  // namespace

class oTextGardenWatcherRida : public DialogueScene {
  RT_OBJECT(oTextGardenWatcherRida, DialogueScene)

 public:
  // The blip's pitch belongs to the sound itself, so every later host line would keep it: put it
  // back however the scene goes (its end, a room change, a restart).
  void on_clean_up() override { scenes::Pitch(kBlip, 1); }

 protected:
  SceneForm Form() const override {
    SceneForm f = watcher::Voice({"Hiii! It's me! Your best friend!", "Don't I look lovely today?",
                                  "Let's plant something together!", "Let's plant you together!",
                                  "Let's let's let's let's let's", "Stay in the garden forever."},
                                 150, 340, watcher::kFigure);
    f.blip = kBlip;
    f.talkSprites = {"", "sWatcherRida", "sWatcherRida", "", "", "sWatcherRida1"};
    return f;
  }
  void OnStep() override {
    watcher::TalkWhileTyping(*this);
    rt::Instance* figure = Talker();
    switch (page) {
      case 3: scenes::Pitch(kBlip, 1.2); break;
      case 4:
        scenes::Pitch(kBlip, 1.8);
        if (figure) figure->y = -static_cast<double>(rt::irandom(1));
        break;
      case 5:
        c = kRed;
        textSpeed = kLastPageSpeed;
        scenes::Pitch(kBlip, 0.2);
        if (figure) figure->y = 0;
        break;
      default: break;
    }
  }
  void OnEnd() override {
    scenes::Picture(watcher::kFigure, "sWatcherDetransform", 0, 1);
    scenes::Pitch(kBlip, 1);
    scenes::Play("aTransform");
  }
};
RT_DEFINE_OBJECT(oTextGardenWatcherRida)
