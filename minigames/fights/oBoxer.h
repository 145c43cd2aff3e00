// The BoxerState machine shared by the three enemy boxers and the training dummy. The boxers differ
// only by their row (pictures, attack timer, follow-up chance, damage, drains, pop-up rule, what
// their removal leaves); fight 3 adds the grab and the dummy its simpler rules, both as rows too.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

/// One set of a boxer's pictures.
struct BoxerPictures {
  rt::Sprite idle, prepL, atkL, endL, prepR, atkR, endR, block, hit;
};

/// What sets one boxer apart from the others (its row of the fights' table).
struct BoxerStyle {
  int fight;  // 1..3; 0 the training dummy
  BoxerPictures normal, dark;
  rt::Sprite grabL, grabR;  // fight 3's grab wind-ups
  double timerMin, timerMax;
  enum class Sides { LeftThenFollowUp, Random, HandsFacing } sides;
  int followUpOneIn;  // the right follow-up after a left (LeftThenFollowUp only)
  int blockOneIn;     // one punch in this many is blocked (the dummy dodges it)
  double punchDamage;
  double landedDamage, darkLandedDamage;
  double landedShake, landedShakeFrames, darkLandedShake;
  bool landedVibrates;
  double blockDrain;         // the Hand's health per frame of a blocked attack
  bool blockNeedsHUD;        // the block pop-up only while the HUD exists (fight 1)
  bool blockedForcesPicture; // the dummy plays the Hand's block picture
  enum class DodgePopUps { OnFrame1, EveryFrame, WhileNone } dodgePopUps;
  bool anyDodgeAvoids;       // the dummy: any dodge avoids, not only the crossed side
  bool keepsBlockSpeed;      // fight 3's block keeps the animation speed it has
};

class oBoxer : public rt::Instance {
  RT_OBJECT(oBoxer, rt::Instance)

 public:
  std::string state = "STOP";
  int c = 1;         // this frame's block roll: 0 blocks the next punch
  bool flip = true;  // the next left is followed by a right (fight 3: the next side is left)
  bool i = false;    // fight 2's dark flag
  bool grab = false; // fight 3: the current or next attack is a grab

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;

  virtual const BoxerStyle& Style() const;
  const BoxerPictures& Pictures() const { return i ? Style().dark : Style().normal; }
  /// Timer 1 out of reach: no further attack.
  void NoMoreAttacks() { alarm[1] = -1; }

 protected:
  /// The bout's health holder (the fight HUD or the training HUD), or null.
  virtual class oBoutHUD* Bout() const;
  /// Leaves what follows the health running out (knock-down, knock-out, death) and goes.
  virtual void Removal();
  virtual void OnLandedPunch() {}
  virtual void OnAttackStarts() {}
  void StartWindUp(rt::Sprite wind_up, const char* new_state = "PREPARE");
  void Attack();
  void Idle();
};

class oFighter1 : public oBoxer {
  RT_OBJECT(oFighter1, oBoxer)

 public:
  const BoxerStyle& Style() const override;
};

class oFighter2 : public oBoxer {
  RT_OBJECT(oFighter2, oBoxer)

 public:
  const BoxerStyle& Style() const override;
};

class oFighter3 : public oBoxer {
  RT_OBJECT(oFighter3, oBoxer)

 public:
  const BoxerStyle& Style() const override;
};

class oDummy : public oBoxer {
  RT_OBJECT(oDummy, oBoxer)

 public:
  double percent = 0;  // the rise from below

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  const BoxerStyle& Style() const override;

 protected:
  oBoutHUD* Bout() const override;
  void Removal() override;
  void OnLandedPunch() override;
  void OnAttackStarts() override;
};

/// The dummy's death: its voice, a veil, and 100 frames later the fade to the story's next scene.
class oDummyDies : public rt::Instance {
  RT_OBJECT(oDummyDies, rt::Instance)

 public:
  std::string rm;  // where the fade leads, once it is asked for
  void on_create() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
};
