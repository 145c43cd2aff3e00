// oControlMoveChange: the rebinding dialog. It takes the new input for one row of the remapping
// screen, the four movement keys one after another or one verb, on the keyboard or a gamepad:
// it asks the input layer for a scan, refuses what may not be bound, sets the input through the
// layer's safe set (a verb that held it takes this verb's former input), shows the binding it
// made, and hands back to the remapping screen and the controls sub-menu on "interact".
//
// Every step can be cancelled (Backspace on the keyboard, Select on a gamepad; neither can ever be
// bound), and a scan that gives up or is cancelled ends the step saying that nothing changed.
#pragma once

#include <string>

#include "core/CheckKeyImage.h"
#include "runtime/input.h"
#include "runtime/object.h"
#include "runtime/verbs.h"

class oControlMoveChange : public rt::Instance {
  RT_OBJECT(oControlMoveChange, rt::Instance)

 public:
  static constexpr int kTimerPulse = 2, kTimerFail = 3, kTimerAccept = 4;

  std::string state;
  std::string text, continueText;
  bool accept = false;
  double upA = 0.3, downA = 0.3, leftA = 0.3, rightA = 0.3;
  double interactA = 0, actionA = 0, runA = 0, gInteractA = 0, gActionA = 0, gRunA = 0;
  double kx = 105, ky = 48;
  double aa = 0;
  double aaStep = 0.01;
  KeyImageFrames frames;
  // What the step did: whether a binding changed, and the name of the one it made.
  bool changed = false;
  std::string made;
  // A refusal to say while the step goes on asking ("" when none).
  std::string refusal;
  int refusalFrames = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void on_clean_up() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Starts the dialog at one of "SET_UP", "SET_INTERACT", "SET_ACTION", "SET_RUN",
  /// "SET_G_INTERACT", "SET_G_ACTION", "SET_G_RUN".
  void Begin(const std::string& step);

  // The gamepad steps' filter works on these (CheckGamepadKeyIgnored).
  void Fail(const std::string& failure);
  void Refuse();
  void Cancel();
  /// The step's end: the done step, or the same one saying nothing changed.
  void Finish(bool bound);
  /// Sets the input for the verb on the profile through the safe set; false when refused.
  bool Bind(const std::string& verb, rt::Profile profile, const rt::Binding& b);

 private:
  void StepMovement(const std::string& dir);
  void StepKeyboardVerb();
  void StepEnd();
  void StartKeyboardScan(const std::string& verb);
  void AfterFailure();
  void NoticeRefusedKeys();
};

/// The gamepad steps' filter, run every frame of "SET_G_INTERACT", "SET_G_ACTION" and "SET_G_RUN"
/// in the dialog's own context: fails on a keyboard, starts scans, accepts the face buttons,
/// shoulders, triggers and stick clicks and refuses the rest.
void CheckGamepadKeyIgnored(oControlMoveChange& self);

namespace controls {
/// The 50 keys no scan may pick (virtual-key codes), and the six of them a verb may have.
void IgnoreListPutAll();
void IgnoreListTakeOffVerbKeys();
/// What a gamepad step does with a scanned input: accepted (true) or refused.
bool GamepadInputAccepted(const rt::Binding& b);
/// The key and the button that cancel a step.
inline constexpr rt::Key kCancelKey = rt::Key::Backspace;
inline constexpr rt::PadButton kCancelButton = rt::PadButton::Back;
}  // namespace controls
