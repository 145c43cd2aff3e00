/*
 * Counts the player in and starts the mini-game of the current room. A chain of alarms shows three
 * count pictures and the START word, while the step animates each one and, during the count, holds
 * the hand and the fighters still. The last alarm calls Launch, which reads the room's row from
 * the table and undoes the holds that the row names, and then the banner removes itself.
 */
#include "minigames/oGardenStart.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "assets/names.h"
#include "core/oSettings.h"
#include "minigames/fights/fight_banners.h"
#include "minigames/fights/oHandFight.h"
#include "minigames/minigame_util.h"
#include "minigames/oGoodJob.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oShovel.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "world/camera/oCamera.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kFirstCountFrames = 60;
constexpr int kStartWordFrames = 60;
// Index of the third count picture, since frames are counted from 0.
constexpr int kLastCountFrame = 2;
constexpr double kAlphaPerFrame = 0.1;
constexpr double kPercentPerFrame = 0.05;
constexpr double kShakeDegrees = 5;
constexpr double kDim = 0.5;
constexpr double kToolX = 61, kToolY = 14;

// The count-in's chain, each timer arming the next.
enum Timer { kCount = 0, kStep = 1, kLaunch = 2 };

// Polish shows the English START picture.
constexpr std::array<rt::Sprite, 10> kStartWord{sStart_EN, sStart_ES, sStart_BR, sStart_FR,
                                                sStart_IT, sStart_JP, sStart_KO, sStart_EN,
                                                sStart_SW, sStart_RU};

struct Created {
  std::string_view object;
  double x, y;
  std::string_view layer;
};

// What the launch makes in each room outside the boxing rings (the fights launch their own). The
// gardening rooms' pieces are this subsystem's own; the others belong to games not built yet and
// are made by name.
struct LaunchRow {
  // A row is chosen by room name, and each room has one row at most. A field left out keeps its
  // default, which means that nothing is done for it.
  std::string_view room;
  bool shovel = false;
  bool hud = false;
  rt::Sound music{};
  bool music_if_silent = false;
  std::array<Created, 2> made{};
  bool open_gate = false;
  bool free_hand = false;
  bool camera_on_hand = false;
  std::string_view idle_actor{};  // an actor of the game set to "IDLE" (the thrower)
};

const std::array<LaunchRow, 8>& LaunchTable() {
  static const std::array<LaunchRow, 8> rows{{
      {.room = "qmrTask1", .shovel = true, .hud = true, .music = aGardening},
      {.room = "qmrTask2", .shovel = true, .hud = true, .music = aGardening1},
      {.room = "qmrTask3", .shovel = true, .music = aAmbience3},
      {.room = "qmrHoopin",
       .music = aGardeningQuest,
       .music_if_silent = true,
       .made = {{{"oPointHoop", 32, 32, "Instances"}, {"oCountdownHoopin", 202, 32, "Instances"}}},
       .open_gate = true,
       .idle_actor = "oHandyHoop"},
      {.room = "qmrHideSeek",
       .music = aHideSeek,
       .made = {{{"oCountdownHideSeek", 61, 14, "Instances"}}},
       .open_gate = true,
       .free_hand = true,
       .camera_on_hand = true},
      {.room = "lvGardenLakeBelow",
       .music = aAmbienceUnderwater,
       .made = {{{"oUnderwaterHUD", 0, 0, "Instances"}}},
       .free_hand = true},
      {.room = "lvGardenLakeBelow1",
       .music = aAmbienceUnderwater,
       .made = {{{"oUnderwaterHUD", 0, 0, "Instances"}}},
       .free_hand = true},
      {.room = "lvGardenLakeBelow2",
       .made = {{{"oUnderwaterHUD", 0, 0, "Instances"}}},
       .free_hand = true},
  }};
  return rows;
}

}  // namespace

// Clears what an earlier run left behind, then waits hidden for 60 frames. With `t` at 60 the
// pictures appear at frames 60, 120 and 180, the START word at 240, and the launch follows at 300.
void oGardenStart::on_create() {
  // The Watcher's reset relaunches a task whose tools are still out. Removing the shovel brings
  // the hands and removing the hands a can; that last can is the reset's to remove.
  rt::instance_destroy_all<oShovel>();
  rt::instance_destroy_all<oWateringCan>();
  rt::instance_destroy_all<oHands>();
  rt::instance_destroy_all<oGoodJob>();
  visible = false;
  // The count pictures are frames of one sprite, so it must not animate by itself; on_alarm moves
  // it on.
  image_speed = 0;
  sprite_index = sStart;
  image_index = 0;
  depth = world::kTopDepth;
  alarm[kCount] = kFirstCountFrames;
}

// Restarts the entrance for a new picture. Only alpha and `percent` are reset, as on_step works
// out `scale` from `percent`.
void oGardenStart::PopIn() {
  image_alpha = 0;
  percent = 0;
}

