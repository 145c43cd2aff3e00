// Collision queries over instance masks (boxes, rotated and scaled with the instance).
#pragma once

#include "runtime/object.h"

namespace rt {

/// True when the masks of a and b overlap (a placed at its own position).
bool instance_overlaps(const Instance& a, const Instance& b);
/// True when `self`, moved to (x, y), overlaps any active instance of the type (other than itself).
bool place_meeting(const Instance& self, double x, double y, const ObjectType& type);
/// The first active instance of the type that `self` would overlap at (x, y), or null.
Instance* instance_place(const Instance& self, double x, double y, const ObjectType& type);
/// The first active instance of the type whose mask contains the point, or null.
Instance* instance_position(double x, double y, const ObjectType& type);
/// True when the point lies inside the instance's mask.
bool point_in_instance(const Instance& inst, double x, double y);
/// Gap between the bounding boxes of two instances (0 when they touch or overlap).
double distance_to_object(const Instance& a, const Instance& b);
/// Gap between an instance's bounding box and a point.
double distance_to_point(const Instance& a, double x, double y);
/// True when the instance's mask overlaps the rectangle.
bool collision_rectangle(const Instance& inst, double x1, double y1, double x2, double y2);

template <class T>
bool place_meeting(const Instance& self, double x, double y) {
  return place_meeting(self, x, y, T::object_type());
}
template <class T>
T* instance_place(const Instance& self, double x, double y) {
  return static_cast<T*>(instance_place(self, x, y, T::object_type()));
}
template <class T>
T* instance_position(double x, double y) {
  return static_cast<T*>(instance_position(x, y, T::object_type()));
}

}  // namespace rt
