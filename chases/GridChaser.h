// GridChaser: a creature that roams near where it was placed, spots the Hand by sight, hunts it
// along routes over the room's path grid (oEnemyGrid) and kills it when it has touched the Hand
// long enough. Tall grass is the Hand's cover. The woods creature oHandThing and the labyrinth's
// chaser oRuviduLabyrinth are its children: they differ by their tuning and a few hooks.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/object.h"
#include "runtime/types.h"

class oMousePlayer;

/// The numbers and sounds a chaser is made of.
struct ChaserTuning {
  double spd = 1.7;  // along a path, pixels per frame
  // Sight radius, pixels, by where the Hand is: in the open, and in grass walking or standing,
  // both during the pause of a catch ("CAUGHT") and otherwise.
  double sightOpen = 120;
  double sightGrassWalkCaught = 60, sightGrassStandCaught = 40;
  double sightGrassWalk = 2, sightGrassStand = 2;
  int contactFrames = 20;  // frames of touching allowed; the next one kills
  const char* catchSound = "aHandGrowl1";
  bool catchFromIdleTurns = true;  // a catch from "IDLE" turns `dir` to the Hand
  std::vector<const char*> voices{"aHandBreath", "aHandBreath1", "aHandBreath2", "aHandBreath3"};
  double voicePitchLo = 0.9, voicePitchHi = 1.1;
  int voiceFramesLo = 100, voiceFramesHi = 300;
};

class GridChaser : public rt::Instance {
  RT_OBJECT(GridChaser, rt::Instance)

 public:
  std::string state = "WAIT";
  double spd = 1.7;
  double sight = 120;
  double dir = 0;
  int face = 0;
  double xx = 0, yy = 0;
  double xxmin = 70, xxmax = 10, yymin = 70, yymax = 10;
  int timer = 20;
  double a = 0.3;
  rt::Sound footstep{};
  rt::Path path{};

  // Timers, counted in frames.
  static constexpr int kWanderPlanner = 0;
  static constexpr int kChasePlanner = 1;
  static constexpr int kNextTarget = 2;
  static constexpr int kVoice = 3;
  static constexpr int kCaughtPause = 4;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_clean_up() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The facing (0, 45 ... 315) a heading falls in; a heading exactly on a sector border keeps
  /// `previous`.
  static int FacingFor(double dir, int previous);

 protected:
  virtual const ChaserTuning& Tuning() const;
  /// "WAIT": the woods creature wakes when the Hand comes near.
  virtual void StepWait(const oMousePlayer& hand);
  /// The start of the hunt, after the shared sounds and shakes.
  virtual void OnHuntStart() {}
  /// May the contact count kill now?
  virtual bool MayKill(const oMousePlayer&) const { return true; }
  /// The kill, once the contact count has run out.
  virtual void Kill(oMousePlayer& hand);
  /// "KILL", the frame after the kill.
  virtual void StepKill(oMousePlayer& hand);
  /// The picture for the facing and the state.
  virtual void ChooseSprite();
  /// The shadow under the body.
  virtual void DrawShadow();

  void PlayFromHere(rt::Sound s, double pitch_lo, double pitch_hi) const;
  void StopVoices() const;
  void LeaveForEmpty();

 private:
  void StepSight(const oMousePlayer& hand);
  void StepGlow(const oMousePlayer& hand);
  void TryCatch(const oMousePlayer& hand, bool from_idle);
  void StepHunt(oMousePlayer& hand);
  void DrawWanderTarget();
  bool Plan(double gx, double gy);
};

namespace chases {
/// The Hand, or null.
oMousePlayer* Hand();
/// The chase music: stopped, faded, restarted by every chaser and scare.
inline constexpr const char* kChaseMusic = "aCaughtFish";
}  // namespace chases
