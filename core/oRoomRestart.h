// oRoomRestart and oLoadGame: the room reset machine, which makes a persistent room start
// afresh by hopping through the empty room ROOMRESTART, and Continue, which takes the player
// from LOADCH1 to the checkpoint room (or shows the no-save notice).
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

/// The reset machine's state, shared by both objects.
struct RoomResetMachine {
  rt::Room lastRoom{};
  int state = 0;  // 0 waiting for lastRoom, 1 in the hop room, 2 ready to return, 3 returning
  /// One step; true once the object's work is done and it should remove itself.
  bool step(const char* tag);
};

class oRoomRestart : public rt::Instance {
  RT_OBJECT(oRoomRestart, rt::Instance)

 public:
  RoomResetMachine machine;
  rt::Room& lastRoom = machine.lastRoom;
  int& state = machine.state;

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
};

class oLoadGame : public rt::Instance {
  RT_OBJECT(oLoadGame, rt::Instance)

 public:
  RoomResetMachine machine;
  rt::Room& lastRoom = machine.lastRoom;
  int& state = machine.state;
  bool nosave = false;
  double i = 0;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

/// Creates the reset for a room unless one exists, and points it (or the existing one) at it.
oRoomRestart* RoomRestartFor(rt::Room room);
