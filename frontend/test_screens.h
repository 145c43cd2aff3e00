// Developer test screens that no room places: a motion-sensor readout, a font test of Chinese
// text, an empty vibration test and a video test. This machine has no motion sensors and no video
// playback, so the readout shows zeros and the video test opens nothing.
#pragma once

#include <array>
#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

class oMotionTest : public rt::Instance {
  RT_OBJECT(oMotionTest, rt::Instance)

 public:
  /// One colour per readout line; the angular velocities turn red beyond +-2.
  std::array<rt::Colour, 12> colour;

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

class oChineseText : public rt::Instance {
  RT_OBJECT(oChineseText, rt::Instance)

 public:
  std::string text = "你说呢？准备好了吗，搭档？";

  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

class oVibrationTest : public rt::Instance {
  RT_OBJECT(oVibrationTest, rt::Instance)

 public:
  void on_draw() override {}
};

class oVideoTest : public rt::Instance {
  RT_OBJECT(oVideoTest, rt::Instance)

 public:
  void on_create() override;
  void on_draw() override {}
};
