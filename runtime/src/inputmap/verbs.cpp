// Verbs: their declaration, per-frame evaluation, consumption, the bindings and their text form.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "inputmap/state.h"
#include "runtime/log.h"

namespace rt {

namespace inputmap {

// The one State is built on first call and lives until the program ends. Init and shutdown assign
// a fresh State into it, so a reference to the State itself stays good, while pointers into its
// vectors do not.
State& state() {
  static State s;
  return s;
}

// The result points into the verbs vector, so it is good only until a verb is defined or the verbs
// are cleared. Use it at once and don't store it.
Verb* find_verb_quiet(std::string_view name) {
  for (Verb& v : state().verbs)
    if (v.name == name) return &v;
  return nullptr;
}

Verb* find_verb(std::string_view name) {
  Verb* v = find_verb_quiet(name);
  // Verb checks run every frame; one line per misspelt name is enough.
  if (!v) log_once("verbs: unknown verb \"" + std::string(name) + "\"");
  return v;
}

namespace {

// Checked before any indexing into a verb's bindings, since the arrays do no range check of their
// own. `who` is the public function's name, so the log line points at the call that was refused.
bool slot_ok(int slot, int player, const char* who) {
  if (slot >= 0 && slot < kBindingSlots && player >= 0 && player < kPlayerSlots) return true;
  log(std::string(who) + ": no slot " + std::to_string(slot) + " for player " +
      std::to_string(player));
  return false;
}

// An empty binding fits every profile, which is what lets a slot be cleared on any of them. For
// the rest, validity is tested before the profile is asked for.
bool fits_profile(const Binding& b, Profile p) {
  return b.empty() || (binding_valid(b) && b.profile() == p);
}

// The left-hand code stands for both sides: a binding to LShift is held while either Shift is
// down. key_went_down has to pair the same keys, or the held and tap readings of one binding would
// disagree.
bool key_down(Key k) {
  switch (k) {
    case Key::LShift:
      return keyboard_check(Key::LShift) || keyboard_check(Key::RShift);
    case Key::LCtrl:
      return keyboard_check(Key::LCtrl) || keyboard_check(Key::RCtrl);
    case Key::LAlt:
      return keyboard_check(Key::LAlt) || keyboard_check(Key::RAlt);
    default:
      return keyboard_check(k);
  }
}

bool key_went_down(Key k) {
  switch (k) {
    case Key::LShift:
      return keyboard_check_pressed(Key::LShift) || keyboard_check_pressed(Key::RShift);
    case Key::LCtrl:
      return keyboard_check_pressed(Key::LCtrl) || keyboard_check_pressed(Key::RCtrl);
    case Key::LAlt:
      return keyboard_check_pressed(Key::LAlt) || keyboard_check_pressed(Key::RAlt);
    default:
      return keyboard_check_pressed(k);
  }
}

/// What one binding does this frame: held, went down within the frame, how far.
struct Reading {
  bool held = false, tap = false;
  double value = 0;
};

// Reads one binding without looking at last frame; edges are worked out in evaluate_verbs. `pad`
// matters only to the two gamepad kinds, and `v` only to Virtual, whose result
// update_virtual_buttons left in the verb earlier in the frame.
Reading read(const Binding& b, const Verb& v, int pad) {
  using K = Binding::Kind;
  Reading r;
  switch (b.kind) {
    case K::None:
      break;
    case K::Key:
      r.held = key_down(b.key());
      r.tap = key_went_down(b.key());
      break;
    case K::Mouse:
      r.held = mouse_check_button(b.code);
      r.tap = mouse_check_button_pressed(b.code);
      break;
    case K::PadButton:
      r.held = gamepad_button_check(pad, b.pad_button());
      r.tap = gamepad_button_check_pressed(pad, b.pad_button());
      break;
    case K::PadAxis: {
      // Multiplying by the direction makes the bound half positive. With a threshold of 0.5, an
      // axis at -0.8 bound with direction -1 gives 0.8 and is held; bound with direction 1 it
      // gives -0.8 and is not.
      const double d = gamepad_axis_value(pad, b.pad_axis()) * b.direction;
      r.held = d >= axis_threshold(b.pad_axis());
      // Below the threshold the value is 0 rather than the small deflection, so value and held
      // agree. The value is not rescaled: it jumps from 0 to the threshold itself. An axis reports
      // no tap, so its press comes from the change in held alone.
      r.value = r.held ? std::min(d, 1.0) : 0;
      return r;
    }
    case K::Virtual:
      r.held = v.virtual_held;
      r.tap = v.virtual_tap;
      r.value = v.virtual_value;
      return r;
  }
  // Keys, mouse buttons and pad buttons are all or nothing. The axis and virtual cases return
  // earlier because they carry a value of their own.
  r.value = r.held ? 1 : 0;
  return r;
}

}  // namespace

// Merges all bindings of the profile in use into one reading per verb, then compares that with
// last frame's. When the source changes while a verb is held, the old profile's bindings are no
// longer read, so the verb is released unless the new profile holds it too.
void evaluate_verbs() {
  State& s = state();
  const Profile p = input_profile();
  for (Verb& v : s.verbs) {
    Reading sum;
    // Only player 0's bindings drive the verbs; those of other player slots are stored, exported
    // and imported, but not read here.
    for (const Binding& b : v.bindings[0][static_cast<size_t>(p)]) {
      const Reading r = read(b, v, s.source_pad);
      sum.held |= r.held;
      sum.tap |= r.tap;
      // The furthest binding wins and values are not added up: a stick at 0.6 together with a held
      // button gives 1, not 1.6.
      sum.value = std::max(sum.value, r.value);
    }
    // A press and a release inside one frame still count as both.
    v.pressed = !v.raw_prev && (sum.held || sum.tap);
    // For a tap inside one frame raw_prev is false, held false and tap true, so pressed and
    // released both come out true. Pressing a second binding while the first is held gives
    // neither, as raw_prev and held are both true.
    v.released = !sum.held && (v.raw_prev || sum.tap);
    v.held = sum.held;
    v.value = sum.value;
    // Stored before consumption is applied, so it follows the real input. If it took the blanked
    // value instead, a consumed verb that is still held would look newly pressed on the next
    // frame.
    v.raw_prev = sum.held;
    if (v.consumed) {
      if (!sum.held) v.consumed = false;  // let go: the next press counts again
      v.held = v.pressed = v.released = false;
      v.value = 0;
    }
  }
  // update_scan sets this flag earlier in the same frame. It is handled after the loop because
  // only then is it known which verbs the scanned input pressed. Consuming them also keeps them
  // quiet on later frames until the input is let go; verbs that were already held are left alone.
  if (s.swallow_presses) {
    for (Verb& v : s.verbs)
      if (v.pressed) verb_consume(v.name);
    s.swallow_presses = false;
  }
}

}  // namespace inputmap

using inputmap::find_verb;
using inputmap::state;
using inputmap::Verb;

// Builds the verb in a local and adds it last, so a refused definition leaves nothing behind.
// Adding may move the whole vector, which ends the life of every Verb pointer taken before.
bool verb_define(const VerbDefinition& def) {
  if (def.name.empty()) {
    log("verb_define: a verb needs a name");
    return false;
  }
  if (inputmap::find_verb_quiet(def.name)) {
    log("verb_define: \"" + def.name + "\" is already defined");
    return false;
  }
  Verb v;
  v.name = def.name;
  // The index is cast to Profile below, so this order must match the order of Profile's values.
  const std::vector<Binding>* lists[kProfileCount] = {&def.keyboard_and_mouse, &def.gamepad,
                                                      &def.touch};
  for (int p = 0; p < kProfileCount; ++p) {
    const auto& list = *lists[p];
    if (list.size() > static_cast<size_t>(kBindingSlots)) {
      log("verb_define: \"" + def.name + "\" has more than " + std::to_string(kBindingSlots) +
          " bindings for " + profile_name(static_cast<Profile>(p)));
      return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      if (!inputmap::fits_profile(list[i], static_cast<Profile>(p))) {
        log("verb_define: \"" + def.name + "\" cannot bind \"" + binding_text(list[i]) + "\" on " +
            profile_name(static_cast<Profile>(p)));
        return false;
      }
      v.defaults[static_cast<size_t>(p)][i] = list[i];
    }
  }
  // Each player starts with a copy of the defaults. The defaults themselves are kept for
  // bindings_reset.
  v.bindings.fill(v.defaults);
  state().verbs.push_back(std::move(v));
  return true;
}

void verbs_clear() {
  state().verbs.clear();
}

bool verb_exists(std::string_view verb) {
  return inputmap::find_verb_quiet(verb) != nullptr;
}

std::vector<std::string> verb_names() {
  std::vector<std::string> out;
  for (const Verb& v : state().verbs) out.push_back(v.name);
  return out;
}

bool verb_check(std::string_view verb) {
  const Verb* v = find_verb(verb);
  return v && v->held;
}
bool verb_check_pressed(std::string_view verb) {
  const Verb* v = find_verb(verb);
  return v && v->pressed;
}
bool verb_check_released(std::string_view verb) {
  const Verb* v = find_verb(verb);
  return v && v->released;
}
double verb_value(std::string_view verb) {
  const Verb* v = find_verb(verb);
  return v ? v->value : 0;
}

// Takes effect at once, so later checks in the same frame see nothing. The consumed mark then
// keeps evaluate_verbs blanking the verb until its input is let go, and that release is not
// reported either.
void verb_consume(std::string_view verb) {
  if (Verb* v = find_verb(verb)) {
    v->consumed = true;
    v->held = v->pressed = v->released = false;
    v->value = 0;
  }
}

void verb_consume_all() {
  for (Verb& v : state().verbs) verb_consume(v.name);
}

void verbs_axis_thresholds_set(double stick, double trigger) {
  // A threshold of 0 would hold every direction of a resting stick.
  state().stick_threshold = std::clamp(stick, 0.05, 1.0);
  state().trigger_threshold = std::clamp(trigger, 0.05, 1.0);
}
double verbs_stick_threshold() {
  return state().stick_threshold;
}
double verbs_trigger_threshold() {
  return state().trigger_threshold;
}

// --- Bindings
// -------------------------------------------------------------------------------------

Binding verb_binding_get(std::string_view verb, Profile profile, int slot, int player) {
  const Verb* v = find_verb(verb);
  // An unknown verb or a bad slot gives an empty binding, the same answer as for a free slot.
  if (!v || !inputmap::slot_ok(slot, player, "verb_binding_get")) return {};
  return v->bindings[static_cast<size_t>(player)][static_cast<size_t>(profile)]
                    [static_cast<size_t>(slot)];
}

std::string verb_binding_name(std::string_view verb, Profile profile, int slot, int player) {
  return binding_display_name(verb_binding_get(verb, profile, slot, player));
}

namespace {

/// The slot list a set writes into, or null (logged) when the set is refused.
inputmap::Slots* settable(std::string_view verb, Profile profile, int slot, const Binding& b,
                          int player, const char* who) {
  // The quiet lookup is used because the refusal is logged here each time, under the caller's
  // name, where find_verb logs a name only once.
  Verb* v = inputmap::find_verb_quiet(verb);
  if (!v) {
    log(std::string(who) + ": unknown verb \"" + std::string(verb) + "\"");
    return nullptr;
  }
  if (!inputmap::slot_ok(slot, player, who)) return nullptr;
  if (!inputmap::fits_profile(b, profile)) {
    log(std::string(who) + ": \"" + binding_text(b) + "\" is not a " + profile_name(profile) +
        " binding");
    return nullptr;
  }
  return &v->bindings[static_cast<size_t>(player)][static_cast<size_t>(profile)];
}

}  // namespace

// Writes the slot without looking at other verbs, so two verbs may end up sharing a binding.
// verb_binding_set_safe is the variant that trades instead.
bool verb_binding_set(std::string_view verb, Profile profile, int slot, const Binding& b,
                      int player) {
  inputmap::Slots* slots = settable(verb, profile, slot, b, player, "verb_binding_set");
  if (!slots) return false;
  (*slots)[static_cast<size_t>(slot)] = b;
  return true;
}

// Sets a binding by exchange, within one player and profile. If jump has Space and fire has Enter,
// setting jump's slot to Enter hands Space to the slot where fire had Enter.
bool verb_binding_set_safe(std::string_view verb, Profile profile, int slot, const Binding& b,
                           int player) {
  inputmap::Slots* mine = settable(verb, profile, slot, b, player, "verb_binding_set_safe");
  if (!mine) return false;
  // Clearing must be dealt with before the search below: an empty binding would match any free
  // slot of this verb, and the call would report success with the slot still filled.
  if (b.empty()) {
    (*mine)[static_cast<size_t>(slot)] = b;
    return true;
  }
  // Already bound to this verb, perhaps in another slot: nothing moves and it counts as success.
  if (std::find(mine->begin(), mine->end(), b) != mine->end()) return true;
  const Binding former = (*mine)[static_cast<size_t>(slot)];
  for (Verb& other : state().verbs) {
    if (other.name == verb) continue;
    inputmap::Slots& theirs =
        other.bindings[static_cast<size_t>(player)][static_cast<size_t>(profile)];
    auto it = std::find(theirs.begin(), theirs.end(), b);
    if (it == theirs.end()) continue;
    // With nothing to give back, the other verb would just lose the binding. That is accepted
    // while it has another one in this profile, and refused when this is its only one. The refusal
    // comes before either verb is written.
    if (former.empty() && std::count_if(theirs.begin(), theirs.end(),
                                        [](const Binding& x) { return !x.empty(); }) == 1) {
      log("verb_binding_set_safe: \"" + binding_text(b) + "\" is the last binding of \"" +
          other.name + "\" and \"" + std::string(verb) + "\" has none to give in exchange");
      return false;
    }
    *it = former;
    break;
  }
  (*mine)[static_cast<size_t>(slot)] = b;
  return true;
}

void bindings_reset() {
  // Covers every player and profile, but not the thresholds or the touch setting, which an import
  // also changes.
  for (Verb& v : state().verbs) v.bindings.fill(v.defaults);
}

// --- Export, verification, import -------------------------------------------------------------

namespace {

// Holds a fully parsed export apart from the live state, so that a text found bad halfway through
// has changed nothing.
struct Staged {
  double stick = 0.5, trigger = 0.3;
  bool touch_is_left = true;
  // Per verb (declaration order), per player.
  std::vector<std::array<inputmap::ProfileSlots, kPlayerSlots>> bindings;
};

// Every name present and the member count equal together mean there are no extras. This relies on
// `names` having no duplicates.
bool exact_members(const nlohmann::json& j, std::initializer_list<const char*> names,
                   const std::string& where, std::string& why) {
  if (!j.is_object()) {
    why = where + " is not an object";
    return false;
  }
  for (const char* n : names)
    if (!j.contains(n)) {
      why = where + " has no \"" + n + "\"";
      return false;
    }
  if (j.size() != names.size()) {
    why = where + " has unknown members";
    return false;
  }
  return true;
}

// The same range that verbs_axis_thresholds_set clamps to, so an import can store the values
// directly. The type test comes first because get<double> throws on a value that is not a number.
bool threshold_ok(const nlohmann::json& j) {
  return j.is_number() && j.get<double>() >= 0.05 && j.get<double>() <= 1.0;
}

std::optional<Staged> parse_export(std::string_view text, std::string& why) {
  // The last argument turns exceptions off: bad text gives a discarded value, tested next, instead
  // of a throw.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    why = "not JSON";
    return std::nullopt;
  }
  // The checks for members have to come before the lookups, because operator[] on a const JSON
  // object must not be given a key that is absent.
  if (!exact_members(root, {"accessibility", "mouse", "players"}, "the text", why))
    return std::nullopt;
  Staged st;
  const auto& acc = root["accessibility"];
  if (!exact_members(acc, {"stick_threshold", "trigger_threshold"}, "accessibility", why))
    return std::nullopt;
  if (!threshold_ok(acc["stick_threshold"]) || !threshold_ok(acc["trigger_threshold"])) {
    why = "a threshold is not a number from 0.05 to 1";
    return std::nullopt;
  }
  st.stick = acc["stick_threshold"].get<double>();
  st.trigger = acc["trigger_threshold"].get<double>();
  const auto& mouse = root["mouse"];
  if (!exact_members(mouse, {"touch_is_left_button"}, "mouse", why)) return std::nullopt;
  if (!mouse["touch_is_left_button"].is_boolean()) {
    why = "touch_is_left_button is not true or false";
    return std::nullopt;
  }
  st.touch_is_left = mouse["touch_is_left_button"].get<bool>();

