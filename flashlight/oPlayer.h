// oPlayer: Rida, the avatar of the flashlight strand. She walks in eight directions, runs on the
// controller's stamina, switches her flashlight with "action", sits on seats and walks out through
// warp zones. The rest of the strand drives her through her fields: `idle` freezes her, `face`
// turns her, `flashlight` forces her light on, `talk` moves her mouth, and scenes pose her by
// writing her sprite after her step.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

class oPlayer : public rt::Instance {
  RT_OBJECT(oPlayer, rt::Instance)

 public:
  std::string state = "MOVE";  // "MOVE", "SIT", "WARP", "ENCOUNTER"
  bool idle = false;
  int face = 270;
  bool move = false;  // she made a step last frame
  double spd = 1;     // the length of the next moving frame's step
  double xaxis = 0, yaxis = 0;
  bool flashlight = false;  // forced on: "action" can't switch it and it comes back when missing
  bool text = false;        // beside something to read or a door
  bool question = false;    // beside a trigger zone, while no spirit is about
  bool talk = false;
  bool step = true;  // footsteps on (the ball pit turns them off)
  rt::Sound footstep{};
  // The working values of a step, kept between frames.
  double dir = 270, len = 0, hspd = 0, vspd = 0;
  bool running = false;  // this frame's step is a run

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Puts her (and her physics body) at a point.
  void Place(double px, double py);
  /// Her standing, walking and running sprites for a facing.
  static rt::Sprite Standing(int facing);
  static rt::Sprite Walking(int facing);
  static rt::Sprite Running(int facing);

 private:
  void Touches();
  void StepMove();
  void StepSit();
  void StepWarp();
  void Steer();
  void DrawOverlays();
};

/// Picks her footstep sound by the floor under her (none while her `step` is off).
void FloorDetect(oPlayer& rida);
/// The legacy battle's encounter and the flashlight switch, run by her every frame in "MOVE".
void MoveDetect(oPlayer& rida);
