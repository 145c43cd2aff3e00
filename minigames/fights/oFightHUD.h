// The fight HUDs: the shared state of a bout. oBoutHUD holds the two healths and draws the bars
// and the frame sliding in; the three fight HUDs (one design, a row each of the fight table) add
// the knock-down counters and floor the Hand when its health runs out; the training HUD adds the
// training bout's loss and its achievement.
#pragma once

#include <string>

#include "minigames/fights/fight_common.h"
#include "runtime/object.h"

class oBoutHUD : public rt::Instance {
  RT_OBJECT(oBoutHUD, rt::Instance)

 public:
  // Healths are reals: the block drains them by fractions, so every test asks "below 1".
  double hp = 100, hpMax = 100;
  double hpEnemy = 200, hpEnemyMax = 200;
  double percent = 0;  // slide-in progress 0..1
  double yy = 0;       // the frame's and bars' offset, -20..0

  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  /// The bout's own room: only there are the bars drawn and the rules run.
  virtual bool InOwnRoom() const { return false; }
  /// Drawn after the frame picture (the knock-down marks).
  virtual void DrawMarks() const {}
};

class oFightHUD : public oBoutHUD {
  RT_OBJECT(oFightHUD, oBoutHUD)

 public:
  int tries = 0;        // the enemy's knock-downs (0..3)
  int triesPlayer = 0;  // the Hand's knock-downs (0..4)
  std::string state = "IDLE";

  void on_create() override;
  void on_step() override;
  void dump_fields(nlohmann::json& out) const override;

  virtual const fights::FightRow& Row() const { return fights::Fight(1); }
  /// Floors the Hand when its health is out and nothing holds the knock-down back; true when it
  /// did. The grab escape calls it in the frame the Hand falls in its grip.
  bool KnockDownHand();

 protected:
  bool InOwnRoom() const override;
  void DrawMarks() const override;
};

class oFight1HUD : public oFightHUD {
  RT_OBJECT(oFight1HUD, oFightHUD)

 public:
  const fights::FightRow& Row() const override { return fights::Fight(1); }
};

class oFight2HUD : public oFightHUD {
  RT_OBJECT(oFight2HUD, oFightHUD)

 public:
  const fights::FightRow& Row() const override { return fights::Fight(2); }
};

class oFight3HUD : public oFightHUD {
  RT_OBJECT(oFight3HUD, oFightHUD)

 public:
  const fights::FightRow& Row() const override { return fights::Fight(3); }
};

/// The HUD of fight 1..3, in front of everything.
oFightHUD* CreateFightHUD(int number);
/// The running fight's HUD, or null.
inline oFightHUD* FightHUD() { return rt::instance_first<oFightHUD>(); }

class oFightTrainingHUD : public oBoutHUD {
  RT_OBJECT(oFightTrainingHUD, oBoutHUD)

 public:
  bool hit = false;       // the Hand was hit during the bout
  bool unlocked = false;  // the achievement was asked for (once)

  void on_create() override;
  void on_step() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  bool InOwnRoom() const override;
};
