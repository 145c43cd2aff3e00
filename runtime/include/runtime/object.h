// The object model: game object classes, instances, handles and the instance queries.
//
// A game object is a C++ class derived (singly) from rt::Instance, with RT_OBJECT in its body and
// RT_DEFINE_OBJECT in its .cpp. Handlers are virtual functions; a child calls its parent's handler
// through `super::on_step()` and so on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/types.h"

namespace rt {

class Instance;
struct AsyncEvent;

/// Run-time description of a game object class: its name, parent and factory.
class ObjectType {
 public:
  using Factory = Instance* (*)();
  ObjectType(const char* name, const ObjectType* parent, Factory factory, bool internal = false);
  const char* name() const { return name_; }
  /// The runtime's own helper objects (particle drawers): drawn and stepped like any instance, but
  /// invisible to queries, deactivation, room data and state dumps.
  bool internal() const { return internal_; }
  const ObjectType* parent() const { return parent_; }
  Instance* make() const { return factory_ ? factory_() : nullptr; }
  /// True when this type is `other` or derives from it.
  bool is_a(const ObjectType& other) const;

 private:
  const char* name_;
  const ObjectType* parent_;
  Factory factory_;
  bool internal_;
};

/// Finds a registered object class by name (room data creates instances this way); null if unknown.
const ObjectType* object_find(std::string_view name);
/// Every registered object class.
std::vector<const ObjectType*> object_all();

struct ObjectRegistrar {
  explicit ObjectRegistrar(const ObjectType& type);
};

/// Handle of an instance: resolves to null once the instance is destroyed (never dangles).
struct Handle {
  std::uint32_t slot = 0xFFFFFFFFu;
  std::uint32_t generation = 0;
  constexpr bool is_none() const { return slot == 0xFFFFFFFFu; }
  friend constexpr bool operator==(Handle a, Handle b) {
    return a.slot == b.slot && a.generation == b.generation;
  }
};
inline constexpr Handle noone{};

/// The live instance behind a handle, or null when it is gone, deactivated or in another room.
Instance* resolve(Handle h);

/// Tells the runtime that a field of the instance's placement changed (see PoseField).
void pose_changed(Instance& inst);

/// A field that places an instance's collision mask (position, scale, angle, sprite, mask). It
/// reads and writes like the plain value; a write that changes it tells the runtime, so that the
/// collision cells of a crowded class move only the members that moved instead of looking at
/// every member on every query.
template <class T, bool = std::is_class_v<T>>
class PoseField;

template <class T>
class PoseField<T, false> {
 public:
  PoseField(Instance* owner, T v) : v_(v), owner_(owner) {}
  PoseField(const PoseField&) = delete;
  PoseField& operator=(const PoseField& o) { return *this = o.v_; }
  PoseField& operator=(T v) {
    const bool same = v_ == v;
    v_ = v;  // stored even when equal, so that -0 stays -0
    if (!same) pose_changed(*owner_);
    return *this;
  }
  operator T() const { return v_; }
  T value() const { return v_; }
  PoseField& operator+=(T d) { return *this = v_ + d; }
  PoseField& operator-=(T d) { return *this = v_ - d; }
  PoseField& operator*=(T d) { return *this = v_ * d; }
  PoseField& operator/=(T d) { return *this = v_ / d; }
  PoseField& operator++() { return *this = v_ + 1; }
  PoseField& operator--() { return *this = v_ - 1; }
  T operator++(int) {
    const T old = v_;
    *this = v_ + 1;
    return old;
  }
  T operator--(int) {
    const T old = v_;
    *this = v_ - 1;
    return old;
  }

 private:
  T v_;
  Instance* owner_;
};

// An asset handle: it is its value (its members and comparisons read as before); only
// assignment goes through here.
template <class T>
class PoseField<T, true> : public T {
 public:
  explicit PoseField(Instance* owner, T v = T{}) : T(v), owner_(owner) {}
  PoseField(const PoseField&) = delete;
  PoseField& operator=(const PoseField& o) { return *this = o.value(); }
  PoseField& operator=(const T& v) {
    const bool same = value() == v;
    static_cast<T&>(*this) = v;
    if (!same) pose_changed(*owner_);
    return *this;
  }
  const T& value() const { return *this; }

