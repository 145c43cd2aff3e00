/*
 * Runs the contest's clock and score and picks the room that comes after. Three alarms drive it:
 * one counts the time down every 60 frames, one scores for Rida, and one returns the faces to
 * IDLE. on_step takes the round from the current room and, once time falls below 1, calls Result a
 * single time and moves timeState to END. An empty state marks a contest that is over and keeps a
 * later catch from changing the faces.
 */
#include "minigames/lake/oUnderwaterHUD.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "assets/names.h"
#include "minigames/fights/fight_common.h"
#include "minigames/minigame_util.h"
#include "minigames/oGoodJob.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/draw_helpers.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kSecondFrames = 60;
constexpr rt::Colour kGreen = 65280, kRed = 255;
constexpr int kFirstScoreMin = 400, kFirstScoreMax = 1100;
constexpr int kMoodFrames = 200;
constexpr int kResultFade = 90;
constexpr double kShowPerFrame = 0.01;
constexpr double kSlidePerFrame = 0.05;
constexpr double kSlideFromY = -30;

struct Stage {
  std::string_view room;
  int next_min, next_max;  // frames to Rida's next score
  int two_in;              // a 2-point score comes with odds 1 in this
  std::string_view won;
};
// The last row's zeros stay unused as long as round 3 starts no score alarm, which on_create sees
// to; a two_in of 0 would ask irandom for a bound of -1.
constexpr std::array<Stage, 3> kStages{{
    {"lvGardenLakeBelow", 700, 1500, 14, "lvGardenLakeStart"},
    {"lvGardenLakeBelow1", 300, 1100, 7, "lvGardenLakeStart1"},
    {"lvGardenLakeBelow2", 0, 0, 0, "lvGardenLakeEnd"},
}};

// The lake's grabbers; the contest's end holds them still.
constexpr std::array<std::string_view, 4> kEvilFish{"oLakeEvilFish", "oLakeEvilFish1",
                                                    "oLakeEvilFish2", "oLakeEvilFish3"};
constexpr int kFarFrames = 1000000000;

enum Timer { kClock = 0, kRida = 1, kMood = 2 };

// Drawing.
constexpr double kHudTimerX = 160, kHudTimerDy = 10;
constexpr double kLeftFaceX = 19, kRightFaceX = 299, kFaceDy = 30;
constexpr double kPointsX = 42, kRidaX = 272, kScoreDy = 2;
constexpr double kRingR = 8, kRingInner = 1;

const Stage& StageOf(int round) {
  return kStages[static_cast<size_t>(std::clamp(round, 1, 3) - 1)];
}

}  // namespace

int FishRoundOfRoom() {
  for (size_t n = 0; n < kStages.size(); ++n)
    if (minigames::InRoom(kStages[n].room)) return static_cast<int>(n) + 1;
  return 0;
}

double NearestEvilFishPx() {
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  // The largest double stands for no Hand or no grabber, so a caller's test for "nearer than"
  // fails by itself.
  double best = std::numeric_limits<double>::max();
  if (!hand) return best;
  for (std::string_view kind : kEvilFish)
    world::with_named(kind, [&](rt::Instance& f) {
      best = std::min(best, rt::distance_to_object(*hand, f));
    });
  return best;
}

void oUnderwaterHUD::on_create() {
  // Outside the three contest rooms FishRoundOfRoom gives 0, which becomes round 1 here. The round
  // must be known before the score alarm is decided below.
  fishRound = std::max(1, FishRoundOfRoom());
  alarm[kClock] = kSecondFrames;
  if (fishRound != 3)
    alarm[kRida] = static_cast<int>(rt::irandom_range(kFirstScoreMin, kFirstScoreMax));
}

void oUnderwaterHUD::PlayerCaught() {
  points += 1;
  // A catch after the result still adds its point, but Result has already compared the scores by
  // then.
  if (state.empty()) return;
  state = "ANGRY";
  alarm[kMood] = kMoodFrames;
}

void oUnderwaterHUD::on_alarm(int n) {
  switch (n) {
    case kClock:
      if (!ResultShowing() && c == kRed) minigames::Play(aClockTick);
      alarm[kClock] = kSecondFrames;
      if (!stop && time > 0) time -= 1;
      break;
    case kRida: {
      const Stage& st = StageOf(fishRound);
      skyepoints += p;
      state = "SMUG";
      alarm[kMood] = kMoodFrames;
      minigames::Play(aFishCatch);
      alarm[kRida] = static_cast<int>(rt::irandom_range(st.next_min, st.next_max));
      // Settled one score ahead, as p is paid at the next alarm. irandom(two_in - 1) has two_in
      // equally likely results, so round 1 draws 2 points once in 14 and round 2 once in 7.
      p = rt::irandom(st.two_in - 1) == 0 ? 2 : 1;
      minigames::Play(aGardenerGotOne);
      break;
    }
    case kMood:
      if (!state.empty()) state = "IDLE";
      break;
    default:
      break;
  }
}

