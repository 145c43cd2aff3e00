// The room table, room entry and exit, persistent rooms and the layers of the current room.
#include <map>
#include <string>
#include <vector>

#include "asker.h"
#include "core.h"
#include "physics/physics_system.h"
#include "runtime/assets.h"
#include "runtime/log.h"

namespace rt {

namespace {
std::map<std::string, RoomCode, std::less<>>& room_code_registry() {
  static std::map<std::string, RoomCode, std::less<>> r;
  return r;
}
std::vector<std::string>& room_code_duplicates() {
  static std::vector<std::string> d;
  return d;
}
const std::string kNoRoomName = "<none>";
}  // namespace

void register_room_code(std::string_view room_name, RoomCode code) {
  // Two files giving one room its code would leave the room to whichever registers last.
  auto [it, fresh] = room_code_registry().try_emplace(std::string(room_name));
  if (!fresh) room_code_duplicates().emplace_back(room_name);
  it->second = std::move(code);
}

std::vector<std::string> room_code_registered_twice() {
  return room_code_duplicates();
}

static std::vector<std::function<void(bool)>>& room_entry_hooks() {
  static std::vector<std::function<void(bool)>> hooks;
  return hooks;
}

void room_add_entry_hook(std::function<void(bool fresh)> fn) {
  room_entry_hooks().push_back(std::move(fn));
}

static std::vector<std::function<void(Room)>>& room_start_hooks() {
  static std::vector<std::function<void(Room)>> hooks;
  return hooks;
}

void room_add_start_hook(std::function<void(Room first)> fn) {
  room_start_hooks().push_back(std::move(fn));
}

const RoomCode* room_code_for(const std::string& name) {
  auto it = room_code_registry().find(name);
  return it == room_code_registry().end() ? nullptr : &it->second;
}

// --- The room table ---------------------------------------------------------------------------

Room room_add(RoomDef def) {
  RuntimeCore& c = core();
  for (size_t i = 0; i < c.rooms.size(); ++i) {
    if (c.rooms[i].def.name == def.name) {
      c.rooms[i].persistent = def.persistent;
      c.rooms[i].def = std::move(def);
      c.rooms[i].unread_map.clear();
      return Room{static_cast<std::int32_t>(i)};
    }
  }
  RoomEntry e;
  e.persistent = def.persistent;
  e.def = std::move(def);
  c.rooms.push_back(std::move(e));
  return Room{static_cast<std::int32_t>(c.rooms.size() - 1)};
}

RoomEntry* RuntimeCore::entry(Room r) {
  if (!r.valid() || static_cast<size_t>(r.index) >= rooms.size()) return nullptr;
  return &rooms[static_cast<size_t>(r.index)];
}

Room room_get_index(std::string_view name) {
  const auto& rooms = core().rooms;
  for (size_t i = 0; i < rooms.size(); ++i)
    if (rooms[i].def.name == name) return Room{static_cast<std::int32_t>(i)};
  return no_room;
}

const std::string& room_get_name(Room r) {
  RoomEntry* e = core().entry(r);
  return e ? e->def.name : kNoRoomName;
}

int room_count() { return static_cast<int>(core().rooms.size()); }

Room room_next(Room r) {
  if (!r.valid() || r.index + 1 >= room_count()) return no_room;
  return Room{r.index + 1};
}

Room room_previous(Room r) {
  if (!r.valid() || r.index == 0 || r.index >= room_count()) return no_room;
  return Room{r.index - 1};
}

const RoomDef* room_def(Room r) {
  RoomEntry* e = core().entry(r);
  return e ? &room_data(*e) : nullptr;
}

// --- The current room -------------------------------------------------------------------------

Room room() { return core().current; }

void room_goto(Room r) {
  RuntimeCore& c = core();
  if (!c.entry(r)) {
    log("room_goto: no such room (index " + std::to_string(r.index) + ")");
    return;
  }
  c.pending = r;
  c.change_pending = true;
}

void room_goto_next() {
  const Room next = room_next(room());
  if (next.valid())
    room_goto(next);
  else
    log("room_goto_next: " + room_get_name(room()) + " is the last room");
}

void room_restart() { room_goto(room()); }

bool room_change_pending() { return core().change_pending; }

int room_width() {
  RoomEntry* e = core().entry(core().current);
  return e ? e->def.width : kScreenWidth;
}

int room_height() {
  RoomEntry* e = core().entry(core().current);
  return e ? e->def.height : kScreenHeight;
}

void room_set_persistent(Room r, bool persistent) {
  // The map's own flag is read first, so it cannot overwrite this one later.
  if (RoomEntry* e = core().entry(r)) {
    room_data(*e);
    e->persistent = persistent;
  }
}

bool room_get_persistent(Room r) {
  RoomEntry* e = core().entry(r);
  return e && (room_data(*e), e->persistent);
}

namespace {
void forget_kept(RoomEntry& e) {
  if (!e.kept) return;
  RuntimeCore& c = core();
  // A kept room's instances left the game long ago: their destroy handlers do not run.
  for (Instance* i : e.kept_instances) {
    i->on_clean_up();
    c.release(i);
  }
  e.kept_instances.clear();
  e.kept_layers.clear();
  e.kept = false;
}
}  // namespace

void room_reset(Room r) {
  RuntimeCore& c = core();
  if (RoomEntry* e = c.entry(r)) {
    if (r == c.current) {
      e->reset_on_leave = true;  // the current room starts fresh on its next entry
      return;
    }
    forget_kept(*e);
  }
}

void room_reset_all() {
  RuntimeCore& c = core();
  for (size_t i = 0; i < c.rooms.size(); ++i)
    if (static_cast<std::int32_t>(i) != c.current.index) forget_kept(c.rooms[i]);
}

// --- Entry and exit ---------------------------------------------------------------------------

namespace {
std::string layer_name_of(const RuntimeCore& c, const Instance& i) {
  if (i.layer < 0 || static_cast<size_t>(i.layer) >= c.layers.size()) return {};
  return c.layers[static_cast<size_t>(i.layer)].name;
}
}  // namespace

void RuntimeCore::leave_room() {
  RoomEntry* e = entry(current);
  if (!e) return;
  // Room end reaches everyone in the room, persistent instances included.
  const size_t n = order.size();
  for (size_t k = 0; k < n; ++k)
    if (live(order[k])) order[k]->on_room_end();

  const bool keep = e->persistent && !e->reset_on_leave;
  e->reset_on_leave = false;
  physics_system_room_left(keep);
  std::vector<Instance*> stay;
  std::vector<std::string> stay_layers;
  for (Instance* i : order) {
    if (i->destroyed_) {
      release(i);
    } else if (i->persistent) {
      stay.push_back(i);
      stay_layers.push_back(layer_name_of(*this, *i));
    } else if (keep) {
      if (queryable(i)) index_remove(i);
      i->in_room_ = false;  // kept with its fields and pending timers; timers don't run
      e->kept_instances.push_back(i);
    } else {
      // Leaving a room removes its instances without their destroy handlers.
      i->on_clean_up();
      if (queryable(i)) index_remove(i);
      release(i);
    }
  }
  any_destroyed = false;
  if (keep) {
    e->kept = true;
    e->kept_layers = std::move(layers);
    e->kept_view = view;
  }
  order = std::move(stay);
  layers.clear();
  // Persistent instances remember their layer by name; it is found again in the next room.
  pending_layer_names_ = std::move(stay_layers);
}

void RuntimeCore::enter_room(Room r, bool game_start) {
  RoomEntry* e = entry(r);
  if (!e) return;
  room_data(*e);
  current = r;
  const bool restore = e->persistent && e->kept;
  // The debug log's road through the game: which room, and on which frame a run came in.
  log("room " + e->def.name + " entered at frame " + std::to_string(frame_count) +
      (restore ? " (kept as it was left)" : ""));

  if (restore) {
    layers = std::move(e->kept_layers);
    view = e->kept_view;
  } else {
    layers.clear();
    for (const LayerDef& d : e->def.layers) {
      Layer l;
      static_cast<LayerDef&>(l) = d;
      layers.push_back(std::move(l));
    }
    view = View{};
    view.x = e->def.view.x;
    view.y = e->def.view.y;
    view.w = e->def.view.w;
    view.h = e->def.view.h;
  }
  // Persistent instances that came along: find their layer in this room by name.
  for (size_t k = 0; k < order.size() && k < pending_layer_names_.size(); ++k) {
    Instance* i = order[k];
    const int li = pending_layer_names_[k].empty() ? -1 : find_layer(pending_layer_names_[k]);
    i->layer = li;
  }
  pending_layer_names_.clear();

  if (restore) {
    for (Instance* i : e->kept_instances) {
      i->in_room_ = true;
      i->seq_ = next_seq++;  // after the persistent instances that came along, as in the list
      order.push_back(i);
      if (queryable(i)) index_add(i);
    }
    e->kept_instances.clear();
    e->kept = false;
    physics_system_room_entered();  // the kept world comes back with its instances
  } else {
    physics_system_room_entered();  // before any instance of the room can make a body
    const RoomCode* code = room_code_for(e->def.name);
    // A copy: presets may add rooms or otherwise touch the table.
    const std::vector<PlacedInstance> placed = e->def.instances;
    const std::string room_name = e->def.name;
    if (game_start)
      for (const auto& hook : room_start_hooks()) hook(r);
    for (const PlacedInstance& p : placed) {
      const ObjectType* type = object_find(p.object);
      if (!type) {
        warn("room " + room_name + ": unknown object class \"" + p.object + "\"" +
            (p.name.empty() ? "" : " (instance " + p.name + ")") + "; skipped");
        continue;
      }
      const int li = find_layer(p.layer);
      Instance* inst = create_placed(*type, p, li);
      if (!inst) continue;
      if (!p.name.empty() && code) {
        auto it = code->presets.find(p.name);
        if (it != code->presets.end() && inst->alive()) {
          detail::Asking asking(inst);
          it->second(*inst);
        }
      }
    }
    if (game_start) {
      const size_t n = order.size();
      for (size_t k = 0; k < n; ++k)
        if (live(order[k])) {
          detail::Asking asking(order[k]);
          order[k]->on_game_start();
        }
    }
    if (code && code->start) code->start();
  }
  for (const auto& hook : room_entry_hooks()) hook(!restore);
  const size_t n = order.size();
  for (size_t k = 0; k < n; ++k)
    if (live(order[k])) {
      detail::Asking asking(order[k]);
      order[k]->on_room_start();
    }
}

Instance* RuntimeCore::create_placed(const ObjectType& type, const PlacedInstance& p, int li) {
  Instance* inst = type.make();
  if (!inst) return nullptr;
  adopt(inst, p.x, p.y, li, li >= 0 ? layers[static_cast<size_t>(li)].depth : 0);
  // What the room editor gives an instance is in place before its create handler runs.
  inst->image_xscale = p.xscale;
  inst->image_yscale = p.yscale;
  inst->image_angle = p.angle;
  inst->image_blend = p.blend;
  inst->image_alpha = p.alpha;
  detail::Asking asking(inst);
  inst->on_create();
  if (p.has_image) {
    inst->image_index = p.image_index;
    inst->image_speed = p.image_speed;
  }
  // A rectangle drawn in the editor stretches the instance's sprite to cover it.
  const auto w = p.properties.find("width"), h = p.properties.find("height");
  if (w != p.properties.end() && h != p.properties.end() && w->is_number() && h->is_number()) {
    const Sprite s = inst->mask_index.valid() ? inst->mask_index : inst->sprite_index;
    const double sw = sprite_get_width(s), sh = sprite_get_height(s);
    if (s.valid() && sw > 0 && sh > 0 && w->get<double>() > 0 && h->get<double>() > 0) {
      inst->image_xscale = w->get<double>() / sw;
      inst->image_yscale = h->get<double>() / sh;
      inst->x = p.x + sprite_get_xoffset(s) * inst->image_xscale;
      inst->y = p.y + sprite_get_yoffset(s) * inst->image_yscale;
      inst->xstart = inst->xprevious = inst->x;
      inst->ystart = inst->yprevious = inst->y;
    }
  }
  return inst;
}

void RuntimeCore::change_room_if_pending() {
  if (!change_pending) return;
  change_pending = false;
  const Room target = pending;
  leave_room();
  enter_room(target, false);
}

// --- Layers -----------------------------------------------------------------------------------

int RuntimeCore::find_layer(std::string_view name) const {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == name) return static_cast<int>(i);
  return -1;
}

