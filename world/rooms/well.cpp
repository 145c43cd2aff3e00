// The well under the garden (act 3) and the Boxers' training level (act 4), but for the fights.
#include <string>

#include "dialogue/actors/boxers.h"
#include "runtime/assets.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/light_colours.h"
#include "world/rooms/room_common.h"
#include "world/shared/world_util.h"

using namespace light_colours;

namespace {

// Goes into aMin, aMax and a alike in the dark room, so the range has no width and the starting
// value already lies in it.
constexpr double kLanternGlow = 0.3;        // the lantern on the Hand glows steadily at this
// For the director's alarm 0 in ctsWellTrainingRoom. The shorter count below belongs to alarm 1 in
// ctsWellTrainingRoom1, so the two are not interchangeable.
constexpr int kTrainingDirectorFrames = 80;
constexpr int kTrainingDirectorNextFrames = 5;
constexpr int kBoxersNameReactionFrames = 100;
// 256 * 256 * 256 - 1, which is 255 in each of the three colour bytes, so the order of the
// channels makes no difference.
constexpr double kWhite = 16777215;

// A light whose alpha follows the well wall.
const Preset kWallLight = Fields({{"type", 1.0}});
// A light that flickers.
const Preset kBrokenLight = Fields({{"type", 0.0}, {"broken", true}});

// Differs from kWallLight in that it also writes the field a, which kWallLight leaves alone.
Preset wall_light(double a) {
  return Fields({{"type", 1.0}, {"a", a}});
}

// The Boxers wait for their director, showing a picture that plays.
Preset boxers_show(const char* sprite) {
  // The explicit 1 replaces the default speed of -1 that a plain Stands(sprite) passes, as the
  // Boxers in ctsWellWaitingRoom get it.
  return Stands(sprite, 1);
}

// A director placed in the room gets its next beat armed.
Preset arm(int timer, int frames) {
  // Both numbers are captured by value because the preset runs after arm has returned; captured by
  // reference they would dangle. The assignment replaces a count already in that alarm and does
  // not add to it.
  return [timer, frames](rt::Instance& i) { i.alarm[timer] = frames; };
}

// Each registrar pairs a room's name with its start code and with presets keyed by instance name.
// Objects at namespace scope in one source file are initialised from top to bottom, so kWallLight
// and kBrokenLight must stay above the registrars: one moved higher would copy a preset that is
// not built yet.
const rt::RoomCodeRegistrar well_top("lvGardenWell",
                                     {[] {
                                        WriteCheckpoint("lvGardenWell");
                                        // Without a Hand in the room the flag is left alone, and
                                        // the light and sound below are still set.
                                        if (oMousePlayer* h = rt::instance_first<oMousePlayer>())
                                          h->shovel = false;
                                        RoomLight(kWellNight);
                                        // If the ambience already plays on arrival it runs on at
                                        // the gain it has; the 1 counts only for a loop started
                                        // here.
                                        LoopIfSilent("aAmbienceSlow", 1);
                                      },
                                      {{"camera", CameraOnHand()}}});

// camLeft and camRight hold the view at x 160 and x 317. Their y of 0 leaves the vertical axis
// following the Hand.
const rt::RoomCodeRegistrar hallway("lvGardenWellHallway",
                                    {[] {
                                       RoomLight(kWellNight);
                                       LoopIfSilent("aAmbienceSlow");
                                     },
                                     {{"camera", CameraOnHand()},
                                      {"camLeft", CameraZone(160, 0)},
                                      {"camRight", CameraZone(317, 0)},
                                      {"wall1", kWallLight},
                                      {"wall2", kWallLight},
                                      {"wall3", kWallLight},
                                      {"wall4", kWallLight},
                                      {"wall5", kWallLight},
                                      {"wall6", kWallLight},
                                      {"wall7", kWallLight},
                                      {"wall8", kWallLight},
                                      {"wall9", kWallLight},
                                      {"wall10", kWallLight},
                                      {"brokenLamp", kBrokenLight},
                                      {"boxes", Examine({"colTextWellBoxes"})},
                                      {"door", Examine({"colTextWellDoorHallway"})}}});

const rt::RoomCodeRegistrar hallway1(
    "lvGardenWellHallway1",
    {[] {
       // Sets the colour without showing the "Lights" layer, unlike lvGardenWell and
       // lvGardenWellHallway.
       RoomLight(kWellNight, false);
       // Stopped by name on entry, so it does not matter which room started it.
       StopSound("aLamppostBroken");
       LoopIfSilent("aAmbienceSlow");
     },
     {{"camera", CameraOnHand()},
      {"wall1", kWallLight},
      {"wall2", kWallLight},
      {"wall3", kWallLight},
      {"wall4", kWallLight},
      {"wall5", kWallLight},
      {"art1", Examine({"colTextWellHallwayArt1_0", "colTextWellHallwayArt1_1"})},
      {"art2", Examine({"colTextWellHallwayArt2_0"})},
      {"art", Examine({"colTextWellHallwayArt_0"})}}});

// The camZone gives 0 for both axes, so the camera keeps following the Hand and only the offsets
// change: to 0 and 20 inside the zone, with the vertical one going back to the default of 10.
const rt::RoomCodeRegistrar dark_room(
    "lvGardenWell1",
    {[] {
       RoomLight(kWellNight);
       LoopIfSilent("aAmbienceSlow");
     },
     {{"camera", CameraOnHand()},
      {"camZone", CameraZone(0, 0, 0, 20)},
      {"light1", Fields({{"type", 0.0}, {"a", 0.0}})},
      {"light2", Fields({{"type", 0.0}, {"a", 0.0}})},
      // The lantern hangs on the Hand (an instance to follow is named by its class).
      {"lantern", Fields({{"follow", std::string("oMousePlayer")},
                          {"aMin", kLanternGlow},
                          {"aMax", kLanternGlow},
                          {"a", kLanternGlow}})},
      {"boxers1", Fields({{"dark", true}})},
      {"boxers2", Fields({{"dark", true}})},
      {"noBack", Examine({"colTextGardenNoBackNow"})}}});

// Act 4 opens in the elevator with the Hand still.
void elevator_start() {
  WriteCheckpoint("lvElevatorStart");
  // Start code has to look the Hand up, so it must allow for there being none. The hand_stands
  // preset below is handed its instance and needs no such test.
  if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) {
    h->idle = true;
    h->state = "";
    h->sprite_index = rt::sprite_find("sHandDownLeft");
  }
}

