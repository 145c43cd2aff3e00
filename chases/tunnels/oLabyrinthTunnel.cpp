/*
 * Checks the room and the breath sounds anew in each step instead of waiting for a room change,
 * with path deciding which of the two sounds should be running. The same path can be read and
 * written by field name, through accessors entered in two shared tables during static
 * initialisation.
 */
#include "chases/tunnels/oLabyrinthTunnel.h"

#include <nlohmann/json.hpp>

#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/shared/still_to_come.h"

namespace {

bool playing(const char* name) {
  const rt::Sound s = rt::sound_find(name);
  return s.valid() && rt::audio_is_playing(s);
}
void stop(const char* name) {
  if (const rt::Sound s = rt::sound_find(name); s.valid()) rt::audio_stop_sound(s);
}

// Where the breath, and the cue with it, ends.
bool cue_ends_here() {
  const std::string room = rt::room_get_name(rt::room());
  return room == "qmrLabyrinthWrong" || room == "lvLabyrinthEnd";
}

}  // namespace

void oLabyrinthTunnel::on_create() {
  persistent = true;
  visible = false;
}

void oLabyrinthTunnel::on_step() {
  if (cue_ends_here()) {
    stop("aBreathL");
    stop("aBreathR");
    stop("aAmbience4");
    rt::instance_destroy(this);
    // Without this return the code below would find the breath silent and start it again in the
    // step that stopped it.
    return;
  }
  // Without a gap: the side's breath starts again the frame it ends.
  const char* side = path == 0 ? "aBreathL" : "aBreathR";
  const char* other = path == 0 ? "aBreathR" : "aBreathL";
  // When path changes, the new side is not playing yet, so this one test both starts it and
  // silences the old side.
  if (!playing(side)) {
    if (const rt::Sound s = rt::sound_find(side); s.valid()) rt::audio_play_sound(s, 0, false);
    stop(other);
  }
}

void oLabyrinthTunnel::dump_fields(nlohmann::json& out) const {
  out["path"] = path;
}

RT_DEFINE_OBJECT(oLabyrinthTunnel)

// The choice rooms' code draws the path by name.
namespace {
const bool kTunnelFields = [] {
  const std::string name = oLabyrinthTunnel::object_type().name();
  ActorFieldSetters()[name] = [](rt::Instance& i, std::string_view field,
                                 const ActorFieldValue& v) {
    const double* d = std::get_if<double>(&v);
    if (field != "path" || !d) return false;
    // Any non-zero number becomes 1, so 0.5 selects path 1.
    static_cast<oLabyrinthTunnel&>(i).path = *d != 0 ? 1 : 0;
    return true;
  };
  ActorFieldGetters()[name] = [](const rt::Instance& i,
                                 std::string_view field) -> std::optional<ActorFieldValue> {
    if (field != "path") return std::nullopt;
    return static_cast<double>(static_cast<const oLabyrinthTunnel&>(i).path);
  };
  return true;
}();
}  // namespace
