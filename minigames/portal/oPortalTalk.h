// The talking figure of the scene before the fall. Its scene sets the talk sprite page by page;
// the figure loops the tail of each talk animation from its hold frame.
#pragma once

#include "runtime/object.h"

class oPortalTalk : public rt::Instance {
  RT_OBJECT(oPortalTalk, rt::Instance)

 public:
  void on_animation_end() override;
};

/// The frame a talk sprite goes on from at the end of its animation (0 for any other sprite).
double PortalTalkHoldFrame(rt::Sprite sprite);
