// The gardener Rida's talks in the woods, at Dazoro's cabin and in the gun scene: voiced boxes on
// her actor oFishRidaWoods (in the cabin, Rida and Dazoro in one picture), each page's talk
// sprite moving while its line is heard. Each stops the Hand ("IDLE", facing up) without taking
// its input away; the two woods talks hold the camera on the woods' camera point.
#pragma once

#include <string>
#include <vector>

#include "dialogue/scenes/ClipTalkScene.h"

namespace rida_talk {
inline constexpr const char* kRida = "oFishRidaWoods";
inline constexpr double kWidth = 270;
/// The woods' camera point's role (the point oCTSRidaWoods looks at).
inline constexpr const char* kWoodsPoint = "lake";
}  // namespace rida_talk

class RidaTalk : public ClipTalkScene {
  RT_OBJECT(RidaTalk, ClipTalkScene)

 public:
  void on_create() override;

 protected:
  /// The form of these talks: `keys`_0.., Rida's label, her actor, width 270, these clips.
  static SceneForm Talk(std::string keys, int pages, std::vector<std::string> clips,
                        std::string speaker = "nameRida");
  /// The talker shows this sprite from frame 0.
  void Pose(std::string_view sprite);
  /// The camera on the woods' camera point; where the room has none it stays.
  static void CameraOnWoodsPoint();
};
