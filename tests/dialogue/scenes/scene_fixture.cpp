/*
 * Lets scene tests run against actors known only by name, and drives a dialogue scene from opening
 * to its last page. Asking for a name that has no object type takes a numbered slot, builds a type
 * around that slot's factory and registers it, after which instances are made by name like those
 * of any other object. Those types live in process-wide statics and outlast each test, while the
 * list of rooms built belongs to the fixture. A test enters a room first, then makes actors and
 * opens scenes on the layers that the room was built with.
 */
#include "scene_fixture.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/audio.h"

namespace scenetest {

namespace {

// A stand-in class per name: the runtime makes instances through a plain function, so each
// name gets a slot of its own.
constexpr int kSlots = 96;
const rt::ObjectType* g_slot_type[kSlots] = {};

// The factory takes no arguments, so the slot number is compiled into it and the type is looked up
// when an instance is made.
template <int N>
rt::Instance* make_slot() {
  return new StandIn(g_slot_type[N]);
}

template <int... N>
constexpr std::array<rt::ObjectType::Factory, sizeof...(N)> slot_factories(
    std::integer_sequence<int, N...>) {
  // Expands to one function pointer per slot, so entry 3 is make_slot<3>, which reads
  // g_slot_type[3].
  return {&make_slot<N>...};
}

// Members are destroyed in reverse order: the registrar goes before the type it refers to, and the
// type before the name it was built from.
struct Registered {
  std::string name;
  std::unique_ptr<rt::ObjectType> type;
  std::unique_ptr<rt::ObjectRegistrar> registrar;
};

std::deque<Registered>& standins() {
  // A deque leaves earlier entries in place as it grows, so references to them and the name
  // pointers passed to their types stay good.
  static std::deque<Registered> d;
  return d;
}

// Fields of actors not built yet that the scenes write by name; each lands in the stand-in's map.
const std::vector<std::pair<const char*, const char*>> kWritten{};

const std::vector<test::LayerSpec>& scene_layers() {
  static const std::vector<test::LayerSpec> layers{
      {"BG1", 100},  {"Hands", 90},     {"Hands_1", 90}, {"Instances", 0}, {"Eyes", -5},
      {"FX", -6},    {"Shake", -7},     {"Zoom", -8},    {"Thunder", -9},  {"Thunder1", -9},
      {"Mouse", -10}, {"Text", -20},    {"Jumpscare", -30}};
  return layers;
}

}  // namespace

const rt::ObjectType& StandInType(const std::string& name) {
  if (const rt::ObjectType* known = rt::object_find(name)) return *known;
  static const auto factories = slot_factories(std::make_integer_sequence<int, kSlots>{});
  const int slot = static_cast<int>(standins().size());
  if (slot >= kSlots) std::abort();  // more stand-ins than slots: raise kSlots
  Registered& r = standins().emplace_back();
  r.name = name;
  r.type = std::make_unique<rt::ObjectType>(r.name.c_str(), &rt::Instance::object_type(),
                                            factories[static_cast<size_t>(slot)]);
  // Must be filled before the first instance is made, because the slot's factory dereferences it.
  g_slot_type[slot] = r.type.get();
  r.registrar = std::make_unique<rt::ObjectRegistrar>(*r.type);
  return *r.type;
}

// A stored bool reads as 1 or 0. Null, a real actor, an unwritten field and a text value all give
// the default.
double FieldNumber(const rt::Instance* who, const std::string& field, double otherwise) {
  const auto* s = dynamic_cast<const StandIn*>(who);
  if (!s) return otherwise;
  const auto it = s->fields.find(field);
  if (it == s->fields.end()) return otherwise;
  if (const double* d = std::get_if<double>(&it->second)) return *d;
  if (const bool* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
  return otherwise;
}

std::string FieldText(const rt::Instance* who, const std::string& field) {
  const auto* s = dynamic_cast<const StandIn*>(who);
  if (!s) return "";
  const auto it = s->fields.find(field);
  if (it == s->fields.end()) return "";
  if (const std::string* t = std::get_if<std::string>(&it->second)) return *t;
  return "";
}

// Actors of other parts the scenes make or reach by name.
const char* const kActors[] = {
    "oGardenRida", "oGardenRidaFar", "oCTSGardening", "oHandsBG", "oShovel", "oWateringCan",
    "oHands", "oButton", "oMeterHUD", "oConfetti", "oGardenJumpscare", "oWatcherTalk", "oqmrDoor",
    "oMouseQmr", "oWarningHeadphones", "oMouseWalk", "oRingTransition", "oCTSNightmareHand",
    "oWatcherTalk1", "oBunnyIcon", "oMouseSmall", "oParticlesSetup",
    "oParticleSnow", "oCTSHandPal", "oQuest", "oCTSDead8", "oBorder", "oShine", "oMouse",
    "oWellHandSight", "oCTSHandpalWoods2"};

void SceneTest::SetUp() {
  DialogueTest::SetUp();
  // Registered ahead of the room so that lookups by name already succeed when it starts.
  for (const char* a : kActors) StandInType(a);
  start_in({"lvTest"});
  // The stand-ins keep what is written to them; the world fixture puts the game's setters back.
  for (const auto& w : kWritten) {
    const std::string field = w.second;
    const ActorFieldSetter before = ActorFieldSetters()[w.first];
    ActorFieldSetters()[w.first] = [field, before](rt::Instance& i, std::string_view f,
                                                const ActorFieldValue& v) {
      auto* s = dynamic_cast<StandIn*>(&i);
      if (!s || f != field) return before && before(i, f, v);
      s->fields[field] = v;
      return true;
    };
  }
}

void SceneTest::TearDown() {
  DialogueTest::TearDown();
}

void SceneTest::enter(const std::string& room) {
  // A room the runtime already knows is entered as it is; only an unknown name gets a 640 by 360
  // room built.
  if (std::find(rooms_.begin(), rooms_.end(), room) == rooms_.end() &&
      !rt::room_get_index(room).valid()) {
    make_room(room, scene_layers(), 640, 360);
    rooms_.push_back(room);
  }
  go(room);
}

rt::Instance* SceneTest::actor(const std::string& name, double x, double y) {
  return rt::instance_create_layer(x, y, "Instances", StandInType(name));
}

rt::Instance* SceneTest::first(const std::string& name) const {
  const rt::ObjectType* t = rt::object_find(name);
  return t ? rt::instance_find(*t, 0) : nullptr;
}

DialogueScene* SceneTest::open(const std::string& name) {
  const rt::ObjectType* t = rt::object_find(name);
  EXPECT_NE(t, nullptr) << name << " is not a scene of the game";
  if (!t) return nullptr;
  return dynamic_cast<DialogueScene*>(rt::instance_create_layer(0, 0, "Text", *t));
}

int SceneTest::turn_all(DialogueScene* scene, int page_limit) {
  if (!scene) return 0;
  // The scene may be destroyed while a page turns, so the handle is checked before each use of the
  // pointer.
  const rt::Handle h = scene->handle();
  int pages = 0;
  press(rt::Key::X);
  while (rt::instance_exists(h) && pages < page_limit) {
    mouse_button(1, true, 300, 10);
    type_out(*scene);
    mouse_button(1, false, 300, 10);
    step(1);
    interact();
    ++pages;
  }
  release(rt::Key::X);  // up from the next frame on: the end's timers are read as armed
  return pages;
}

std::string SceneTest::fade_target() const {
  if (const oFadeIn* f = rt::instance_first<oFadeIn>()) return f->next ? "next" : rt::room_get_name(f->rm);
  if (const oTransitionCreate* w = rt::instance_first<oTransitionCreate>())
    return w->next ? "next" : rt::room_get_name(w->rm);
  return "";
}

}  // namespace scenetest
