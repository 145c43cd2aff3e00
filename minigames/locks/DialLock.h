// DialLock: the close-up dial that takes a six-symbol code. Holding "left" or "right" turns the
// dial one degree a frame; each turn of more than 45 degrees one way enters a symbol (1 right,
// 2 left) two frames later. Six symbols are compared with the lock's code at once; a wrong entry
// is wiped on the next frame. The back button (up/down, "interact") or "action" leaves the lock.
// oLockWoods and oLockBasement are the two locks of the game; they differ in the code they read
// and in what a match opens.
#pragma once

#include <array>

#include "runtime/assets.h"
#include "runtime/object.h"

/// Six symbols by position, [1]..[6] ([0] unused): 1 a right turn, 2 a left turn, 0 empty; a
/// code not made yet holds -1 in every position, which no entry matches.
using DialCode = std::array<int, 7>;
inline constexpr int kDialRight = 1, kDialLeft = 2;
inline constexpr int kDialSymbols = 6;
/// A code no entry can match.
inline constexpr DialCode kNoDialCode{-1, -1, -1, -1, -1, -1, -1};

class DialLock : public rt::Instance {
  RT_OBJECT(DialLock, rt::Instance)

 public:
  double r = 0;    // the dial's drawn angle, degrees counter-clockwise, never snapped
  double rr = 0;   // the turn since the last symbol, degrees (positive left)
  double spd = 1;  // degrees per frame
  double a = 1;
  int addl = 0;   // symbols entered so far
  DialCode in{};  // the entry, fields i1..i6
  bool stop = false;
  bool choosing = false;
  int i = 1;             // the back button: 1 selected, 0 not
  int pending = 0;       // the symbol the last full turn enters, two frames on
  bool matched = false;  // the code was entered; the owner reads this once the lock is gone

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  /// The code this lock compares with.
  virtual DialCode Code() const { return kNoDialCode; }
  /// What the right code opens; true when the lock goes with it.
  virtual bool Open() { return true; }
  /// A symbol went in, and a wrong entry was wiped (the woods lock rumbles on both).
  virtual void OnSymbol() {}
  virtual void OnWipe() {}
  /// The back button's x offset from the view's corner.
  virtual double BackButtonX() const { return 0; }

 private:
  void Wipe();
  bool Matches() const;
};

/// Freezes the Hand while a lock is on screen.
void FreezeHandForLock();
