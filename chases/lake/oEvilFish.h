// The lake's evil fish, one family `oEvilFish` (the lake's vignette measures the nearest of them).
// Grabbers (oLakeEvilFish, oLakeEvilFish3) hold the Hand until the player breaks free by the
// direction inputs, or show the failure banner after 500 frames; touchers (oLakeEvilFish1,
// oLakeEvilFish2) start the lake jumpscare on touch. The kinds differ by a FishTuning row and a few
// hooks. A fish removed in play is replaced near the Hand by a new one of its kind.
#pragma once

#include <string>

#include "runtime/object.h"

class oMousePlayer;

struct FishTuning {
  bool grabber = true;
  double spd = 1.2;
  double hiddenSpd = 0.3;       // touchers creep at this toward a hidden Hand
  int firstWanderFrames = 350;  // nothing happens before it
  double notice = 130;          // a shown Hand this near is chased
  double closeIn = 170;         // steps toward it while nearer than this
  double giveUp = 170;          // farther than this, back to wandering
  double catchWithin = 2;
  double giveUpMargin = 90;  // the new target's margin from the room's edges
  double removedBeyond = 1100;  // in the last contest room only
  bool wallsRemove = true;      // touching oCollision removes it (oCollisionB always does)
  double offXLo = 100, offXHi = 300;  // a replacement's offset from the Hand
  double fadeIn = 0;                  // opacity per frame from 0; 0 starts opaque
  const char* jumpscare = nullptr;    // touchers: the scare they start
  bool wanderAtToucherSpeed = false;  // back to the toucher's speed while wandering
};

class oEvilFish : public rt::Instance {
  RT_OBJECT(oEvilFish, rt::Instance)

 public:
  static constexpr int kWanderTimer = 0, kRestTimer = 2;

  std::string state;
  double spd = 1.2;
  double xx = 0, yy = 0;
  double a = 1;
  double heading = 0;
  // Grabbers.
  double meter = 100;
  int maxtime = 500, time = 500;
  int fade = 0;
  double i = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_destroy() override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Frozen for good: the empty state, the wander timer out of reach.
  void Freeze();

 protected:
  virtual const FishTuning& Tuning() const;
  virtual rt::Sprite Picture() const;
  virtual rt::Sprite GrabPicture() const;
  /// oLakeEvilFish3 takes held directions and tests the escape after the input.
  virtual bool HeldInput() const { return false; }
  /// The room the failure banner leads to (the same room for both grabbers).
  virtual void OnTimeOutBanner(rt::Instance& banner) const;
  /// The blinking rest of oLakeEvilFish.
  virtual void StepRecover() {}
  virtual bool BlueCopy() const { return false; }

 private:
  void NewTarget(double margin);
  void StepToward(double tx, double ty, double speed);
  void StepFleeGrabber(oMousePlayer& h);
  void StepFleeToucher(oMousePlayer& h);
  void StartGrab(oMousePlayer& h);
  void StepCaught(oMousePlayer& h);
  bool EscapeTest(oMousePlayer& h);
  void EscapeInput();
  void TimeOut();
  void Replace() const;
};

class oLakeEvilFish : public oEvilFish {
  RT_OBJECT(oLakeEvilFish, oEvilFish)

 protected:
  void StepRecover() override;
  bool BlueCopy() const override { return state == "RECOVER"; }
};

class oLakeEvilFish3 : public oEvilFish {
  RT_OBJECT(oLakeEvilFish3, oEvilFish)

 protected:
  const FishTuning& Tuning() const override;
  rt::Sprite Picture() const override;
  rt::Sprite GrabPicture() const override;
  bool HeldInput() const override { return true; }
};

class oLakeEvilFish1 : public oEvilFish {
  RT_OBJECT(oLakeEvilFish1, oEvilFish)

 protected:
  const FishTuning& Tuning() const override;
  rt::Sprite Picture() const override;
};

class oLakeEvilFish2 : public oEvilFish {
  RT_OBJECT(oLakeEvilFish2, oEvilFish)

 protected:
  const FishTuning& Tuning() const override;
  rt::Sprite Picture() const override;
};

/// True while any evil fish holds the Hand.
bool EvilFishHolding();
