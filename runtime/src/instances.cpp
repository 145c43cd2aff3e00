// Object classes, instances, handles and the instance queries.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "asker.h"
#include "core.h"
#include "physics/physics_system.h"
#include "runtime/draw.h"
#include "runtime/log.h"

namespace rt {

// --- Object classes ---------------------------------------------------------------------------

namespace {
// Function-local so that registration from static initialisers in any order is safe.
std::map<std::string, const ObjectType*, std::less<>>& registry() {
  static std::map<std::string, const ObjectType*, std::less<>> r;
  return r;
}
}  // namespace

ObjectType::ObjectType(const char* name, const ObjectType* parent, Factory factory, bool internal)
    : name_(name), parent_(parent), factory_(factory), internal_(internal) {}

bool ObjectType::is_a(const ObjectType& other) const {
  for (const ObjectType* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

ObjectRegistrar::ObjectRegistrar(const ObjectType& type) {
  if (!type.internal()) registry()[type.name()] = &type;
}

const ObjectType* object_find(std::string_view name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}

std::vector<const ObjectType*> object_all() {
  std::vector<const ObjectType*> out;
  for (auto& [name, type] : registry()) out.push_back(type);
  return out;
}

const ObjectType& Instance::object_type() {
  static const ObjectType t("Instance", nullptr, nullptr);
  return t;
}

Instance::~Instance() = default;

void Instance::on_draw() { draw_self(); }

void Instance::draw_self() const {
  if (!sprite_index.valid()) return;
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                  image_blend, image_alpha);
}

// --- Creating and destroying ------------------------------------------------------------------

Instance* RuntimeCore::create(const ObjectType& type, double x, double y, int layer_index,
                              double depth) {
  Instance* inst = type.make();
  if (!inst) {
    log(std::string("cannot create an instance of abstract object ") + type.name());
    return nullptr;
  }
  adopt(inst, x, y, layer_index, depth);
  detail::Asking asking(inst);
  inst->on_create();
  return inst;
}

void RuntimeCore::adopt(Instance* inst, double x, double y, int layer_index, double depth) {
  std::uint32_t slot;
  if (!free_slots.empty()) {
    slot = free_slots.back();
    free_slots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[slot].inst = inst;
  inst->handle_ = Handle{slot, slots[slot].generation};
  inst->id_ = next_id++;
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  inst->layer = layer_index;
  inst->depth = depth;
  inst->seq_ = next_seq++;
  order.push_back(inst);
  // The runtime's own helpers are never asked for by class, and never taken out of the lists.
  if (!inst->type().internal()) index_add(inst);
}

void RuntimeCore::destroy(Instance* inst) {
  if (!inst || inst->destroyed_) return;
  if (queryable(inst)) index_remove(inst);
  inst->destroyed_ = true;
  any_destroyed = true;
  inst->on_destroy();
  inst->on_clean_up();
}

Instance* RuntimeCore::slot_instance(Handle h) const {
  if (h.is_none() || h.slot >= slots.size()) return nullptr;
  const Slot& s = slots[h.slot];
  return s.generation == h.generation ? s.inst : nullptr;
}

Instance* RuntimeCore::resolve(Handle h) const {
  Instance* i = slot_instance(h);
  return i && live(i) ? i : nullptr;
}

void RuntimeCore::release(Instance* inst) {
  physics_system_instance_gone(inst);
  Slot& s = slots[inst->handle_.slot];
  s.inst = nullptr;
  ++s.generation;  // every handle to the old instance now resolves to none
  free_slots.push_back(inst->handle_.slot);
  delete inst;
}

void RuntimeCore::sweep() {
  if (!any_destroyed) return;
  any_destroyed = false;
  size_t w = 0;
  for (size_t r = 0; r < order.size(); ++r) {
    Instance* i = order[r];
    if (i->destroyed_)
      release(i);
    else
      order[w++] = i;
  }
  order.resize(w);
}

void RuntimeCore::set_active(Instance& i, bool on) {
  if (i.active_ == on) return;
  if (!on && queryable(&i)) index_remove(&i);
  i.active_ = on;
  if (on && queryable(&i)) index_add(&i);
}

Instance* resolve(Handle h) { return runtime_exists() ? core().resolve(h) : nullptr; }

// --- The members of each class ----------------------------------------------------------------

namespace {
bool before(const Instance* a, std::uint64_t seq) { return RuntimeCore::seq(a) < seq; }
}  // namespace

ClassMembers* RuntimeCore::members_of(const ObjectType& type) {
  MembersSlot& slot = members_cache[members_slot(&type)];
  if (slot.type == &type) return slot.members;
  auto it = classes.find(&type);
  slot = {&type, it == classes.end() ? nullptr : &it->second};
  return slot.members;
}

// An instance is in the list of its own class and of every ancestor but the root, whose list
// would be the instance list itself.
void RuntimeCore::index_add(Instance* inst) {
  const ObjectType* root = &Instance::object_type();
  for (const ObjectType* t = &inst->type(); t && t != root; t = t->parent()) {
    auto [entry, made] = classes.try_emplace(t);
    if (made) members_cache[members_slot(t)] = {};  // it may hold "none" for the class
    ClassMembers& m = entry->second;
    // Nearly always the newest: created, or entering again with a fresh place in the list.
    if (m.live.empty() || m.live.back()->seq_ < inst->seq_)
      m.live.push_back(inst);
    else
      m.live.insert(std::lower_bound(m.live.begin(), m.live.end(), inst->seq_, before), inst);
    ++m.version;
  }
}

void RuntimeCore::index_remove(Instance* inst) {
  const ObjectType* root = &Instance::object_type();
  for (const ObjectType* t = &inst->type(); t && t != root; t = t->parent()) {
    ClassMembers* m = members_of(*t);
    if (!m) continue;
    auto it = std::lower_bound(m->live.begin(), m->live.end(), inst->seq_, before);
    if (it == m->live.end() || *it != inst) continue;
    m->live.erase(it);
    ++m->version;
  }
}

void RuntimeCore::index_rebuild() {
  // The entries stay (a walk holds on to its class's entry); only their lists are made again.
  for (auto& [type, m] : classes) {
    m.live.clear();
    ++m.version;
  }
  for (Instance* i : order)
    if (queryable(i)) index_add(i);
}

void RuntimeCore::walk_members(const ObjectType& type, const std::function<void(Instance&)>& fn) {
  ClassMembers* m = members_of(type);
  if (!m) return;
  // The walk goes by place in the list, not by index into the members: fn may take members out
  // or bring some back (activation) before or after the one it was called for. Instances created
  // during the walk have later places and are not visited, as in every walk of the frame.
  const std::uint64_t end = next_seq;
  std::uint64_t next = 0;  // the lowest place still to visit
  size_t k = 0;
  for (;;) {
    const std::vector<Instance*>& v = m->live;
    const bool in_step = k <= v.size() && (k == v.size() || v[k]->seq_ >= next) &&
                         (k == 0 || v[k - 1]->seq_ < next);
    if (!in_step)
      k = static_cast<size_t>(std::lower_bound(v.begin(), v.end(), next, before) - v.begin());
    if (k == v.size() || v[k]->seq_ >= end) return;
    Instance* i = v[k++];
    next = i->seq_ + 1;
    fn(*i);
  }
}

Instance* instance_create_layer(double x, double y, std::string_view layer, const ObjectType& type) {
  RuntimeCore& c = core();
  const int li = c.find_layer(layer);
  if (li < 0) {
    // Once per room and class: an object that makes one every frame would flood the log.
    log_once("instance_create_layer: room " + room_get_name(c.current) + " has no layer \"" +
        std::string(layer) + "\"; " + type.name() + " created at depth 0");
    return c.create(type, x, y, -1, 0);
  }
  return c.create(type, x, y, li, c.layers[static_cast<size_t>(li)].depth);
}

Instance* instance_create_depth(double x, double y, double depth, const ObjectType& type) {
  return core().create(type, x, y, -1, depth);
}

void instance_destroy(Instance* inst) { core().destroy(inst); }
void instance_destroy(Handle h) { core().destroy(core().resolve(h)); }

void instance_destroy_all(const ObjectType& type) {
  for_each_instance(type, [](Instance& i) { core().destroy(&i); });
}

// --- Queries ----------------------------------------------------------------------------------

// Each class keeps its live members (ClassMembers), so a query touches only its class's
// instances; the root class asks for every instance and walks the instance list itself.

namespace {
bool is_root(const ObjectType& type) { return &type == &Instance::object_type(); }
const std::vector<Instance*>* members(const ObjectType& type) {
  const ClassMembers* m = core().members_of(type);
  return m ? &m->live : nullptr;
}
}  // namespace

void for_each_instance(const ObjectType& type, const std::function<void(Instance&)>& fn) {
  RuntimeCore& c = core();
  if (!is_root(type)) {
    c.walk_members(type, fn);
    return;
  }
  // Index loop over the count at the start: creations append, destructions only flag.
  const size_t n = c.order.size();
  for (size_t k = 0; k < n; ++k) {
    Instance* i = c.order[k];
    if (RuntimeCore::queryable(i)) fn(*i);
  }
}

int instance_number(const ObjectType& type) {
  if (is_root(type)) {
    return static_cast<int>(
        std::count_if(core().order.begin(), core().order.end(), RuntimeCore::queryable));
  }
  const std::vector<Instance*>* m = members(type);
  return m ? static_cast<int>(m->size()) : 0;
}

Instance* instance_find(const ObjectType& type, int n) {
  if (n < 0) return nullptr;
  if (is_root(type)) {
    for (Instance* i : core().order)
      if (RuntimeCore::queryable(i) && n-- == 0) return i;
    return nullptr;
  }
  const std::vector<Instance*>* m = members(type);
  return m && static_cast<size_t>(n) < m->size() ? (*m)[static_cast<size_t>(n)] : nullptr;
}

Instance* instance_nearest(double x, double y, const ObjectType& type) {
  Instance* best = nullptr;
  double best_d = std::numeric_limits<double>::infinity();
  auto consider = [&](Instance* i) {
    const double d = std::hypot(i->x - x, i->y - y);
    if (d < best_d) best_d = d, best = i;  // the first of equals wins
  };
  if (is_root(type)) {
    for (Instance* i : core().order)
      if (RuntimeCore::queryable(i)) consider(i);
  } else if (const std::vector<Instance*>* m = members(type)) {
    for (Instance* i : *m) consider(i);
  }
  return best;
}

// --- Activation -------------------------------------------------------------------------------

void instance_deactivate_all_except(std::initializer_list<const ObjectType*> keep,
                                    const Instance* self) {
  for (Instance* i : core().order) {
    if (!RuntimeCore::present(i) || i == self || i->type().internal()) continue;
    bool kept = false;
    for (const ObjectType* t : keep) kept = kept || (t && i->type().is_a(*t));
    if (!kept) core().set_active(*i, false);
  }
}

void instance_deactivate_object(const ObjectType& type) {
  RuntimeCore& c = core();
  for (Instance* i : c.order)
    if (RuntimeCore::present(i) && !i->type().internal() && i->type().is_a(type))
      c.set_active(*i, false);
}

void instance_activate_all() {
  RuntimeCore& c = core();
  for (Instance* i : c.order)
    if (RuntimeCore::present(i)) c.set_active(*i, true);
}

void instance_activate_object(const ObjectType& type) {
  RuntimeCore& c = core();
  for (Instance* i : c.order)
    if (RuntimeCore::present(i) && i->type().is_a(type)) c.set_active(*i, true);
}

}  // namespace rt
