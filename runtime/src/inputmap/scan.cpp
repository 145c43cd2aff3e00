// Binding scans for the rebinding screens: wait for the next input on one profile's device.
#include <cmath>
#include <optional>
#include <utility>

#include "inputmap/state.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {

namespace inputmap {

namespace {

std::optional<Binding> keyboard_press() {
  const State& s = state();
  auto usable = [&s](Key k) {
    return keyboard_check_pressed(k) && !s.ignored[static_cast<size_t>(normalise_key(k))];
  };
  // Of several keys in one frame the last one pressed wins, as the player would expect.
  if (const Key last = keyboard_lastkey(); last != Key::None && usable(last)) return bind_key(last);
  for (int k = 1; k < static_cast<int>(Key::Count); ++k)
    if (usable(static_cast<Key>(k))) return bind_key(static_cast<Key>(k));
  return std::nullopt;
}

std::optional<Binding> gamepad_press() {
  const State& s = state();
  for (int p = 0; p < kMaxPads; ++p) {
    if (!gamepad_is_connected(p)) continue;
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
      if (gamepad_button_check_pressed(p, static_cast<PadButton>(b)))
        return bind_pad(static_cast<PadButton>(b));
    // A stick or trigger is reported when it crosses its threshold, not while it rests beyond it.
    for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a) {
      const auto axis = static_cast<PadAxis>(a);
      const double th = axis_threshold(axis);
      const double now = gamepad_axis_value(p, axis);
      const double before = s.prev_axis[static_cast<size_t>(p)][static_cast<size_t>(a)];
      if (std::fabs(now) >= th && std::fabs(before) < th) return bind_axis(axis, now < 0 ? -1 : 1);
    }
  }
  return std::nullopt;
}

}  // namespace

void update_scan() {
  Scan& scan = state().scan;
  if (!scan.running || current_frame() < scan.listen_from) return;
  const std::optional<Binding> found =
      scan.request.profile == Profile::Gamepad ? gamepad_press() : keyboard_press();
  if (found) {
    // Ended before the callbacks run, so they may start the next scan.
    BindingScan done = std::move(scan.request);
    scan = Scan{};
    state().swallow_presses = true;
    if (!done.verb.empty()) verb_binding_set_safe(done.verb, done.profile, done.slot, *found);
    if (done.on_found) done.on_found(*found);
    return;
  }
  if (--scan.frames_left <= 0) {
    BindingScan done = std::move(scan.request);
    scan = Scan{};
    if (done.on_failed) done.on_failed(ScanEnd::TimedOut);
  }
}

}  // namespace inputmap

using inputmap::state;

bool binding_scan_start(BindingScan scan) {
  if (scan.profile == Profile::Touch) {
    log("binding_scan_start: the touch profile has nothing to scan");
    return false;
  }
  if (!scan.verb.empty() && !inputmap::find_verb(scan.verb)) return false;
  if (scan.slot < 0 || scan.slot >= kBindingSlots) {
    log("binding_scan_start: no slot " + std::to_string(scan.slot));
    return false;
  }
  if (scan.timeout_frames < 1) {
    log("binding_scan_start: a scan needs at least one frame");
    return false;
  }
  binding_scan_stop();
  inputmap::Scan& s = state().scan;
  s.running = true;
  s.frames_left = scan.timeout_frames;
  // Started after this frame's input was looked at (from a step), it listens from the next frame
  // on; started between frames, the coming frame's input is already after the start.
  const std::int64_t now = current_frame();
  s.listen_from = state().last_frame == now ? now + 1 : now;
  s.request = std::move(scan);
  return true;
}

void binding_scan_stop() {
  inputmap::Scan& s = state().scan;
  if (!s.running) return;
  BindingScan done = std::move(s.request);
  s = inputmap::Scan{};
  if (done.on_failed) done.on_failed(ScanEnd::Cancelled);
}

bool binding_scan_in_progress() {
  return state().scan.running;
}

int binding_scan_frames_left() {
  return state().scan.running ? state().scan.frames_left : 0;
}

void binding_scan_ignore_add(Key k) {
  const auto i = static_cast<size_t>(inputmap::normalise_key(k));
  if (i > 0 && i < state().ignored.size()) state().ignored[i] = true;
}

void binding_scan_ignore_remove(Key k) {
  const auto i = static_cast<size_t>(inputmap::normalise_key(k));
  if (i > 0 && i < state().ignored.size()) state().ignored[i] = false;
}

bool binding_scan_ignored(Key k) {
  const auto i = static_cast<size_t>(inputmap::normalise_key(k));
  return i > 0 && i < state().ignored.size() && state().ignored[i];
}

void binding_scan_ignore_clear() {
  state().ignored.fill(false);
}

}  // namespace rt
