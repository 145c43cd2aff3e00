// The Boxers' first meeting in the older plain box: twelve English lines with their blip, a pose
// of theirs by page, and the same question at the end. Nothing in the game makes it; it stands in
// for oTextBoxers in their close-up (the question's answers are that room's), never beside it.
#include <array>

#include "dialogue/oYesNo.h"
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/assets.h"

namespace {

constexpr double kWidth = 250;
constexpr int kPages = 12;

// The Boxers' picture while each page shows.
constexpr std::array<const char*, kPages> kPoses = {
    "sBoxersTalk", "sBoxersTalk3", "sBoxersTalk1", "sBoxersTalk",  "sBoxersTalk2", "sBoxersTalk",
    "sBoxersTalk", "sBoxersTalk1", "sBoxersTalk",  "sBoxersTalk2", "sBoxersTalk3", "sBoxersTalk"};

}  // namespace

class oTextBoxers1 : public DialogueScene {
  RT_OBJECT(oTextBoxers1, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.variant = SceneVariant::Legacy;
    f.lines = {"Well, hello there, little hand!",
               "We don't get many visitors down here.",
               "Hmm... let us have a good look at you.",
               "You look strangely pale for a Handy Pal.",
               "Are you feeling all right? Never mind.",
               "Listen. A competition starts here very soon.",
               "The toughest fighters of the garden will be in it.",
               "We don't trust just anyone, you know.",
               "But win the competition, and you win our trust.",
               "Win it for us, and we will be your friends.",
               "So, what do you say, little hand?",
               "Will you fight in the competition for us?"};
    f.speaker = "???";
    f.talker = boxers_scenes::kTalker;
    f.talkSprites.assign(f.lines.size(), "");  // the poses are the step's to give
    f.boxWidth = kWidth;
    f.blip = "aTextBoxers";
    f.voiced = false;
    f.freezeTalkerAtEnd = false;
    return f;
  }
  void OnCreate() override { scenes::Stop("aAmbienceSlow"); }
  void OnStep() override {
    rt::Instance* t = Talker();
    if (!t) return;
    if (const rt::Sprite s = rt::sprite_find(kPoses[static_cast<size_t>(page)]); s.valid())
      t->sprite_index = s;
    if (skip) {  // typed: the pose rests on its first frame until the next page types
      t->image_speed = 0;
      t->image_index = 0;
    }
  }
  void OnEnd() override {
    boxers_scenes::TalkerStill(0);
    rt::instance_create_layer<oYesNo>(0, 0, "Jumpscare");
    scenes::MakeOnLayer("oTextBoxEnd1", x, y, "Text");
  }
};
RT_DEFINE_OBJECT(oTextBoxers1)
