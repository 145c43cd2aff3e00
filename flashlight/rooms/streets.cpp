// The yard and the streets: the first checkpoint in the yard, its two side streets, the street of
// the look-back stalker, the bus stop (the second checkpoint) with its newspaper, the street by
// the playground with the shoe entrance, and the lower street.
#include "assets/names.h"
#include "core/oSettings.h"
#include "flashlight/oPlayer.h"
#include "flashlight/rooms/strand_rooms.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/transitions/oWarpPlayer.h"
#include "world/zones/markers.h"

namespace {

using namespace strand;

constexpr double kAmbienceYardGain = 0.5;
constexpr double kAmbienceFadeMs = 1000;
constexpr double kHiddenAmbienceX = 126, kHiddenAmbienceY = -35;
constexpr double kHiddenFalloffRef = 100, kHiddenFalloffMax = 80, kHiddenFalloffFactor = 10;
constexpr int kStreet1Keys = 2, kStreet1Cutscene = 3;
// Where Rida stands at the bus stop when nothing brought her: after the fade from the street and
// after a game over that resumes here.
constexpr double kBusStopX = 100, kBusStopY = 300;

const Preset kController = [](rt::Instance&) { EnsureController(); };

void yard_start() {
  IfSilent("aRainInside", 10);
  const oSettings* s = Controller();
  if (s && s->cutscene > 0) IfSilent("aAmbience5", 10);
  StopSound("aAmbience1");
  StopSound("aAmbienceSlow1");
  Gain("aAmbience5", kAmbienceYardGain, 1);
  RoomLight(kTownLight);
  Checkpoint("lvHouseOutside");
}

const rt::RoomCodeRegistrar yard(
    "lvHouseOutside",
    {yard_start,
     {{"camera", kController},
      {"pool", Remark({"colTextYardPool_0"})},
      {"car", Remark({"colTextYardCar_0"})},
      {"blockedPath", Remark({"colTextYardBlocked_0"})},
      {"noGoingBack", Remark({"colTextYardBack_0"})},
      {"toolbox", Remark({"colTextYardToolbox_0", "colTextYardToolbox_1"})},
      {"toStreet", WarpTo("lvStreet", 357, 156)},
      {"toHidden", WarpTo("lvStreetHidden", 169, 830)},
      {"toHidden1", WarpTo("lvStreetHidden1", 85, 849)}}});

void street_start() {
  Gain("aAmbience5", 0, kAmbienceFadeMs);
  RoomLight(kWellNight);
  Checkpoint("lvHouseOutside");
}

const rt::RoomCodeRegistrar street("lvStreet", {street_start,
                                                {{"camera", kController},
                                                 {"end", Button(0)},
                                                 {"light1", Light(true)},
                                                 {"light2", Light(true)},
                                                 {"light3", Light(true)}}});

// The side street's ambience comes from a point above its far end. Entering it leaves the
// checkpoint where it is: the bus stop is only the checkpoint once Rida has reached it.
void hidden_start() {
  IfSilent("aRainInside", 10);
  if (aAmbienceSlow1.valid() && !rt::audio_is_playing(aAmbienceSlow1)) {
    const rt::Emitter e = rt::audio_emitter_create();
    rt::audio_emitter_position(e, kHiddenAmbienceX, kHiddenAmbienceY);
    rt::audio_emitter_falloff(e, kHiddenFalloffRef, kHiddenFalloffMax, kHiddenFalloffFactor);
    rt::audio_play_sound_on(e, aAmbienceSlow1, 1, true);
  }
  RoomLight(kTownLight);
}

const rt::RoomCodeRegistrar hidden(
    "lvStreetHidden",
    {hidden_start,
     {{"camera", kController},
      {"otherSide",
       Remark({"colTextHiddenOtherSide_0", "colTextHiddenOtherSide_1", "colTextHiddenOtherSide_2"})},
      {"pickaxe", Remark({"colTextHiddenPickaxe_0", "colTextHiddenPickaxe_1"})},
      {"toYard", WarpTo("lvHouseOutside", 827, 410)},
      {"broken", Light(true)},
      {"purple1", Light(false, kPurple)},
      {"purple2", Light(false, kPurple)},
      {"purple3", Light(false, kPurple)},
      {"purple4", Light(false, kPurple)}}});

const rt::RoomCodeRegistrar hidden1(
    "lvStreetHidden1",
    {[] {
       IfSilent("aRainInside", 10);
       RoomLight(kTownLight);
     },
     {{"camera", kController},
      {"pickaxe", Remark({"colTextHiddenPickaxe_0", "colTextHiddenPickaxe_1"})},
      {"tent",
       Remark({"colTextHiddenTent_0", "colTextHiddenTent_1", "colTextHiddenTent_2",
               "colTextHiddenTent_3", "colTextHiddenTent_4", "colTextHiddenTent_5",
               "colTextHiddenTent_6"})},
      {"food", Remark({"colTextHiddenFood_0"})},
      {"toYard", WarpTo("lvHouseOutside", 1414, 1009)}}});

void bus_stop_start() {
  IfSilent("aRainInside", 10);
  RoomLight(kWellNight);
  Checkpoint("lvStreetSave");
}

const rt::RoomCodeRegistrar bus_stop("lvStreetSave",
                                     {bus_stop_start,
                                      {{"camera", kController},
                                       {"busStop", Remark({"colTextBusStop_0", "colTextBusStop_1"})},
                                       {"toStreet1", WarpTo("lvStreet1", 27, 2386)},
                                       {"toStreet2", WarpTo("lvStreet2", 36, 193)}}});

// Nothing else puts Rida at the bus stop: not the fade from the street, and not the game-over
// screen, whose way back leads here once the stop is the checkpoint.
const bool kBusStopSpawn = [] {
  rt::room_add_entry_hook([](bool) {
    if (rt::room_get_name(rt::room()) != "lvStreetSave") return;
    if (rt::instance_exists<oPlayer>() || rt::instance_exists<oWarpPlayer>()) return;
    if (!RoomPlaces("oWarp")) return;  // a room a test lays out brings its own Rida
    rt::instance_create_layer<oPlayer>(kBusStopX, kBusStopY, "Instances");
  });
  return true;
}();

const rt::RoomCodeRegistrar newspaper(
    "lvNewspaper",
    {[] { RoomLight(kWellNight); },
     {{"camera", kController},
      {"sightings",
       Remark({"colTextNewsSightings_0", "colTextNewsSightings_1", "colTextNewsSightings_2",
               "colTextNewsSightings_3"})},
      {"economy", Remark({"colTextNewsEconomy_0", "colTextNewsEconomy_1", "colTextNewsEconomy_2"})},
      {"carrots",
       Remark({"colTextNewsCarrots_0", "colTextNewsCarrots_1", "colTextNewsCarrots_2",
               "colTextNewsCarrots_3"})},
      {"lamp", Light(false, kWhite, 0.2)}}});

void street1_start() {
  IfSilent("aRainInside", 1);
  RoomLight(kTownLight);
  if (oSettings* s = Controller()) {
    s->key = kStreet1Keys;
    s->cutscene = kStreet1Cutscene;
  }
}

const rt::RoomCodeRegistrar street1(
    "lvStreet1",
    {street1_start,
     {{"camera", kController},
      {"start", Button(1)},
      {"shoes", Button(0)},
      {"sign", Remark({"colTextStreetSign_0", "colTextStreetSign_1", "colTextStreetSign_2"})},
      {"memory", Remark({"colTextStreetMemory_0", "colTextStreetMemory_1"})},
      {"notTooFar", Remark({"colTextStreetTooFar_0", "colTextStreetTooFar_1"})},
      {"blockedPath", Remark({"colTextStreetBlocked_0"})},
      {"missing", Remark({"colTextStreetMissing_0", "colTextStreetMissing_1",
                          "colTextStreetMissing_2"})},
      {"swing",
       [](rt::Instance& i) {
         if (auto* e = dynamic_cast<oAudioEmitter*>(&i)) {
           e->sound = aSwingSqueak;
           e->loop = true;
         }
       }},
      {"light1", Light(true)},
      {"light2", Light(true)},
      {"light3", Light(true)}}});

const rt::RoomCodeRegistrar street2("lvStreet2", {[] { RoomLight(kWellNight); },
                                                  {{"camera", kController},
                                                   {"stalker", Button(0)},
                                                   {"toStreet1", WarpTo("lvStreet1", 27, 2386)},
                                                   {"light1", Light(true)},
                                                   {"light2", Light(true)},
                                                   {"light3", Light(true)}}});

}  // namespace