  const auto& players = root["players"];
  if (!players.is_array() || players.size() != static_cast<size_t>(kPlayerSlots)) {
    why = "players is not a list of " + std::to_string(kPlayerSlots);
    return std::nullopt;
  }
  const auto& verbs = state().verbs;
  // Every slot starts out default-made, so a list shorter than the slot count leaves the rest that
  // way. This is how the trailing free slots dropped by the export come back.
  st.bindings.resize(verbs.size());
  for (int pl = 0; pl < kPlayerSlots; ++pl) {
    const std::string where = "player " + std::to_string(pl);
    const auto& player = players[static_cast<size_t>(pl)];
    if (!exact_members(player, {"verbs"}, where, why)) return std::nullopt;
    const auto& vj = player["verbs"];
    if (!vj.is_object()) {
      why = where + " verbs is not an object";
      return std::nullopt;
    }
    // Together with the check for missing verbs below, this demands exactly the verbs now defined.
    // A text exported with a different set of verbs is refused, so define the verbs before
    // importing.
    for (const auto& [name, _] : vj.items())
      if (!inputmap::find_verb_quiet(name)) {
        why = where + " names the unknown verb \"" + name + "\"";
        return std::nullopt;
      }
    for (size_t vi = 0; vi < verbs.size(); ++vi) {
      const std::string vwhere = where + " verb \"" + verbs[vi].name + "\"";
      if (!vj.contains(verbs[vi].name)) {
        why = where + " misses the verb \"" + verbs[vi].name + "\"";
        return std::nullopt;
      }
      const auto& pj = vj[verbs[vi].name];
      // These names must be the ones profile_name returns, since the lists are looked up by it
      // below.
      if (!exact_members(pj, {"keyboard_and_mouse", "gamepad", "touch"}, vwhere, why))
        return std::nullopt;
      for (int p = 0; p < kProfileCount; ++p) {
        const Profile profile = static_cast<Profile>(p);
        const auto& list = pj[profile_name(profile)];
        if (!list.is_array() || list.size() > static_cast<size_t>(kBindingSlots)) {
          why = vwhere + " " + profile_name(profile) + " is not a list of at most " +
                std::to_string(kBindingSlots) + " bindings";
          return std::nullopt;
        }
        for (size_t i = 0; i < list.size(); ++i) {
          // Stays unset for an entry that is not a string, so the one test below refuses wrong
          // types, unreadable text and bindings of another profile alike.
          std::optional<Binding> b;
          if (list[i].is_string()) b = binding_parse(list[i].get<std::string>());
          if (!b || !inputmap::fits_profile(*b, profile)) {
            why = vwhere + " has a bad " + profile_name(profile) + " binding " + list[i].dump();
            return std::nullopt;
          }
          st.bindings[vi][static_cast<size_t>(pl)][static_cast<size_t>(p)][i] = *b;
        }
      }
    }
  }
  return st;
}

}  // namespace

