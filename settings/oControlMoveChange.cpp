/*
 * Runs the rebinding dialog as a state machine whose states are strings, found in two tables: one
 * for the four directions, one for the verbs on each device. Begin sets the first state, on_step
 * dispatches on it at every frame, and the scan's callbacks store the binding found. A wrong input
 * device leads to a failure state, which a timer turns back into the step after switching the
 * device. Each path finishes in an end state that waits for interact, then in "END", which hands
 * control to the controls menu and destroys the dialog.
 */
#include "settings/oControlMoveChange.h"

#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "settings/controls_kit.h"
#include "settings/oControlsMenu.h"

RT_DEFINE_OBJECT(oControlMoveChange)

namespace {

// Paired with the step below: 100 frames of 0.01 make one full sweep between 0 and 1.
constexpr int kPulseFlipFrames = 100;
constexpr double kPulsePerFrame = 0.01;
// The failure state lasts until this timer fires; on_step does nothing for it meanwhile.
constexpr int kFailFrames = 1;
constexpr int kAcceptDelayFrames = 10;
// The refusal line shows as long as the can't-use notice does.
constexpr int kRefusalFrames = 250;
constexpr double kTextX = 160, kTextY = 155, kContinueY = 135, kRefusalY = 120;
constexpr double kVerbPictureX = 134, kVerbPictureY = 74;
constexpr double kWrapPx = 300, kLineSepPx = 12;

constexpr const char* kSubMenu = "oControlsQuit";
constexpr int kSubMenuTimer = 1;

// One direction of the movement sequence: its two state names, the verb it binds, the text key of
// its prompt and the opacity of its arrow.
struct Direction {
  const char* step;
  const char* failure;
  const char* verb;
  const char* prompt;
  double oControlMoveChange::*alpha;
};
// The order is the order of the questions: StepMovement goes on to the next entry, and the last
// one ends the sequence.
constexpr std::array<Direction, 4> kDirections{{
    {"SET_UP", "FAIL_UP", "up", "pressKeyChangeUP", &oControlMoveChange::upA},
    {"SET_DOWN", "FAIL_DOWN", "down", "pressKeyChangeDOWN", &oControlMoveChange::downA},
    {"SET_LEFT", "FAIL_LEFT", "left", "pressKeyChangeLEFT", &oControlMoveChange::leftA},
    {"SET_RIGHT", "FAIL_RIGHT", "right", "pressKeyChangeRIGHT", &oControlMoveChange::rightA},
}};

// Unlike a direction, each verb step stands alone and has its own end state. The profile tells
// apart the keyboard and gamepad entries that share a verb.
struct VerbStep {
  const char* step;
  const char* failure;
  const char* done;
  const char* verb;
  rt::Profile profile;
  const char* prompt;
  const char* doneText;
  double oControlMoveChange::*alpha;
};
constexpr std::array<VerbStep, 6> kVerbSteps{{
    {"SET_INTERACT", "FAIL_INTERACT", "INTERACT_END", "interact", rt::Profile::KeyboardMouse,
     "pressKeyChangeINTERACT", "interactKeyChanged", &oControlMoveChange::interactA},
    {"SET_ACTION", "FAIL_ACTION", "ACTION_END", "action", rt::Profile::KeyboardMouse,
     "pressKeyChangeACTION", "actionKeyChanged", &oControlMoveChange::actionA},
    {"SET_RUN", "FAIL_RUN", "RUN_END", "run", rt::Profile::KeyboardMouse, "pressKeyChangeRUN",
     "runKeyChanged", &oControlMoveChange::runA},
    {"SET_G_INTERACT", "FAIL_G_INTERACT", "G_INTERACT_END", "interact", rt::Profile::Gamepad,
     "pressKeyChangeINTERACT", "interactKeyChanged", &oControlMoveChange::gInteractA},
    {"SET_G_ACTION", "FAIL_G_ACTION", "G_ACTION_END", "action", rt::Profile::Gamepad,
     "pressKeyChangeACTION", "actionKeyChanged", &oControlMoveChange::gActionA},
    {"SET_G_RUN", "FAIL_G_RUN", "G_RUN_END", "run", rt::Profile::Gamepad, "pressKeyChangeRUN",
     "runKeyChanged", &oControlMoveChange::gRunA},
}};

// Finds the entry for a step or its failure state, and null for anything else, "MOVE_END"
// included. Callers compare the state again to tell which of the two it is.
const Direction* direction_of(const std::string& state) {
  for (const Direction& d : kDirections)
    if (state == d.step || state == d.failure) return &d;
  return nullptr;
}
// Also matches the end state, so Finish and on_step can find the entry after the step is over.
const VerbStep* verb_step_of(const std::string& state) {
  for (const VerbStep& v : kVerbSteps)
    if (state == v.step || state == v.failure || state == v.done) return &v;
  return nullptr;
}

bool keyboard_in_use() { return rt::input_source_is(rt::InputSource::KeyboardMouse); }
bool gamepad_in_use() { return rt::input_source_is(rt::InputSource::Gamepad); }

// The scan ignore list, as virtual-key codes. Keys this keyboard does not have (Clear, Pause,
// Caps Lock, Print Screen, the Windows and menu keys, the keypad, Num and Scroll Lock) can never
// be scanned anyway.
constexpr std::array<int, 50> kIgnored{8,   9,   12,  13,  16,  17,  18,  19,  20,  27,
                                       32,  33,  34,  35,  36,  44,  45,  46,  92,  93,
                                       106, 107, 109, 110, 111, 112, 113, 114, 115, 116,
                                       117, 118, 119, 120, 121, 122, 123, 144, 145, 186,
                                       187, 188, 189, 190, 191, 192, 219, 220, 221, 222};
// Tab, Enter, Shift, Ctrl, Escape, Space: a verb may have them, a direction never.
constexpr std::array<int, 6> kVerbKeys{9, 13, 16, 17, 27, 32};

// A code that names no key of this keyboard is passed over, so the lists may hold such codes
// without harm to the scan.
void ignore(int code, bool on) {
  const std::optional<rt::Binding> b = controls::CodeBinding(code);
  if (!b || b->kind != rt::Binding::Kind::Key) return;
  if (on)
    rt::binding_scan_ignore_add(b->key());
  else
    rt::binding_scan_ignore_remove(b->key());
}

}  // namespace

