// oHouseCTS: the wake-up in Rida's room. She sleeps in bed until the player finds her with the
// cursor and holds the button on her; she wakes, calls for her brother (the wake-up scene) and
// climbs out of bed with her flashlight. The director stays behind as the empty bed.
#pragma once

#include "runtime/object.h"

class oHouseCTS : public rt::Instance {
  RT_OBJECT(oHouseCTS, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;

  /// The wake-up scene's end: she climbs out of bed.
  void SceneEnded();

 private:
  int lastFrame = -1;
};
