/*
 * Runs scenes whose talker is animated from the voice clip. Voiced builds the form with the
 * ordinary talker animation off, and the step then animates the talker, sets the speaker's name
 * and handles the page turn, in that order.
 */
#include "dialogue/scenes/ClipTalkScene.h"

#include "core/Text.h"
#include "dialogue/scenes/scene_kit.h"

RT_DEFINE_OBJECT(ClipTalkScene)

namespace {
constexpr double kVoicedDepth = -1e22;
}  // namespace

SceneForm ClipTalkScene::Voiced(std::string keys, int pages, std::string speaker,
                                std::string talker, double width) {
  SceneForm f;
  f.keys = std::move(keys);
  f.pages = pages;
  f.speaker = std::move(speaker);
  f.talker = std::move(talker);
  f.boxWidth = width;
  // `pages` must not be negative, as the cast would turn it into a huge size.
  f.talkSprites.assign(static_cast<size_t>(pages), "");  // the step puts them on
  f.animateTalker = false;
  f.freezeTalkerAtEnd = false;
  f.endSound = "";
  return f;
}

void ClipTalkScene::StillTalker() {
  if (rt::Instance* t = Talker()) {
    t->image_index = 0;
    t->image_speed = 0;
  }
}

void ClipTalkScene::on_step() {
  if (!form().keepDepth) depth = kVoicedDepth;
  timer -= 1;
  PageRule(page);
  if (ClipTalker()) scenes::ClipTalk(Talker(), voice, TalkSprite(page));
  // An empty speaker key keeps the name already set.
  if (const std::string s = Speaker(page); !s.empty()) name = Text(s);
  if (dialogue::PageTurnPressed() && CanTurn()) {
    NextPage();
    // Turning the page can end the scene, and OnStep must not run on a dead instance.
    if (!alive()) return;
  }
  OnStep();
}
