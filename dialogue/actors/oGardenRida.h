// The garden show's host: the puppet oGardenRida (a talker of the show's scenes and the owner of
// the storm that closes the show), the far angry host oGardenRidaFar, the refusal scare
// oGardenJumpscare, the two hosts that open a scene after a wait (oGardenRidaGlare,
// oGardenRidaWait) and the overlays oGardenRain and oGardenLight.
//
// The storm is a chain: each of the host's timers opens the next scene, and each scene's end
// starts the host's next step (Storm* below are those steps, for the scenes to call).
#pragma once

#include "runtime/object.h"

class oGardenRida : public rt::Instance {
  RT_OBJECT(oGardenRida, rt::Instance)

 public:
  double turn = 0;  // the refusal counter: each refusal scene adds 0.5

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The storm-opening scene's end: the host's box in front, timer 5 in 210 frames.
  void StormBox();
  /// The end of the scene its timer 7 opened: the drop, timer 0 in 300 frames.
  void StormDrop();
  /// The rain scene's end: the sad host, timer 3 in 380 frames.
  void StormSad();
  /// The Watcher's stare: frozen on frame 0, the fade to the next room in 100 frames.
  void StareEnds();
};

class oGardenRidaFar : public rt::Instance {
  RT_OBJECT(oGardenRidaFar, rt::Instance)

 public:
  bool shadow = false;
  bool detect = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oGardenJumpscare : public rt::Instance {
  RT_OBJECT(oGardenJumpscare, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
};

class oGardenRidaGlare : public rt::Instance {
  RT_OBJECT(oGardenRidaGlare, rt::Instance)

 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};

class oGardenRidaWait : public rt::Instance {
  RT_OBJECT(oGardenRidaWait, rt::Instance)

 public:
  void on_create() override;
  void on_alarm(int n) override;
};

class oGardenRain : public rt::Instance {
  RT_OBJECT(oGardenRain, rt::Instance)

 public:
  void on_create() override;
  void on_draw() override;
};

class oGardenLight : public rt::Instance {
  RT_OBJECT(oGardenLight, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};
