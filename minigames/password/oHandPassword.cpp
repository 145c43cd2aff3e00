#include "minigames/password/oHandPassword.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "dialogue/scenes/well/garden_door_scenes.h"
#include "minigames/minigame_util.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/verbs.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kStepTimer = 0, kStepFrames = 20;  // 1 px down a frame, 20 px in all
constexpr double kStepPxPerFrame = 1;
constexpr int kBackTimer = 1;  // armed by the answer scene when it ends

struct SignRow {
  HandSign sign;
  const char* state;
  rt::Sprite sprite;
};
const std::array<SignRow, 5>& sign_rows() {
  static const std::array<SignRow, 5> rows{{{HandSign::Up, "UP", sHandSignUp},
                                            {HandSign::Down, "DOWN", sHandSignDown},
                                            {HandSign::Left, "LEFT", sHandSignLeft},
                                            {HandSign::Right, "RIGHT", sHandSignRight},
                                            {HandSign::Button, "BUTTON", sHandSignButton}}};
  return rows;
}

bool is_sign_state(const std::string& s) {
  const auto& rows = sign_rows();
  return std::any_of(rows.begin(), rows.end(), [&](const SignRow& r) { return s == r.state; });
}

}  // namespace

void oHandPassword::on_create() {
  sprite_index = sHandUp;
  image_speed = 0;
  state = "MOVE";
  t = 0;
  turn = "0";
  c = {};
  signs = {};
  alarm[kStepTimer] = kStepFrames;
}

void oHandPassword::StartSign(HandSign s) {
  for (const SignRow& r : sign_rows()) {
    if (r.sign != s) continue;
    minigames::Play(aWhistle);
    sprite_index = r.sprite;
    image_index = 0;
    image_speed = 1;
    state = r.state;
  }
}

// The step forward runs before the timers, so the 20 frames to timer 0 make 20 px.
void oHandPassword::on_begin_step() {
  if (state == "MOVE") y += kStepPxPerFrame;
}

void oHandPassword::on_step() {
  if (state == "IDLE" && t < kPasswordSigns) {
    // Of several inputs in one frame the last in this order wins. The sign made is what counts
    // for the position: inputs given while a sign plays are not looked at, so holding every
    // direction through the signs answers nothing but one sign per position.
    HandSign made = HandSign::None;
    if (global.keyUp) made = HandSign::Up;
    if (global.keyDown) made = HandSign::Down;
    if (global.keyLeft) made = HandSign::Left;
    if (global.keyRight) made = HandSign::Right;
    // The verb itself: a finger on the stick is the primary pointer too, and no button sign.
    if (rt::verb_check_pressed("interact")) made = HandSign::Button;
    if (made != HandSign::None) {
      const auto k = static_cast<size_t>(t);
      signs[k] = made;
      c[k] = made == kDoorPassword[k] ? 1 : 0;
      StartSign(made);
    }
  } else if (state == "END") {
    sprite_index = sHandUp;
    image_speed = 0;
    const bool right = std::all_of(c.begin(), c.end(), [](int f) { return f == 1; });
    answer = right ? "oTextGardenDoorRight" : "oTextGardenDoorWrong";
    rt::log(right ? "RIGHT" : "WRONG");
    if (right)
      rt::instance_create_depth<oTextGardenDoorRight>(0, 0, world::kTopDepth);
    else
      rt::instance_create_depth<oTextGardenDoorWrong>(0, 0, world::kTopDepth);
    state = "DESTROY";
    t = kPasswordSigns + 1;
  }
  if (t >= 0 && t < kPasswordSigns) {
    turn = std::to_string(t);
  } else if (t == kPasswordSigns) {
    turn.clear();
    state = "END";
  }
}

void oHandPassword::on_animation_end() {
  if (!is_sign_state(state)) return;
  state = "IDLE";
  sprite_index = sHandUp;
  image_index = 0;
  image_speed = 0;
  ++t;
}

void oHandPassword::on_alarm(int n) {
  if (n == kStepTimer) {
    state = "IDLE";
    sprite_index = sHandUp;
  } else if (n == kBackTimer) {
    rt::instance_create_depth<oMousePlayer>(x, y, depth);
    rt::instance_destroy(this);
  }
}

void oHandPassword::on_draw() {
  rt::draw_sprite(sHandShadow, 0, x, y);
  draw_self();
}

void oHandPassword::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["t"] = t;
  out["turn"] = turn;
  for (size_t k = 0; k < c.size(); ++k) out["c" + std::to_string(k)] = c[k];
  out["answer"] = answer;
}

RT_DEFINE_OBJECT(oHandPassword)
