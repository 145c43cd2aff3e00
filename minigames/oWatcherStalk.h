// The Watcher of the garden game, as it stalks the planting task: the stalker oWatcherStalk (a
// countdown that every finished turn pushes back; a player too slow sees it rise at the edge of
// the view and is caught), its vanishing oWatcherDie, and the glimpse oWatcherHide that the hands
// uncover.
#pragma once

#include "runtime/object.h"

inline constexpr int kWatcherStartCountdown = 1000;
inline constexpr int kWatcherGraceFrames = 180;

class oWatcherStalk : public rt::Instance {
  RT_OBJECT(oWatcherStalk, rt::Instance)

 public:
  int a = kWatcherStartCountdown;
  bool start = false;
  int js = kWatcherGraceFrames;

  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Catch();
};

class oWatcherDie : public rt::Instance {
  RT_OBJECT(oWatcherDie, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
  /// Takes the place and the flip of a stalker that is showing, and its sound.
  void TakeOver(const oWatcherStalk& w);
};

class oWatcherHide : public rt::Instance {
  RT_OBJECT(oWatcherHide, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

namespace minigames {
/// Shows the room's glimpse, still on its first frame (the hands do this 30 frames in).
void ShowGlimpse();
}  // namespace minigames