Layer* layer_get(std::string_view name) {
  RuntimeCore& c = core();
  const int i = c.find_layer(name);
  return i < 0 ? nullptr : &c.layers[static_cast<size_t>(i)];
}

LayerSprite* layer_sprite_get(std::string_view layer, std::string_view name) {
  Layer* l = layer_get(layer);
  if (!l || name.empty()) return nullptr;
  for (LayerSprite& s : l->sprites)
    if (s.name == name) return &s;
  return nullptr;
}

Layer* layer_at(int index) {
  RuntimeCore& c = core();
  if (index < 0 || static_cast<size_t>(index) >= c.layers.size()) return nullptr;
  return &c.layers[static_cast<size_t>(index)];
}

int layer_get_index(std::string_view name) { return core().find_layer(name); }
bool layer_exists(std::string_view name) { return core().find_layer(name) >= 0; }

void layer_set_visible(std::string_view name, bool visible) {
  if (Layer* l = layer_get(name)) {
    l->visible = visible;
    return;
  }
  // Code that shows a layer its room lacks is a slip of the map or of the code: said once.
  log_once("layer_set_visible: room " + room_get_name(room()) + " has no layer \"" +
           std::string(name) + "\"");
}

bool layer_get_visible(std::string_view name) {
  Layer* l = layer_get(name);
  return l && l->visible;
}

Layer& layer_create(double depth, std::string_view name) {
  RuntimeCore& c = core();
  Layer l;
  l.name = std::string(name);
  l.depth = depth;
  c.layers.push_back(std::move(l));
  return c.layers.back();
}

}  // namespace rt
