// oLabyrinth: holds the hedge labyrinth's respawn point, the place of the last map post touched.
// The map posts write it; the labyrinth's jumpscares read it. It has no behaviour of its own.
#pragma once

#include "runtime/object.h"

namespace chases {
/// Map post 1's place, where the labyrinth is entered: the respawn point until a post is touched.
inline constexpr double kFirstPostX = 1648, kFirstPostY = 4592;
/// A Hand set down at a post stands this far below the post's place, just clear of its foot: at
/// the place itself the post's picture, drawn over the Hand, hides it until it walks away.
inline constexpr double kStandBelowPostPx = 16;
}  // namespace chases

class oLabyrinth : public rt::Instance {
  RT_OBJECT(oLabyrinth, rt::Instance)

 public:
  double spawnx = chases::kFirstPostX, spawny = chases::kFirstPostY;

  void on_create() override { visible = false; }
  void on_draw() override {}
  void dump_fields(nlohmann::json& out) const override;
};