// The Boxers get no picture from here (nullptr) and a speed of 0 in place of the default -1.
const rt::RoomCodeRegistrar elevator("lvElevatorStart", {elevator_start,
                                                         {{"camera", CameraOnHand()},
                                                          {"boxers", Stands(nullptr, 0)}}});

void hand_stands(rt::Instance& i) {
  // The cast is unchecked, so this preset may be bound only to an instance placed as an
  // oMousePlayer; with another class the writes below would be undefined behaviour.
  auto& h = static_cast<oMousePlayer&>(i);
  h.state = "";
  h.sprite_index = rt::sprite_find("sHandDown");
}

// The camera follows the Boxers here, not the Hand. The sign reads the same in every language
// because its line is a literal, while the sign in lvGardenWell2 goes through a translation key.
const rt::RoomCodeRegistrar well2_scene("ctsGardenWell2",
                                        {ShowLights,
                                         {{"camera", CameraOn(oBoxers::object_type())},
                                          {"wall", kWallLight},
                                          {"boxers", Stands()},
                                          {"hand", hand_stands},
                                          {"sign", ExamineLiteral("''Training Room''")}}});

const rt::RoomCodeRegistrar well2_intro("ctsGardenWell2Intro", {[] {
                                                                  // Rooms that call only ShowLights inherit the colour
                                                                  // of the room before, so this one carries over into
                                                                  // such a room when it is entered from here.
                                                                  RoomLight(kWellNight);
                                                                  StopSound("aThink");
                                                                },
                                                                {}});

