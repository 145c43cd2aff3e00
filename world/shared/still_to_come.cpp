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
// is built, and the string then reaches the real class without any other change. Every class the
// code names is built today: the list is empty until a step waits on a class again.
const std::vector<Entry>& ClassesToCome() {
  static const std::vector<Entry> list{
      // one line a class: its name, then what waits on it
  };
  return list;
}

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
    out.insert(out.end(), ClassesToCome().begin(), ClassesToCome().end());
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
