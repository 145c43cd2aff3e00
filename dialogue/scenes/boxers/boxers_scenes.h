// The Boxers' scenes in their close-up: the shape of their voiced box, the question they ask
// again after each refusal, and the way every acceptance leaves for the cabin.
#pragma once

#include <string>
#include <vector>

#include "dialogue/DialogueScene.h"

namespace boxers_scenes {

inline constexpr const char* kTalker = "oBoxersTalk";
inline constexpr double kMeetingWidth = 270;
inline constexpr double kActFiveWidth = 250;
// The question box stands this far behind the talker, so its dimmed backdrop lies under them.
inline constexpr double kQuestionBehindTalker = 50;
inline constexpr int kCabinFadeFrames = 90;
inline constexpr double kMusicOutMs = 10;
// From this page on an acceptance names its speakers.
inline constexpr int kNamedFromPage = 3;

/// The close-up's voiced box: these keys looked up now, clips and talk sprites by page (empty
/// lists: the scene's own naming rule).
SceneForm Meeting(const std::vector<std::string>& keys, std::vector<std::string> clips = {},
                  std::vector<std::string> talk = {});
/// The three pages every acceptance ends with: keys, clips or talk sprites.
std::vector<std::string> SharedEnd(const std::string& prefix);

/// The question again, behind the talker; a black backdrop for the first asking.
void Ask(bool black_backdrop);
/// The talker stilled on a frame (no talker: nothing).
void TalkerStill(double frame, const char* talker = kTalker);

// --- The waiting rooms: the Boxers' actor talks, with short sounds of theirs instead of a voice.
inline constexpr const char* kActor = "oBoxers";
/// The waiting rooms' box: these keys looked up now, no clips, the talker left to the scene.
SceneForm Unvoiced(std::vector<std::string> lines);
/// Once the page is typed the actor rests on frame 0 (it moves while the page types).
void RestWhenTyped(const DialogueScene& scene);
/// The actor's picture, its frame left alone (no actor: nothing).
void Pose(const char* sprite);
/// The acceptance's way out: the music silenced, its end sting, the fade to the cabin.
void LeaveForTheCabin();

/// A talk at the board in the waiting room: six pages with the board poses on the first, third
/// and last, a short sound as it opens and on some pages, then on to the next room of the chain.
struct BoardTalk {
  const char* keys;          // numbered 0 to 5
  const char* opening;       // the sound as the scene opens
  const char* on_page[6];    // the sound on turning to a page; null: none
  const char* next_room;     // by its room name
};
/// The board talks' scene; each one's class gives it its row.
class BoardTalkScene : public DialogueScene {
 protected:
  explicit BoardTalkScene(const BoardTalk& talk) : talk_(talk) {}
  SceneForm Form() const override;
  void OnCreate() override;
  void OnPage(int n) override;
  void OnStep() override;
  void OnEnd() override;

 private:
  const BoardTalk& talk_;
};

// --- The ring, the training room, the elevator and the night: the Boxers speak in the well.
inline constexpr const char* kRingTalker = "oBoxersTalkRing";
inline constexpr double kRingWidth = 260;
inline constexpr double kTrainingWidth = 270;
inline constexpr double kSleepWidth = 260;
inline constexpr double kElevatorWidth = 270;
inline constexpr int kRingFadeTimer = 50;
inline constexpr int kFightPreparePriority = 10;  // before fights 2 and 3; 1 before the first
/// A ring talk: the talk sprites and clips follow the scene's name, the talker is the ring's.
SceneForm Ring(const std::string& keys, int pages);
/// A talk in the well with the Boxers' actor, whose pose the scene drives by the clip rule alone:
/// no talk sprite at the turn and no speed while typing; nothing at the end.
SceneForm WellTalk(const std::string& keys, int pages, double width);
/// The Boxers' actor stands still on frame 0 (none: nothing).
void ActorStands();

/// A ring talk before a fight, over the fight-preparation loop, that ends in the fade to the
/// fight's room with the ring's talker stilled.
class RingBeforeFight : public DialogueScene {
 protected:
  RingBeforeFight(const char* keys, int pages, const char* fight_room)
      : keys_(keys), pages_(pages), fight_room_(fight_room) {}
  SceneForm Form() const override;
  void OnCreate() override;
  void OnEnd() override;

 private:
  const char* keys_;
  int pages_;
  const char* fight_room_;
};
/// The scene has the Boxers now: their own pose rule steps aside.
void TakeTheBoxers();

}  // namespace boxers_scenes
