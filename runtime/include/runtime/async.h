// Asynchronous answers: posted by services during a frame, delivered at the start of a later frame.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "runtime/object.h"

namespace rt {

struct AsyncEvent {
  /// What kind of answer ("save_load", "system", "social", "image_loaded", ...).
  std::string kind;
  /// The answer's members ("id", "status", "event_type", ...).
  nlohmann::json data = nlohmann::json::object();
};

/// Queues an answer for one instance (by handle); dropped if the instance is gone by then.
void async_post(Handle target, AsyncEvent e);
/// Queues an answer for every active instance (system events such as a gamepad connecting).
void async_broadcast(AsyncEvent e);

}  // namespace rt
