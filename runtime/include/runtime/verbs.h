// Input verbs: the game asks about named actions ("up", "interact", "pause"), never about keys.
//
// The game declares its verbs with default bindings on three profiles: keyboard and mouse,
// gamepad, and touch. Each verb holds up to kBindingSlots bindings per profile (the first slot is
// the one shown in prompts). Once per frame, right after the raw input is applied, the layer
// works out which source the player is using (keyboard and mouse, one gamepad, or touch: the one
// that last produced input) and reads every verb from the bindings of that source's profile, so
// "pressed" and "released" hold for exactly one frame, like the raw checks of input.h.
//
// Bindings are kept for four player slots (the export carries all four); only player 0 is read
// from the devices. Unknown verbs, keys and binding texts are refused with a log line.
//
// On-screen buttons (virtual buttons) are regions of the 320x180 screen that press a verb, or the
// four direction verbs, while a finger (or the left mouse button) that went down inside them stays
// down. They act through the touch profile: a verb answers to them when its touch binding is the
// virtual button.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/input.h"

namespace rt {

/// Binding slots per verb and profile.
inline constexpr int kBindingSlots = 4;
/// Player slots the bindings are kept for.
inline constexpr int kPlayerSlots = 4;

/// The device profiles bindings belong to.
enum class Profile { KeyboardMouse = 0, Gamepad = 1, Touch = 2 };
inline constexpr int kProfileCount = 3;
/// "keyboard_and_mouse", "gamepad" or "touch"; nullopt (logged) for any other name.
std::optional<Profile> profile_from_name(std::string_view name);
const char* profile_name(Profile p);

/// One input a verb can be bound to. Left and right Shift (Ctrl, Alt) are one key here: a binding
/// made with either answers to both.
struct Binding {
  enum class Kind : std::uint8_t { None, Key, Mouse, PadButton, PadAxis, Virtual };
  Kind kind = Kind::None;
  int code = 0;       // Key, mouse button (1 left, 2 right, 3 middle), PadButton or PadAxis
  int direction = 0;  // PadAxis: -1 the negative half of the axis, +1 the positive half

