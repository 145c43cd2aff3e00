// What a boxer leaves when its health runs out: on its first and second knock-down the fall, the
// referee's count and the get-up (fight 3: the fall and the return, no count); on the third the
// knock-out, which waits for the final punch, has the tally pay and ends the fight. With them the
// black flash of a heavy punch and the dust of a fall.
#pragma once

#include <string>

#include "minigames/fights/fight_common.h"
#include "runtime/object.h"

class oFighter1Down : public rt::Instance {
  RT_OBJECT(oFighter1Down, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};

class oFighter2Down : public oFighter1Down {
  RT_OBJECT(oFighter2Down, oFighter1Down)

 public:
  void on_create() override;
};

class oFighter3Down : public rt::Instance {
  RT_OBJECT(oFighter3Down, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

 private:
  fights::FrameCue cue_;
};

/// The referee's count over the screen (fights 1 and 2).
class oBoxersCount : public fights::ScreenPicture {
  RT_OBJECT(oBoxersCount, fights::ScreenPicture)

 public:
  oBoxersCount() : ScreenPicture(320, 0) {}  // the count's pictures hang from the top-right corner
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};

class oFighter1Up : public rt::Instance {
  RT_OBJECT(oFighter1Up, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};

class oFighter2Up : public rt::Instance {
  RT_OBJECT(oFighter2Up, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};

/// The knocked-out boxer: staggers, then waits for the final punch.
class oFighterEnd : public rt::Instance {
  RT_OBJECT(oFighterEnd, rt::Instance)

 public:
  std::string state = "IDLE";
  double i = 0;  // the prompt's frame

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  virtual int Number() const { return 1; }
};

FIGHT_NUMBERED_CLASS(oFighter1End, oFighterEnd, 1)
FIGHT_NUMBERED_CLASS(oFighter2End, oFighterEnd, 2)
FIGHT_NUMBERED_CLASS(oFighter3End, oFighterEnd, 3)

/// The black flash and burst of a heavy punch.
class oEpicPunchFX : public rt::Instance {
  RT_OBJECT(oEpicPunchFX, rt::Instance)

 public:
  double a = 1.2;
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw() override;
};

class oFighterDust : public rt::Instance {
  RT_OBJECT(oFighterDust, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};
