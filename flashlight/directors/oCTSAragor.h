// oCTSAragor: the stranger of the playground. Rida greets the small figure; it accuses her, flies
// into a rage and transforms; the screen strobes and goes black, and the room changes to the
// flashback. Its beats are armed by the two encounter scenes' ends.
#pragma once

#include "runtime/object.h"

class oCTSAragor : public rt::Instance {
  RT_OBJECT(oCTSAragor, rt::Instance)

 public:
  bool follow = false;  // the camera holds on the stranger
  bool finish = false;  // the screen is black

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  enum Timer { kTimerSecondScene = 1, kTimerEnd = 2, kTimerTransformSound = 3, kTimerBlack = 4,
               kTimerFlashback = 5 };
  static constexpr int kSecondSceneFrames = 250, kTransformSoundFrames = 150, kEndFrames = 260,
                       kFlashbackFrames = 700;
};
