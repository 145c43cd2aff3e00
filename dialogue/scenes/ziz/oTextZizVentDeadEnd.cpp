// Ziz's voice at a dead end of the vents: one of two first lines, drawn at random, then the way
// back; the dead end is counted and the puzzle starts again.
#include <array>

#include "core/Text.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/vent_scenes.h"
#include "minigames/vent/oZizVent.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/rng.h"
#include "world/shared/world_util.h"
#include "world/shared/still_to_come.h"

namespace {
constexpr int kClipDelayFrames = 3;
// The first line and its clip go together by the draw, so two lines that read alike in some
// language still each get their own voice.
constexpr std::array<const char*, 2> kFirstLines{"textZizVentDeadEnd_1", "textZizVentDeadEnd_2"};
constexpr std::array<const char*, 2> kFirstClips{"aVO_TextZizVentDeadEnd_0",
                                                 "aVO_TextZizVentDeadEnd_1"};
}  // namespace

class oTextZizVentDeadEnd : public DialogueScene {
  RT_OBJECT(oTextZizVentDeadEnd, DialogueScene)

 public:
  int line = 0;  // which first line was drawn

  void on_alarm(int n) override {
    if (n != 1) return;
    if (const rt::Sound s = rt::sound_find(kFirstClips[static_cast<size_t>(line)]); s.valid())
      voice = rt::audio_play_sound(s, scenes::kVoicePriority, false);
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = ziz_scenes::Voice("", 2);
    f.lines = {Text(kFirstLines[0]), Text("textZizVentDeadEnd_3")};
    f.voices = {"", "aVO_TextZizVentDeadEnd_2"};  // the first clip waits for the timer
    return f;
  }
  void OnCreate() override {
    line = static_cast<int>(rt::irandom(1));
    text[0] = Text(kFirstLines[static_cast<size_t>(line)]);
    alarm[1] = kClipDelayFrames;
  }
  void OnPage(int n) override {
    if (n != 1) return;
    for (const char* c : kFirstClips) scenes::Stop(c);
  }
  void OnEnd() override {
    rt::with<oZizVent>([](oZizVent& v) { ++v.gameOvers; });
    scenes::FadeTo("lvZizVentStart", ziz_scenes::kFrontmost);
    ziz_scenes::PuzzleAgain();
  }
};
RT_DEFINE_OBJECT(oTextZizVentDeadEnd)
