// oCTSWellElevator: an elevator ride of the well. The ride lasts `t` frames, the length in force
// once the room's set-up has run (the ride to the sleep floor is given twice the usual), and ends
// in a fade to the floor the elevator serves, the elevator's hum fading with it.
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/room.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace {
constexpr double kRideFrames = 300;
constexpr double kHumFadeMs = 1000;

struct Floor {
  const char* ride;
  const char* floor;
  bool restart;  // the floor starts afresh from here when the Hand dies on it
};
constexpr Floor kFloors[] = {
    {"lvBoxersElevatorDown", "lvBoxersWell2", true},
    {"lvBoxersElevatorUp", "lvBoxersWell1", true},
    {"lvBoxersElevatorSleep", "lvBoxersWell5", false},
};
}  // namespace

class oCTSWellElevator : public CutsceneDirector {
  RT_OBJECT(oCTSWellElevator, CutsceneDirector)

 public:
  double t = kRideFrames;
  bool armed = false;  // the ride's timer has taken its length

  // Placed: the room's set-up has run by the time the room starts, so the ride takes `t` then.
  void on_room_start() override { arm(); }
  void on_step() override { arm(); }
  void on_alarm(int n) override {
    if (n != 0) return;
    const std::string here = cts::Here();
    oFadeIn* f = cts::FadeTo(rt::no_room, 30, world::kTopDepth);
    for (const Floor& fl : kFloors) {
      if (here != fl.ride) continue;
      f->rm = cts::RoomNamed(fl.floor);
      if (fl.restart) cts::RestartOnArrival(f->rm);
    }
    cts::Gain(aElevator, 0, kHumFadeMs);
  }
  void dump_fields(nlohmann::json& out) const override { out["t"] = t; }

 private:
  void arm() {
    if (armed) return;
    armed = true;
    alarm[0] = static_cast<int>(t);
  }
};

RT_DEFINE_OBJECT(oCTSWellElevator)

namespace {
const bool kElevatorFields = [] {
  ActorFieldSetters()[oCTSWellElevator::object_type().name()] =
      [](rt::Instance& i, std::string_view field, const ActorFieldValue& v) {
        auto* e = dynamic_cast<oCTSWellElevator*>(&i);
        const double* d = std::get_if<double>(&v);
        if (!e || !d || field != "t") return false;
        e->t = *d;
        return true;
      };
  return true;
}();
}  // namespace
