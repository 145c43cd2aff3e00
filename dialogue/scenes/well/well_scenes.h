// The Boxers' talks in the elevator and at the hub's challenge: their shared shape, and the pose
// each step gives them while their voice is heard.
#pragma once

#include <string>
#include <vector>

#include "dialogue/DialogueScene.h"

namespace well_scenes {

inline constexpr const char* kBoxers = "oBoxers";
inline constexpr double kElevatorWidth = 270;
inline constexpr double kChallengeWidth = 250;
inline constexpr const char* kRide = "oWellElevatorTransition";

/// An elevator talk: the Boxers' actor as talker, posed by the clip rule (`talk`, a sprite per
/// page); the turn leaves their sprite and frame to that rule; an end sting of its own choosing.
SceneForm Elevator(const std::string& keys, int pages);
/// The Boxers stand still on frame 0, with this sprite when one is named.
void BoxersStand(const char* sprite = nullptr);
/// The Boxers' pose and the rule of their voice for this page of `talk`.
void ClipTalk(DialogueScene& scene, const std::vector<const char*>& talk);

/// The Boxers' reply to the Hand's answer in the elevator, yes or no alike but for its lines: it
/// draws nothing in the room, and at its end the Boxers stand bored and the ride brings the
/// arrival.
class ElevatorReply : public DialogueScene {
 public:
  void on_draw() override {}

 protected:
  ElevatorReply(const char* keys, int pages) : keys_(keys), pages_(pages) {}
  SceneForm Form() const override { return Elevator(keys_, pages_); }
  void OnCreate() override;
  void OnStep() override;
  void OnEnd() override;

 private:
  const char* keys_;
  int pages_;
};

}  // namespace well_scenes
