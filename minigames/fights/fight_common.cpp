/*
 * Holds the fight table and the small helpers for sound, rooms, easing and frames that the fight
 * objects call. Objects find their fight either by number through Fight or by the current room
 * through FightOfRoom, and both point into the same constant table.
 */
#include "minigames/fights/fight_common.h"

#include <cmath>
#include <set>

#include "assets/names.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"

namespace fights {

void ScreenPicture::on_draw_gui() {
  rt::draw_sprite(sprite_index, image_index, screenX_, screenY_);
}

// Kept in ascending order of frame; the calls start at two, 6 to 8 frames apart.
const std::array<CountCall, 9> kCountCalls{{{8, aBoxersCount2},
                                             {15, aBoxersCount3},
                                             {23, aBoxersCount4},
                                             {30, aBoxersCount5},
                                             {37, aBoxersCount6},
                                             {44, aBoxersCount7},
                                             {51, aBoxersCount8},
                                             {58, aBoxersCount9},
                                             {64, aBoxersCount10}}};

void Play(rt::Sound s) { rt::audio_play_sound(s, 0, false); }

void PlayUnlessPlaying(rt::Sound s) {
  if (!rt::audio_is_playing(s)) Play(s);
}

void LoopUnlessPlaying(rt::Sound s) {
  if (!rt::audio_is_playing(s)) rt::audio_play_sound(s, 0, true);
}

void Stop(rt::Sound s) { rt::audio_stop_sound(s); }

rt::Room RoomNamed(std::string_view name) {
  const rt::Room r = rt::room_get_index(name);
  // insert reports true only for a name not yet in the set, which limits the log to one line per
  // room; the caller still gets no_room each time.
  if (r == rt::no_room) {
    static std::set<std::string, std::less<>> told;
    if (told.insert(std::string(name)).second)
      rt::log("fights: room " + std::string(name) + " is not built yet; staying here");
  }
  return r;
}

const std::string& RoomName() { return rt::room_get_name(rt::room()); }

double Ease(double t) {
  const rt::Curve c = rt::animcurve_find("curve1");
  // Without the curve the motion falls back to linear: t comes back unchanged.
  return rt::animcurve_exists(c) ? rt::animcurve_channel_evaluate(c, 0, t) : t;
}

// floor rather than a bare cast, which would turn -0.5 into 0 instead of -1.
int Frame(const rt::Instance& i) { return static_cast<int>(std::floor(i.image_index)); }

namespace {

// Rows must stay in fight order, because Fight indexes by number - 1, and the values follow
// FightRow's field order.
const std::array<FightRow, 3> kFights{{
    {1, "lvFight1", "lvFightStart1", "lvFightBoxers1", "oFighter1", 200, sFight1HUD, aFight1, true,
     "CH1FIGHT1", {200, 400}, sFighter1Idle, aFight1Intro, 110},
    {2, "lvFight2", "lvFightStart2", "lvFightBoxers2", "oFighter2", 200, sFight2HUD, aFight2, true,
     "CH1FIGHT2", {100, 300}, sFighter2Idle, aFight2Intro, 110},
    {3, "lvFight3", "lvFightStart3", "lvFight3End", "oFighter3", 260, sFight3HUD, aFight3, false,
     "CH1FIGHT3", {0, 0}, sFighter3Idle, aFight3Intro, 70},
}};

}  // namespace

const FightRow& Fight(int number) {
  // 0 or 4 falls back to row 1 rather than reading outside the table.
  return kFights[(number >= 1 && number <= 3) ? number - 1 : 0];
}

const FightRow* FightOfRoom() {
  const std::string& here = RoomName();
  // The returned pointer stays valid, as the table lives as long as the program.
  for (const FightRow& f : kFights)
    if (here == f.room || here == f.startRoom) return &f;
  return nullptr;
}

}  // namespace fights
