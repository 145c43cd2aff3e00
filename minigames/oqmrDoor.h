// The door of the in-fiction game's last room (qmrLabyrinthEnd). It fades in with the game's
// cursor, wakes with a jingle when the Watcher's talk is over, opens with the Watcher's death
// and takes the game, through a white wash, into the in-fiction intro.
#pragma once

#include "runtime/object.h"

class oqmrDoor : public rt::Instance {
  RT_OBJECT(oqmrDoor, rt::Instance)

 public:
  bool a = false;  // the fade-in runs

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;
};
