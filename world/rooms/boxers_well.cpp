// The Boxers' home at the bottom of the well (act 5): the elevator rides, the hubs, the side rooms,
// the hallways, the sleep floor and the two night scenes.
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/avatar/oMousePlayer.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/light_colours.h"
#include "world/rooms/room_common.h"
#include "world/shared/world_util.h"

using namespace light_colours;

namespace {

constexpr int kReleaseFrames = 10;
// Goes on alarm 2 of the instance "director" in lvBoxersWell5.
constexpr int kSleepDirectorFrames = 200;
// A double, unlike the frame counts above, because it is written into the field t through Fields,
// where this file gives its numbers as doubles.
constexpr double kSleepRideFrames = 600;
// Degrees counter-clockwise from the right, which makes down 270 and not 90.
constexpr int kFaceDown = 270, kFaceLeft = 180, kFaceRight = 0;
// Handed to Examine with texts 13 and 14 of the storage room; the other Examine rows here leave
// that argument at its default.
constexpr int kClueStorage = 5;

// Has to stand above the registrars that use it: objects in one file are initialised from top to
// bottom, and those registrars take this preset while they are being built.
const Preset kWallLight = Fields({{"type", 1.0}});

// Sets a light's strength in the light map: at 0.3 a sprite adds three tenths of its colour. A
// light whose own step writes a will replace this value.
Preset alpha(double a) {
  return Fields({{"a", a}});
}

// Turns the Hand to `face` when the room is set up. Both arguments are captured by value, because
// the preset is kept and run long after this call has returned. The cast is unchecked, so the row
// must name an oMousePlayer. By default dir keeps the value it had: hand_faces(270) changes face
// alone, while hand_faces(180, true) makes both 180.
Preset hand_faces(int face, bool also_dir = false) {
  return [face, also_dir](rt::Instance& i) {
    auto& h = static_cast<oMousePlayer&>(i);
    h.face = face;
    if (also_dir) h.dir = face;
  };
}

void ride() {
  ShowLights();
}

// Building this static object registers the room under its name, with a start function and a table
// of rows, each pairing an instance's name with the preset applied to it. The checkpoint repeats
// the room's name, so the two strings have to be renamed together.
const rt::RoomCodeRegistrar down("lvBoxersElevatorDown", {[] {
                                                            WriteCheckpoint("lvBoxersElevatorDown");
                                                            ride();
                                                          },
                                                          {}});
const rt::RoomCodeRegistrar up("lvBoxersElevatorUp", {[] {
                                                        WriteCheckpoint("lvBoxersElevatorUp");
                                                        ride();
                                                      },
                                                      {}});
// The ride to the sleep floor lasts twice the usual.
const rt::RoomCodeRegistrar sleep_ride("lvBoxersElevatorSleep",
                                       {[] {
                                          // Unlike the rides down and up, this one writes no
                                          // checkpoint and picks its ambient colour itself.
                                          RoomLight(kWellNight);
                                        },
                                        {{"glow", alpha(0.3)},
                                         {"ride", Fields({{"t", kSleepRideFrames}})}}});

// The Hand arrives frozen and is freed a moment later by its own release timer.
void hand_arrives_still(rt::Instance& i) {
  auto& h = static_cast<oMousePlayer&>(i);
  // Goes together with the alarm below: without it the Hand would stay frozen until some other
  // code cleared idle.
  h.idle = true;
  h.alarm[1] = kReleaseFrames;
}

const rt::RoomCodeRegistrar upper_hub("lvBoxersWell1",
                                      {[] {
                                         RoomLight(kWellNight);
                                       },
                                       {{"camera", CameraOnHand()},
                                        {"camZone", CameraZone(0, 90)},
                                        {"hand", hand_arrives_still},
                                        {"elevator", Anchor({"elevator"})},
                                        {"glow1", alpha(0.5)},
                                        {"glow2", alpha(0.5)},
                                        {"wall", kWallLight},
                                        {"sign", Examine({"colTextBoxersWell1"})}}});

void bored_boxers(rt::Instance& i) {
  // Stands returns a preset, which is run on the spot, so one row can both place the boxers and
  // change a field.
  Stands("sBoxersBored", 1)(i);
  // Written by name, so this file needs neither the class of the boxers nor a cast.
  world::set_field(i, "depthCheck", false);
}

const rt::RoomCodeRegistrar main_hub("lvBoxersWell2", {[] {
                                                         WriteCheckpoint("lvBoxersWell2");
                                                         ShowLights();
                                                       },
                                                       {{"camera", CameraOnHand()},
                                                        {"camZone", CameraZone(0, 382, 0, 0)},
                                                        {"wall1", kWallLight},
                                                        {"wall2", kWallLight},
                                                        {"elevator", Anchor({"elevator"})},
                                                        {"boxers", bored_boxers}}});

const rt::RoomCodeRegistrar sleeping("lvBoxersWell3", {[] {
                                                         RoomLight(kWellNight);
                                                       },
                                                       {{"camera", CameraOnHand()},
                                                        {"glow1", alpha(0.3)},
                                                        {"glow2", alpha(0.7)},
                                                        {"glow3", alpha(0.7)},
                                                        {"camZone", CameraZone(0, 140, 0, 0)},
                                                        {"hand", hand_faces(kFaceDown)}}});

void storage_start() {
  RoomLight(kWellNight);
  rt::layer_set_visible("Black", true);
  rt::layer_set_visible("Black_Bottom", true);
}

// The two lamps by the iron door copy its light. An instance to follow is named by its class
// (the first of it in the room); the empty name follows none.
Preset follows_door() {
  // The std::string is spelled out because a bare literal is a pointer, which C++ converts to bool
  // ahead of std::string, and these tables take bools too.
  return Fields({{"follow", std::string("oWellDoorFight")}});
}

// A text row is named after the first text it shows, and a second page takes the next number: t10
// shows 10 and 11, which is why there is no t11. A row holds a single preset, so the locked iron
// door joins its text and its anchor with Both. In t13 the `false` is written out only to reach
// the clue argument after it.
const rt::RoomCodeRegistrar storage(
    "lvBoxersWell4",
    {storage_start,
     {{"camera", CameraOnHand()},
      {"hand", hand_faces(kFaceLeft, true)},
      {"doorLamp1", follows_door()},
      {"doorLamp2", follows_door()},
      {"cam1", CameraZone(188, 495, 0, 0)},
      {"cam2", CameraZone(188, 349, 0, 0)},
      {"cam3", CameraZone(511, 349, 0, 0)},
      {"cam4", CameraZone(417, 349, 0, 0)},
      {"cam5", CameraZone(286, 349, 0, 0)},
      {"cam6", CameraZone(286, 495, 0, 0)},
      {"cam7", CameraZone(351, 349, 0, 0)},
      {"cam8", CameraZone(0, 495, 0, 0, 10)},
      {"cam9", CameraZone(351, 0)},
      {"cam10", CameraZone(351, 0)},
      {"cam11", CameraZone(351, 190)},
      {"glimpse", ZoneNumber(1)},
      {"ironDoor", Anchor({"ironDoor"})},
      {"fightRoom", Anchor({"fightRoomDark"})},
      {"ironDoorLocked", Both(Examine({"colTextWellIronDoorLocked"}), Anchor({"ironDoorLocked"}))},
      {"t0", Examine({"colTextBoxersWell4_0"})},
      {"t8", Examine({"colTextBoxersWell4_8"})},
      {"t10", Examine({"colTextBoxersWell4_10", "colTextBoxersWell4_11"})},
      {"t4", Examine({"colTextBoxersWell4_4"})},
      {"t7", Examine({"colTextBoxersWell4_7"})},
      {"t5", Examine({"colTextBoxersWell4_5", "colTextBoxersWell4_6"})},
      {"t9", Examine({"colTextBoxersWell4_9"})},
      {"t3", Examine({"colTextBoxersWell4_3"})},
      {"t1", Examine({"colTextBoxersWell4_1", "colTextBoxersWell4_2"})},
      {"t12", Examine({"colTextBoxersWell4_12"})},
      {"t15", Examine({"colTextBoxersWell4_15"})},
      {"t13", Examine({"colTextBoxersWell4_13", "colTextBoxersWell4_14"}, false, kClueStorage)}}});

void sleep_floor_hand(rt::Instance& i) {
  auto& h = static_cast<oMousePlayer&>(i);
  // No release alarm is set here, unlike in hand_arrives_still, so the Hand stays idle until other
  // code frees it.
  h.idle = true;
  h.state = "IDLE";
}

// The director's row needs no cast, since every instance has alarms; it only starts the countdown,
// and what happens at its end is up to the director.
const rt::RoomCodeRegistrar sleep_floor(
    "lvBoxersWell5", {[] {
                        ShowLights();
                        rt::layer_set_visible("Black", true);
                      },
                      {{"camera", CameraOnHand()},
                       {"hand", sleep_floor_hand},
                       {"boxers", Fields({{"depthCheck", false}})},
                       {"lamp", Fields({{"follow", std::string()}})},
                       {"director", [](rt::Instance& i) { i.alarm[2] = kSleepDirectorFrames; }}}});

// The lamp above the boxes copies the flickering one, the room's first light.
void follows_broken_lamp(rt::Instance& i) {
  const std::vector<rt::Instance*> lights = RoomLights();
  // With no lights in the room, front() would be undefined. When this lamp is itself the first
  // light, it would end up copying its own alpha. In both cases follow stays as it was.
  if (!lights.empty() && lights.front() != &i)
    world::set_field(i, "follow", std::string(lights.front()->type().name()));
}

const rt::RoomCodeRegistrar hallway("lvBoxersWellHallway",
                                    {[] {
                                       RoomLight(kWellNight);
                                       rt::layer_set_visible("BlackTop", true);
                                     },
                                     {{"hand", hand_faces(kFaceDown)},
                                      {"brokenLamp", Fields({{"type", 0.0}, {"broken", true}})},
                                      {"camera", CameraOnHand()},
                                      {"lamp", follows_broken_lamp},
                                      {"boxes", Examine({"colTextWellBoxes"})},
                                      {"door", Examine({"colTextWellDoorHallway"})}}});

// ZoneNumber(1) tells the door's zone apart from zones left at 0. The three texts of artF are
// given in the order of their numbers.
const rt::RoomCodeRegistrar hallway1("lvBoxersWellHallway1",
                                     {[] { RoomLight(kWellNight); },
                                      {{"camera", CameraOnHand()},
                                       {"hallwayDoor", ZoneNumber(1)},
                                       {"art2", Examine({"colTextWellHallwayArt2_0"})},
                                       {"art", Examine({"colTextWellHallwayArt_0"})},
                                       {"artF", Examine({"colTextWellHallwayArtF_0",
                                                         "colTextWellHallwayArtF_1",
                                                         "colTextWellHallwayArtF_2"})}}});

const rt::RoomCodeRegistrar training_after("lvWellTrainingRoom1", {[] {
                                                                     ShowLights();
                                                                   },
                                                                   {{"camera", CameraOnHand()},
                                                                    {"hand", hand_faces(kFaceLeft)},
                                                                    {"dummyZone", ZoneNumber(1)}}});

// ShowLights is passed as the start function itself, not wrapped in a lambda as above. Giving it a
// parameter, even one with a default, would break this line although the plain calls would still
// compile.
const rt::RoomCodeRegistrar waiting("lvWellWaitingRoom", {ShowLights,
                                                          {{"camera", CameraOnHand()},
                                                           {"hand", hand_faces(kFaceRight)},
                                                           {"boardZone", ZoneNumber(1)}}});

const rt::RoomCodeRegistrar night_door(
    "ctsBoxersWell3",
    {[] {
       WriteCheckpoint("ctsBoxersWell3");
       // The one room in this file lit with kDeepNight; the others that choose a colour use
       // kWellNight.
       RoomLight(kDeepNight);
       // Sounds are not tied to the room that began them, so each is stopped by name, and one left
       // off this list could play on through the scene. aExplain, for one, is looped by qmrBoxers1
       // below.
       for (const char* s : {"aExplain", "aElevator", "aAmbienceSlow", "aAmbienceSlow1", "aBoxers"})
         StopSound(s);
     },
     {{"camera", CameraOnHand()}}});

// A colour c of 0 is black, and lights are added to the map, so "dark" contributes nothing
// whatever its alpha. "dim" at 0.1 adds a tenth: a channel of 200 brightens the map by 20.
const rt::RoomCodeRegistrar asleep("ctsBoxersWell2",
                                   {[] {
                                      RoomLight(kWellNight);
                                      rt::layer_set_visible("Wall", true);
                                      rt::layer_set_visible("Boxers", false);
                                    },
                                    {{"camera", CameraOnHand()},
                                     {"dark", Fields({{"c", 0.0}})},
                                     {"dim", alpha(0.1)},
                                     {"boxers", Fields({{"depthCheck", false}})}}});

const rt::RoomCodeRegistrar after_clash("qmrBoxers1", {[] {
                                                         // Started as a loop, so it goes on until something
                                                         // stops it, as ctsBoxersWell3 does.
                                                         LoopSound("aExplain");
                                                         ShowLights();
                                                       },
                                                       {}});

}  // namespace
