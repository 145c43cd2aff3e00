// The garden show's common ground: the host puppet and the shape of its voiced and older boxes.
//
// The host oGardenRida is an actor of its own (its timers carry the storm from scene to scene);
// the scenes make it, pose it and hand back to it by name.
#pragma once

#include <string>
#include <vector>

#include "dialogue/DialogueScene.h"

namespace garden_show {

inline constexpr const char* kHost = "oGardenRida";
inline constexpr const char* kFarHost = "oGardenRidaFar";
inline constexpr double kHostX = 175, kHostY = 146;
inline constexpr double kBoxWidthVoiced = 270;
inline constexpr double kBoxWidthLegacy = 250;
inline constexpr double kBoxDepth = -1e22;  // the boxes stand in front of everything

/// The host standing in the room, or null.
rt::Instance* Host();
/// Makes the host on "Instances" (a scene that brings its own puppet).
rt::Instance* MakeHost(double x = kHostX, double y = kHostY);
/// The live host's refusal count (null without a host).
double* HostTurn();

/// The host's voiced box: its keys looked up now, its clips and talk sprites by page.
SceneForm Voiced(const std::vector<std::string>& keys, std::vector<std::string> clips,
                 std::vector<std::string> talk, const char* talker = kHost);
/// The host's older box: English lines with the host's blip, and a pose per page.
SceneForm Legacy(std::vector<std::string> lines, std::vector<std::string> poses);
/// Text of each key, now.
std::vector<std::string> Lines(const std::vector<std::string>& keys);

/// The older boxes' step: in front of everything, and the host held on frame 0 once the page is
/// typed (it moves while the page types).
void LegacyStep(DialogueScene& scene);
/// The talker stopped on frame 0 (the older boxes' end).
void HostStill();
/// The storm's voiced boxes: the host acts its own pictures, so the talker is neither animated
/// nor held at the end, and no closing sound plays.
SceneForm Storm(SceneForm f);
/// The host's picture run again from its first frame (nothing without a host).
void RestartHostPicture(rt::Instance* host);
/// The task scenes restart the garden music from its beginning at full gain.
void RestartGardenMusic();

/// A voiced storm scene of the host's: her picture run again as it opens, then the pages
/// prefix0 .. prefix`last`, voiced by her clips and talk sprites of the storm's numbering from
/// `first_clip` on. Each scene says how it ends.
class StormScene : public DialogueScene {
 public:
  void on_create() override;

 protected:
  StormScene(const char* prefix, int last, int first_clip)
      : prefix_(prefix), last_(last), first_clip_(first_clip) {}
  SceneForm Form() const override;

 private:
  const char* prefix_;
  int last_, first_clip_;
};

}  // namespace garden_show
