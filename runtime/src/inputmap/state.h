// State shared by the parts of the input-mapping layer; one instance, game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/input.h"
#include "runtime/verbs.h"
#include "runtime/vibration.h"

namespace rt::inputmap {

using Slots = std::array<Binding, kBindingSlots>;
using ProfileSlots = std::array<Slots, kProfileCount>;

struct Verb {
  std::string name;
  ProfileSlots defaults{};
  std::array<ProfileSlots, kPlayerSlots> bindings{};

  // This frame, player 0, after consumption.
  bool held = false, pressed = false, released = false;
  double value = 0;
  bool raw_prev = false;  // held last frame before consumption: the edge detector's memory
  bool consumed = false;

  // What the virtual buttons did to the verb this frame.
  bool virtual_held = false, virtual_tap = false;
  double virtual_value = 0;
};

/// A pointer that can hold a virtual button: fingers 0..kMaxTouches-1, then the left mouse button.
inline constexpr int kMousePointer = kMaxTouches;

struct Region {
  VirtualButton id = 0;
  bool circle = true;
  double cx = 0, cy = 0, radius = 0;                // circle
  double left = 0, top = 0, right = 0, bottom = 0;  // rectangle, ordered corners
  bool active = true;
  bool touch_only = false;  // the mouse never holds it
  bool dpad = false;
  std::string verb;                 // one verb, when not a dpad
  std::array<std::string, 4> dirs;  // dpad: up, down, left, right
  double threshold_min = 0, threshold_max = 0;
  int pointer = -1;       // the pointer holding it, -1 none
  bool tapped = false;    // pressed and let go within this frame
  double px = 0, py = 0;  // where the pointer is (or was, for a tap)
};

struct Scan {
  bool running = false;
  BindingScan request;
  std::int64_t listen_from = 0;  // the first frame whose input may answer it
  int frames_left = 0;
};

struct Effect {
  VibrationRequest::Kind kind = VibrationRequest::Kind::Constant;
  double strength = 0, pan = 0;
  int total = 0;  // frames; 0 for motors set directly (they hold until replaced)
  int period = 0;
  double sustain_level = 0;
  int attack = 0, decay = 0, sustain = 0, release = 0;
  MotorLevels held_levels;  // SetMotors
  int age = 0;
};

struct PadRumble {
  std::vector<Effect> effects;
  MotorLevels levels;
  bool was_on = false;
};

struct State {
  std::vector<Verb> verbs;
  double stick_threshold = 0.5;
  double trigger_threshold = 0.3;
  bool touch_is_left_button = true;

  InputSource source = InputSource::KeyboardMouse;
  int source_pad = 0;
  bool pointer_is_touch = false;
  double prev_mouse_x = 0, prev_mouse_y = 0;
  std::array<std::array<double, static_cast<size_t>(PadAxis::Count)>, kMaxPads> prev_axis{};

  std::vector<Region> regions;
  VirtualButton next_region = 1;
  bool region_touched = false;   // a pointer went down on an active region this frame
  bool mouse_on_region = false;  // ... and it was the mouse

  Scan scan;
  std::array<bool, static_cast<size_t>(Key::Count)> ignored{};
  bool swallow_presses = false;  // a scan took this frame's press: no verb may see it

  std::array<PadRumble, kMaxPads> rumble;
  VibrationSink* sink = nullptr;

  std::int64_t last_frame = -1;
};

State& state();

/// The verb by name; logs (once per name) and returns null for an unknown one.
Verb* find_verb(std::string_view name);
Verb* find_verb_quiet(std::string_view name);

/// True for a binding that could have been made by the bind_ functions.
bool binding_valid(const Binding& b);
/// Left and right Shift, Ctrl and Alt stand for one key in bindings and the ignore list.
Key normalise_key(Key k);
/// An axis counts as a trigger (pulled 0..1) rather than a stick half.
bool axis_is_trigger(PadAxis a);
/// The threshold a stick or trigger direction needs.
double axis_threshold(PadAxis a);

// The frame, in order.
void update_virtual_buttons();
void update_source();
void update_scan();
void evaluate_verbs();
void advance_vibration();
void remember_raw_input();

void silence_vibration();

}  // namespace rt::inputmap
