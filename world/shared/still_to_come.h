// Steps that wait on objects of a later issue: the one registry of what is still to come.
//
// A step that needs an object nobody has built yet goes through an entry of this file, named for
// the class it waits on. While its slot is empty the step is left out, logged once ("waits for
// oJumpscare"), and answers as if the object were absent (no, nothing made). A data check lists
// every entry whose class now exists and fails on it, so a built class can't go on being skipped.
//
// When the class is built: delete its line below, and at the step call the object itself, typed
// (`rt::instance_first<oJumpscare>()` ...). Nothing else names the entry.
//
// Three kinds of entry, all in this one registry:
// - STEPS_TO_COME: a typed slot the class's own file fills, asked as `StepsToCome().name(...)`.
// - CLASSES_TO_COME: a class that code reaches by its name in a string (a scene opened by name,
//   a prop destroyed by name); the call does nothing and logs once while the class is absent.
// - fields written or read by name (`world::set_field`, below): the class's file registers its
//   setter and getter; an unknown field of a class still to come is left out and logged once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "runtime/object.h"

/// The vent's two openings as the vent names them: its way in and its dead end.
struct VentOpenings {
  rt::Handle enter, deadend;
};

// X(slot, "class waited on", "what is left out", signature)
#define STEPS_TO_COME(X)                                                                        \
  X(sprayStarted, "oSpray", "the spray game's paint is seen", bool())                          \
  X(trainingFishDodged, "oCTSTrainingFish", "the dive tutorial counts a dash",                  \
    void(rt::Instance & tutorial))                                                              \
  X(removeFishFloaters, "oLakeFish_Bunbuns", "a coin clears the lake fish's coin floaters",     \
    void())                                                                                     \
  X(wellDoorFightOpens, "oWellDoorFight", "the iron door's state goes OPEN", void())           \
  X(basementCellOpens, "oCellDoorLock", "the basement cell's pieces move aside", void())     \
  X(ventOpenings, "oZizVent", "the listening cursor tells the vent's way on", VentOpenings())

namespace later {

/// Logs once that a step waits for a class of a later issue and is left out.
void Skipped(std::string_view cls, std::string_view what);

/// One slot of the registry: the class it waits on, what is left out without it, and the step
/// the class's file plugs in. Asking an empty slot logs once and answers "absent".
template <class Sig>
class Waiting;
template <class R, class... A>
class Waiting<R(A...)> {
 public:
  Waiting(const char* cls, const char* what) : cls_(cls), what_(what) {}
  std::function<R(A...)> fill;
  R operator()(A... a) const {
    if (fill) return fill(a...);
    Skipped(cls_, what_);
    return R();
  }
  const char* waitsFor() const { return cls_; }

 private:
  const char* cls_;
  const char* what_;
};

/// A class still to come, with what waits on it.
struct Entry {
  std::string_view cls;
  std::string_view what;
};

}  // namespace later

struct StepsToComeSet {
#define STEP_TO_COME_SLOT(slot, cls, what, ...) later::Waiting<__VA_ARGS__> slot{cls, what};
  STEPS_TO_COME(STEP_TO_COME_SLOT)
#undef STEP_TO_COME_SLOT
};
/// The slots the classes of later issues fill (once, at start-up).
StepsToComeSet& StepsToCome();

namespace later {
/// Every entry of the registry: the slots, then the classes reached by name.
const std::vector<Entry>& Entries();
/// True when some entry waits on the class.
bool Awaited(std::string_view cls);
}  // namespace later

// --- Fields written and read by name -------------------------------------------------------------

/// A value a room's preset or a zone row writes into a field of an actor. A field that holds an
/// instance (a light's `follow`) is given the class name of the instance meant, the first of it in
/// the room; the empty name means none.
using ActorFieldValue = std::variant<double, bool, std::string>;
/// Writes one field of an instance of the actor's class; false for a field it does not know.
using ActorFieldSetter =
    std::function<bool(rt::Instance& actor, std::string_view field, const ActorFieldValue& value)>;
/// Field setters by class name. An actor's file registers its own (once, at start-up), so that
/// presets and zone rows can write `dark`, `state`, `a` ... before the world knows the class.
std::unordered_map<std::string, ActorFieldSetter>& ActorFieldSetters();
/// Reads one field of an instance of the actor's class; nullopt for a field it does not know.
using ActorFieldGetter = std::function<std::optional<ActorFieldValue>(const rt::Instance& actor,
                                                                      std::string_view field)>;
std::unordered_map<std::string, ActorFieldGetter>& ActorFieldGetters();

namespace world {
/// Writes a field of a placed actor through the setter of its class (or of a parent class); logs
/// once and leaves the field out while no setter knows it.
void set_field(rt::Instance& actor, std::string_view field, const ActorFieldValue& value);
/// Reads a field of a placed actor through the getter of its class; logs once and gives nullopt
/// while no getter knows it.
std::optional<ActorFieldValue> get_field(const rt::Instance& actor, std::string_view field);
}  // namespace world
