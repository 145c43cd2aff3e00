// The jumpscares: every threat that catches the player ends in one of them. oJumpscare is the kind
// other code asks about ("is a jumpscare running?") and removes to end every one; each child
// shows its own full-screen picture and then carries out one of the respawn rules:
//   the same room again (oJumpscareHand, oJumpscareGardener, oJumpscareFish, oJumpscareFish1,
//     through oJumpscareEnd),
//   the labyrinth's respawn point (oJumpscareRuvidu, oJumpscareLabyrinth),
//   the first tunnel room (oJumpscareRuviduTunnel),
//   the game-over screen (oJumpscareGhabbit).
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

class oJumpscare : public rt::Instance {
  RT_OBJECT(oJumpscare, rt::Instance)

 public:
  /// Opacity of the black layer under the picture.
  double a = 0;

  void on_create() override;
  void on_draw() override {}
  void dump_fields(nlohmann::json& out) const override;
};

// The same-room scares share one behaviour; the C++ class between them and oJumpscare is not a
// kind of its own, so their parent as the game sees it stays oJumpscare.
class SameRoomScare : public oJumpscare {
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void on_draw_gui() override;

 protected:
  virtual rt::Sprite Picture() const = 0;
  virtual const char* ScareSound() const { return "aJumpscareHand"; }
  /// What this scare stops or freezes besides every sound.
  virtual void Effects() {}
  /// The lake's scares draw over the camera's view in the room, in front of the lake scene.
  virtual bool InRoomView() const { return false; }
  void DrawPicture(double px, double py) const;
};

class oJumpscareHand : public SameRoomScare {
  RT_OBJECT(oJumpscareHand, oJumpscare)
 protected:
  rt::Sprite Picture() const override;
};

class oJumpscareGardener : public SameRoomScare {
  RT_OBJECT(oJumpscareGardener, oJumpscare)
 protected:
  rt::Sprite Picture() const override;
  void Effects() override;
};

class oJumpscareFish : public SameRoomScare {
  RT_OBJECT(oJumpscareFish, oJumpscare)
 protected:
  rt::Sprite Picture() const override;
  const char* ScareSound() const override { return "aJumpscareFish"; }
  void Effects() override;
  bool InRoomView() const override { return true; }
};

class oJumpscareFish1 : public oJumpscareFish {
  RT_OBJECT(oJumpscareFish1, oJumpscare)
 protected:
  rt::Sprite Picture() const override;
  const char* ScareSound() const override { return "aJumpscareFish1"; }
};

// The labyrinth's scares: 400 frames, then a new chaser at its waiting place and a new Hand at
// the respawn point that held when the scare began, with no room change.
class LabyrinthScare : public oJumpscare {
 public:
  double spawnx = 0, spawny = 0;

  void on_create() override;
  void on_alarm(int n) override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  virtual void Effects() = 0;
  virtual void OnSecondTimer() = 0;
  virtual void BeforeReveal() {}
};

class oJumpscareRuvidu : public LabyrinthScare {
  RT_OBJECT(oJumpscareRuvidu, oJumpscare)
 public:
  void on_animation_end() override;
  void on_draw_gui() override;

 protected:
  void Effects() override;
  void OnSecondTimer() override;
  void BeforeReveal() override;
};

class oJumpscareLabyrinth : public LabyrinthScare {
  RT_OBJECT(oJumpscareLabyrinth, oJumpscare)
 public:
  void on_draw_gui() override;

 protected:
  void Effects() override;
  void OnSecondTimer() override;
};

class oJumpscareRuviduTunnel : public oJumpscare {
  RT_OBJECT(oJumpscareRuviduTunnel, oJumpscare)
 public:
  bool respawn = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw_gui() override;
  void on_clean_up() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oJumpscareGhabbit : public oJumpscare {
  RT_OBJECT(oJumpscareGhabbit, oJumpscare)
 public:
  void on_create() override;
  void on_animation_end() override;
  void on_draw_gui() override;
};

// The Watcher's catch in the planting task: its picture and sting over the task, then the task's
// own loss. Not one of the jumpscares the rest of the game waits on.
class oJumpscareWatcher : public rt::Instance {
  RT_OBJECT(oJumpscareWatcher, rt::Instance)
 public:
  void on_create() override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

namespace chases {
/// True while any jumpscare runs.
bool JumpscareShowing();
/// Removes every jumpscare.
void EndEveryJumpscare();
}  // namespace chases
