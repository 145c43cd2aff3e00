// oCabinDoor: the Handpals' cabin door in the garden, which the Hand can knock at. Two knocks, a
// wait in front of the door, and the narrator says nobody answers; its end sets the door back to
// "IDLE", so the door can't be knocked again before then.
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/globals.h"
#include "core/rumble.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/collision.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/still_to_come.h"

namespace {
constexpr double kDepth = 20;
constexpr int kSecondKnockFrames = 40, kWaitFrames = 200, kAnswerFrames = 100;
constexpr double kKnockRumble = 0.3;
constexpr int kKnockRumbleFrames = 3;
// Where the Hand waits: on the step in front of the door (the door's origin is its sill).
constexpr double kWaitBelowPx = 12;
}  // namespace

class oCabinDoor : public rt::Instance {
  RT_OBJECT(oCabinDoor, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE", or "LOOK" from the knock to the narrator's end

  void on_create() override {
    sprite_index = sCabinDoor;
    image_speed = 0;
  }
  void on_step() override {
    depth = kDepth;
    oMousePlayer* h = cts::Hand();
    if (!h) return;
    if (state == "IDLE") {
      if (global.keyInteract && !h->idle && rt::instance_overlaps(*this, *h)) Knock(*h);
    } else if (state == "LOOK") {
      h->Place(x, y + kWaitBelowPx);
    }
  }
  void on_alarm(int n) override {
    switch (n) {
      case 2:
        Hit();
        break;
      case 0:
        alarm[1] = kAnswerFrames;
        break;
      case 1:
        // Its end frees the Hand and sets the door back to "IDLE".
        cts::CreateOnLayer("oTextHandpalDoor", x, y, "Text");
        break;
      default:
        break;
    }
  }
  void dump_fields(nlohmann::json& out) const override { out["state"] = state; }

 private:
  static void Hit() {
    cts::Play(aHit);
    RumbleConstant(kKnockRumble, 0, kKnockRumbleFrames);
  }
  void Knock(oMousePlayer& h) {
    h.state = "KNOCK";
    h.sprite_index = sHandKnock;
    h.image_index = 0;
    Hit();
    cts::FreezeHand();
    alarm[2] = kSecondKnockFrames;
    alarm[0] = kWaitFrames;
    state = "LOOK";
  }
};

RT_DEFINE_OBJECT(oCabinDoor)

// The narrator's end writes the door's state by name.
namespace {
const bool kCabinDoorFields = [] {
  const std::string name = oCabinDoor::object_type().name();
  ActorFieldSetters()[name] = [](rt::Instance& i, std::string_view field,
                                 const ActorFieldValue& v) {
    const std::string* s = std::get_if<std::string>(&v);
    if (!s || field != "state") return false;
    static_cast<oCabinDoor&>(i).state = *s;
    return true;
  };
  ActorFieldGetters()[name] = [](const rt::Instance& i,
                                 std::string_view field) -> std::optional<ActorFieldValue> {
    if (field == "state") return static_cast<const oCabinDoor&>(i).state;
    return std::nullopt;
  };
  return true;
}();
}  // namespace
