// The in-fiction game's icon on the PC desktop. Clicking it never starts the game: a busy cursor
// and warnings first, then jumps and glitches, and after enough clicks it turns evil; a last click
// fades the desktop out into the maze. The escalation is counted in the controller's PCBunnyIcon,
// so it goes on where it stopped when the player opens an app and comes back.
#pragma once

#include <string>

#include "runtime/object.h"

class oBunnyIcon : public rt::Instance {
  RT_OBJECT(oBunnyIcon, rt::Instance)

 public:
  // "NORMAL", "WARNING_SLOW", "WARNING", "GLITCH", "GLITCH_EVIL", "EVIL" or "END".
  std::string state = "NORMAL";

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Click();
  void Jump();
  void Glitch(const char* next_state);
  void EnterEvil();
};
