// The Handpals, the small hand creatures of the garden world: the labyrinth entrance's crowd,
// commanded by the labyrinth gardener and its scenes, and the simple actors placed in rooms that
// walk a route, wave or whistle on their timers, free the Hand or fade on to the next room.
#pragma once

#include <string>

#include "runtime/audio.h"
#include "runtime/object.h"

class oHandPalLabyrinth : public rt::Instance {
  RT_OBJECT(oHandPalLabyrinth, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE", "LOOK_PLAYER", "SHAKE", "EXPLODE", "TRANSFORM", ""
  int face = 0;                // 0 straight, 1 right, -1 left
  // `type` in the rooms' data (the name is the object's own class here): 1 marks the one who
  // speaks in the scenes.
  int palType = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};

class oHandpalFar : public rt::Instance {
  RT_OBJECT(oHandpalFar, rt::Instance)

 public:
  std::string state = "IDLE";
  bool move = true;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};

class oHandpalCabin1 : public rt::Instance {
  RT_OBJECT(oHandpalCabin1, rt::Instance)

 public:
  int walk = 0;  // 0 stands, 1 walks left, 2 walks down

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
};

class oHandpalOutside : public rt::Instance {
  RT_OBJECT(oHandpalOutside, rt::Instance)

 public:
  bool walk = true;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
};

class oHandpalRight : public rt::Instance {
  RT_OBJECT(oHandpalRight, rt::Instance)

 public:
  int timer = 120;

  void on_step() override;
};

class oHandpalCabin : public rt::Instance {
  RT_OBJECT(oHandpalCabin, rt::Instance)

 public:
  bool walk = false;

  void on_step() override;
  void on_alarm(int n) override;
};

// The two sleeping Handpals of the cabin; the day-2 whistle wakes them.
class oHandpalCabinScared : public rt::Instance {
  RT_OBJECT(oHandpalCabinScared, rt::Instance)

 public:
  void on_create() override;
};

class oHandpalCabinScared1 : public rt::Instance {
  RT_OBJECT(oHandpalCabinScared1, rt::Instance)

 public:
  void on_create() override;
};

class oHandpalJump : public rt::Instance {
  RT_OBJECT(oHandpalJump, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

class oHandpalNPC : public rt::Instance {
  RT_OBJECT(oHandpalNPC, rt::Instance)

 public:
  void on_animation_end() override;
  void on_clean_up() override;

 protected:
  virtual rt::Sound LoopSound() const;

 private:
  rt::Emitter emitter_{};
  bool hasEmitter_ = false;
};

class oHandpalNPC1 : public oHandpalNPC {
  RT_OBJECT(oHandpalNPC1, oHandpalNPC)

 protected:
  rt::Sound LoopSound() const override;
};

class oHandIntro : public rt::Instance {
  RT_OBJECT(oHandIntro, rt::Instance)

 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};

class oHandySleeping : public rt::Instance {
  RT_OBJECT(oHandySleeping, rt::Instance)

 public:
  bool walk = false;

  void on_step() override;
  void on_alarm(int n) override;
};

class oHandInvisiblePortal : public rt::Instance {
  RT_OBJECT(oHandInvisiblePortal, rt::Instance)

 public:
  bool start = false;
  double scale = 1;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
};

class oHandSightDisappear : public rt::Instance {
  RT_OBJECT(oHandSightDisappear, rt::Instance)

 public:
  bool move = false, fade = false, fadeout = false;

  void on_create() override;
  void on_step() override;
};

class oHandsBG : public rt::Instance {
  RT_OBJECT(oHandsBG, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
};
