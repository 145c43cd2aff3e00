/*
 * Moves the figure down 7 pixels a frame while `state` is "PUNCHED", a value the field setter
 * below can write; alarm 0 destroys it.
 */
#include "chases/labyrinth/oRuvidu.h"

#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "world/shared/still_to_come.h"

namespace {
constexpr double kFallPx = 7;  // per frame, once punched
}  // namespace

void oRuvidu::on_step() {
  if (state != "PUNCHED") return;
  sprite_index = sRuviduPunched;
  y += kFallPx;
}

void oRuvidu::on_alarm(int n) {
  if (n == 0) rt::instance_destroy(this);
}

void oRuvidu::dump_fields(nlohmann::json& out) const { out["state"] = state; }

RT_DEFINE_OBJECT(oRuvidu)

// The entrance scenes punch it by name.
namespace {
const bool kRuviduFields = [] {
  ActorFieldSetters()[oRuvidu::object_type().name()] =
      [](rt::Instance& i, std::string_view field, const ActorFieldValue& v) {
        // Takes `state` as text and nothing else; a number or another field name returns false.
        // The text is stored unchecked, and on_step() ignores whatever is not exactly "PUNCHED".
        const std::string* s = std::get_if<std::string>(&v);
        if (field != "state" || !s) return false;
        static_cast<oRuvidu&>(i).state = *s;
        return true;
      };
  return true;
}();
}  // namespace