namespace controls {

// Run when the dialog is created, so a movement sequence starts with the whole list in force.
void IgnoreListPutAll() {
  for (int code : kIgnored) ignore(code, true);
}

// Run before a keyboard verb is scanned, and once the movement sequence has ended or been
// cancelled.
void IgnoreListTakeOffVerbKeys() {
  for (int code : kVerbKeys) ignore(code, false);
}

// Accepts the face buttons, shoulders, triggers and stick presses. D-pad up, 32781, falls to the
// default, and an input without a code is refused before the switch.
bool GamepadInputAccepted(const rt::Binding& b) {
  const std::optional<int> code = BindingCode(b);
  if (!code) return false;
  switch (*code) {
    case kPadSouth:
    case kPadEast:
    case kPadWest:
    case kPadNorth:
    case kPadShoulderL:
    case kPadShoulderR:
    case kPadTriggerL:
    case kPadTriggerR:
    case kPadStickL:
    case kPadStickR:
      return true;
    default:
      // Select cancels the step; Start, the d-pad and the sticks' directions stay the menus'.
      return false;
  }
}

}  // namespace controls

// --- The dialog --------------------------------------------------------------------------------

void oControlMoveChange::on_create() {
  controls::IgnoreListPutAll();
  // Fills the frame numbers before the first draw needs them.
  CheckKeyImage(frames);
  alarm[kTimerPulse] = kPulseFlipFrames;
}

// Expects "SET_UP" or a verb's step name. The other directions are reached only through the
// sequence, so "SET_DOWN" is logged here and turned into "END", which closes the dialog on the
// next step.
void oControlMoveChange::Begin(const std::string& step) {
  state = step;
  // Both describe this run only; the end text is chosen from changed and shows made.
  changed = false;
  made.clear();
  if (const Direction* d = direction_of(step); d && step == "SET_UP") {
    this->*(d->alpha) = 1;
    controls::RemoveCantEdit();
    StartKeyboardScan("up");
    return;
  }
  const VerbStep* v = verb_step_of(step);
  if (!v) {
    rt::log("oControlMoveChange: no step \"" + step + "\"");
    state = "END";
    return;
  }
  this->*(v->alpha) = 1;
  // A gamepad step starts no scan here: on_step does so through CheckGamepadKeyIgnored, once it
  // has checked the device.
  if (v->profile == rt::Profile::KeyboardMouse) {
    controls::IgnoreListTakeOffVerbKeys();
    // The first "interact" press once the new key is in closes the dialog.
    if (step == "SET_INTERACT") alarm[kTimerAccept] = kAcceptDelayFrames;
    StartKeyboardScan(v->verb);
  }
}

