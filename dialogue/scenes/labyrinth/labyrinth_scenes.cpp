/*
 * Drives the labyrinth's talks and films frame by frame. Both step methods apply the page's rule
 * first, then handle a page turn, and run OnStep only if the scene outlived that turn. Talks also
 * tie their talker's animation to the voice clip, between the rule and the turn; films draw a
 * picture of their own instead. The camera and rumble helpers are free functions, so any scene
 * here can call them.
 */
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"

#include "core/Text.h"
#include "core/globals.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/vibration.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

RT_DEFINE_OBJECT(LabyrinthTalk)
RT_DEFINE_OBJECT(LabyrinthFilm)

namespace labyrinth_scenes {

void CameraOnView(const char* role) {
  if (rt::Instance* p = cts::NamedRole(role)) cts::CameraOn(p);
}

void CameraOnObject(std::string_view object) {
  if (rt::Instance* i = world::first_named(object)) cts::CameraOn(i);
}

void RumbleConstant(double strength, double pan, int frames) {
  // The player's vibration setting is checked in these wrappers, so callers don't test it
  // themselves.
  if (global.vibration) rt::vibration_constant(strength, pan, frames);
}

void RumblePulse(double strength, double pan, int pulses, int period) {
  if (global.vibration) rt::vibration_pulse(strength, pan, pulses, period);
}

void RumbleEnvelope(double peak, double sustain_level, double pan, int attack, int decay,
                    int sustain, int release) {
  if (global.vibration)
    rt::vibration_envelope(peak, sustain_level, pan, attack, decay, sustain, release);
}

}  // namespace labyrinth_scenes

SceneForm LabyrinthTalk::Voiced(std::string keys, int pages, const char* talker) {
  SceneForm f;
  f.keys = std::move(keys);
  f.pages = pages;
  f.speaker = "nameBoxers";
  f.boxWidth = labyrinth_scenes::kWidth;
  f.talker = talker;
  // One empty entry per page.
  f.talkSprites.assign(static_cast<size_t>(pages), "");  // a turn leaves the talker alone
  f.animateTalker = false;
  f.freezeTalkerAtEnd = false;
  f.endSound = "";
  return f;
}

void LabyrinthTalk::TalkTo(std::string_view object) {
  rt::Instance* t = world::first_named(object);
  // With no such object the old talker is dropped, not kept, so nobody is animated.
  character = t ? t->handle() : rt::noone;
}

void LabyrinthTalk::Label(const char* key) {
  name = Text(key);
}

void LabyrinthTalk::StillTalker(bool frame0) {
  if (rt::Instance* t = Talker()) {
    t->image_speed = 0;
    if (frame0) t->image_index = 0;
  }
}

void LabyrinthTalk::on_step() {
  depth = labyrinth_scenes::kSceneDepth;
  // The inherited step isn't called from here, so the countdown has to be done in this one.
  timer -= 1;
  // Runs before Talker() is read: a rule that calls TalkTo has its new talker animated in this
  // same frame.
  PageRule(page);
  if (rt::Instance* t = Talker(); t && ClipTalker()) {
    if (const std::string s = TalkSprite(page); !s.empty())
      if (const rt::Sprite spr = rt::sprite_find(s); spr.valid()) t->sprite_index = spr;
    // An invalid or finished clip both fall to the still branch, which rewrites speed 0 and frame
    // 0 every frame. A scene that wants another pose must turn ClipTalker off.
    if (voice.valid() && rt::audio_is_playing(voice)) {
      t->image_speed = 1;
    } else {
      t->image_speed = 0;
      t->image_index = 0;
    }
  }
  if (dialogue::PageTurnPressed() && CanTurn()) {
    NextPage();
    // The turn can end the scene, and OnStep must not run on a dead instance.
    if (!alive()) return;
  }
  OnStep();
}

void LabyrinthTalk::on_destroy() {
  // The Hand stays frozen through the beats between the scenes.
  if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->idle = true;
}

SceneForm LabyrinthFilm::Film(std::vector<std::string> lines, std::vector<std::string> clips) {
  SceneForm f;
  f.variant = SceneVariant::Subtitle;
  f.lines = std::move(lines);
  // Counted from f.lines, since the parameter has just been moved from.
  f.pages = static_cast<int>(f.lines.size());
  f.voices = std::move(clips);
  f.boxWidth = labyrinth_scenes::kWidth;
  f.textX = 28;
  f.endSound = "";
  return f;
}

void LabyrinthFilm::Show(std::string_view picture, bool frame0) {
  // An unknown picture keeps the one already showing, though the frame is still reset when asked.
  if (const rt::Sprite s = rt::sprite_find(picture); s.valid()) sprite_index = s;
  if (frame0) image_index = 0;
}

void LabyrinthFilm::on_step() {
  depth = labyrinth_scenes::kSceneDepth;
  timer -= 1;
  PageRule(page);
  if (dialogue::PageTurnPressed() && CanTurn()) {
    NextPage();
    if (!alive()) return;
  }
  OnStep();
}

void LabyrinthFilm::on_draw() {
  // Nothing is drawn until Show has found a sprite or the instance has one already.
  if (sprite_index.valid()) rt::draw_sprite(sprite_index, image_index, rt::view_x(), rt::view_y());
}
