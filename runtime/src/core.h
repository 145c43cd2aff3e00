// Internal state of the runtime: instances, rooms, input and the frame loop.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/async.h"
#include "runtime/backend.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/object.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/view.h"

namespace rt {

/// Device state as the current frame sees it.
struct InputState {
  std::array<bool, static_cast<size_t>(Key::Count)> key_held{}, key_pressed{}, key_released{};
  Key last_key = Key::None;
  double mouse_x = 0, mouse_y = 0;
  std::array<bool, 4> mouse_held{}, mouse_pressed{}, mouse_released{};
  double wheel = 0;
  struct Touch {
    bool held = false, pressed = false, released = false;
    double x = 0, y = 0;
  };
  std::array<Touch, kMaxTouches> touches{};
  struct Pad {
    bool connected = false;
    std::array<bool, static_cast<size_t>(PadButton::Count)> held{}, pressed{}, released{};
    std::array<double, static_cast<size_t>(PadAxis::Count)> axis{};
    double deadzone = 0.15;
  };
  std::array<Pad, kMaxPads> pads{};
  std::string text;
  std::string typed;  // keyboard_string()
  bool pointer_visible = true;

  void begin_frame();
  void apply(const InputEvent& e);
};

/// A room of the room table and, for a persistent room the player left, what it kept.
struct RoomEntry {
  RoomDef def;
  // The room's map, not read yet: start-up keeps only the name and reads the map when anything
  // first needs more (entry, room_def, the persistent flag). Empty once read.
  std::filesystem::path unread_map;
  bool persistent = false;
  bool kept = false;                 // has kept state to restore
  bool reset_on_leave = false;       // reset asked while it was the current room
  std::vector<Instance*> kept_instances;
  std::vector<Layer> kept_layers;
  View kept_view;
};

/// Reads the room's map if it has not been read yet (rooms/tiled.cpp). A map that cannot be
/// read is logged and leaves an empty 320x180 room.
RoomDef& room_data(RoomEntry& e);

struct BroadPhase;  // collision cells of a class (collision.cpp)

/// The live instances of one class and of its descendants, in the order of the instance list:
/// what the queries over a class walk, instead of every instance of the room.
struct ClassMembers {
  ClassMembers();
  ~ClassMembers();
  ClassMembers(ClassMembers&&) noexcept;
  ClassMembers& operator=(ClassMembers&&) noexcept;

  std::vector<Instance*> live;  // ascending Instance::seq_
  std::uint64_t version = 0;    // moves on at every change of `live`
  /// Made by the first collision query that needs cells for this class.
  std::unique_ptr<BroadPhase> broad;
};

class RuntimeCore {
 public:
  RuntimeCore(Config cfg, std::unique_ptr<Backend> be);
  ~RuntimeCore();

  // --- instances
  Instance* create(const ObjectType& type, double x, double y, int layer, double depth);
  /// Creates a placed instance of room data (editor fields set before its create handler).
  Instance* create_placed(const ObjectType& type, const PlacedInstance& p, int layer);
  /// Gives a new instance its slot, id, position and place in the list.
  void adopt(Instance* inst, double x, double y, int layer, double depth);
  void destroy(Instance* inst);
  Instance* resolve(Handle h) const;
  /// The instance in the handle's slot whatever its state (destroyed, deactivated or kept away),
  /// or null once it has been freed. The runtime's own systems use it; game queries use resolve.
  Instance* slot_instance(Handle h) const;
  /// Removes destroyed instances from the list and frees their slots.
  void sweep();
  /// Releases an instance's slot and deletes it (its handlers have already run).
  void release(Instance* inst);
  /// True for an instance the frame should treat as present.
  static bool live(const Instance* i) { return i && !i->destroyed_ && i->active_ && i->in_room_; }
  /// In the current room (possibly deactivated) and not destroyed.
  static bool present(const Instance* i) { return i && !i->destroyed_ && i->in_room_; }
  void set_active(Instance& i, bool on);

