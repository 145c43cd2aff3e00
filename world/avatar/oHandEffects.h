// The Hand's one-shot puffs: a dust puff when a run starts and a trail behind a swim dash, one
// object per facing. Each plays its sprite once and goes, so the next puff of its facing may come.
#pragma once

#include "runtime/object.h"

class oHandEffect : public rt::Instance {
  RT_OBJECT(oHandEffect, rt::Instance)
 public:
  void on_create() override;
  void on_animation_end() override;
};

#define WORLD_HAND_EFFECT(Name)     \
  class Name : public oHandEffect { \
    RT_OBJECT(Name, oHandEffect)    \
  };

WORLD_HAND_EFFECT(oHandUpDust)
WORLD_HAND_EFFECT(oHandUpLeftDust)
WORLD_HAND_EFFECT(oHandLeftDust)
WORLD_HAND_EFFECT(oHandDownLeftDust)
WORLD_HAND_EFFECT(oHandDownDust)
WORLD_HAND_EFFECT(oHandDownRightDust)
WORLD_HAND_EFFECT(oHandRightDust)
WORLD_HAND_EFFECT(oHandUpRightDust)
WORLD_HAND_EFFECT(oHandUpSwim)
WORLD_HAND_EFFECT(oHandUpLeftSwim)
WORLD_HAND_EFFECT(oHandLeftSwim)
WORLD_HAND_EFFECT(oHandDownLeftSwim)
WORLD_HAND_EFFECT(oHandDownSwim)
WORLD_HAND_EFFECT(oHandDownRightSwim)
WORLD_HAND_EFFECT(oHandRightSwim)
WORLD_HAND_EFFECT(oHandUpRightSwim)

#undef WORLD_HAND_EFFECT
