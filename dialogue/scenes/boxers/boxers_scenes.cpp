/*
 * Builds the box forms for the Boxers' talks and holds the stage actions their scenes share. A
 * form is returned by value, so a scene can still change fields before handing it over. The pose
 * helpers look their instance up by name on each call, keep no pointer to it, and do nothing when
 * it is absent. Two base scenes combine these pieces into the board talks and the talks before a
 * fight.
 */
#include "dialogue/scenes/boxers/boxers_scenes.h"

#include "core/Text.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/room.h"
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
  // Both ends count, so this gives three names, numbered 2, 3 and 4.
  return scenes::Numbered(prefix, 2, 4);
}

void Ask(bool black_backdrop) {
  const rt::Instance* talker = world::first_named(kTalker);
  // A larger depth is drawn further back: a talker at depth 100 puts the question at 150. With no
  // talker the question is still made, at depth 0.
  const double depth = talker ? talker->depth + kQuestionBehindTalker : 0;
  oYesNo* box = rt::instance_create_depth<oYesNo>(0, 0, depth);
  if (black_backdrop) box->c = 0;
}

void TalkerStill(double frame, const char* talker) {
  if (rt::Instance* t = world::first_named(talker)) {
    t->image_speed = 0;
    t->image_index = frame;
  }
}

SceneForm Unvoiced(std::vector<std::string> lines) {
  SceneForm f;
  f.variant = SceneVariant::Voiced;
  f.lines = std::move(lines);
  f.speaker = "nameBoxers";
  f.talker = kActor;
  // One entry per page keeps the list from being empty, which would bring back the scene's own
  // sprite naming.
  f.talkSprites.assign(f.lines.size(), "");
  f.boxWidth = kMeetingWidth;
  f.voiced = false;
  f.freezeTalkerAtEnd = false;
  return f;
}

void RestWhenTyped(const DialogueScene& scene) {
  // While the page is still typing the frame is left alone, so the actor keeps moving.
  if (!scene.skip) return;
  if (rt::Instance* t = scene.Talker()) t->image_index = 0;
}

void Pose(const char* sprite) {
  if (rt::Instance* t = world::first_named(kActor)) scenes::Picture(t, sprite);
}

void LeaveForTheCabin() {
  scenes::Gain("aBoxers", 0, kMusicOutMs);
  scenes::Play("aBoxersEnd");
  scenes::FadeToOnLayer("qmrCabinOutside", "Text", kCabinFadeFrames);
}

namespace {
constexpr int kBoardPages = 6;
constexpr int kBoardLast = kBoardPages - 1;
constexpr int kBoardTurnPage = 2;  // the page the board's second pose shows on
}  // namespace

SceneForm BoardTalkScene::Form() const {
  std::vector<std::string> lines;
  // The strings are built here, but talk_ is a reference, so the row a scene passes in must
  // outlive the scene.
  for (const std::string& k : scenes::Numbered(talk_.keys, 0, kBoardLast)) lines.push_back(Text(k));
  return Unvoiced(std::move(lines));
}

void BoardTalkScene::OnCreate() {
  TalkerStill(0, kActor);
  Pose("sBoxersTalkBoard");
  scenes::Play(talk_.opening);
}

void BoardTalkScene::OnPage(int n) {
  if (n >= 0 && n < kBoardPages && talk_.on_page[n]) scenes::Play(talk_.on_page[n]);
}

void BoardTalkScene::OnStep() {
  // Pages without a pose of their own keep the last one: page 1 stays on the first pose, pages 3
  // and 4 on the second.
  if (page == 0 || page == kBoardLast) Pose("sBoxersTalkBoard");
  if (page == kBoardTurnPage) Pose("sBoxersTalkBoard1");
  RestWhenTyped(*this);
}

void BoardTalkScene::OnEnd() {
  TalkerStill(0, kActor);
  rt::room_goto(scenes::RoomNamed(talk_.next_room));
}

SceneForm Ring(const std::string& keys, int pages) {
  SceneForm f;
  f.keys = keys;
  f.pages = pages;
  f.speaker = "nameBoxers";
  f.talker = kRingTalker;
  f.boxWidth = kRingWidth;
  f.freezeTalkerAtEnd = false;
  f.endSound = "";
  return f;
}

SceneForm WellTalk(const std::string& keys, int pages, double width) {
  SceneForm f;
  f.keys = keys;
  f.pages = pages;
  f.speaker = "nameBoxers";
  f.talker = kActor;
  // The cast would turn a negative count into a huge size, so pages must be zero or more.
  f.talkSprites.assign(static_cast<size_t>(pages), "");
  f.boxWidth = width;
  f.animateTalker = false;
  f.freezeTalkerAtEnd = false;
  f.endSound = "";
  return f;
}

void ActorStands() {
  TalkerStill(0, kActor);
}

void TakeTheBoxers() {
  rt::with<oBoxers>([](oBoxers& b) { b.state = ""; });
}

SceneForm RingBeforeFight::Form() const {
  SceneForm f = Ring(keys_, pages_);
  f.endSound = "aTextFinished";
  f.closeAnimation = "oTextBoxEnd1";
  return f;
}

void RingBeforeFight::OnCreate() {
  scenes::LoopAt("aFightPrepare", kFightPreparePriority);
}

void RingBeforeFight::OnEnd() {
  // Ends the loop begun in OnCreate, before the fade starts.
  scenes::Stop("aFightPrepare");
  scenes::FadeTo(fight_room_, depth, kRingFadeTimer);
  // Only the speed is cleared, so the talker holds its current frame instead of jumping to frame
  // 0.
  if (rt::Instance* t = world::first_named(kRingTalker)) t->image_speed = 0;
}

}  // namespace boxers_scenes