 private:
  Instance* owner_;
};

/// Base of every game object. The public fields are the runtime's built-in instance fields.
class Instance {
 public:
  static const ObjectType& object_type();
  virtual const ObjectType& type() const { return object_type(); }
  virtual ~Instance();

  // Handlers. Defaults do nothing, except on_draw, which draws the sprite (draw_self).
  virtual void on_create() {}
  virtual void on_destroy() {}
  /// Runs whenever the instance leaves the game: after destroy, at room end, at game end.
  virtual void on_clean_up() {}
  virtual void on_begin_step() {}
  virtual void on_alarm(int /*n*/) {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_animation_end() {}
  virtual void on_draw_begin() {}
  virtual void on_draw();
  virtual void on_draw_end() {}
  /// Draws over the screen in the 320x180 screen space, after the world.
  virtual void on_draw_gui() {}
  virtual void on_room_start() {}
  virtual void on_room_end() {}
  virtual void on_game_start() {}
  virtual void on_game_end() {}
  /// Asynchronous answers of the platform (saves, loads, services), delivered between frames.
  virtual void on_async(const AsyncEvent& /*event*/) {}
  /// Adds the object's own fields to a state dump (the --dump-state JSON).
  virtual void dump_fields(nlohmann::json& /*out*/) const {}

  /// Draws the sprite with the instance's frame, scale, angle, blend colour and alpha.
  void draw_self() const;

  // Identity.
  Handle handle() const { return handle_; }
  /// Running number, unique for the whole run (what logs and state dumps show).
  std::int64_t id() const { return id_; }
  const char* object_name() const { return type().name(); }
  template <class T>
  bool is() const {
    return type().is_a(T::object_type());
  }
  bool is(const ObjectType& t) const { return type().is_a(t); }
  /// False once destroyed (it stays in memory until the end of the frame).
  bool alive() const { return !destroyed_; }
  bool active() const { return active_; }

  // Position.
  PoseField<double> x{this, 0}, y{this, 0};
  double xstart = 0, ystart = 0;
  double xprevious = 0, yprevious = 0;

  // Drawing. Lower depth draws over higher; depth values as far as -1e62 occur.
  double depth = 0;
  bool visible = true;
  bool persistent = false;
  PoseField<Sprite> sprite_index{this};
  /// Frame as a real; -1 means the last frame.
  double image_index = 0;
  /// Frames advanced per frame, multiplied by the sprite's own speed.
  double image_speed = 1;
  PoseField<double> image_xscale{this, 1}, image_yscale{this, 1};
  PoseField<double> image_angle{this, 0};
  Colour image_blend = c_white;
  double image_alpha = 1;
  /// Collision mask; none means the sprite's own mask.
  PoseField<Sprite> mask_index{this};

  /// Countdown timers in frames; a timer fires when it counts down to 0, then rests at -1.
  std::array<int, 12> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  /// Index of the layer in the current room, or -1 (the instance then sits at its depth alone).
  int layer = -1;

  // Derived from the sprite or mask.
  int image_number() const;
  int sprite_width() const;
  int sprite_height() const;
  /// The bounding box of the collision mask at the current position, scale and angle.
  double bbox_left() const;
  double bbox_top() const;
  double bbox_right() const;
  double bbox_bottom() const;

 private:
  friend class InstanceList;
  friend class RuntimeCore;
  Handle handle_{};
  std::int64_t id_ = 0;
  std::uint64_t seq_ = 0;  // place in the instance list: rises with creation (and with a return)
  bool destroyed_ = false;
  bool active_ = true;
  bool in_room_ = true;  // false while stashed in a persistent room the player left
};

// --- Declaring objects -------------------------------------------------------------------------

#define RT_OBJECT(Name, Parent)                                                    \
 public:                                                                           \
  using super = Parent;                                                            \
  static const ::rt::ObjectType& object_type();                                    \
  const ::rt::ObjectType& type() const override { return Name::object_type(); }   \
                                                                                   \
 private:

#define RT_DEFINE_OBJECT(Name)                                                            \
  const ::rt::ObjectType& Name::object_type() {                                           \
    static const ::rt::ObjectType t(#Name, &super::object_type(),                         \
                                    []() -> ::rt::Instance* { return new Name(); });      \
    return t;                                                                             \
  }                                                                                       \
  static const ::rt::ObjectRegistrar rt_object_registrar_##Name(Name::object_type());

/// Like RT_DEFINE_OBJECT, for the runtime's own helper objects (see ObjectType::internal).
#define RT_DEFINE_INTERNAL_OBJECT(Name)                                                   \
  const ::rt::ObjectType& Name::object_type() {                                           \
    static const ::rt::ObjectType t(                                                      \
        #Name, &super::object_type(), []() -> ::rt::Instance* { return new Name(); }, true); \
    return t;                                                                             \
  }

// --- Creating and destroying ------------------------------------------------------------------

/// Creates an instance on a layer of the current room; runs its create handler before returning.
/// An unknown layer is logged and the instance is created at depth 0.
Instance* instance_create_layer(double x, double y, std::string_view layer, const ObjectType& type);
/// Creates an instance at a depth, on no layer; runs its create handler before returning.
Instance* instance_create_depth(double x, double y, double depth, const ObjectType& type);

template <class T>
T* instance_create_layer(double x, double y, std::string_view layer) {
  return static_cast<T*>(instance_create_layer(x, y, layer, T::object_type()));
}
template <class T>
T* instance_create_depth(double x, double y, double depth) {
  return static_cast<T*>(instance_create_depth(x, y, depth, T::object_type()));
}

/// Runs the destroy and clean-up handlers now; the instance is removed at the end of the frame.
void instance_destroy(Instance* inst);
void instance_destroy(Handle h);
/// Destroys every instance of the class and its descendants.
void instance_destroy_all(const ObjectType& type);
template <class T>
void instance_destroy_all() {
  instance_destroy_all(T::object_type());
}

// --- Queries (active instances of a class and its descendants, in creation order) --------------

/// Calls fn for every active instance of the type; creating or destroying inside fn is safe
/// (instances created during the walk are not visited).
void for_each_instance(const ObjectType& type, const std::function<void(Instance&)>& fn);
int instance_number(const ObjectType& type);
/// The nth active instance of the type (0 = first), or null.
Instance* instance_find(const ObjectType& type, int n);
/// The active instance of the type nearest to (x, y), or null.
Instance* instance_nearest(double x, double y, const ObjectType& type);

template <class T, class F>
void with(F&& fn) {
  for_each_instance(T::object_type(), [&](Instance& i) { fn(static_cast<T&>(i)); });
}
template <class T>
bool instance_exists() {
  return instance_find(T::object_type(), 0) != nullptr;
}
inline bool instance_exists(Handle h) { return resolve(h) != nullptr; }
template <class T>
int instance_number() {
  return instance_number(T::object_type());
}
template <class T>
T* instance_find(int n) {
  return static_cast<T*>(instance_find(T::object_type(), n));
}
/// The first active instance of T: what a field written "through the object's name" reaches first.
template <class T>
T* instance_first() {
  return instance_find<T>(0);
}
template <class T>
T* instance_nearest(double x, double y) {
  return static_cast<T*>(instance_nearest(x, y, T::object_type()));
}

/// Typed handle: get() gives the instance or null.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(const T* inst) : h_(inst ? inst->handle() : noone) {}  // NOLINT: implicit on purpose
  T* get() const {
    Instance* i = resolve(h_);
    return i && i->is<T>() ? static_cast<T*>(i) : nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  Handle handle() const { return h_; }
  void reset() { h_ = noone; }

 private:
  Handle h_{};
};

// --- Activation --------------------------------------------------------------------------------

/// Deactivates every instance except those of the listed classes (and, if keep_self, `self`).
/// Deactivated instances neither step nor draw, and queries do not see them.
void instance_deactivate_all_except(std::initializer_list<const ObjectType*> keep,
                                    const Instance* self = nullptr);
/// Deactivates every instance of a class.
void instance_deactivate_object(const ObjectType& type);
void instance_activate_all();
void instance_activate_object(const ObjectType& type);

}  // namespace rt
