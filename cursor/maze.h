// The 8-bit maze of the PC (PCINTROMAZE to PCINTROMAZE8): the small figure steered with the
// direction controls, the butterflies that hold it at the start of a screen, and the walls that
// send the player back to the first screen. The exits are trigger zones of the zone table.
#pragma once

#include <string>

#include "runtime/object.h"

class oMousePlayerSmall : public rt::Instance {
  RT_OBJECT(oMousePlayerSmall, rt::Instance)

 public:
  std::string state = "MOVE";
  bool idle = false;  // the butterflies hold the figure while any of them waits
  double spd = 1;
  double face = 90;
  int xaxis = 0, yaxis = 0;
  double dir = 90, len = 0;
  bool move = false;
  // Directions already held when the screen began, ignored until let go: the key that carried
  // the figure through the last screen's exit would carry it on into the wall ahead.
  bool carriedLeft = false, carriedRight = false, carriedUp = false, carriedDown = false;

  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void dump_fields(nlohmann::json& out) const override;
};

/// A butterfly of the maze: waits `t` frames, holding the figure, then flies off and goes.
class oMazeButterfly : public rt::Instance {
  RT_OBJECT(oMazeButterfly, rt::Instance)

 public:
  int t = 10;  // the wait, in frames
  bool idle = true;
  int flown = 0;  // frames since the wait ran out

  void on_create() override;
  void on_step() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  /// The wait in the first screen; elsewhere every butterfly waits 10 frames.
  virtual int FirstScreenWait() const { return 100; }
  /// The flight, in pixels per frame.
  virtual double FlightX() const { return 0; }
  virtual double FlightY() const { return -1; }
  virtual void Flying() {}
};

class oButterfly8BIT : public oMazeButterfly {
  RT_OBJECT(oButterfly8BIT, oMazeButterfly)

 public:
  void on_create() override;

 protected:
  int FirstScreenWait() const override { return 150; }
  void Flying() override;
};

class oButterfly8BITFake : public oMazeButterfly {
  RT_OBJECT(oButterfly8BITFake, oMazeButterfly)

 public:
  void on_create() override;
};

class oButterfly8BITSide : public oMazeButterfly {
  RT_OBJECT(oButterfly8BITSide, oMazeButterfly)

 public:
  void on_create() override;

 protected:
  double FlightX() const override { return -1; }
  double FlightY() const override { return 0; }
};

class oButterfly8BITSideFake : public oMazeButterfly {
  RT_OBJECT(oButterfly8BITSideFake, oMazeButterfly)

 public:
  void on_create() override;

 protected:
  double FlightX() const override { return 1; }
  double FlightY() const override { return 0; }
};

/// A wall of the maze: touching it starts the maze again from its first screen.
class oPCColWrong : public rt::Instance {
  RT_OBJECT(oPCColWrong, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
};
