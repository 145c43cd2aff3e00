// oWellDoor: the door in the well top. Knocked on, a window in it opens and a voice asks for the
// password; the Hand answers with five signs, and the voice opens the door or shuts the window.
// Once open, its marker asks whether to go down to the hallway.
#pragma once

#include <string>

#include "runtime/object.h"

class oWellDoor : public rt::Instance {
  RT_OBJECT(oWellDoor, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE" (shut), "LOOK" (knocked, the window opening), "OPEN"

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The voice let the Hand in: the door swings open and stays so.
  void Open();
  /// The voice refused: the window shuts, the door is as it was before the knock.
  void Shut();

 private:
  void Knock();
};
