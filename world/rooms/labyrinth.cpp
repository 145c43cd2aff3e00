// Act 8: the woods and the garden on the third night, the hedge labyrinth, the in-fiction tunnels
// and the way out to the labyrinth's end.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "collectibles/documents.h"
#include "collectibles/oBunBun.h"
#include "core/Text.h"
#include "cursor/oMouse.h"
#include "cursor/oMouseQmr.h"
#include "dialogue/actors/handpals.h"
#include "dialogue/boxes.h"
#include "dialogue/oColText.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "runtime/assets.h"
#include "runtime/log.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/camera/oColCamera.h"
#include "world/light/lights.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/labyrinth_rooms.h"
#include "world/rooms/light_colours.h"
#include "world/rooms/room_common.h"
#include "world/shared/world_util.h"
#include "world/transitions/oWarpRoom.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"

using namespace light_colours;

namespace {

// Written into the lantern light by lantern_on_hand as aMax and aMin. The offset is positive and y
// grows downward, so the light hangs 10 px below what it follows.
constexpr double kLanternMax = 0.7, kLanternMin = 0.4, kLanternOffsetY = 10;
constexpr double kWoodsExitCount = -50, kGardenExitCount = -70;
constexpr int kFaceUp = 0, kFaceUpRight = 5;
constexpr double kApproachCameraOffsetY = 30;
constexpr double kExitCameraZoneY = 79;
constexpr int kTunnelPage = 13;
// Used by tunnels_start where the room has no "Jumpscare" layer to take the cursor's depth from.
constexpr double kTunnelCursorDepthFallback = -700;

// --- Presets of the third night ---------------------------------------------------------------

Preset edge_exit(const char* room, double t, int face) {
  // The closure keeps its own copy of the room name. These presets are built while the registrars
  // below are constructed, before main, so the name is turned into a room index only when the
  // preset runs on the placed warp.
  const std::string r = room;
  return [r, t, face](rt::Instance& i) {
    auto& w = static_cast<oWarpRoom&>(i);
    w.goToRoom = true;
    w.rm = rt::room_get_index(r);
    w.t = t;
    w.face = face;
  };
}

Preset alpha(double a) {
  return Fields({{"a", a}});
}

// A large coin pickup (150 coins instead of 5).
void large_coin(rt::Instance& i) {
  static_cast<oBunBun&>(i).coinType = 1;
}

// The sign picks the way a handpal looks: in lvGardenLabyrinth handpals 1 to 3 get 1 and handpals
// 4 to 6 get -1.
Preset handpal_faces(int face) {
  return [face](rt::Instance& i) { static_cast<oHandPalLabyrinth&>(i).face = face; };
}

void handpal_speaks(rt::Instance& i) {
  static_cast<oHandPalLabyrinth&>(i).palType = 1;
}

void camera_offset_30(rt::Instance& i) {
  // CameraOnHand() returns a preset, which is run here at once on the same instance. The offset is
  // written after it, so 30 is the value that stands whatever that preset sets.
  CameraOnHand()(i);
  static_cast<oCamera&>(i).offsety = kApproachCameraOffsetY;
}

void lantern_on_hand(rt::Instance& i) {
  auto& l = static_cast<oLightLantern&>(i);
  // The target is given as a class name through world::set_field, while void_glow assigns the
  // follow member itself. Every room that binds this preset to its lantern gets the same range,
  // colour and offset.
  world::set_field(l, "follow", std::string("oMousePlayer"));
  l.aMax = kLanternMax;
  l.aMin = kLanternMin;
  l.c = kLabyrinthLantern;
  l.offsety = kLanternOffsetY;
}

void hand_carries_lantern(rt::Instance& i) {
  static_cast<oMousePlayer&>(i).lantern = true;
}

// The infected tree: its picture is the tree's own once the disease has taken it.
void infected_tree(rt::Instance& i) {
  i.sprite_index = rt::sprite_find("sTreeGardenInfected");
}

const rt::RoomCodeRegistrar woods("lvWoods",
                                  {[] { RoomLight(kWoodsLight, false); },
                                   {{"camera", CameraOnHand()},
                                    {"exit", edge_exit("lvGardenDay2Night", kWoodsExitCount,
                                                       kFaceUp)},
                                    {"noBack", Examine({"colTextGardenNoBackNow"})}}});

const rt::RoomCodeRegistrar garden_night("lvGardenDay2Night",
                                         {[] { RoomLight(kWellNight, false); },
                                          {{"camera", CameraOnHand()},
                                           {"infected", infected_tree},
                                           {"exit", edge_exit("lvGardenLabyrinth",
                                                              kGardenExitCount, kFaceUpRight)},
                                           {"coin", large_coin}}});

void approach_start() {
  WriteCheckpoint("lvGardenLabyrinth");
  RoomLight(kWellNight);
}

const rt::RoomCodeRegistrar approach(
    "lvGardenLabyrinth",
    {approach_start,
     {{"camera", camera_offset_30},
      {"light1", alpha(0.3)},
      {"light2", alpha(0.8)},
      {"light3", alpha(0.3)},
      {"light4", alpha(0.3)},
      {"light5", alpha(0.3)},
      {"boxers", Stands("sBoxersTalkUp1")},
      {"handpal1", handpal_faces(1)},
      {"handpal2", handpal_faces(1)},
      {"handpal3", handpal_faces(1)},
      {"handpal4", handpal_faces(-1)},
      {"handpal5", handpal_faces(-1)},
      {"handpal6", handpal_faces(-1)},
      {"speaker", handpal_speaks},
      {"entrancePoint", Anchor({labyrinth_scenes::kGateView})},
      {"groupView", Anchor({labyrinth_scenes::kGroupView})},
      {"wideView", Anchor({labyrinth_scenes::kWideView})}}});

// The Hand carries the lantern here but is held by the idle flag, and the camera looks at an
// oPoint instead of at the Hand.
void entrance_hand(rt::Instance& i) {
  auto& h = static_cast<oMousePlayer&>(i);
  h.lantern = true;
  h.idle = true;
}

const rt::RoomCodeRegistrar entrance("lvGardenLabyrinth1",
                                     {[] {
                                        RoomLight(kWellNight);
                                        rt::layer_set_visible("Black", true);
                                      },
                                      {{"camera", CameraOn(oPoint::object_type())},
                                       {"hand", entrance_hand},
                                       {"boxers", Stands("sBoxersLookDown1", 1)},
                                       {"lantern", lantern_on_hand}}});

// --- The hedge labyrinth: presets from the map -------------------------------------------------

const rt::PlacedInstance* placed_named(std::string_view name) {
  // The search covers the layout of the room that is current at the call, so a preset may ask only
  // once its own room has been entered. Names are compared exactly, the first of two equal names
  // wins, and a room without a definition gives null just as an absent name does.
  const rt::RoomDef* def = rt::room_def(rt::room());
  if (!def) return nullptr;
  for (const rt::PlacedInstance& p : def->instances)
    if (p.name == name) return &p;
  return nullptr;
}

std::vector<std::string> split_keys(const std::string& list) {
  std::vector<std::string> keys;
  std::stringstream in(list);
  // Empty pieces are dropped and spaces are kept: "a,,b," gives "a" and "b", while "a, b" gives
  // "a" and " b", which is a different text key.
  for (std::string k; std::getline(in, k, ',');)
    if (!k.empty()) keys.push_back(k);
  return keys;
}

// An empty name and an unknown class both give a default CameraTarget, but the unknown one is
// logged as well, so a misspelt class in the map leaves a trace.
CameraTarget target_named(const std::string& object) {
  if (object.empty()) return {};
  if (const rt::ObjectType* t = rt::object_find(object)) return *t;
  world::log_not_built(object);
  return {};
}

double number(const nlohmann::json& v) {
  // The JSON library throws when a boolean is read as a double, so true and false are turned into
  // 1 and 0 by hand. A string would still throw, which is why apply_field tests num before each
  // call.
  return v.is_boolean() ? (v.get<bool>() ? 1 : 0) : v.get<double>();
}

// One field of the map's object on its instance: the fields of the game's own classes are written
// as themselves, those of classes still to come through their setters (logged once while none).
void apply_field(rt::Instance& i, const std::string& key, const nlohmann::json& v) {
  if (key == "width" || key == "height") return;  // the editor's rectangle, already applied
  // Booleans count as numbers here, so a map may write a flag such as lantern or depthCheck either
  // as true or as 1.
  const bool num = v.is_number() || v.is_boolean();
  if (key == "depth" && num) {
    i.depth = number(v);
    return;
  }
  // The class tests differ in what they do with a key they don't list. The camera, Hand, grass,
  // coin and lantern branches let it fall through to the generic setters at the end, while the
  // zone, text and page branches return and ignore it. A new map field on one of those classes
  // therefore needs a line of its own in the branch.
  if (auto* cam = dynamic_cast<oCamera*>(&i)) {
    if (key == "follow" && v.is_string()) {
      // A camera that takes its target from the map makes the controller as well, since
      // labyrinth_start doesn't call EnsureController itself.
      EnsureController();
      cam->follow = target_named(v.get<std::string>());
      return;
    }
    if (key == "offsety" && num) {
      cam->offsety = number(v);
      return;
    }
  }
  if (auto* h = dynamic_cast<oMousePlayer*>(&i); h && key == "lantern" && num) {
    h->lantern = number(v) != 0;
    return;
  }
  if (auto* g = dynamic_cast<oColGrass*>(&i); g && key == "type" && num) {
    g->grassType = static_cast<int>(number(v));
    return;
  }
  // Only numeric keys enter this branch: a numeric key other than type or button ends here without
  // effect, and a string key goes on to the generic setters.
  if (auto* z = dynamic_cast<oColButton*>(&i); z && num) {
    if (key == "type") z->zoneType = static_cast<int>(number(v));
    if (key == "button") z->button = static_cast<int>(number(v));
    return;
  }
  if (auto* z = dynamic_cast<oColCamera*>(&i)) {
    if (key == "follow" && v.is_string()) z->follow = target_named(v.get<std::string>());
    if (key == "xTo" && num) z->xTo = number(v);
    if (key == "yTo" && num) z->yTo = number(v);
    if (key == "offsetx" && num) z->offsetx = number(v);
    if (key == "offsety" && num) z->offsety = number(v);
    if (key == "offsetyDefault" && num) z->offsetyDefault = number(v);
    return;
  }
  if (auto* t = dynamic_cast<oColText*>(&i)) {
    // The value is a comma-separated list of text keys, so "k1,k2" makes two entries in that
    // order. Box and voice are set along with the lines, and the old text is cleared first so that
    // the map's lines replace it instead of being added to it.
    if (key == "lines" && v.is_string()) {
      t->box = &oTextBoxSimple1::object_type();
      t->voice = rt::sound_find("aTextSimple");
      t->myText.clear();
      for (const std::string& k : split_keys(v.get<std::string>())) t->myText.push_back(Text(k));
    }
    if (key == "clue" && num) t->clue = static_cast<int>(number(v));
    return;
  }
  if (auto* p = dynamic_cast<oCPage*>(&i)) {
    if (key == "page" && num) p->page = static_cast<int>(number(v));
    if (key == "depthCheck" && num) p->depthCheck = number(v) != 0;
    return;
  }
  // The map's "type" goes to coinType, so a value of 1 makes the same large coin as the large_coin
  // preset.
  if (auto* c = dynamic_cast<oBunBun*>(&i); c && key == "type" && num) {
    c->coinType = static_cast<int>(number(v));
    return;
  }
  if (auto* l = dynamic_cast<oLightLantern*>(&i)) {
    if (key == "offsetx" && num) {
      l->offsetx = number(v);
      return;
    }
    if (key == "offsety" && num) {
      l->offsety = number(v);
      return;
    }
  }
  // Whatever no branch has taken is passed on under its own name and with its own JSON type, so a
  // boolean arrives as a bool and not as 1. Null, arrays and nested objects match none of the
  // three tests and are dropped.
  if (v.is_boolean())
    world::set_field(i, key, v.get<bool>());
  else if (v.is_number())
    world::set_field(i, key, v.get<double>());
  else if (v.is_string())
    world::set_field(i, key, v.get<std::string>());
}

void add_numbered(std::unordered_map<std::string, std::function<void(rt::Instance&)>>& presets,
                  const char* stem, int count) {
  // Numbering starts at 1 and includes count: "post" with 8 fills post1 to post8. An entry already
  // present under such a name would be replaced, and a count of 0 adds nothing.
  for (int n = 1; n <= count; ++n) {
    const std::string name = stem + std::to_string(n);
    presets[name] = MapFields(name);
  }
}

void labyrinth_start() {
  WriteCheckpoint("lvLabyrinth");
  RoomLight(kDeepNight);
  // The reference layers are the hedge as it was drawn; the player sees the walls themselves.
  rt::layer_set_visible("WallsTopREF", false);
  rt::layer_set_visible("WallsREF", false);
}

// Besides the ten single names, the families add 8 + 14 + 164 + 19 + 4 = 209 presets. They differ
// only in the object name they look up, so moving or retuning an object in the map needs no change
// here.
rt::RoomCode labyrinth_code() {
  rt::RoomCode code{labyrinth_start, {}};
  for (const char* one : {"camera", "hand", "lantern", "chaserLantern", "hole1", "hole2", "exit",
                          "noBack", "spray", "page"})
    code.presets[one] = MapFields(one);
  for (const LabyrinthPresetFamily& f : LabyrinthPresetFamilies())
    add_numbered(code.presets, f.stem, f.count);
  return code;
}

// labyrinth_code runs before main, when no room is current. This works because MapFields only
// stores the name at that point and reads the layout later.
const rt::RoomCodeRegistrar hedge("lvLabyrinth", labyrinth_code());

// --- The tunnels --------------------------------------------------------------------------------

// The cue draws the way anew on every entry, so a retry of the tunnels meets a new choice. The new
// seed comes out of the generator itself, not the clock: a run given a seed replays its tunnels.
void draw_tunnel_path() {
  EnsureController();
  // The bound is 2 to the 53rd power, up to which a double holds every whole number exactly, so
  // the conversion to an integer loses nothing but the fraction.
  rt::random_set_seed(static_cast<std::uint64_t>(rt::random(9007199254740992.0)));
  // The path is drawn once, after the reseeding, and captured by value, so each cue that is
  // visited receives the same choice.
  const double path = static_cast<double>(rt::irandom(1));
  world::with_named("oLabyrinthTunnel",
                    [path](rt::Instance& cue) { world::set_field(cue, "path", path); });
}

void tunnels_start() {
  // The screens have no camera to make the controller: a run started here with --room still
  // saves its checkpoint.
  EnsureController();
  WriteCheckpoint("qmrLabyrinth");
  // The cursor shares the depth of the "Jumpscare" layer, so its place in the drawing order
  // follows that layer if it is moved in the map. It starts at the centre of the room.
  const rt::Layer* layer = rt::layer_get("Jumpscare");
  const double depth = layer ? layer->depth : kTunnelCursorDepthFallback;
  rt::instance_create_depth<oMouseQmr>(rt::room_width() / 2.0, rt::room_height() / 2.0, depth);
}

const rt::RoomCodeRegistrar tunnels("qmrLabyrinth", {tunnels_start, {}});

const rt::RoomCodeRegistrar first_choice("qmrLabyrinth1",
                                         {draw_tunnel_path,
                                          {{"right", ZoneNumber(0)},
                                           {"left", ZoneNumber(1)},
                                           {"sign", ZoneNumber(2)}}});

// This room runs draw_tunnel_path too, so the path drawn in qmrLabyrinth1 is replaced on entry.
// The rooms qmrLabyrinth3 to qmrLabyrinth5 have no room code and leave the path as it is.
const rt::RoomCodeRegistrar second_choice("qmrLabyrinth2",
                                          {draw_tunnel_path, {{"left", ZoneNumber(1)}}});

// The later choice rooms have no code of their own: their zones carry their numbers in the map.
const rt::RoomCodeRegistrar third_choice("qmrLabyrinth3", {nullptr, {{"left", MapFields("left")}}});
const rt::RoomCodeRegistrar fourth_choice("qmrLabyrinth4",
                                          {nullptr, {{"left", MapFields("left")}}});
const rt::RoomCodeRegistrar fifth_choice("qmrLabyrinth5", {nullptr, {{"left", MapFields("left")}}});

void tunnel_cursor_detects(rt::Instance& i) {
  static_cast<oMouse&>(i).detect = true;
}

void blank_page(rt::Instance& i) {
  auto& p = static_cast<oCPage&>(i);
  p.page = kTunnelPage;
  // The instance keeps its page number but takes the blank sprite in place of its own picture.
  p.sprite_index = rt::sprite_find("sBlank");
}

const rt::RoomCodeRegistrar page_tunnel("qmrLabyrinthL2", {nullptr,
                                                           {{"cursor", tunnel_cursor_detects},
                                                            {"page", blank_page},
                                                            {"pageZone", ZoneNumber(-1)}}});

// Writes the same field that a numeric "type" in the map sets through apply_field. The door gets 0
// and the corner 1.
void zone_type(rt::Instance& i, int t) {
  static_cast<oColButton&>(i).zoneType = t;
}

const rt::RoomCodeRegistrar tunnels_end(
    "qmrLabyrinthEnd", {[] {
                          EnsureController();
                          rt::layer_set_visible("Shake", false);
                        },
                        {{"door", [](rt::Instance& i) { zone_type(i, 0); }},
                         {"corner", [](rt::Instance& i) { zone_type(i, 1); }}}});

// --- Out of the labyrinth ----------------------------------------------------------------------

void remove_tunnel_cue() {
  // Both lvGardenLabyrinth2 and lvLabyrinthEnd call this on entry, so the cue from the tunnels
  // doesn't stay behind whichever of the two is entered first.
  world::with_named("oLabyrinthTunnel", [](rt::Instance& cue) { rt::instance_destroy(&cue); });
}

void labyrinth_out_start() {
  WriteCheckpoint("lvGardenLabyrinth2");
  RoomLight(kWellNight);
  remove_tunnel_cue();
}

void lamp_type_3(rt::Instance& i) {
  // Passed as a double, the form in which apply_field hands over numbers from the map.
  world::set_field(i, "type", 3.0);
}

const rt::RoomCodeRegistrar labyrinth_out(
    "lvGardenLabyrinth2",
    {labyrinth_out_start,
     {{"camera", camera_offset_30},
      {"hand", hand_carries_lantern},
      {"lantern", lantern_on_hand},
      {"camZone", CameraZone(0, kExitCameraZoneY, 0, kApproachCameraOffsetY)},
      {"lamp", lamp_type_3}}});

// Shared by lvLabyrinthEnd and lvLabyrinthEnd1 through void_target, so the target stands on the
// same spot in both rooms.
constexpr double kVoidX = 330, kVoidY = 295;

void void_target(rt::Instance& i) {
  // The start position is moved together with the current one, so code that measures from xstart
  // and ystart sees the new place and not the one in the map.
  i.x = i.xstart = kVoidX;
  i.y = i.ystart = kVoidY;
}

void void_glow(rt::Instance& i) {
  auto& l = static_cast<oLightLantern&>(i);
  l.a = 1;
  // Following nothing keeps the glow where it is placed, unlike the room's other lantern light,
  // which goes with the Hand.
  l.follow = rt::noone;
}

void stands_keeps_depth(rt::Instance& i) {
  // The standing preset runs first, so that the depthCheck written after it is the value that
  // remains.
  Stands()(i);
  world::set_field(i, "depthCheck", false);
}

const rt::RoomCodeRegistrar labyrinth_end("lvLabyrinthEnd",
                                          {[] {
                                             ShowLights();
                                             remove_tunnel_cue();
                                           },
                                           {{"camera", CameraOnHand()},
                                            {"hand", hand_carries_lantern},
                                            {"target", void_target},
                                            {"voidGlow", void_glow},
                                            {"lantern", lantern_on_hand},
                                            {"boxers", stands_keeps_depth},
                                            {"revealView",
                                             Anchor({labyrinth_scenes::kRevealView})}}});

const rt::RoomCodeRegistrar labyrinth_end1("lvLabyrinthEnd1", {nullptr, {{"target", void_target}}});

}  // namespace

// The closure owns the name, and the lookup waits until the preset runs. If the current room has
// no object of that name, the instance is left untouched; otherwise each custom property passes
// through apply_field one at a time.
Preset MapFields(std::string name) {
  return [name = std::move(name)](rt::Instance& i) {
    const rt::PlacedInstance* p = placed_named(name);
    if (!p) return;
    for (const auto& [key, value] : p->properties.items()) apply_field(i, key, value);
  };
}

const std::vector<LabyrinthPresetFamily>& LabyrinthPresetFamilies() {
  // The list is a local static because labyrinth_code asks for it before main: it is built on that
  // first call, whereas a vector defined at this point of the file would not yet be constructed.
  // Each count has to reach the highest number used in the map, since grass165, for example, would
  // get no preset and its map fields would not be applied.
  static const std::vector<LabyrinthPresetFamily> families{
      {"post", 8}, {"light", 14}, {"grass", 164}, {"cam", 19}, {"coin", 4}};
  return families;
}
