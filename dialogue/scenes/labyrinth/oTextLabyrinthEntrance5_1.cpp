// Ruvidu's long speech after his laugh, each page its own picture; the last blows land with it.
#include "core/Text.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/audio.h"
#include "world/shared/world_util.h"

namespace {
constexpr int kPages = 9;
constexpr int kFirstKey = 2;  // page n shows line and clip n + 2
constexpr const char* kKeyPrefix = "textLabyrinthEntrance5_";
constexpr double kRuviduY = 480;
constexpr double kRuviduTalkSpeed = 0.6;

struct Beat {
  const char* picture;  // nullptr: the picture runs on
  double rumble;        // 0: none
  int pulses;
  bool hit;
};
// Indexed by page, one row each. The nullptr in row 5 goes with the n == 5 test in OnPage, which
// keeps it away from Show; moving that row means moving the test.
constexpr Beat kBeats[kPages] = {
    {"sCTSRuviduLabyrinth1_Talk", 0, 0, false}, {"sCTSRuviduLabyrinth1_Talk", 0, 0, false},
    {"sCTSRuviduLabyrinth6", 0, 0, false},      {"sCTSRuviduLabyrinth7", 0, 0, false},
    {"sCTSRuviduLabyrinth8", 0, 0, false},      {nullptr, 0, 0, false},
    {"sCTSRuviduLabyrinth11", 0.4, 2, true},    {"sCTSRuviduLabyrinth11", 0.4, 2, true},
    {"sCTSRuviduLabyrinth10", 0.8, 1, true},
};
constexpr int kRumblePeriod = 12;
constexpr int kClipTalkerPages = 2;
}  // namespace

class oTextLabyrinthEntrance5_1 : public LabyrinthFilm {
  RT_OBJECT(oTextLabyrinthEntrance5_1, LabyrinthFilm)

 protected:
  SceneForm Form() const override {
    std::vector<std::string> lines;
    for (int n = 0; n < kPages; ++n)
      lines.push_back(Text(kKeyPrefix + std::to_string(n + kFirstKey)));
    // The last clip number is kPages + 1 = 10, so clips 2 to 10 match the nine lines: page 0 has
    // number 2 and page 8 has number 10.
    SceneForm f = Film(std::move(lines),
                       scenes::Numbered("aVO_textLabyrinthEntrance5_", kFirstKey, kPages + 1));
    f.stopClipAtEnd = false;  // the last line plays on under the punch
    return f;
  }
  void OnCreate() override {
    // Ruvidu takes the gardener's x and depth, so both are read before the gardener is destroyed.
    // With no gardener in the room, no Ruvidu is made here.
    if (auto* g = rt::instance_first<oGardenerMadLabyrinth>()) {
      scenes::MakeAtDepth("oRuvidu", g->x, kRuviduY, g->depth);
      rt::instance_destroy(g);
    }
    scenes::Picture("oRuvidu", "sRuviduTalkUp", 0, kRuviduTalkSpeed);
  }
  void PageRule(int p) override {
    if (p >= kClipTalkerPages) return;
    if (voice.valid() && rt::audio_is_playing(voice)) {
      image_speed = 1;
    } else {
      // Frame 0 is set along with the speed, so the mouth doesn't stop half open when the clip
      // ends.
      image_speed = 0;
      image_index = 0;
    }
  }
  void OnPage(int n) override {
    const Beat& b = kBeats[n];
    if (n == 5) {
      // the picture of page 4 runs on
    } else {
      Show(b.picture);
      // Page 1 may have left the speed at 0 once its clip was over, and PageRule no longer touches
      // it from page 2 on, so the picture is set going again here.
      if (n == kClipTalkerPages) image_speed = 1;
    }
    if (n == 6) scenes::Stop("aReversePiano");
    if (b.rumble > 0) labyrinth_scenes::RumblePulse(b.rumble, 0, b.pulses, kRumblePeriod);
    if (b.hit) scenes::Play("aCinematicHit3");
  }
  void OnEnd() override { scenes::MakeAtDepth("oCTSLabyrinthEntrance1", x, y, depth); }
};
RT_DEFINE_OBJECT(oTextLabyrinthEntrance5_1)
