// The result banners that end every mini-game: oGoodJob for a win, oTooBad for a loss. The
// creator sets `next` false and `rm` (or leaves `next` true for the next room of the room order)
// in the frame it creates one; after the hold the banner hands the room change to oFadeIn.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

class oGoodJob : public rt::Instance {
  RT_OBJECT(oGoodJob, rt::Instance)

 public:
  bool next = true;
  rt::Room rm = rt::no_room;
  int t = 200;     // hold before the fade, in frames from creation
  int fadet = 30;  // the fade's timer, passed only with `next` false
  double a = 0;    // the black dimming behind the picture
  bool fade = false;
  int age = 0;
  bool refused = false;

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void dump_fields(nlohmann::json& out) const override;
};

class oTooBad : public rt::Instance {
  RT_OBJECT(oTooBad, rt::Instance)

 public:
  bool next = true;
  rt::Room rm = rt::no_room;
  double a = 0;
  bool fade = false;
  int age = 0;
  bool refused = false;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

/// True while a result banner (won or lost) is showing.
bool ResultShowing();

/// The success banner as the controller's screen overlay draws it: the black dimming at the
/// banner's `a`, then its picture at the centre of the screen.
void DrawGoodJobOverlay();
