// The rift of the PC's last screen (PCINTRO1): a click on it starts a fixed sequence of hits,
// rings, light, shaking and speed lines that ends in a zoom into the screen and the cursor popping
// out of the PC (PCMOUSE).
#pragma once

#include "runtime/object.h"

/// The screen's director: hides the effect layers and, 200 frames in, brings the rift and cursor.
class oCTSTextPC : public rt::Instance {
  RT_OBJECT(oCTSTextPC, rt::Instance)

 public:
  void on_create() override;
  void on_alarm(int n) override;
};

class oPCRift : public rt::Instance {
  RT_OBJECT(oPCRift, rt::Instance)

 public:
  bool fade = false;
  bool open = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Open();
};

/// The light that grows over the screen, with a white flicker once the sequence asks for it.
class oPCLight : public rt::Instance {
  RT_OBJECT(oPCLight, rt::Instance)

 public:
  double a = 0;
  bool flicker = false;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

/// A ring that spins, grows and fades, and starts again where it was when it goes.
class oRingTransitionPC : public rt::Instance {
  RT_OBJECT(oRingTransitionPC, rt::Instance)

 public:
  double spd = 10;
  double s = 0.02;

  void on_create() override;
  void on_step() override;

 protected:
  virtual bool Done() const;
  virtual void Fade();
  void Again();
};

/// The fast ring: grows more, fades slowly, and carries an unturned black copy over it.
class oRingTransitionPC1 : public oRingTransitionPC {
  RT_OBJECT(oRingTransitionPC1, oRingTransitionPC)

 public:
  void on_create() override;
  void on_draw() override;

 protected:
  bool Done() const override;
  void Fade() override;
};

/// The zoom into the screen; the room changes 300 frames after it begins.
class oPCZoom : public rt::Instance {
  RT_OBJECT(oPCZoom, rt::Instance)

 public:
  double i = 1;
  double a = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
};