// Writes slot 0 of the verb. A refused binding leaves changed and made as they were, so in the
// movement sequence one success is enough to keep changed true.
bool oControlMoveChange::Bind(const std::string& verb, rt::Profile profile, const rt::Binding& b) {
  if (!rt::verb_binding_set_safe(verb, profile, 0, b)) return false;
  changed = true;
  made = rt::binding_display_name(b);
  rt::log("bound \"" + verb + "\" on " + rt::profile_name(profile) + " to " + rt::binding_text(b));
  return true;
}

void oControlMoveChange::StartKeyboardScan(const std::string& verb) {
  // The callback runs later, so it holds a reference it can test and its own copy of the verb, not
  // a bare pointer to the dialog.
  rt::Ref<oControlMoveChange> self(this);
  rt::BindingScan scan;
  scan.profile = rt::Profile::KeyboardMouse;
  scan.on_found = [self, verb](const rt::Binding& b) {
    // Only the binding is stored here; the state moves on when the next step finds that the scan
    // is over.
    if (oControlMoveChange* d = self.get()) d->Bind(verb, rt::Profile::KeyboardMouse, b);
  };
  rt::binding_scan_start(std::move(scan));
}

// Leaves the step for its failure state. The scan is stopped and pending presses are consumed, so
// neither can act before AfterFailure restarts the step.
void oControlMoveChange::Fail(const std::string& failure) {
  state = failure;
  alarm[kTimerFail] = kFailFrames;
  rt::binding_scan_stop();
  rt::verb_consume_all();
}

// The state is left alone, so the next step finds no scan running and starts a new one: the player
// can try another button at once.
void oControlMoveChange::Refuse() {
  controls::ShowCantUse();
  rt::binding_scan_stop();
  rt::verb_consume_all();
  refusal = Text("keyCantUse");
  refusalFrames = kRefusalFrames;
}

// Cancelling a verb step reports no change. Cancelling the movement sequence keeps what was
// already bound: stopped at left, after up and down were set, it still reports changed keys.
void oControlMoveChange::Cancel() {
  rt::binding_scan_stop();
  rt::verb_consume_all();
  controls::RemoveCantUse();
  // A pending failure timer would otherwise bring the step back after it was cancelled.
  alarm[kTimerFail] = -1;
  rt::log("rebinding cancelled");
  if (direction_of(state) || state == "MOVE_END") {
    state = "MOVE_END";
    controls::IgnoreListTakeOffVerbKeys();
  } else {
    Finish(false);
    return;
  }
  // Closing is blocked for ten frames, so the press that cancelled does not also dismiss the end
  // text.
  accept = false;
  alarm[kTimerAccept] = kAcceptDelayFrames;
}

// Does nothing unless the state belongs to a verb step. With bound false, changed is cleared so
// that the end text says the key was not changed.
void oControlMoveChange::Finish(bool bound) {
  const VerbStep* v = verb_step_of(state);
  if (!v) return;
  rt::binding_scan_stop();
  if (!bound) changed = false;
  state = v->done;
  controls::Play(aKeyboardClick);
  // The end step is always leavable: its delay runs whether or not a binding was made.
  if (!accept && alarm[kTimerAccept] < 0) alarm[kTimerAccept] = kAcceptDelayFrames;
}

