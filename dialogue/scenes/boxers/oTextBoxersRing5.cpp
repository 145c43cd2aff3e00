#include "dialogue/scenes/boxers/oTextBoxersRing5.h"

#include "dialogue/scenes/scene_kit.h"
#include "runtime/room.h"

namespace {
constexpr double kRingWidth = 260;
}  // namespace

SceneForm oTextBoxersRing5::Form() const {
  SceneForm f;
  f.keys = "textBoxersRing5";
  f.pages = 2;
  f.speaker = "nameBoxers";
  f.boxWidth = kRingWidth;
  // The cinematic keeps its own talking picture; nothing resets its frame at the turn.
  f.talker = "oFighter3EndScene";
  f.talkSprites = {"", ""};
  f.freezeTalkerAtEnd = false;
  f.endSound = "";
  return f;
}

void oTextBoxersRing5::OnCreate() {
  if (rt::Instance* t = Talker()) t->image_index = 0;
}

void oTextBoxersRing5::OnEnd() {
  rt::room_goto(scenes::RoomNamed("lvFight3ClashStart"));
}

RT_DEFINE_OBJECT(oTextBoxersRing5)
