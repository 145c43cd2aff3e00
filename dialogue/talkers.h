// Talkers: the actors whose mouths follow a dialogue's pages. Each voiced page has its own
// pre-drawn talk sprite; the scene puts it on the talker at frame 0 when the page opens, and the
// talker plays it once and then holds its last frame until the next page, whatever the length of
// the voice clip.
//
// The hold rules are data, one table per talker by object name, so actors built elsewhere (the
// garden host and the gardeners) call the same helper from their own animation-end handler.
#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/object.h"
#include "runtime/types.h"

/// What a talker does with one of its talk sprites when an animation loop ends.
enum class TalkEnd {
  Loop,            // named in the table, but loops like any other sprite
  Hold,            // stop on the last frame
  LoopFrom,        // go on from `frame`, so the tail of the sprite loops
  HoldAfterScene,  // hold once the scene has run `frame` frames; loop before that
};

struct TalkRule {
  TalkEnd end = TalkEnd::Hold;
  int frame = 0;
};

/// The rule of a talker for a sprite by name; null when the sprite simply loops.
const TalkRule* TalkRuleFor(std::string_view talker, std::string_view sprite);
/// Every sprite name the talker's table mentions (for data checks and the manifest).
std::vector<std::string> TalkSpriteNames(std::string_view talker);
/// The talkers that have a table.
std::vector<std::string> TalkersWithRules();

/// A talker's animation-end rule: call it from on_animation_end. `scene_age_frames` is how long
/// the scene driving it has run (only rules that wait on it read it). True when it moved the
/// frame.
bool TalkerAnimationEnd(rt::Instance& talker, int scene_age_frames = INT_MAX);

/// Puts a page's talk sprite on the talker from frame 0; nothing for no talker or no sprite, so
/// a page without a talk sprite leaves the mouth as it was.
void TalkerSetPage(rt::Instance* talker, rt::Sprite talk_sprite);

// oZizTalk: the close-up talker of Ziz's rooms. Its timers are the beats between the scenes of
// the close-up: 1 opens the first scene of the room, 0 (armed by the first scene's end) the
// second, 2 (armed by the second's end) leaves for the story room.
class oZizTalk : public rt::Instance {
  RT_OBJECT(oZizTalk, rt::Instance)

 public:
  double a = 0;   // alpha of the backdrop
  double aa = 0;  // alpha of the white cover
  double i = 0;   // frame of the hand-death backdrop
  bool fade = false, fadeout = false, fadeWhite = false;

  void on_create() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

// oBoxersTalk: the Boxers in their close-up; `tries` counts the answers given to their question
// (the yes/no box reads it to pick their reply, then adds one).
class oBoxersTalk : public rt::Instance {
  RT_OBJECT(oBoxersTalk, rt::Instance)

 public:
  int tries = 0;

  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;
};

// oBoxersTalkRing: the Boxers in the ring; nothing but a talker.
class oBoxersTalkRing : public rt::Instance {
  RT_OBJECT(oBoxersTalkRing, rt::Instance)

 public:
  void on_animation_end() override;
};

// oDazoroTalk: Dazoro as his arrival talk shows him; each page's talk plays once, then holds.
// Until a talk gives him a page he stands on his greeting's first frame.
class oDazoroTalk : public rt::Instance {
  RT_OBJECT(oDazoroTalk, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};