  // --- the members of each class (what queries walk)
  /// True for an instance the queries see: live and not one of the runtime's helpers.
  static bool queryable(const Instance* i) { return live(i) && !i->type().internal(); }
  static std::uint64_t seq(const Instance* i) { return i->seq_; }
  /// The members of a class, or null when no instance of it has been live in this room.
  /// Not for the root class Instance, whose members are the whole instance list.
  ClassMembers* members_of(const ObjectType& type);
  /// Calls fn for each member of the class that existed when the walk began and is still a
  /// member when the walk reaches it, in list order, whatever fn creates, destroys, activates or
  /// deactivates.
  void walk_members(const ObjectType& type, const std::function<void(Instance&)>& fn);
  /// Enters an instance that became queryable in the lists of its class and ancestors.
  void index_add(Instance* inst);
  /// Takes an instance that stops being queryable out of those lists.
  void index_remove(Instance* inst);
  /// Makes every list again from the instance list (after a room change).
  void index_rebuild();

  // --- rooms
  void enter_room(Room r, bool game_start);
  void leave_room();
  void change_room_if_pending();
  RoomEntry* entry(Room r);
  int find_layer(std::string_view name) const;

  // --- the frame
  void frame();
  void draw_world();
  void draw_screen();
  void advance_animation();
  void run_alarms();

  Config config;
  std::unique_ptr<Backend> backend;

  struct Slot {
    Instance* inst = nullptr;
    std::uint32_t generation = 0;
  };
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free_slots;
  std::vector<Instance*> order;  // creation order; owned (deleted by release)
  std::int64_t next_id = 100001;
  std::uint64_t next_seq = 1;
  std::unordered_map<const ObjectType*, ClassMembers> classes;
  /// The answers of members_of by class, absent ones too: most queries ask for the same few
  /// classes every frame (the Hand, the controller), and the map's lookup showed in the profile.
  /// A class's entry never moves once made; making one clears its slot here.
  struct MembersSlot {
    const ObjectType* type = nullptr;
    ClassMembers* members = nullptr;
  };
  std::array<MembersSlot, 64> members_cache{};
  static size_t members_slot(const ObjectType* t) {
    return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(t) * 0x9E3779B97F4A7C15ull) >> 58);
  }
  bool any_destroyed = false;

  // --- what moved (see PoseField): the collision cells read it to move only those members
  /// Instances whose placement changed, in the order they changed (an instance once for a run of
  /// writes), by handle: one freed since resolves to nothing. Entries are numbered from
  /// `moved_base` on.
  std::vector<Handle> moved;
  std::uint64_t moved_base = 0;
  std::uint64_t moved_end() const { return moved_base + moved.size(); }
  /// Forgets the moves so far: a reader that had not read them all looks at every member once.
  void forget_moves() {
    moved_base += moved.size();
    moved.clear();
  }

  std::vector<RoomEntry> rooms;
  Room current{};
  Room pending{};
  bool change_pending = false;
  std::vector<Layer> layers;
  View view;
  std::vector<std::string> pending_layer_names_;  // layers of persistent instances across a change

  InputState input;
  std::vector<InputEvent> queued_input;

  struct QueuedAsync {
    Handle target;
    bool broadcast = false;
    AsyncEvent event;
  };
  std::vector<QueuedAsync> async_queue;

  std::array<std::vector<std::function<void()>>, 5> hooks;
  std::vector<std::pair<std::string, std::function<nlohmann::json()>>> dumpers;

  Image screen;
  SurfaceId scratch_surface;  // layers drawn with a colour effect
  std::int64_t frame_count = 0;
  bool started = false;
  bool end_requested = false;
  std::uint64_t effect_rng = 0x9E3779B97F4A7C15ull;  // layer shake, kept apart from the game's RNG
};

RuntimeCore& core();
/// The running runtime's core, or null when none exists.
RuntimeCore* core_if_any();
/// Code registered for a room name (null when the room has none).
const RoomCode* room_code_for(const std::string& name);

}  // namespace rt
