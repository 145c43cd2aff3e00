// On-screen buttons: regions of the 320x180 screen held by the finger (or the left mouse button)
// that went down inside them, pressing a verb or the four direction verbs through the touch
// profile.
#include <algorithm>
#include <cmath>

#include "inputmap/state.h"
#include "runtime/log.h"

namespace rt {

namespace inputmap {

namespace {

// Pass a null who to look up without logging. The pointer goes into the region vector, so creating
// or destroying a button can invalidate it.
Region* find_region(VirtualButton vb, const char* who) {
  for (Region& r : state().regions)
    if (r.id == vb) return &r;
  if (who) log(std::string(who) + ": no virtual button " + std::to_string(vb));
  return nullptr;
}

// Edges count as inside for both shapes. The circle compares squared distances and so needs no
// square root.
bool inside(const Region& r, double x, double y) {
  if (r.circle) {
    const double dx = x - r.cx, dy = y - r.cy;
    return dx * dx + dy * dy <= r.radius * r.radius;
  }
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// These four helpers let the mouse pass as one more pointer number, so the update below treats
// fingers and mouse alike.
bool pointer_down(int p) {
  return p == kMousePointer ? mouse_check_button(1) : touch_held(p);
}
bool pointer_went_down(int p) {
  return p == kMousePointer ? mouse_check_button_pressed(1) : touch_pressed(p);
}
double pointer_x(int p) {
  return p == kMousePointer ? mouse_screen_x() : touch_x(p);
}
double pointer_y(int p) {
  return p == kMousePointer ? mouse_screen_y() : touch_y(p);
}

void press_verb(const std::string& name, bool held, bool tap, double value) {
  if (name.empty()) return;
  Verb* v = find_verb_quiet(name);
  if (!v) return;  // refused (and logged) when the button was set up; the verb may be gone since
  // Several buttons may press the same verb, so flags are joined and the largest value wins; a
  // released button cannot undo another's press. A tap sets its flag but adds no value.
  v->virtual_held |= held;
  v->virtual_tap |= tap;
  v->virtual_value = std::max(v->virtual_value, held ? value : 0.0);
}

/// How far past the threshold one direction of the stick is pushed: 0 (not at all) to 1.
double push(double d, const Region& r) {
  // Distances count from the centre, not from the threshold: with thresholds 10 and 40, a push of
  // 10 gives 0, 20 gives 0.5 and 40 or more gives 1.
  if (d <= r.threshold_min) return 0;
  // Without a range above the minimum the direction is simply on or off. This also keeps a zero
  // threshold_max out of the division.
  if (r.threshold_max <= r.threshold_min) return 1;
  return std::clamp(d / r.threshold_max, 0.0, 1.0);
}

}  // namespace

void update_virtual_buttons() {
  State& s = state();
  s.region_touched = s.mouse_on_region = false;
  // The flags are gathered afresh each update, so they must be cleared before any region presses a
  // verb.
  for (Verb& v : s.verbs) {
    v.virtual_held = v.virtual_tap = false;
    v.virtual_value = 0;
  }
  for (Region& r : s.regions) {
    r.tapped = false;
    // Releases come before new presses, so a region let go this frame can be taken by another
    // pointer in the same update.
    if (!r.active || (r.pointer >= 0 && !pointer_down(r.pointer))) r.pointer = -1;
  }
  // New presses; the region created last lies on top.
  for (int p = 0; p <= kMousePointer; ++p) {
    if (!pointer_went_down(p)) continue;
    // A pointer holds at most one region, and keeps it even when it slides outside.
    if (std::any_of(s.regions.begin(), s.regions.end(),
                    [p](const Region& r) { return r.pointer == p; }))
      continue;
    const double x = pointer_x(p), y = pointer_y(p);
    for (auto it = s.regions.rbegin(); it != s.regions.rend(); ++it) {
      Region& r = *it;
      // A region that is already held or tapped is passed over, so a second finger on the same
      // spot can reach a region beneath it.
      if (!r.active || r.pointer >= 0 || r.tapped || !inside(r, x, y)) continue;
      // The mouse falls through a touch-only region to whatever lies below.
      if (r.touch_only && p == kMousePointer) continue;
      s.region_touched = true;
      if (p == kMousePointer) s.mouse_on_region = true;
      if (pointer_down(p))
        r.pointer = p;
      else
        r.tapped = true;  // down and up within the frame: still one press
      // Kept for taps, which have no live pointer left for the position to be read from in the
      // loop below.
      r.px = x;
      r.py = y;
      break;
    }
  }
  for (Region& r : s.regions) {
    if (r.pointer >= 0) {
      // A held region follows its pointer, so a direction pad changes direction while the finger
      // slides.
      r.px = pointer_x(r.pointer);
      r.py = pointer_y(r.pointer);
    }
    const bool held = r.pointer >= 0;
    if (!held && !r.tapped) continue;
    if (!r.dpad) {
      press_verb(r.verb, held, r.tapped, 1);
      continue;
    }
    const double cx = r.circle ? r.cx : (r.left + r.right) / 2;
    const double cy = r.circle ? r.cy : (r.top + r.bottom) / 2;
    const double dx = r.px - cx, dy = r.py - cy;
    // y grows downward, so up is -dy. Two neighbouring directions can be pushed at once, which
    // gives diagonals; opposite ones cannot.
    const double up = push(-dy, r), down = push(dy, r), left = push(-dx, r), right = push(dx, r);
    press_verb(r.dirs[0], held && up > 0, r.tapped && up > 0, up);
    press_verb(r.dirs[1], held && down > 0, r.tapped && down > 0, down);
    press_verb(r.dirs[2], held && left > 0, r.tapped && left > 0, left);
    press_verb(r.dirs[3], held && right > 0, r.tapped && right > 0, right);
  }
}

}  // namespace inputmap

using inputmap::find_region;
using inputmap::Region;
using inputmap::state;

// A negative radius counts as its absolute value, as the rectangle version accepts its corners in
// any order. Ids come from a running counter and stay distinct after buttons are destroyed.
VirtualButton virtual_button_circle(double x, double y, double radius) {
  Region r;
  r.id = state().next_region++;
  r.circle = true;
  r.cx = x;
  r.cy = y;
  r.radius = std::fabs(radius);
  state().regions.push_back(r);
  return r.id;
}

VirtualButton virtual_button_rect(double x1, double y1, double x2, double y2) {
  Region r;
  r.id = state().next_region++;
  r.circle = false;
  r.left = std::min(x1, x2);
  r.right = std::max(x1, x2);
  r.top = std::min(y1, y2);
  r.bottom = std::max(y1, y2);
  state().regions.push_back(r);
  return r.id;
}

bool virtual_button_set_verb(VirtualButton vb, std::string_view verb) {
  Region* r = find_region(vb, "virtual_button_set_verb");
  // The verb must exist before anything changes, so a refused call leaves the button's old setup
  // working.
  if (!r || !inputmap::find_verb(verb)) return false;
  r->dpad = false;
  r->verb = std::string(verb);
  return true;
}

bool virtual_button_set_dpad(VirtualButton vb, std::string_view up, std::string_view down,
                             std::string_view left, std::string_view right, double threshold_min,
                             double threshold_max) {
  Region* r = find_region(vb, "virtual_button_set_dpad");
  if (!r) return false;
  // All four names are checked first; one unknown verb leaves the button as it was.
  for (std::string_view v : {up, down, left, right})
    if (!inputmap::find_verb(v)) return false;
  r->dpad = true;
  r->verb.clear();
  r->dirs = {std::string(up), std::string(down), std::string(left), std::string(right)};
  r->threshold_min = std::max(0.0, threshold_min);
  r->threshold_max = std::max(0.0, threshold_max);
  return true;
}

void virtual_button_set_active(VirtualButton vb, bool active) {
  if (Region* r = find_region(vb, "virtual_button_set_active")) {
    r->active = active;
    // Lets go at once, so virtual_button_held is false without waiting for the next update.
    if (!active) r->pointer = -1;
  }
}

void virtual_button_set_touch_only(VirtualButton vb, bool touch_only) {
  if (Region* r = find_region(vb, "virtual_button_set_touch_only")) {
    r->touch_only = touch_only;
    // A mouse press already holding the button is dropped; a finger keeps its hold.
    if (touch_only && r->pointer == inputmap::kMousePointer) r->pointer = -1;
  }
}

bool virtual_button_active(VirtualButton vb) {
  const Region* r = find_region(vb, nullptr);
  return r && r->active;
}

bool virtual_button_held(VirtualButton vb) {
  const Region* r = find_region(vb, nullptr);
  return r && r->pointer >= 0;
}

void virtual_button_destroy(VirtualButton vb) {
  auto& regions = state().regions;
  std::erase_if(regions, [vb](const Region& r) { return r.id == vb; });
}

void virtual_buttons_destroy_all() {
  state().regions.clear();
}

}  // namespace rt
