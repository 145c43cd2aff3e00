// The photo-album intro: one photo slide at a time drops in under the narration, is sent away and
// replaced by the next; once the narration is over the last one lowers the story music and hands
// over to a burst of static (`oPhotosEnd`), which fades to the controls screen.
#pragma once

#include "runtime/object.h"

class oPhotos : public rt::Instance {
  RT_OBJECT(oPhotos, rt::Instance)

 public:
  int i = 12;         // the photo to show (12 is the blank card, 11 the last picture)
  bool hide = false;  // send this photo away
  double a = 1;
  double aa = 1;  // the story music's pitch during the hand-over
  int s = 300;    // the hand-over countdown
  double start = 0, dest = 0, duration = 30, time = 0;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oPhotosEnd : public rt::Instance {
  RT_OBJECT(oPhotosEnd, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};