  bool empty() const { return kind == Kind::None; }
  Key key() const { return kind == Kind::Key ? static_cast<Key>(code) : Key::None; }
  PadButton pad_button() const { return static_cast<PadButton>(code); }
  PadAxis pad_axis() const { return static_cast<PadAxis>(code); }
  /// The profile whose device this binding reads (nullopt for an empty binding).
  std::optional<Profile> profile() const;
  /// Same input: an exchange or a duplicate check compares bindings with this.
  friend bool operator==(const Binding&, const Binding&) = default;
};

Binding bind_none();
Binding bind_key(Key k);
/// Mouse button 1 (left), 2 (right) or 3 (middle).
Binding bind_mouse(int button);
Binding bind_pad(PadButton b);
/// One half of a gamepad axis: direction -1 (left, up) or +1 (right, down, trigger pulled).
Binding bind_axis(PadAxis a, int direction);
/// The touch profile's on-screen button.
Binding bind_virtual();

/// The binding's text as the export writes it: "key:z", "key:shift", "mouse:left",
/// "pad:a", "pad:dpadup", "axis:lefty-", "axis:triggerright+", "virtual"; "" for none.
std::string binding_text(const Binding& b);
/// Parses binding_text's form; nullopt (logged) for an unknown kind, key, button or axis.
std::optional<Binding> binding_parse(std::string_view text);
/// The name prompts show and the key pictures are looked up by: "A".."Z", "0".."9", "shift",
/// "ctrl", "space", "enter", "tab", "arrow up", "gamepad face south", "gamepad trigger r",
/// "gamepad start", "gamepad select", ...; "" for an empty binding.
std::string binding_display_name(const Binding& b);

// --- Verbs
// ----------------------------------------------------------------------------------------

/// A verb and its default bindings per profile, in slot order (empty bindings keep a slot free).
struct VerbDefinition {
  std::string name;
  std::vector<Binding> keyboard_and_mouse;
  std::vector<Binding> gamepad;
  std::vector<Binding> touch;
};

/// Declares a verb; every player slot gets its defaults. False (logged) for an empty or taken
/// name, more than kBindingSlots bindings, or a binding of another profile's device.
bool verb_define(const VerbDefinition& def);
/// Forgets every verb (and the virtual buttons' verbs with them).
void verbs_clear();
bool verb_exists(std::string_view verb);
/// The declared verbs in declaration order.
std::vector<std::string> verb_names();

/// Held this frame (player 0, from the source in use).
bool verb_check(std::string_view verb);
/// Went down this frame.
bool verb_check_pressed(std::string_view verb);
/// Went up this frame.
bool verb_check_released(std::string_view verb);
/// How far the verb is pushed, 0..1: 1 for keys and buttons; for a stick, trigger or on-screen
/// stick its deflection (0 until it is past the threshold).
double verb_value(std::string_view verb);
/// The verb reads as neither held, pressed nor released until the player lets go of it.
void verb_consume(std::string_view verb);
/// verb_consume for every verb.
void verb_consume_all();

/// Deflection a stick (or trigger) needs before its direction counts as held; 0.5 and 0.3 by
/// default.
void verbs_axis_thresholds_set(double stick, double trigger);
double verbs_stick_threshold();
double verbs_trigger_threshold();

// --- Bindings
// -------------------------------------------------------------------------------------

/// The verb's binding in a profile and slot (empty for an unknown verb or slot, logged).
Binding verb_binding_get(std::string_view verb, Profile profile, int slot = 0, int player = 0);
/// Display name of that binding ("" when empty).
std::string verb_binding_name(std::string_view verb, Profile profile, int slot = 0, int player = 0);
/// Sets the binding as given, even if another verb holds the same input. False (logged) for an
/// unknown verb, a bad slot or player, or a binding of another profile's device.
bool verb_binding_set(std::string_view verb, Profile profile, int slot, const Binding& b,
                      int player = 0);
/// Sets the binding so that no two verbs of the profile share an input: when another verb already
/// holds it (in any slot), the first such verb in declaration order takes the binding this verb
/// had in the slot, and the two have exchanged. When this verb already holds it, nothing changes.
/// Refused (false, logged) when the exchange would leave the other verb with no binding at all.
bool verb_binding_set_safe(std::string_view verb, Profile profile, int slot, const Binding& b,
                           int player = 0);
/// Every binding of every player back to the declared defaults.
void bindings_reset();

/// All bindings of all player slots as JSON text:
///   {"accessibility": {"stick_threshold", "trigger_threshold"},
///    "mouse": {"touch_is_left_button"},
///    "players": [ {"verbs": {"up": {"keyboard_and_mouse": ["key:up"], "gamepad": [...],
///                                   "touch": ["virtual"]}, ...}} x4 ]}
std::string bindings_export();
/// True only when bindings_import(text) would succeed; changes nothing. A text that is not JSON,
/// misses a member, a player, a declared verb or a profile, names an unknown verb or binding, or
/// puts a binding in the wrong profile fails (the reason is logged).
bool bindings_verify(std::string_view text);
/// Replaces every binding (and the thresholds) with the text's; false (logged, nothing changed)
/// when it does not verify.
bool bindings_import(std::string_view text);

// --- The source in use
// ----------------------------------------------------------------------------

enum class InputSource { KeyboardMouse, Gamepad, Touch };

/// The source the player is using: the one that last produced input (keyboard and mouse at start).
InputSource input_source();
/// The gamepad slot of the source (meaningful when the source is a gamepad; else the last pad that
/// was the source, 0 at start).
int input_source_pad();
/// True when the source in use is of this kind (and, for a gamepad with pad >= 0, that pad).
bool input_source_is(InputSource s, int pad = -1);
/// Makes a source the one in use (pad: the gamepad slot 0..kMaxPads-1).
void input_source_set(InputSource s, int pad = 0);
/// The profile of the source in use.
Profile input_profile();
/// True when any gamepad is connected.
bool input_gamepad_any_connected();

/// The mouse buttons as the game reads them beside the verbs: button 1 (left) also answers to the
/// first touch point (unless switched off with input_touch_as_left_button).
bool input_mouse_check(int button);
bool input_mouse_check_pressed(int button);
bool input_mouse_check_released(int button);
/// Whether a touch counts as the left mouse button (on by default; saved with the bindings).
void input_touch_as_left_button(bool on);
/// The primary pointer in screen space: the first touch point while it is down (or was the last
/// pointer used), else the mouse.
double input_pointer_x();
double input_pointer_y();

// --- Binding scans
// --------------------------------------------------------------------------------

/// Why a scan ended without an input.
enum class ScanEnd { Cancelled, TimedOut };

inline constexpr int kScanTimeoutFrames = 600;

/// A scan for the next input the player presses on a profile's device (keyboard keys for
/// keyboard_and_mouse, gamepad buttons and stick or trigger directions for gamepad).
struct BindingScan {
  Profile profile = Profile::KeyboardMouse;
  /// When set, the input found is set safely on this verb and slot before on_found runs.
  std::string verb;
  int slot = 0;
  /// Frames the scan waits before it gives up.
  int timeout_frames = kScanTimeoutFrames;
  std::function<void(const Binding&)> on_found;
  std::function<void(ScanEnd)> on_failed;
};

/// Starts a scan (one at a time: a running one is cancelled first). It listens from the next
/// frame's input on and always ends: by a press (on_found), binding_scan_stop (on_failed
/// Cancelled) or its time-out (on_failed TimedOut). The press that ends it counts for no verb.
/// False (logged) for the touch profile, an unknown verb or a bad slot or timeout.
bool binding_scan_start(BindingScan scan);
/// Cancels the running scan (its on_failed gets Cancelled); nothing when none runs.
void binding_scan_stop();
bool binding_scan_in_progress();
/// Frames left before the running scan gives up; 0 when none runs.
int binding_scan_frames_left();
/// Keys a keyboard scan passes over (the list outlives scans).
void binding_scan_ignore_add(Key k);
void binding_scan_ignore_remove(Key k);
bool binding_scan_ignored(Key k);
void binding_scan_ignore_clear();

// --- Virtual buttons
// ------------------------------------------------------------------------------

/// An on-screen button; 0 is none.
using VirtualButton = int;

/// A circular region (centre and radius, screen space), active, pressing nothing yet.
VirtualButton virtual_button_circle(double x, double y, double radius);
/// A rectangle between two corners (screen space).
VirtualButton virtual_button_rect(double x1, double y1, double x2, double y2);
/// Makes the region press one verb. False (logged) for an unknown verb or region.
bool virtual_button_set_verb(VirtualButton vb, std::string_view verb);
/// Makes the region a direction pad and stick: the pointer's offset from the region's centre
/// presses "left"/"right" past threshold_min on x, "up"/"down" past it on y, with verb_value
/// rising to 1 at threshold_max.
bool virtual_button_set_dpad(VirtualButton vb, std::string_view up, std::string_view down,
                             std::string_view left, std::string_view right, double threshold_min,
                             double threshold_max);
/// An inactive region presses nothing (and lets go of the pointer holding it).
void virtual_button_set_active(VirtualButton vb, bool active);
/// A touch-only region answers fingers alone: the left mouse button passes through it (and lets go
/// of it). Off at creation.
void virtual_button_set_touch_only(VirtualButton vb, bool touch_only);
bool virtual_button_active(VirtualButton vb);
/// True while a pointer holds the region.
bool virtual_button_held(VirtualButton vb);
void virtual_button_destroy(VirtualButton vb);
void virtual_buttons_destroy_all();

}  // namespace rt
