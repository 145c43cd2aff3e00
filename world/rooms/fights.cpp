// The boxing club's fight rooms: the intro rooms, the three fight rooms, the training room, the
// final clash's rooms, the Boxers' room after the fights, the rematch chooser and the legacy
// battle room.
#include <string_view>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "minigames/fights/oHandFight.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/rooms/light_colours.h"
#include "world/zones/oColButton.h"
#include "world/transitions/oFadeOut.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/room_common.h"

using namespace light_colours;

namespace {


// The camera is placed first, so the controller made here steps before the fight's objects.
void camera(rt::Instance&) { EnsureController(); }

const std::unordered_map<std::string, std::function<void(rt::Instance&)>> kCameraOnly{
    {"camera", camera}};

void club_lights() {
  rt::layer_set_visible("Lights", true);
  global.color = kWellNight;
}

template <int N>
void fight_start() {
  static constexpr std::string_view kRooms[] = {"lvFight1", "lvFight2", "lvFight3"};
  club_lights();
  // The fight's intro room becomes the checkpoint; a rematch skips the save.
  WriteCheckpoint(kRooms[N - 1]);
}

void choose_start() {
  if (!rt::audio_is_playing(aFightPrepare)) rt::audio_play_sound(aFightPrepare, 0, true);
  club_lights();
  if (oSettings* s = Controller()) s->afterFight = true;
}

void boxers_start() {
  club_lights();
  rt::instance_destroy_all<oFightMotion>();
}

void training_start() {
  rt::layer_set_visible("Lights", true);
  if (oSettings* s = Controller()) s->fightControls = -1;
}

// These rooms open at once, without the fade's reveal.
void open_at_once() { rt::instance_destroy_all<oFadeOut>(); }

void alert(rt::Instance&) { rt::audio_stop_sound(aApplause); }

// The legacy battle: its five zones name the HUD's options.
auto battle_zone(int n) {
  return [n](rt::Instance& i) { static_cast<oColButton&>(i).button = n; };
}

const rt::RoomCodeRegistrar battle("lvBattle", {nullptr,
                                                {{"camera", camera},
                                                 {"zone3", battle_zone(3)},
                                                 {"zone1", battle_zone(1)},
                                                 {"zone2", battle_zone(2)},
                                                 {"zone0a", battle_zone(0)},
                                                 {"zone0b", battle_zone(0)}}});

const rt::RoomCodeRegistrar fight1("lvFight1", {fight_start<1>, kCameraOnly});
const rt::RoomCodeRegistrar fight2("lvFight2", {fight_start<2>, kCameraOnly});
const rt::RoomCodeRegistrar fight3("lvFight3", {fight_start<3>, kCameraOnly});
const rt::RoomCodeRegistrar intro1("lvFightStart1", {nullptr, kCameraOnly});
const rt::RoomCodeRegistrar intro2("lvFightStart2", {nullptr, kCameraOnly});
const rt::RoomCodeRegistrar intro3("lvFightStart3", {nullptr, kCameraOnly});
const rt::RoomCodeRegistrar training("lvTrainingFight", {training_start, kCameraOnly});
const rt::RoomCodeRegistrar choose("lvFightChoose", {choose_start, kCameraOnly});
const rt::RoomCodeRegistrar boxers("lvFightBoxers", {boxers_start, kCameraOnly});
const rt::RoomCodeRegistrar boxers1("lvFightBoxers1", {club_lights, kCameraOnly});
const rt::RoomCodeRegistrar boxers2("lvFightBoxers2", {club_lights, kCameraOnly});
const rt::RoomCodeRegistrar end3("lvFight3End",
                                 {open_at_once, {{"camera", camera}, {"alert", alert}}});
const rt::RoomCodeRegistrar clash_start("lvFight3ClashStart", {nullptr, kCameraOnly});
const rt::RoomCodeRegistrar clash("lvFight3Clash", {open_at_once, kCameraOnly});

}  // namespace
