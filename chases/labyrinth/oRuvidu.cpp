// oRuvidu: the figure that stands in for the labyrinth's chaser in the entrance cutscenes. Punched,
// it falls down the screen until its timer takes it away.
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "world/shared/still_to_come.h"

namespace {
constexpr double kFallPx = 7;  // per frame, once punched
}  // namespace

class oRuvidu : public rt::Instance {
  RT_OBJECT(oRuvidu, rt::Instance)

 public:
  std::string state;

  void on_step() override {
    if (state != "PUNCHED") return;
    sprite_index = sRuviduPunched;
    y += kFallPx;
  }
  void on_alarm(int n) override {
    if (n == 0) rt::instance_destroy(this);
  }
  void dump_fields(nlohmann::json& out) const override { out["state"] = state; }
};

RT_DEFINE_OBJECT(oRuvidu)

// The entrance scenes punch it by name.
namespace {
const bool kRuviduFields = [] {
  ActorFieldSetters()[oRuvidu::object_type().name()] =
      [](rt::Instance& i, std::string_view field, const ActorFieldValue& v) {
        const std::string* s = std::get_if<std::string>(&v);
        if (field != "state" || !s) return false;
        static_cast<oRuvidu&>(i).state = *s;
        return true;
      };
  return true;
}();
}  // namespace
