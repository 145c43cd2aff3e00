/*
 * Builds the forms that the Watcher's scenes return and drives their talker's animation.
 * SpriteFontVoice starts from Voice and changes only the font and screen flags, so a new default
 * in Voice reaches both kinds of scene.
 */
#include "dialogue/scenes/watcher/watcher.h"

#include "runtime/room.h"

namespace watcher {

namespace {
constexpr double kSpriteFontWidth = 280;
}  // namespace

SceneForm Voice(std::vector<std::string> lines, double y, double width, const char* talker) {
  SceneForm f;
  f.variant = SceneVariant::Watcher;
  f.lines = std::move(lines);
  f.speaker = "???";
  f.blip = "aText1";
  f.boxWidth = width;
  f.watcherY = y;
  f.voiced = false;
  // A null talker becomes an empty name, since a std::string can't be built from null.
  f.talker = talker ? talker : "";
  // Counted from f.lines, because lines has been moved from by now.
  f.talkSprites.assign(f.lines.size(), "");
  f.animateTalker = false;
  f.freezeTalkerAtEnd = false;
  f.endSound = "";
  return f;
}

SceneForm SpriteFontVoice(std::vector<std::string> lines, double y, bool on_screen,
                          const char* talker) {
  SceneForm f = Voice(std::move(lines), y, kSpriteFontWidth, talker);
  f.spriteFont = true;
  f.watcherOnScreen = on_screen;
  return f;
}

void TalkWhileTyping(const DialogueScene& scene) {
  rt::Instance* t = scene.Talker();
  // The talker is left as it is until timer falls below -1.
  if (!t || scene.timer >= -1) return;
  if (scene.skip) {
    t->image_speed = 0;
    t->image_index = 0;
  } else {
    t->image_speed = 1;
  }
}

double RoomCentreX() {
  return rt::room_width() / 2.0;
}

double RoomCentreY() {
  return rt::room_height() / 2.0;
}

}  // namespace watcher
