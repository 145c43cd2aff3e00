/*
 * Lets three points trail the place held in the Hand's targetx and targety, closing a fixed share
 * of the remaining distance each step. The first point also sets that place once, two frames after
 * its creation, and only then begins to raise the Hand's aa.
 */
#include "minigames/lake/oStringJoint.h"

#include "runtime/physics.h"
#include "world/avatar/oMousePlayer.h"

namespace {

constexpr int kHoldAfterFrames = 2;
constexpr double kTopShare = 0.004, kMiddleShare = 0.007, kLowShare = 0.01;
constexpr double kSidePx = 30, kAbovePx = 30;
constexpr double kFadeInPerFrame = 0.06, kFadeInBelow = 0.7;

}  // namespace

void oStringJoint::on_create() {
  visible = false;
  alarm[0] = kHoldAfterFrames;
}

void oStringJoint::on_alarm(int n) {
  if (n != 0) return;
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand) return;
  hand->targetx = rt::physics_body_exists(*hand) ? rt::phy_position_x(*hand) : hand->x;
  hand->targety = rt::physics_body_exists(*hand) ? rt::phy_position_y(*hand) : hand->y;
  fade = true;
}

void oStringJoint::on_step() {
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand) return;
  // A share, not a speed: when 100 px behind, this point moves 0.4 px, the middle one 0.7 and the
  // low one 1. Only x follows here.
  x += (hand->targetx - x) * kTopShare;
  // The last addition may pass the limit: from 0 it stops at 0.72 after 12 steps.
  if (fade && hand->aa < kFadeInBelow) hand->aa += kFadeInPerFrame;
}

void oStringJoint1::on_step() {
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand) return;
  x += (hand->targetx + kSidePx - x) * kMiddleShare;
  y += (hand->targety - kAbovePx - y) * kMiddleShare;
}

void oStringJoint2::on_step() {
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand) return;
  x += (hand->targetx - kSidePx - x) * kLowShare;
  y += (hand->targety - kAbovePx - y) * kLowShare;
}

RT_DEFINE_OBJECT(oStringJoint)
RT_DEFINE_OBJECT(oStringJoint1)
RT_DEFINE_OBJECT(oStringJoint2)
