// Trees: a trunk behind the walkers and a crown over them; the woods' trees and the trunks the
// Hand breaks on its run; the foreground trees of the walking scenes.
#pragma once

#include "runtime/object.h"

/// The depth of crowns: over the Hand (less far over in one night room).
double CrownDepth();

class oTree : public rt::Instance {
  RT_OBJECT(oTree, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

class oTreeGarden : public rt::Instance {
  RT_OBJECT(oTreeGarden, rt::Instance)
 public:
  rt::Handle top = rt::noone;
  void on_create() override;
  void on_step() override;
};

class oTreeGardenTall : public rt::Instance {
  RT_OBJECT(oTreeGardenTall, rt::Instance)
 public:
  rt::Handle top = rt::noone;
  void on_create() override;
  void on_step() override;
};

class oTreeGardenTallL : public oTreeGardenTall {
  RT_OBJECT(oTreeGardenTallL, oTreeGardenTall)
 public:
  void on_create() override;
};

class oTreeGardenTop : public rt::Instance {
  RT_OBJECT(oTreeGardenTop, rt::Instance)
 public:
  bool wind = false;
  double spd = 1;
  void on_create() override;
  void on_step() override;
};

class oTreeGardenTallTop : public rt::Instance {
  RT_OBJECT(oTreeGardenTallTop, rt::Instance)
 public:
  bool dark = false;
  void on_create() override;
  void on_step() override;
};

class oTreeGardenTallTopL : public oTreeGardenTallTop {
  RT_OBJECT(oTreeGardenTallTopL, oTreeGardenTallTop)
 public:
  void on_create() override;
};

class oTreeWoods : public rt::Instance {
  RT_OBJECT(oTreeWoods, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

/// A foreground tree of the walking scenes, sliding left.
class oTreeFrontWalk : public rt::Instance {
  RT_OBJECT(oTreeFrontWalk, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;

 protected:
  virtual double Speed() const { return 11; }
};

class oTreeFrontWalk1 : public oTreeFrontWalk {
  RT_OBJECT(oTreeFrontWalk1, oTreeFrontWalk)
 public:
  void on_create() override;

 protected:
  double Speed() const override { return 14; }
};

/// A trunk across the woods' path: the running Hand breaks it; `destroy` (the fall) crumbles it.
class oTrunkWoods : public rt::Instance {
  RT_OBJECT(oTrunkWoods, rt::Instance)
 public:
  bool destroy = false;
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

class oTrunkWoodsDestroy : public rt::Instance {
  RT_OBJECT(oTrunkWoodsDestroy, rt::Instance)
 public:
  void on_create() override;
  void on_animation_end() override;
};
