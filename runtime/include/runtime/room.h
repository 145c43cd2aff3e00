// Rooms, their layers and the room order.
//
// A room is data (a Tiled map under assets/rooms/, or a RoomDef built in code) plus optional code:
// start code and per-instance presets registered by name (world/rooms/, one file per room).
// Entering a room: placed instances are created in instance order, each followed at once by its
// preset; then the room's start code; then every instance's room-start handler.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/types.h"

namespace rt {

class Instance;

enum class LayerKind { Instances, Background, Sprites, Tiles };

/// A sprite placed as scenery on a sprite layer (no instance, no handlers).
struct LayerSprite {
  std::string name;  // the element's name in the map, for code that changes it ("" for none)
  Sprite sprite{};
  double x = 0, y = 0;
  double image_index = 0, image_speed = 0;
  double xscale = 1, yscale = 1, angle = 0;
  Colour blend = c_white;
  double alpha = 1;
};

/// A tile grid on a tile layer: cell value 0 is empty, n > 0 is frame n-1 of the tileset sprite.
struct TileGrid {
  Sprite tileset{};
  int tile_w = 16, tile_h = 16;
  int columns = 0, rows = 0;
  std::vector<int> cells;
};

/// Effects a layer can carry; set every frame by code where a scene needs them.
struct LayerEffect {
  enum class Kind { None, Shake, Colourise, Multiply } kind = Kind::None;
  double shake_magnitude = 0;     // Shake: pixels of random offset per frame
  Colour tint = c_white;          // Colourise: target colour; Multiply: colour multiplier
  double intensity = 0;           // Colourise: 0 (none) .. 1 (full tint)
};

struct LayerDef {
  std::string name;
  LayerKind kind = LayerKind::Instances;
  double depth = 0;
  bool visible = true;
  double x = 0, y = 0;            // offset
  double hspeed = 0, vspeed = 0;  // scrolling per frame (backgrounds)
  // Background layers: a colour fill and/or a sprite, tiled or stretched.
  Colour colour = c_black;
  double alpha = 1;
  bool has_colour = false;
  Sprite sprite{};
  bool htiled = false, vtiled = false, stretch = false;
  std::vector<LayerSprite> sprites;  // Sprites layers
  TileGrid tiles;                    // Tiles layers
};

/// Live layer of the current room.
struct Layer : LayerDef {
  LayerEffect effect;
  /// Scripts run just before and just after the layer's content is drawn.
  std::function<void()> begin_script, end_script;
};

/// One instance placed in a room's data.
struct PlacedInstance {
  std::string object;  // class name, e.g. "oColText"
  std::string name;    // preset key (the Tiled object's name); may be empty
  std::string layer;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1, angle = 0;
  Colour blend = c_white;
  double alpha = 1;
  double image_index = 0, image_speed = 1;
  bool has_image = false;  // image_index/image_speed given by the data
  nlohmann::json properties = nlohmann::json::object();  // custom properties from the editor
};

struct ViewDef {
  double x = 0, y = 0, w = 320, h = 180;
};

struct RoomDef {
  std::string name;
  int width = 320, height = 180;
  bool persistent = false;
  Colour background = c_black;
  std::vector<LayerDef> layers;
  std::vector<PlacedInstance> instances;  // in instance (creation) order
  ViewDef view;
  double gravity_x = 0, gravity_y = 0;    // physics world gravity (pixels per second squared)
  std::string source;                     // file it came from, for log lines
};

/// Code attached to a room by name: start code and presets keyed by placed-instance name.
struct RoomCode {
  std::function<void()> start;
  std::unordered_map<std::string, std::function<void(Instance&)>> presets;
};
/// Registers the code of a room (called from static initialisers in world/rooms/).
void register_room_code(std::string_view room_name, RoomCode code);
/// The rooms whose code was registered more than once (a data check wants none).
std::vector<std::string> room_code_registered_twice();

struct RoomCodeRegistrar {
  RoomCodeRegistrar(std::string_view room_name, RoomCode code) {
    register_room_code(room_name, std::move(code));
  }
};

/// Code that runs at every room entry, after the room's start code on a fresh entry (fresh true),
/// or once a persistent room's kept state is back (fresh false), and before the room-start
/// handlers. Shared start code of every room registers here (from static initialisers).
void room_add_entry_hook(std::function<void(bool fresh)> fn);
/// Code that runs once, as the run enters its first room, before that room's placed instances
/// are made: what a run that started earlier would have brought along (the persistent objects of
/// the rooms before) comes first in the instance list there too. Registered like entry hooks.
void room_add_start_hook(std::function<void(Room first)> fn);

// --- Loading room data ------------------------------------------------------------------------

/// Reads a Tiled JSON map (.tmj) into a room definition named after the file. A missing or
/// malformed file is logged with its name and what is wrong, and gives nullopt.
std::optional<RoomDef> room_load_file(const std::filesystem::path& file);
/// Loads the room order (a JSON array of room names) and each room's map from rooms_dir/NAME.tmj,
/// adding them to the room table in that order. A room without a map is added as an empty
/// 320x180 room, with a log line. Returns the number of rooms added.
int rooms_manifest_load(const std::filesystem::path& order_file,
                        const std::filesystem::path& rooms_dir);

// --- The room table ---------------------------------------------------------------------------

/// Adds a room at the end of the room order; returns its id. A room added with a name already in
/// the table replaces that room's data.
Room room_add(RoomDef def);
/// Room by name, or no_room.
Room room_get_index(std::string_view name);
/// Name of a room ("<none>" for no_room).
const std::string& room_get_name(Room r);
int room_count();
/// The room after r in the room order, or no_room after the last.
Room room_next(Room r);
Room room_previous(Room r);
const RoomDef* room_def(Room r);

// --- The current room -------------------------------------------------------------------------

Room room();
/// Asks for a room change; it happens at the end of the current frame (the last request wins).
void room_goto(Room r);
void room_goto_next();
/// Restarts the current room at the end of the frame (a fresh entry, even if persistent).
void room_restart();
bool room_change_pending();
int room_width();
int room_height();

/// Persistent rooms keep their instances, fields and pending timers while the player is away.
void room_set_persistent(Room r, bool persistent);
bool room_get_persistent(Room r);
/// Forgets what a persistent room kept, so that its next entry is a fresh one.
void room_reset(Room r);
/// Forgets every persistent room's kept state.
void room_reset_all();

// --- Layers of the current room ---------------------------------------------------------------

/// Layer by name, or null. Valid until the room changes.
Layer* layer_get(std::string_view name);
Layer* layer_at(int index);
int layer_get_index(std::string_view name);
bool layer_exists(std::string_view name);
void layer_set_visible(std::string_view name, bool visible);
bool layer_get_visible(std::string_view name);
/// The sprite element of that name on a sprite layer of the current room, or null. Valid until
/// the room changes.
LayerSprite* layer_sprite_get(std::string_view layer, std::string_view name);
/// Adds a layer to the current room at run time.
Layer& layer_create(double depth, std::string_view name);

}  // namespace rt