std::string bindings_export() {
  const auto& s = state();
  nlohmann::ordered_json root;
  root["accessibility"] = {{"stick_threshold", s.stick_threshold},
                           {"trigger_threshold", s.trigger_threshold}};
  root["mouse"] = {{"touch_is_left_button", s.touch_is_left_button}};
  nlohmann::ordered_json players = nlohmann::ordered_json::array();
  for (int pl = 0; pl < kPlayerSlots; ++pl) {
    // Made an object explicitly, so that with no verbs defined it is written as {} and not null,
    // which parse_export would refuse. The binding lists are made arrays for the same reason.
    nlohmann::ordered_json verbs = nlohmann::ordered_json::object();
    for (const Verb& v : s.verbs) {
      nlohmann::ordered_json profiles;
      for (int p = 0; p < kProfileCount; ++p) {
        const inputmap::Slots& slots = v.bindings[static_cast<size_t>(pl)][static_cast<size_t>(p)];
        // Only free slots at the end are dropped. One between two bindings is still written,
        // because an entry's place in the list is its slot number: A, free, B, free becomes three
        // entries.
        size_t used = slots.size();
        while (used > 0 && slots[used - 1].empty()) --used;  // trailing free slots say nothing
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (size_t i = 0; i < used; ++i) list.push_back(binding_text(slots[i]));
        profiles[profile_name(static_cast<Profile>(p))] = std::move(list);
      }
      verbs[v.name] = std::move(profiles);
    }
    players.push_back({{"verbs", std::move(verbs)}});
  }
  root["players"] = std::move(players);
  return root.dump();
}

// Runs the same parser as the import and discards the result, so the two agree on what is
// acceptable as long as the defined verbs stay the same.
bool bindings_verify(std::string_view text) {
  std::string why;
  if (parse_export(text, why)) return true;
  log("bindings_verify: " + why);
  return false;
}

bool bindings_import(std::string_view text) {
  std::string why;
  std::optional<Staged> st = parse_export(text, why);
  if (!st) {
    log("bindings_import: " + why + "; bindings unchanged");
    return false;
  }
  auto& s = state();
  s.stick_threshold = st->stick;
  s.trigger_threshold = st->trigger;
  s.touch_is_left_button = st->touch_is_left;
  // The staged entries were sized and filled in the order of this same vector, so equal indices
  // mean the same verb. The defaults are not touched, and bindings_reset still goes back to the
  // declared ones.
  for (size_t vi = 0; vi < s.verbs.size(); ++vi) s.verbs[vi].bindings = st->bindings[vi];
  return true;
}

}  // namespace rt
