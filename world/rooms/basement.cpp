// Act 7 under Rida's cabin: the cell where the Hand lands, Ziz's close-ups in the in-fiction game
// and the last pages of his story, the basement with Ziz, the vent puzzle's rooms and the crawl
// past the piano.
#include <string>

#include "assets/names.h"
#include "core/oSettings.h"
#include "core/rumble.h"
#include "dialogue/actors/oHandFall.h"
#include "dialogue/talkers.h"
#include "minigames/vent/oZizVent.h"
#include "minigames/vent/oZizVentTutorial.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/light/lights.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/lake_common.h"
#include "world/rooms/light_colours.h"
#include "world/rooms/room_common.h"
#include "world/shared/world_util.h"

using namespace light_colours;

namespace {

using namespace lakerooms;

constexpr int kLandGetUpTimer = 4, kLandGetUpFrames = 200;
constexpr int kLandSoundTimer = 5, kLandSoundFrames = 10;
constexpr double kZizTalkAlpha = 0.7;
constexpr int kZizTalkTimer = 1, kZizTalkFrames = 140;
constexpr int kGoodVentLeft = 1;
// Ziz's handwritten page lies in the room as a small copy of itself.
constexpr double kZizPageInRoomScale = 0.1;

// The Hand lands in the cell.
void hand_lands(rt::Instance& i) {
  auto& fall = static_cast<oHandFall&>(i);
  fall.alarm[kLandGetUpTimer] = kLandGetUpFrames;
  fall.alarm[kLandSoundTimer] = kLandSoundFrames;
  fall.image_index = 0;
  PlayOnce("aBodyHit");
  fall.state = "LAND";
}

const rt::RoomCodeRegistrar cell("lvRidaBasement",
                                 {[] {
                                    WriteCheckpoint("lvRidaBasement");
                                    RoomLight(kDeepNight);
                                    rt::layer_set_visible("Shake", true);
                                    rt::layer_set_visible("Top", true);
                                  },
                                  {{"camera", CameraOnHand()}, {"fall", hand_lands}}});

const rt::RoomCodeRegistrar ziz_close("qmrZiz",
                                      {nullptr,
                                       {{"ziz", [](rt::Instance& i) { i.image_speed = 0; }}}});

void ziz_talks(rt::Instance& i) {
  auto& z = static_cast<oZizTalk&>(i);
  z.image_index = 0;
  z.image_speed = 0;
  z.a = kZizTalkAlpha;
  z.alarm[kZizTalkTimer] = kZizTalkFrames;
}

const rt::RoomCodeRegistrar ziz_close1("qmrZiz1", {[] { rt::layer_set_visible("Flash", true); },
                                                   {{"ziz", ziz_talks}}});

const rt::RoomCodeRegistrar story7("ctsZizStory7", {nullptr, {}});
const rt::RoomCodeRegistrar story8("ctsZizStory8", {nullptr, {}});

void basement_start() {
  RoomLight(kWellNight);
  rt::layer_set_visible("Top", true);
  if (oSettings* s = Controller()) s->pausing = true;
}

const rt::RoomCodeRegistrar basement(
    "lvRidaBasement1",
    {basement_start,
     {{"camera", CameraOnHand()},
      {"ladder", Examine({"colTextRidaBasementLadder_0", "colTextRidaBasementLadder_1"})},
      {"switch", Examine({"colTextRidaBasementSwitch"})},
      {"table", Examine({"colTextRidaBasementTable_0", "colTextRidaBasementTable_1",
                         "colTextRidaBasementTable_2"})},
      {"table1", Examine({"colTextRidaBasementTable1_0", "colTextRidaBasementTable1_1"})},
      {"crowbar", OpensScene("oTextCrowbar")},
      {"zizPage",
       [](rt::Instance& i) {
         i.sprite_index = sZizPage;
         i.image_xscale = i.image_yscale = kZizPageInRoomScale;
       }},
      {"zizZone", ZoneNumber(1)}}});

const rt::RoomCodeRegistrar basement_scene("ctsRidaBasement", {[] {
                                                                 RoomLight(kWellNight);
                                                                 rt::layer_set_visible("Top", true);
                                                               },
                                                               {}});

// The vent puzzle: its controller, made in the start room and kept across the puzzle's rooms,
// chooses the room after each pick.
const rt::RoomCodeRegistrar vent_start(
    "lvZizVentStart",
    {[] {
       EnsureController();  // the puzzle's rooms hold no camera, whose preset would make it
       WriteCheckpoint("lvZizVentStart");
     },
     {{"ventRight", ZoneNumber(1)},
      {"ventLight", [](rt::Instance& i) { static_cast<oLightVent&>(i).side = kGoodVentLeft; }},
      {"hint", [](rt::Instance& i) { static_cast<oZizVentTutorial&>(i).state = -1; }}}});

const rt::RoomCodeRegistrar vent_enter("lvZizVentEnter", {nullptr, {{"wayOn", ZoneNumber(1)}}});

const rt::RoomCodeRegistrar vent_dead_end("lvZizVentDeadEnd",
                                          {[] {
                                             rt::with<oZizVent>([](oZizVent& v) { v.vent = 0; });
                                           },
                                           {}});

const rt::RoomCodeRegistrar vent_end("lvZizVentEnd", {[] {
                                                        EnsureController();
                                                        WriteCheckpoint("lvZizVentEnd");
                                                      },
                                                      {}});

// The crawl: the vent puzzle is over, and the finish line is zone 1 (the zones 0 are hide spots).
const rt::RoomCodeRegistrar sneak("lvRidaBasementSneak", {[] {
                                                            RoomLight(kDeepNight, false);
                                                            rt::with<oZizVent>([](oZizVent& v) {
                                                              rt::instance_destroy(&v);
                                                            });
                                                            rt::audio_stop_sound(aSadPianoL);
                                                            rt::audio_stop_sound(aSadPianoR);
                                                          },
                                                          {{"finish", ZoneNumber(1)}}});

}  // namespace
