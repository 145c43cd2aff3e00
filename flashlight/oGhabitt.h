// The look-back stalkers. On the street `oGhabitt` comes up behind Rida from the left; on the
// lower street its twin `oGhabittDown` comes from above. While she looks away it closes in and
// finally strikes; facing it exactly (180 for the street's, 90 for the lower one's) drives it off,
// and a survived stalker makes a dormant successor. A catch is the jumpscare and the game over.
// `oResetGhabitt` blacks the lower street out for a moment and starts the cycle afresh.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

/// What the twins share; each says where it stands and how it looks.
class StalkerBase : public rt::Instance {
 public:
  std::string state;  // empty (dormant), "WALKING", "CREEP", "DIE", "END"
  double a = 0;
  int timer = 0;
  int timer1 = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  struct Twin {
    int driveOffFacing;
    double nearDx, nearDy, farDx, farDy, creepDx, creepDy;
    bool followsX;  // keeps to her x in every other state
    rt::Sprite walking, creeping;
  };
  virtual const Twin& twin() const = 0;
  virtual void OnWalkingDepth() {}
  virtual void OnCreepingDepth() {}
  virtual void OnEnd() {}
  virtual void MakeSuccessor() = 0;

 private:
  void Catch();
};

class oGhabitt : public StalkerBase {
  RT_OBJECT(oGhabitt, StalkerBase)

 protected:
  const Twin& twin() const override;
  void MakeSuccessor() override;
};

class oGhabittDown : public StalkerBase {
  RT_OBJECT(oGhabittDown, StalkerBase)

 protected:
  const Twin& twin() const override;
  void OnWalkingDepth() override;
  void OnCreepingDepth() override;
  void OnEnd() override;
  void MakeSuccessor() override;
};

class oResetGhabitt : public rt::Instance {
  RT_OBJECT(oResetGhabitt, rt::Instance)

 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
};
