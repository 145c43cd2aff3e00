// oFadeInLoad: a black fade placed by rooms that continue the saved game: it closes and holds like
// oFadeIn, then loads the progress file (which picks the room), or goes to its room without one.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

class oFadeInLoad : public rt::Instance {
  RT_OBJECT(oFadeInLoad, rt::Instance)

 public:
  rt::Room rm = rt::no_room;
  bool next = false;
  int timer = 30;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw() override;

 private:
  /// Loads the progress and changes to the checkpoint room it names.
  void LoadAndGo();
  bool done_ = false;
};
