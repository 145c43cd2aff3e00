// The gardener's talks in his cabin, on the first evening and on the rainy second day: voiced
// boxes on the cabin's gardener (oGardenerCabin, or its open-door twin, which answers to the
// same name), who moves exactly while his page's line is heard. On the second day the Hand looks
// left at him on every frame of a talk and up once it is over.
#pragma once

#include <string>

#include "dialogue/scenes/ClipTalkScene.h"

namespace cabin_talk {
inline constexpr const char* kGardener = "oGardenerCabin";
inline constexpr const char* kDirector = "oCTSCabinDay2";
/// The anchors the talks turn the camera to, named by the cabin rooms' presets.
inline constexpr const char* kWalkOffView = "cabinWalkOff";
inline constexpr const char* kWhistleView = "cabinDay2";
}  // namespace cabin_talk

class CabinTalk : public ClipTalkScene {
  RT_OBJECT(CabinTalk, ClipTalkScene)

 protected:
  /// A talk of `pages` pages from `keys`_0.. on the gardener.
  static SceneForm Talk(std::string keys, int pages, double width);
  /// A one-page talk whose key and clip carry no page number.
  static SceneForm OneLine(const std::string& key, double width);
  /// Second day: the Hand stops and looks at the gardener, who takes `sprite` from frame 0.
  void Day2Start(std::string_view sprite);
  /// Second day: the Hand keeps looking left whatever else turns it.
  static void LookLeft();
  /// Second day: the talk is over and the Hand looks up.
  static void LookUp();
};

/// A talk of the second day: the gardener in one picture throughout, the Hand looking left at him
/// on every page and up once it is over.
class Day2CabinTalk : public CabinTalk {
 protected:
  explicit Day2CabinTalk(const char* sprite) : sprite_(sprite) {}
  /// A one-page line that closes with the typing's end sound.
  static SceneForm FinishedLine(const std::string& key, double width);
  std::string TalkSprite(int) const override { return sprite_; }
  void OnCreate() override { Day2Start(sprite_); }
  void PageRule(int) override { LookLeft(); }
  void OnEnd() override { LookUp(); }

 private:
  const char* sprite_;
};