// The presets hands and hands1 share their first line, colTextWellHands_0, so a change to that
// text shows in both zones.
const rt::RoomCodeRegistrar hub(
    "lvGardenWell2", {[] {
                        WriteCheckpoint("lvGardenWell2");
                        ShowLights();
                        // lvWellTrainingRoom makes the same call, so going from one room to the
                        // other does not start a second loop on top of a running one.
                        LoopIfSilent("aExplain", 1);
                      },
                      {{"camera", CameraOnHand()},
                       {"glow", Fields({{"a", 1.0}})},
                       {"white1", Fields({{"c", kWhite}})},
                       {"white2", Fields({{"c", kWhite}})},
                       {"wall1", wall_light(0.3)},
                       {"wall2", wall_light(1)},
                       {"wall3", wall_light(1)},
                       {"wall4", wall_light(0.4)},
                       {"wall5", wall_light(0.4)},
                       {"waitingDoor", ZoneNumber(1)},
                       {"sign", Examine({"colTextWellSign"})},
                       {"hands2", Examine({"colTextWellHands2_0", "colTextWellHands2_1",
                                           "colTextWellHands2_2", "colTextWellHands2_3"})},
                       {"hands", Examine({"colTextWellHands_0"})},
                       {"hands1", Examine({"colTextWellHands_0", "colTextWellHands_1"})},
                       {"hands3", Examine({"colTextWellHands3_0", "colTextWellHands3_1"})},
                       {"blocked", Examine({"colTextWellEntranceBlock"})},
                       {"ring", Examine({"colTextWellRing_0", "colTextWellRing_1"})}}});

// Start code runs on each entry, so the checkpoint is written again whenever the Hand comes back
// from another room.
const rt::RoomCodeRegistrar training(
    "lvWellTrainingRoom",
    {[] {
       WriteCheckpoint("lvWellTrainingRoom");
       ShowLights();
       LoopIfSilent("aExplain", 1);
     },
     {{"camera", CameraOnHand()},
      {"dudadaz", Examine({"colTextWellDudadaz_0", "colTextWellDudadaz_1"})},
      {"board", Examine({"colTextWellBoard_0", "colTextWellBoard_1"})},
      {"tapes", Examine({"colTextWellVHS_0", "colTextWellVHS_1", "colTextWellVHS_2"})},
      {"poster", Examine({"colTextWellPoster_0", "colTextWellPoster_1", "colTextWellPoster_2"})}}});

// With nullptr for the start code this scene sets no light or sound itself. Only the Boxers'
// picture and the director's alarm 0, due after 80 frames, are prepared.
const rt::RoomCodeRegistrar training_scene("ctsWellTrainingRoom",
                                           {nullptr,
                                            {{"boxers", boxers_show("sBoxersShow")},
                                             {"director", arm(0, kTrainingDirectorFrames)}}});

const rt::RoomCodeRegistrar board("BOARD", {[] {
                                              ShowLights();
                                            },
                                            {}});

// Arms alarm 1, not alarm 0 as in the scene before, so the director goes on with a different beat
// after 5 frames.
const rt::RoomCodeRegistrar training_scene1("ctsWellTrainingRoom1",
                                            {nullptr,
                                             {{"boxers", boxers_show("sBoxersDudadaz")},
                                              {"director", arm(1, kTrainingDirectorNextFrames)}}});

// No director is armed from here, unlike in the two training scenes above.
const rt::RoomCodeRegistrar training_scene2("ctsWellTrainingRoom2",
                                            {nullptr, {{"boxers", boxers_show("sBoxersDudadaz")}}});

// handpal gets no sprite name, so Stands picks no picture for it; the Boxers are given theirs.
const rt::RoomCodeRegistrar waiting_scene(
    "ctsWellWaitingRoom",
    {nullptr, {{"handpal", Stands()}, {"boxers", Stands("sBoxersTalkBoard")}}});

// ShowLights already has the shape of start code, so it is passed by name without a lambda around
// it.
const rt::RoomCodeRegistrar board_choose("BOARDCHOOSE", {ShowLights, {}});

// The Boxers laugh at the name they were given, then answer it.
void boxers_hear_the_name(rt::Instance& i) {
  // Stands only builds a preset; the second pair of brackets runs it on this instance at once.
  Stands("sBoxersShow", 1)(i);
  PlayOnce("aBoxersHaha");
  // The count goes on the Boxers' own alarm 1, not on a director's as with arm, and runs out 100
  // frames after the laugh starts.
  i.alarm[1] = kBoxersNameReactionFrames;
}

const rt::RoomCodeRegistrar waiting_scene2(
    "ctsWellWaitingRoom2", {ShowLights, {{"handpal", Stands()}, {"boxers", boxers_hear_the_name}}});

}  // namespace
