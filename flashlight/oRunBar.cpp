/*
 * Runs the mash meter in a fixed order: each step refills the bar, then checks for a win, and only
 * then takes a press. The step leaves its result in `pressed`, which `Draw` hands to the meter.
 * Both classes share this step and `Draw` and differ in which draw event calls it.
 */
#include "flashlight/oRunBar.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/sounds.h"
#include "cursor/oMouse.h"
#include "flashlight/sink_closeup.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "world/effects/overlays.h"

namespace {

constexpr double kPressCost = 6.5;
constexpr double kSinkKeyX = 157, kSinkKeyY = 208;

bool in_sink() {
  return rt::room_get_name(rt::room()) == "lvSink";
}

}  // namespace

void oRunBar::on_create() {
  sprite_index = sRunBarTop;
  rt::instance_destroy_all<oMouse>();
}

void oRunBar::on_step() {
  meter.Refill();
  pressed = false;
  const bool sink = in_sink();
  // Repeated every step, so a shine or cursor that appears while the bar is up gets hidden too.
  if (sink) {
    rt::with<oShine>([](oShine& s) { s.visible = false; });
    rt::with<oMouse>([](oMouse& m) { m.visible = false; });
  }
  // The check comes before the press, so a press that empties the bar pays off on a later step.
  if (meter.Won()) {
    sounds::Play(aFinishButton, 10);
    rt::instance_destroy(this);
    if (sink) {
      rt::instance_destroy_all<oShine>();
      rt::with<oMouse>([](oMouse& m) { m.visible = true; });
      rt::instance_create_layer<oSinkKey>(kSinkKeyX, kSinkKeyY, "Mouse");
    }
    // Leaving here keeps the finished bar from taking one more press and sound in the same step.
    return;
  }
  // A tap of the touch cursor counts as a press, or the mash could not be done by touch.
  if (rt::verb_check_pressed("interact") || global.mouseClickPressed) {
    meter.Press(kPressCost);
    pressed = true;
    sounds::Play(aHitButton, 10);
  }
}

void oRunBar::Draw() const {
  meter.Draw(sRunBar, sprite_index, image_index, pressed);
}

void oRunBar::on_draw() {
  Draw();
}

void oRunBar::dump_fields(nlohmann::json& out) const {
  out["run"] = meter.run;
  out["maxrun"] = meter.maxrun;
}

void oMashButton::on_create() {
  sprite_index = sRunBarTop;  // the cursor stays
}

void oMashButton::on_draw_gui() {
  Draw();
}

RT_DEFINE_OBJECT(oRunBar)
RT_DEFINE_OBJECT(oMashButton)