// Each state is handled by one branch, and the movement branches return before the verb table is
// searched. A failure state matches none of them and simply waits for its timer.
void oControlMoveChange::on_step() {
  // The pulse: up or down by 0.01 a frame, turned by timer 2.
  aa += aaStep;
  // Counts the line's remaining frames and clears the text once, on reaching 0.
  if (refusalFrames > 0 && --refusalFrames == 0) refusal.clear();

  if (const Direction* d = direction_of(state); d && state == d->step) {
    StepMovement(state);
    return;
  }
  if (state == "MOVE_END") {
    upA = downA = leftA = rightA = 0.3;
    // True when at least one direction was bound; all four current keys are then listed, in the
    // table's order and separated by spaces.
    if (changed) {
      std::string keys;
      for (const Direction& d : kDirections)
        keys += (keys.empty() ? "" : " ") + rt::verb_binding_name(d.verb, rt::Profile::KeyboardMouse);
      text = Text("moveKeyChanged") + " (" + keys + ")";
    } else {
      text = Text("keyNotChanged");
    }
    continueText = Text("backControlsMenu");
    StepEnd();
    return;
  }
  const VerbStep* v = verb_step_of(state);
  if (!v) {
    if (state == "END") StepEnd();
    return;
  }
  // The arrows are hidden during the verb steps.
  upA = downA = leftA = rightA = 0;
  if (state == v->step) {
    this->*(v->alpha) = 1;
    text = Text(v->prompt);
    continueText.clear();
    // The two devices part here: the gamepad path starts its own scan, while the keyboard scan was
    // started by Begin or AfterFailure.
    if (v->profile == rt::Profile::Gamepad)
      CheckGamepadKeyIgnored(*this);
    else
      StepKeyboardVerb();
  } else if (state == v->done) {
    text = changed ? Text(v->doneText) + " (" + made + ")" : Text("keyNotChanged");
    continueText = Text("backControlsMenu");
    StepEnd();
  }
}

void oControlMoveChange::NoticeRefusedKeys() {
  // A key the scan passes over: said, so the player knows why nothing happens.
  for (int k = 1; k < static_cast<int>(rt::Key::Count); ++k) {
    const auto key = static_cast<rt::Key>(k);
    // The cancel key has its own handling before this is called, so it gets no refusal line even
    // when it is on the ignore list.
    if (key == controls::kCancelKey) continue;
    if (rt::keyboard_check_pressed(key) && rt::binding_scan_ignored(key)) {
      controls::ShowCantUse();
      refusal = Text("keyCantUse");
      refusalFrames = kRefusalFrames;
      // One refused key is enough: several pressed together give a single notice.
      return;
    }
  }
}

// Must be given a direction's state, as the entry is used without a null check. The order of tests
// matters: wrong device, then cancel, then a scan still running, and only after these does the
// sequence move on.
void oControlMoveChange::StepMovement(const std::string& step) {
  const Direction* d = direction_of(step);
  text = Text(d->prompt);
  continueText.clear();
  if (gamepad_in_use()) {
    Fail(d->failure);
    return;
  }
  // Tested before the running scan, because that branch returns and the cancel key would go unread
  // for as long as the scan lasts.
  if (rt::keyboard_check_pressed(controls::kCancelKey)) {
    Cancel();
    return;
  }
  if (rt::binding_scan_in_progress()) {
    NoticeRefusedKeys();
    return;
  }
  // The scan is over: bound, given up, or never started (the keyboard was not in use).
  this->*(d->alpha) = 0.3;
  controls::Play(aKeyboardClick);
  // The entry points into kDirections, so the subtraction gives its index: up is 0 and leads to
  // down, right is 3 and leads to the end.
  const size_t i = static_cast<size_t>(d - kDirections.data());
  if (i + 1 < kDirections.size()) {
    const Direction& next = kDirections[i + 1];
    this->*(next.alpha) = 1;
    state = next.step;
    if (keyboard_in_use()) StartKeyboardScan(next.verb);
  } else {
    state = "MOVE_END";
    controls::IgnoreListTakeOffVerbKeys();
    // Armed only if no delay is running yet, so an earlier one is not extended.
    if (!accept && alarm[kTimerAccept] < 0) alarm[kTimerAccept] = kAcceptDelayFrames;
  }
}

void oControlMoveChange::StepKeyboardVerb() {
  const VerbStep* v = verb_step_of(state);
  // Interact insists on the keyboard, while action and run fail only for a gamepad, so any other
  // input source fails the first alone.
  const bool fails = state == "SET_INTERACT" ? !keyboard_in_use() : gamepad_in_use();
  if (fails) {
    if (state == "SET_INTERACT") rt::log("ALGO PASO CON INTERACT");
    Fail(v->failure);
    return;
  }
  if (rt::keyboard_check_pressed(controls::kCancelKey)) {
    Cancel();
    return;
  }
  if (rt::binding_scan_in_progress()) {
    NoticeRefusedKeys();
    return;
  }
  // By now the callback has set changed if a key was bound; a scan that ended without one finishes
  // as unchanged.
  Finish(changed);
}

