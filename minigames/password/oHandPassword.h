// oHandPassword: the Hand at the well's iron door while it gives the password. It steps forward,
// makes five hand signs (a direction held, or "interact" pressed) and asks the door's voice for
// the answer; when the answer scene ends it hands a new Hand back.
#pragma once

#include <array>
#include <string>

#include "runtime/object.h"

enum class HandSign { None, Up, Down, Left, Right, Button };

inline constexpr int kPasswordSigns = 5;
/// The door's password, by position.
inline constexpr std::array<HandSign, kPasswordSigns> kDoorPassword{
    HandSign::Up, HandSign::Left, HandSign::Button, HandSign::Right, HandSign::Down};

class oHandPassword : public rt::Instance {
  RT_OBJECT(oHandPassword, rt::Instance)

 public:
  std::string state = "MOVE";           // "MOVE", "IDLE", "UP" ... "BUTTON", "END", "DESTROY"
  int t = 0;                            // signs finished, 6 once the answer is asked for
  std::string turn = "0";               // the current position as text, empty after the fifth sign
  std::array<int, kPasswordSigns> c{};  // c0..c4: the sign of that position was right
  std::array<HandSign, kPasswordSigns> signs{};  // the sign made at each position
  std::string answer;                            // the answer scene asked for

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void StartSign(HandSign s);
};
