// oZiz: Ziz himself, in the basement under the gardener's cabin and at the woods' end. He talks in
// his scenes and is their director too: his timers open them, and their ends (and the answers to
// his questions) arm his next timer. The same timer opens the basement's scene or the woods' one,
// by whether the room is the woods' end.
#pragma once

#include <nlohmann/json.hpp>

#include "runtime/object.h"
#include "runtime/types.h"

class oZiz : public rt::Instance {
  RT_OBJECT(oZiz, rt::Instance)

 public:
  rt::Sound footstep;       // his steps while he runs
  bool run = false;         // he moves down by spd every frame
  double spd = 1;           // px per frame
  int timer = 150;          // frames left of his fading, counted while timerStart
  bool timerStart = false;  // he fades out and goes

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// He runs on down with his steps: `sZizRun`, moving; `fading` also starts his fading out.
  void Runs(bool fading);
};