// Closing takes two steps: the interact press changes the state to "END", and the next step does
// the hand-back. Until accept is set, presses are ignored.
void oControlMoveChange::StepEnd() {
  if (state == "END") {
    // Without a controls menu only its reset is skipped; the dialog still arms the timer and goes
    // away.
    if (auto* menu = rt::instance_first<oControlsMenu>()) {
      menu->image_index = oControlsMenu::kChooserRow;
      menu->visible = true;
      menu->start = false;
      menu->state = "IDLE";
    }
    controls::ArmTimerOf(kSubMenu, kSubMenuTimer, controls::kHandBackFrames);
    rt::instance_destroy(this);
    // Nothing after the destruction may run, least of all the test for another interact press.
    return;
  }
  if (accept && rt::verb_check_pressed("interact")) {
    accept = false;
    state = "END";
  }
}

// Runs from the failure timer, shows why the step failed, switches the input source and goes back
// to the step.
void oControlMoveChange::AfterFailure() {
  if (const Direction* d = direction_of(state); d && state == d->failure) {
    controls::ShowCantUse();
    refusal = Text("editWithK");
    refusalFrames = kRefusalFrames;
    // The source must change before the step resumes, or its device check would find the gamepad
    // still in use and fail again.
    rt::input_source_set(rt::InputSource::KeyboardMouse);
    state = d->step;
    this->*(d->alpha) = 1;
    StartKeyboardScan(d->verb);
    return;
  }
  const VerbStep* v = verb_step_of(state);
  // The state may have left the failure since the timer was armed; then there is nothing to
  // restart.
  if (!v || state != v->failure) return;
  controls::ShowCantUse();
  if (v->profile == rt::Profile::KeyboardMouse) {
    refusal = Text("editWithK");
    refusalFrames = kRefusalFrames;
    rt::input_source_set(rt::InputSource::KeyboardMouse);
    state = v->step;
    this->*(v->alpha) = 1;
    StartKeyboardScan(v->verb);
    return;
  }
  refusal = Text("editWithG");
  refusalFrames = kRefusalFrames;
  // The connected pad with the highest slot ends up the source.
  bool any = false;
  for (int p = 0; p < rt::kMaxPads; ++p)
    if (rt::gamepad_is_connected(p)) {
      rt::input_source_set(rt::InputSource::Gamepad, p);
      any = true;
    }
  // No scan is started here, unlike the keyboard case: the next step does it after checking for a
  // pad.
  state = v->step;
  this->*(v->alpha) = 1;
  // With no pad at all the step could only fail again and again: it ends, changing nothing.
  if (!any) Finish(false);
}

void oControlMoveChange::on_alarm(int n) {
  switch (n) {
    case kTimerPulse:
      // The pulse timer arms itself again, so the sweep keeps turning for as long as the dialog
      // lives.
      aaStep = -aaStep;
      alarm[kTimerPulse] = kPulseFlipFrames;
      break;
    case kTimerFail:
      AfterFailure();
      break;
    case kTimerAccept:
      accept = true;
      break;
    default:
      break;
  }
}

