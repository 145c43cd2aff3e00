#include "dialogue/scenes/boxers/boxers_scenes.h"

#include "core/Text.h"
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/shared/world_util.h"

namespace boxers_scenes {

SceneForm Meeting(const std::vector<std::string>& keys, std::vector<std::string> clips,
                  std::vector<std::string> talk) {
  SceneForm f;
  f.variant = SceneVariant::Voiced;
  for (const std::string& k : keys) f.lines.push_back(Text(k));
  f.speaker = "???";
  f.talker = kTalker;
  f.boxWidth = kMeetingWidth;
  f.voices = std::move(clips);
  f.talkSprites = std::move(talk);
  return f;
}

std::vector<std::string> SharedEnd(const std::string& prefix) {
  return scenes::Numbered(prefix, 2, 4);
}

void Ask(bool black_backdrop) {
  const rt::Instance* talker = world::first_named(kTalker);
  const double depth = talker ? talker->depth + kQuestionBehindTalker : 0;
  oYesNo* box = rt::instance_create_depth<oYesNo>(0, 0, depth);
  if (black_backdrop) box->c = 0;
}

void TalkerStill(double frame) {
  if (rt::Instance* t = world::first_named(kTalker)) {
    t->image_speed = 0;
    t->image_index = frame;
  }
}

void LeaveForTheCabin() {
  scenes::Gain("aBoxers", 0, kMusicOutMs);
  scenes::Play("aBoxersEnd");
  scenes::FadeToOnLayer("qmrCabinOutside", "Text", kCabinFadeFrames);
}

}  // namespace boxers_scenes
