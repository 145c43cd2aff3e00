// Small living details of the rooms: birds that fly off when the falling Hand lands, crickets that
// flee, bubbles, mice, the map's little walker, and a debugging arrow.
#pragma once

#include "runtime/object.h"

class oBirdFlies : public rt::Instance {
  RT_OBJECT(oBirdFlies, rt::Instance)
 public:
  int birdType = 0;  // the field `type` (type() is the class): which of six birds
  bool fly = false;
  double spd = 1;
  // As the room's data names them: `flySprite` is the perched picture, `idleSprite` the flying one.
  rt::Sprite flySprite, idleSprite;
  void on_create() override;
  void on_step() override;
};

class oCricket : public rt::Instance {
  RT_OBJECT(oCricket, rt::Instance)
 public:
  bool run = false;
  rt::Sound sound;
  void on_create() override;
  void on_step() override;
};

class oBubble : public rt::Instance {
  RT_OBJECT(oBubble, rt::Instance)
 public:
  void on_create() override;
  void on_animation_end() override;
  void on_destroy() override;
};

class oBubbleEnd : public rt::Instance {
  RT_OBJECT(oBubbleEnd, rt::Instance)
 public:
  void on_create() override;
  void on_animation_end() override;
};

class oMouseScared : public rt::Instance {
  RT_OBJECT(oMouseScared, rt::Instance)
 public:
  void on_create() override;
  void on_animation_end() override;
};

class oMouseWalk : public rt::Instance {
  RT_OBJECT(oMouseWalk, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
};

class oMapCharacter : public rt::Instance {
  RT_OBJECT(oMapCharacter, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

/// A debugging aid: follows the pointer and points at the nearest bubble.
class oDirectionTest : public rt::Instance {
  RT_OBJECT(oDirectionTest, rt::Instance)
 public:
  void on_step() override;
};