// Called at each step of a gamepad verb. It fails the step if the keyboard is in use, ends it if
// no pad is connected, and otherwise makes sure that one scan is running.
void CheckGamepadKeyIgnored(oControlMoveChange& self) {
  const VerbStep* v = verb_step_of(self.state);
  if (!v || self.state != v->step) return;
  if (keyboard_in_use()) {
    self.Fail(v->failure);
    return;
  }
  if (!rt::input_gamepad_any_connected()) {
    self.Finish(false);
    return;
  }
  // Prevents a second scan from being started over the first, as this function runs at every
  // frame.
  if (rt::binding_scan_in_progress()) return;
  rt::Ref<oControlMoveChange> ref(&self);
  const std::string verb = v->verb;
  rt::BindingScan scan;
  scan.profile = rt::Profile::Gamepad;
  scan.on_found = [ref, verb](const rt::Binding& b) {
    oControlMoveChange* d = ref.get();
    if (!d) return;
    // Tested before the accepted list, which would refuse this button instead of letting it
    // cancel.
    if (b.kind == rt::Binding::Kind::PadButton && b.pad_button() == controls::kCancelButton) {
      d->Cancel();
      return;
    }
    if (!controls::GamepadInputAccepted(b)) {
      d->Refuse();
      return;
    }
    controls::RemoveCantUse();
    d->refusal.clear();
    // The button just bound may be the new interact, so closing is blocked for ten frames. This
    // comes before Finish, which then finds the timer running and leaves it.
    d->accept = false;
    d->alarm[oControlMoveChange::kTimerAccept] = kAcceptDelayFrames;
    // If the binding is refused, Bind returns false and the step ends as unchanged.
    d->Finish(d->Bind(verb, rt::Profile::Gamepad, b));
  };
  scan.on_failed = [ref](rt::ScanEnd why) {
    oControlMoveChange* d = ref.get();
    // Only a timeout ends the step. After any other end the state stays, and the next step decides
    // whether to scan again.
    if (d && why == rt::ScanEnd::TimedOut) d->Finish(false);
  };
  rt::binding_scan_start(std::move(scan));
}

void oControlMoveChange::on_draw_gui() {
  // Refreshed at each draw, so the pictures follow a binding made since the last frame.
  CheckKeyImage(frames);
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(controls::kRowWhite);
  // Adding 0.01 repeatedly can drift just past either end, so the opacity is held between 0 and 1.
  const double pulse = aa < 0 ? 0 : (aa > 1 ? 1 : aa);
  // The pulsing line is the one that asks for a press: the continue line when no scan runs, the
  // prompt while one does.
  if (!rt::binding_scan_in_progress()) {
    rt::draw_set_alpha(1);
    rt::draw_text_ext(kTextX, kTextY, text, kLineSepPx, kWrapPx);
    rt::draw_set_alpha(pulse);
    rt::draw_text_ext(kTextX, kContinueY, continueText, kLineSepPx, kWrapPx);
  } else {
    rt::draw_set_alpha(pulse);
    rt::draw_text_ext(kTextX, kTextY, text, kLineSepPx, kWrapPx);
    // How to get out of a scan, in the place of the line the end step uses.
    rt::draw_set_alpha(1);
    rt::draw_text_ext(kTextX, kContinueY, Text("cancelKeyChange"), kLineSepPx, kWrapPx);
  }
  if (!refusal.empty()) {
    rt::draw_set_alpha(1);
    rt::draw_text_ext(kTextX, kRefusalY, refusal, kLineSepPx, kWrapPx);
  }
  rt::draw_set_alpha(1);
  const rt::Sprite sheet = global.keyboardControls;
  if (sheet.valid()) {
    rt::draw_sprite_ext(sheet, frames.upF, 29 + kx, 23 + ky, 1, 1, 0, rt::c_white, upA);
    rt::draw_sprite_ext(sheet, frames.downF, 29 + kx, 48 + ky, 1, 1, 0, rt::c_white, downA);
    rt::draw_sprite_ext(sheet, frames.leftF, 6 + kx, 48 + ky, 1, 1, 0, rt::c_white, leftA);
    rt::draw_sprite_ext(sheet, frames.rightF, 52 + kx, 48 + ky, 1, 1, 0, rt::c_white, rightA);
    // All six pictures share one position and are drawn at every frame; their opacities decide
    // which one is seen.
    const std::pair<int, double> verbs[] = {
        {frames.interactF, interactA}, {frames.actionF, actionA},   {frames.runF, runA},
        {frames.gInteractF, gInteractA}, {frames.gActionF, gActionA}, {frames.gRunF, gRunA}};
    for (const auto& [frame, alpha] : verbs)
      rt::draw_sprite_ext(sheet, frame, kVerbPictureX, kVerbPictureY, 1, 1, 0, rt::c_white, alpha);
  }
  rt::draw_set_halign(rt::HAlign::Left);
}

void oControlMoveChange::on_clean_up() {
  // A scan left running would take the player's next key for a binding no one asked for.
  rt::binding_scan_stop();
}

void oControlMoveChange::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["accept"] = accept;
  out["changed"] = changed;
  out["made"] = made;
}
