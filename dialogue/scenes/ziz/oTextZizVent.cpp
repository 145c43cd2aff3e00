// Ziz's voice as the Hand climbs into the vents: four pages over the piano, whose middle loop
// alone rises; then the fade to the puzzle's start, which becomes the room to restart in.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/vent_scenes.h"

namespace {
constexpr double kPianoGain = 0.1, kPianoMs = 1500;
constexpr const char* kPianos[] = {"aSadPiano", "aSadPianoL", "aSadPianoR"};
}  // namespace

class oTextZizVent : public DialogueScene {
  RT_OBJECT(oTextZizVent, DialogueScene)

 protected:
  SceneForm Form() const override { return ziz_scenes::Voice("textZizVent", 4); }
  void OnCreate() override {
    for (const char* p : kPianos)
      if (!scenes::Playing(p)) scenes::Loop(p, 0);
    for (const char* p : kPianos) scenes::Gain(p, 0, 0);
    scenes::Gain("aSadPiano", kPianoGain, kPianoMs);
  }
  void OnEnd() override {
    scenes::FadeTo("lvZizVentStart", ziz_scenes::kFrontmost);
    scenes::RestartRoomOnArrival("lvZizVentStart", x, y);
    scenes::Play("aVentCrawl");
  }
};
RT_DEFINE_OBJECT(oTextZizVent)
