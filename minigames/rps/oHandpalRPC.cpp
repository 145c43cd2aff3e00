/*
 * Plays the rival by following oHandyRPC's state: it walks in, counts in and shows its sign when
 * the controller does. Its own state, which the controller sets to HURT after the player scores
 * and to IDLE on the walk back, is applied afterwards and so has the last word. The end of an
 * animation picks the frame from which each sprite loops or holds.
 */
#include "minigames/rps/oHandpalRPC.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "minigames/rps/oHandyRPC.h"

namespace {

constexpr double kWalkInPxPerFrame = 1.2;
constexpr double kWalkInUpToX = 90;
constexpr int kSignLoopFrame = 2;
constexpr int kHurtLoopFrame = 3;

constexpr rt::Sprite SignSprite(int sign) {
  // Any number other than scissors or rock, 0 included, shows paper.
  return sign == rps::kScissors ? sHandpalScissors
         : sign == rps::kRock   ? sHandpalRock
                                : sHandpalPaper;
}

}  // namespace

void oHandpalRPC::on_create() {
  sprite_index = sHandpalPrepareRPC;
  image_speed = 0;
}

void oHandpalRPC::on_step() {
  if (const oHandyRPC* h = rt::instance_first<oHandyRPC>()) {
    if (h->state == "MOVE") {
      sprite_index = sHandpalPrepareRPC;
      image_index = 0;
      image_speed = 0;
      if (x < kWalkInUpToX) x += kWalkInPxPerFrame;
    } else if (h->state == "CHOOSING") {
      // A stopped animation means the walk has just ended, so the count-in is set to frame 0 once;
      // from the next step on the speed is 1 and it runs through.
      if (sprite_index != sHandpalPrepareRPC || image_speed == 0) {
        sprite_index = sHandpalPrepareRPC;
        image_index = 0;
      }
      image_speed = 1;
      // Clears the IDLE left by the last round, which would otherwise stop the count-in further
      // down on every step.
      state = "";
    } else if (h->state == "ATTACK") {
      if (sprite_index != SignSprite(attack)) {
        sprite_index = SignSprite(attack);
        image_index = 0;
      }
      image_speed = 1;
    }
  }
  if (state == "IDLE") {
    image_index = 0;
    image_speed = 0;
  } else if (state == "HURT") {
    if (sprite_index != sHandpalHurtRPC) {
      sprite_index = sHandpalHurtRPC;
      image_index = 0;
    }
    image_speed = 1;
  }
}

void oHandpalRPC::on_animation_end() {
  if (sprite_index == sHandpalHurtRPC)
    image_index = kHurtLoopFrame;
  else if (sprite_index == SignSprite(attack))
    image_index = kSignLoopFrame;
  else if (sprite_index == sHandpalPrepareRPC)
    image_index = image_number() - 1;  // holds the last prepare frame until the sign shows
}

void oHandpalRPC::dump_fields(nlohmann::json& out) const {
  out["attack"] = attack;
  out["state"] = state;
}

RT_DEFINE_OBJECT(oHandpalRPC)
