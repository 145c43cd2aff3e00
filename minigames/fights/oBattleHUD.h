// The legacy overworld battle of the flashlight strand: enemies chase Rida, touching one starts an
// encounter, and lvBattle shows this HUD, in which the player shoots at jumping carrots with a
// crosshair or runs away by mashing. An early prototype: nothing leads to lvBattle but the room
// order, and it is built as far as its own rules make it playable.
#pragma once

#include <string>

#include "runtime/object.h"

class oBattleHUD : public rt::Instance {
  RT_OBJECT(oBattleHUD, rt::Instance)

 public:
  bool enemy = true;  // an enemy is on the field
  std::string state = "FIGHT";
  bool leave = false;  // ends by leaving rather than winning
  bool clickFlag = false;
  int singleClick = 0, doubleClick = 0;

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oCrosshair : public rt::Instance {
  RT_OBJECT(oCrosshair, rt::Instance)

 public:
  int tries = 3;
  double dir = -1;  // the alpha's swing
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
};

class oDamage : public rt::Instance {
  RT_OBJECT(oDamage, rt::Instance)

 public:
  void on_create() override;
  void on_alarm(int n) override;
};

class oEnemySpawn : public rt::Instance {
  RT_OBJECT(oEnemySpawn, rt::Instance)

 public:
  int time = 300;
  bool counting = false;
  void on_step() override;
  void on_draw() override {}
};

/// What the spawner waits for; it has no behaviour of its own.
class oEnemies : public rt::Instance {
  RT_OBJECT(oEnemies, rt::Instance)
};

class oCarrot : public rt::Instance {
  RT_OBJECT(oCarrot, rt::Instance)

 public:
  std::string state = "IDLE";
  double startY = 0;
  bool leaping = false;
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_destroy() override;
};

class oCarrotHit : public rt::Instance {
  RT_OBJECT(oCarrotHit, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};

/// The red flash of a carrot's hit on Rida.
class oAttacked : public rt::Instance {
  RT_OBJECT(oAttacked, rt::Instance)

 public:
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

class oBattleEnd : public rt::Instance {
  RT_OBJECT(oBattleEnd, rt::Instance)

 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
};

class oBattleLeave : public rt::Instance {
  RT_OBJECT(oBattleLeave, rt::Instance)

 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
};

/// An overworld enemy of the flashlight strand's rooms, chasing Rida.
class oEnemiesOW : public rt::Instance {
  RT_OBJECT(oEnemiesOW, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
};
