#include "world/shared/still_to_come.h"

#include <algorithm>

#include "runtime/log.h"

StepsToComeSet& StepsToCome() {
  static StepsToComeSet steps;
  return steps;
}

namespace later {
namespace {

// Classes that code reaches by their name in a string (scenes opened by name, props made or
// destroyed by name) and that a later issue builds. One line each; the line goes when the class
// is built, and the string then reaches the real class without any other change.
constexpr Entry kClassesToCome[] = {
    {"oBasementWall", "the actor or prop, made, moved or removed by name"},
    {"oBasketball", "the actor or prop, made, moved or removed by name"},
    {"oBenchUp", "the playground's bench, which the loose balls sort their depth against"},
    {"oBasketballPoint", "the actor or prop, made, moved or removed by name"},
    {"oCTSBridge", "its cutscene, started or timed by name"},
    {"oCTSBallPit", "its cutscene, started or timed by name (Rida is put down in the pit)"},
    {"oCTSDunmere", "its cutscene, started or timed by name"},
    {"oCTSHandChase", "its cutscene, started or timed by name"},
    {"oCTSHandFallWoods", "its cutscene, started or timed by name"},
    {"oCTSHandThing", "its cutscene, started or timed by name"},
    {"oCTSHandpalWoods2", "its cutscene, started or timed by name"},
    {"oCTSLabyrinthEntrance", "its cutscene, started or timed by name"},
    {"oCTSLabyrinthHole", "its cutscene, started or timed by name"},
    {"oCTSRidaCabin", "its cutscene, started or timed by name"},
    {"oCTSStreet", "its cutscene, started or timed by name (the flashlight follows Rida)"},
    {"oCreditsDEMO", "the actor or prop, made, moved or removed by name"},
    {"oCabinDoor", "the actor or prop, made, moved or removed by name"},
    {"oChainWoods", "the woods' respawn by the chest reads whether the chain gate is open"},
    {"oChooseRPC", "the actor or prop, made, moved or removed by name"},
    {"oCountdownHideSeek", "the actor or prop, made, moved or removed by name"},
    {"oCountdownHoopin", "the actor or prop, made, moved or removed by name"},
    {"oGardenDoor", "the actor or prop, made, moved or removed by name"},
    {"oHandLantern", "the actor or prop, made, moved or removed by name"},
    {"oHandyHoop", "the actor or prop, made, moved or removed by name"},
    {"oLoadingAnim", "the actor or prop, made, moved or removed by name"},
    {"oPointHoop", "the actor or prop, made, moved or removed by name"},
    {"oTallGrass2", "the playground's tall grass, which the loose balls sort their depth against"},
    {"oTextAragorSteps", "its scene, opened by name"},
    {"oTextBoxersElevatorNo", "its scene, opened by name"},
    {"oTextBoxersElevatorYes", "its scene, opened by name"},
    {"oTextBoxersFightChoose", "its scene, opened by name"},
    {"oTextBoxersRing1", "its scene, opened by name"},
    {"oTextBoxersRing2", "its scene, opened by name"},
    {"oTextBoxersSleep", "its scene, opened by name"},
    {"oTextBoxersSleep1", "its scene, opened by name"},
    {"oTextBoxersSleep2", "its scene, opened by name"},
    {"oTextBoxersTrainingRoom", "its scene, opened by name"},
    {"oTextBoxersTrainingRoom1", "its scene, opened by name"},
    {"oTextCabin1", "its scene, opened by name"},
    {"oTextCabin2", "its scene, opened by name"},
    {"oTextCabin3", "its scene, opened by name"},
    {"oTextCabin4", "its scene, opened by name"},
    {"oTextCabinDazoro1", "its scene, opened by name"},
    {"oTextCabinDazoro2", "its scene, opened by name"},
    {"oTextCabinDazoro3", "its scene, opened by name"},
    {"oTextCabinDazoro4", "its scene, opened by name"},
    {"oTextCabinDazoro5", "its scene, opened by name"},
    {"oTextCabinDazoro6", "its scene, opened by name"},
    {"oTextCrowbar", "its scene, opened by name"},
    {"oTextGardenerCallWoods", "its scene, opened by name"},
    {"oTextGardenerSad", "its scene, opened by name"},
    {"oTextHouse", "its scene, opened by name (Rida gets out of bed at once)"},
    {"oTextHouse1", "its scene, opened by name"},
    {"oTextIntro", "its scene, opened by name (the photos hand over at once)"},
    {"oTextLabyrinthEnd", "its scene, opened by name"},
    {"oTextZiz", "its scene, opened by name"},
    {"oTextZiz1", "its scene, opened by name"},
    {"oTextZiz2", "its scene, opened by name"},
    {"oTextZiz3", "its scene, opened by name"},
    {"oTrapDoor", "the actor or prop, made, moved or removed by name"},
    {"oVignetteGame", "the lake's scares remove the lake's vignette"},
    {"oZizCrawl", "the actor or prop, made, moved or removed by name"},
};

}  // namespace

void Skipped(std::string_view cls, std::string_view what) {
  rt::log_once(std::string(cls) + ": not built yet; " + std::string(what) + " is left out");
}

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> out{
#define STEP_TO_COME_ENTRY(slot, cls, what, ...) {cls, what},
        STEPS_TO_COME(STEP_TO_COME_ENTRY)
#undef STEP_TO_COME_ENTRY
    };
    out.insert(out.end(), std::begin(kClassesToCome), std::end(kClassesToCome));
    return out;
  }();
  return entries;
}

bool Awaited(std::string_view cls) {
  const auto& e = Entries();
  return std::any_of(e.begin(), e.end(), [cls](const Entry& x) { return x.cls == cls; });
}

}  // namespace later

std::unordered_map<std::string, ActorFieldSetter>& ActorFieldSetters() {
  static std::unordered_map<std::string, ActorFieldSetter> setters;
  return setters;
}

std::unordered_map<std::string, ActorFieldGetter>& ActorFieldGetters() {
  static std::unordered_map<std::string, ActorFieldGetter> getters;
  return getters;
}

namespace world {

std::optional<ActorFieldValue> get_field(const rt::Instance& actor, std::string_view field) {
  for (const rt::ObjectType* t = &actor.type(); t; t = t->parent()) {
    auto it = ActorFieldGetters().find(t->name());
    if (it == ActorFieldGetters().end() || !it->second) continue;
    if (std::optional<ActorFieldValue> v = it->second(actor, field)) return v;
  }
  later::Skipped(actor.type().name(), "reading its field " + std::string(field));
  return std::nullopt;
}

void set_field(rt::Instance& actor, std::string_view field, const ActorFieldValue& value) {
  for (const rt::ObjectType* t = &actor.type(); t; t = t->parent()) {
    auto it = ActorFieldSetters().find(t->name());
    if (it != ActorFieldSetters().end() && it->second && it->second(actor, field, value)) return;
  }
  later::Skipped(actor.type().name(), "writing its field " + std::string(field));
}

}  // namespace world