void oGardenStart::on_step() {
  // These holds are repeated in each step of the count, so a hand or fighter that appears late is
  // held too. They end when `state` becomes 1.
  if (state == 0) {
    sprite_index = sStart;
    if (oMousePlayer* hand = rt::instance_first<oMousePlayer>()) hand->idle = true;
    if (minigames::InRoom("qmrHideSeek"))
      rt::with<oCamera>([](oCamera& c) { c.follow = CameraTarget(oPoint::object_type()); });
    rt::with<oHandFight>([](oHandFight& h) {
      h.state = "";
      h.sprite_index = sHandFightIdle;
    });
  } else if (state == 1) {
    sprite_index = minigames::ByLocale(kStartWord);
    // A new random tilt in each step makes the word shake by up to 5 degrees either way.
    rot = rt::random_range(-kShakeDegrees, kShakeDegrees);
  }
  // The fade takes about 10 steps and the growth about 20, so a picture is fully opaque halfway
  // through its growth. The clamps keep rounding from carrying either value past 1.
  if (image_alpha < 1) image_alpha = std::min(1.0, image_alpha + kAlphaPerFrame);
  if (percent < 1) percent = std::min(1.0, percent + kPercentPerFrame);
  scale = rt::ease_out_back(percent);
}

void oGardenStart::on_alarm(int n) {
  switch (n) {
    case kCount:
      minigames::Play(aGardenStart);
      visible = true;
      PopIn();
      alarm[kStep] = t;
      break;
    case kStep:
      // Index 0 goes to 1 and 1 to 2; at 2 the count is over and the word takes its turn.
      if (image_index < kLastCountFrame) {
        image_index += 1;
        PopIn();
        alarm[kStep] = t;
      } else {
        state = 1;
        sprite_index = minigames::ByLocale(kStartWord);
        // The word is a sprite of its own, so it starts from its first frame and, unlike the
        // count, is allowed to animate.
        image_index = 0;
        image_speed = 1;
        PopIn();
        alarm[kLaunch] = kStartWordFrames;
      }
      break;
    case kLaunch:
      state = 2;
      Launch();
      rt::instance_destroy(this);
      break;
    default:
      break;
  }
}

void oGardenStart::Launch() {
  // When the fights' code answers true here, the table is skipped.
  if (fights::StartBannerEnded()) return;
  for (const LaunchRow& row : LaunchTable()) {
    if (!minigames::InRoom(row.room)) continue;
    if (row.shovel) rt::instance_create_layer<oShovel>(kToolX, kToolY, "Instances");
    if (row.hud) {
      // A relaunch after the Watcher's reset finds the old HUD: the task starts afresh with one.
      rt::instance_destroy_all<oMeterHUD>();
      rt::instance_create_depth<oMeterHUD>(0, 0, 0);
    }
    // A row without music, such as lvGardenLakeBelow2, leaves the sound as it is.
    if (row.music.valid()) {
      // A track that is already playing carries on in such a room instead of starting a second
      // time.
      if (row.music_if_silent)
        minigames::PlayLoopIfSilent(row.music);
      else
        minigames::Play(row.music, true);
    }
    // `made` has two places; a row that needs fewer leaves the rest with an empty name, which is
    // skipped.
    for (const Created& c : row.made)
      if (!c.object.empty()) minigames::CreateNamed(c.object, c.x, c.y, c.layer);
    if (!row.idle_actor.empty()) minigames::SetNamedState(row.idle_actor, "IDLE");
    // Raises the controller's `pausing` flag, which oTooBad lowers again when the game is lost.
    if (row.open_gate)
      if (oSettings* s = Controller()) s->pausing = true;
    // Releases the hand that the count set idle. In rooms without this flag the launch leaves it
    // idle.
    if (row.free_hand)
      if (oMousePlayer* hand = rt::instance_first<oMousePlayer>()) hand->idle = false;
    // Ends the camera's stay on oPoint, which on_step set for the count in this room.
    if (row.camera_on_hand)
      rt::with<oCamera>([](oCamera& c) { c.follow = CameraTarget(oMousePlayer::object_type()); });
  }
}

// Nothing is dimmed during the first 60 frames, as the banner is still hidden then.
void oGardenStart::on_draw_gui() {
  if (!visible) return;
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(kDim);
  rt::draw_rectangle(0, 0, 320, 180, false);
  // Alpha and colour are drawing state that outlasts the call, so they are put back before the
  // picture is drawn.
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_sprite_ext(sprite_index, image_index, 160, 90, scale, scale, rot, rt::c_white,
                      image_alpha);
}

void oGardenStart::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["percent"] = percent;
}

RT_DEFINE_OBJECT(oGardenStart)