void oUnderwaterHUD::on_step() {
  a = std::min(1.0, a + kShowPerFrame);
  fishRound = std::max(1, FishRoundOfRoom());
  if (state == "IDLE") {
    faceLeft = 0;
    faceRight = 1;
  } else if (state == "SMUG") {
    faceLeft = 2;
    faceRight = 3;
  } else if (state == "ANGRY") {
    faceLeft = 4;
    faceRight = 5;
  }
  if (timeState == "IDLE") {
    c = time < timeRunOut ? kRed : kGreen;
    if (time < 1) {
      Result();
      timeState = "END";
    }
  } else if (timeState == "END") {
    // Repeated in every step, so a grabber made after the end is stilled as well; its alarm 0 is
    // pushed a billion frames off.
    for (std::string_view kind : kEvilFish) {
      minigames::SetNamedState(kind, "");
      world::with_named(kind, [](rt::Instance& f) { f.alarm[0] = kFarFrames; });
    }
  }
  slide = std::min(1.0, slide + kSlidePerFrame);
  // Goes from -30 to 0 as the eased slide goes from 0 to 1. slide gets there in 20 steps, while
  // the alpha a needs 100.
  yy = kSlideFromY - kSlideFromY * fights::Ease(slide);
}

void oUnderwaterHUD::Result() {
  const Stage& st = StageOf(fishRound);
  // Round 3 is won by lasting until the clock runs out; no scores are compared.
  if (fishRound == 3) {
    rt::audio_stop_all();
    auto* won = rt::instance_create_depth<oGoodJob>(0, 0, world::kTopDepth);
    won->next = false;
    won->fadet = kResultFade;
    won->rm = rt::room_get_index(st.won);
  } else if (points > skyepoints) {
    auto* won = rt::instance_create_depth<oGoodJob>(0, 0, world::kTopDepth);
    won->next = false;
    won->fadet = kResultFade;
    won->rm = rt::room_get_index(st.won);
  } else {
    // A tie loses: the stage is played again.
    auto* lost = rt::instance_create_depth<oTooBad>(0, 0, world::kTopDepth);
    lost->next = false;
    lost->rm = rt::room();
  }
  minigames::Stop(aAmbienceUnderwater);
  minigames::Stop(aUnderwater);
  if (oMousePlayer* hand = rt::instance_first<oMousePlayer>()) hand->idle = true;
  visible = false;
  // Ends Rida's scoring after the verdict. The empty state below does the same for the faces,
  // since PlayerCaught and the mood alarm both test for it.
  alarm[kRida] = -1;
  state = "";
}

void oUnderwaterHUD::on_draw() {
  // Drawn in room coordinates, hence the view's offset; on_draw_gui puts the timer picture at the
  // same offsets without it.
  draw_wheel_ext(rt::view_x() + kHudTimerX, rt::view_y() + yy + kHudTimerDy, kRingR, kRingInner, c,
                 time, maxtime, 1, 90, false, a);
}

void oUnderwaterHUD::on_draw_gui() {
  if (fishRound == 3) {
    rt::draw_sprite_ext(sUnderwaterHUDTimer, 0, kHudTimerX, yy + kHudTimerDy, 1, 1, 0, rt::c_white,
                        a);
    return;
  }
  rt::draw_sprite_ext(sUnderwaterHUD, 0, 0, yy, 1, 1, 0, rt::c_white, a);
  rt::draw_sprite_ext(sUnderwaterEmote, faceLeft, kLeftFaceX, yy + kFaceDy, 1, 1, 0, rt::c_white, a);
  rt::draw_sprite_ext(sUnderwaterHUDTimer, 0, kHudTimerX, yy + kHudTimerDy, 1, 1, 0, rt::c_white,
                      a);
  rt::draw_set_font(rt::font_find("fntBattle1"));
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(a);
  draw_text_outline(kPointsX, yy + kScoreDy, std::to_string(points), 3, rt::c_black, 8);
  draw_text_outline(kRidaX, yy + kScoreDy, std::to_string(skyepoints), 3, rt::c_black, 8);
  // Put back so that whatever is drawn next does not inherit this alpha and centring.
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_sprite_ext(sUnderwaterEmote, faceRight, kRightFaceX, yy + kFaceDy, 1, 1, 0, rt::c_white,
                      a);
}

void oUnderwaterHUD::dump_fields(nlohmann::json& out) const {
  out["time"] = time;
  out["points"] = points;
  out["skyepoints"] = skyepoints;
  out["state"] = state;
  out["timeState"] = timeState;
  out["fishRound"] = fishRound;
}

RT_DEFINE_OBJECT(oUnderwaterHUD)
