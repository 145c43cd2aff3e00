// Scenery of the strand that Rida walks behind and in front of: it takes its behind depth while
// she stands below it and its front depth otherwise. The bush by the house, the playground's chain
// fence (each piece swaying at its own pace) and the fence's end post.
#pragma once

#include "runtime/object.h"

class StrandScenery : public rt::Instance {
 public:
  void on_step() override;

 protected:
  virtual double Behind() const = 0;
  virtual double InFront() const { return -1; }
};

class oBushHouse : public StrandScenery {
  RT_OBJECT(oBushHouse, StrandScenery)

 public:
  void on_create() override;

 protected:
  double Behind() const override { return 30; }
};

class oChainFence : public StrandScenery {
  RT_OBJECT(oChainFence, StrandScenery)

 public:
  void on_create() override;

 protected:
  double Behind() const override { return 55; }
};

class oChainFenceEnd : public StrandScenery {
  RT_OBJECT(oChainFenceEnd, StrandScenery)

 public:
  void on_create() override;

 protected:
  double Behind() const override { return 0; }
};
