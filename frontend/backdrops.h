// Moving decoration behind the title, the main menu and the chapter screens: the spinning rings,
// the rising menu icons, the chapter-1 title card and gardener picture that spring into place,
// and the parallax backdrop. None takes input; the screens drive them by room, by the cursor's
// presence and through the rings' `light` and `grow`.
#pragma once

#include "runtime/object.h"

class oRingBG : public rt::Instance {
  RT_OBJECT(oRingBG, rt::Instance)

 public:
  rt::Handle follow = rt::noone;
  double spd = 0.5;
  double a = 0;
  bool grow = false;
  bool light = false;

  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_draw_begin() override;
  void on_draw() override;
  void on_draw_end() override;

 private:
  bool sized_ = false;
  void TakeSizeClass();
  /// Announces, as covers, the solid rings drawn over this one later in the frame.
  void CoverWithLaterRings() const;
};

class oMenuIconsBG : public rt::Instance {
  RT_OBJECT(oMenuIconsBG, rt::Instance)

 public:
  double scale = 1;
  double s = 0;    // spin, degrees per frame
  double spd = 1;  // rise, pixels per frame
  double a = 0;    // shade
  double ymax = 30;

  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void on_draw() override;
};

/// The chapter select's elastic spring: 126 px over `duration` frames from where the room placed
/// the picture, overshooting before it settles.
struct ChapterSpring {
  double start = 0, dest = 0, duration = 30, time = 0;
  /// The spring starts from `at`.
  void From(double at);
  /// One frame of it, written to the coordinate it moves; nothing once it has settled.
  void Step(rt::PoseField<double>& coordinate);
};

/// The chapter-1 title card: fades in and springs 126 px to the left.
class oChapterThistlecombe : public rt::Instance, public ChapterSpring {
  RT_OBJECT(oChapterThistlecombe, rt::Instance)

 public:
  void on_create() override;
  void on_room_start() override;
  void on_step() override;
};

/// The gardener picture: springs 126 px upward.
class oChapterGardener : public rt::Instance, public ChapterSpring {
  RT_OBJECT(oChapterGardener, rt::Instance)

 public:
  void on_create() override;
  void on_room_start() override;
  void on_step() override;
};

/// The parallax backdrop: a twentieth of the camera's horizontal movement.
class oChapterScreen : public rt::Instance {
  RT_OBJECT(oChapterScreen, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
};
