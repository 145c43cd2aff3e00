#include "chases/oHandThingTrap.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "chases/GridChaser.h"
#include "chases/oHandThing.h"
#include "dialogue/oColText.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/rng.h"
#include "runtime/verbs.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/still_to_come.h"
#include "world/shared/walker_depth.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"

namespace {

constexpr int kJingleTimer = 0, kFreeTimer = 1, kSymbolTimer = 2;
constexpr int kJingleFrames = 100, kFreeFrames = 60, kSymbolFrames = 50;
constexpr double kSeesWithin = 180;  // the Hand must be nearer than this to the trap
constexpr double kShake = 8, kShakeFrames = 15;
constexpr double kBehindHandDepth = 100, kBeforeHandDepth = -101;
constexpr int kHoldFrame = 3;
constexpr int kSymbols = 6, kDone = kSymbols + 1;
// The zone over the trapped creature: these scales of a zone picture 64 pixels square, 45 by 37
// pixels, a little wider and taller than the creature, so that a Hand standing beside it is in
// the zone. Our marker's picture is smaller, so its scale is taken up to that size.
constexpr double kTalkScaleX = 0.703125, kTalkScaleY = 0.578125;
constexpr double kTalkPicturePx = 64;
// Two positions of the code are always the same: the first a right turn, the fourth a left.
constexpr int kFixedFirst = 0, kFixedFirstSymbol = 1, kFixedSecond = 3, kFixedSecondSymbol = 2;

void camera_follows(const rt::Instance* who) {
  if (oCamera* c = rt::instance_first<oCamera>()) c->follow = who;
}
void freeze(oMousePlayer& h) {
  h.idle = true;
  h.state = "IDLE";
}
void free_hand(oMousePlayer& h) {
  h.idle = false;
  h.state = "MOVE";
}

}  // namespace

void oHandThingTrap::on_create() {
  sprite_index = sHandThingTrap;
  image_speed = 0;
}

// The two zones the room lays beside it: the talk zone about the trap, and the spot that will
// stand over the trapped creature (its `meet` while the Hand overlaps it).
void oHandThingTrap::on_room_start() {
  if (const oColText* near = rt::instance_nearest<oColText>(x, y)) beside_ = near->handle();
  if (const oColQuestion* q = rt::instance_nearest<oColQuestion>(x, y)) talk_ = q->handle();
}

bool oHandThingTrap::Matches(const std::array<int, 6>& entered) const {
  for (int n = 0; n < kSymbols; ++n)
    if (code[static_cast<size_t>(n)] < 0 || entered[static_cast<size_t>(n)] != code[static_cast<size_t>(n)])
      return false;
  return true;
}

// Over the trapped creature: the zone's box centred on the creature's box.
void oHandThingTrap::PlaceTalk(rt::Instance& talk) const {
  talk.x += (bbox_left() + bbox_right()) / 2 - (talk.bbox_left() + talk.bbox_right()) / 2;
  talk.y += (bbox_top() + bbox_bottom()) / 2 - (talk.bbox_top() + talk.bbox_bottom()) / 2;
}

void oHandThingTrap::on_step() {
  oMousePlayer* h = chases::Hand();
  if (!h) return;
  world::SortByWalker(*this, *h, kBehindHandDepth, kBeforeHandDepth);
  rt::Instance* talk = rt::resolve(talk_);
  if (state == "IDLE") {
    if (rt::place_meeting<oHandThing>(*this, x, y) && rt::distance_to_object(*this, *h) < kSeesWithin)
      Trap();
  } else if (state == "TRAPPED") {
    if (talk) PlaceTalk(*talk);
    addl = 0;
    auto* zone = static_cast<oColQuestion*>(talk);
    if (!h->idle && zone && zone->meet && rt::verb_check_pressed("interact")) {
      camera_follows(this);
      freeze(*h);
      alarm[kSymbolTimer] = kSymbolFrames;
      state = "CODE";
    }
  } else if (state == "CODE") {
    if (talk) talk->x = talk->y = 0;
  }
}

void oHandThingTrap::Trap() {
  rt::instance_destroy_all<oHandThing>();
  screenshake(kShake, kShakeFrames);
  sprite_index = sHandThingTrapped;
  image_index = 0;
  image_speed = 1;
  if (const rt::Sound s = rt::sound_find(chases::kChaseMusic); s.valid()) rt::audio_stop_sound(s);
  rt::audio_play_sound(aHandThingTrap, 0, false);
  camera_follows(this);
  if (oMousePlayer* h = chases::Hand()) freeze(*h);
  if (rt::Instance* beside = rt::resolve(beside_)) beside->x = beside->y = 0;
  state = "TRAPPED";
  for (int& s : code) s = static_cast<int>(rt::irandom_range(1, 2));
  code[kFixedFirst] = kFixedFirstSymbol;
  code[kFixedSecond] = kFixedSecondSymbol;
  alarm[kJingleTimer] = kJingleFrames;
}

void oHandThingTrap::on_alarm(int n) {
  oMousePlayer* h = chases::Hand();
  switch (n) {
    case kJingleTimer:
      rt::audio_play_sound(aJingleFast, 0, false);
      alarm[kFreeTimer] = kFreeFrames;
      break;
    case kFreeTimer:
      if (h) {
        free_hand(*h);
        camera_follows(h);
      }
      if (rt::Instance* talk = rt::resolve(talk_)) {
        talk->image_xscale =
            kTalkScaleX * kTalkPicturePx / rt::sprite_get_width(talk->sprite_index);
        talk->image_yscale =
            kTalkScaleY * kTalkPicturePx / rt::sprite_get_height(talk->sprite_index);
        PlaceTalk(*talk);
      }
      break;
    case kSymbolTimer: {
      ++addl;
      image_index = 0;
      if (addl <= kSymbols) {
        alarm[kSymbolTimer] = kSymbolFrames;
        const int symbol = code[static_cast<size_t>(addl - 1)];
        sprite_index = symbol == 1 ? sHandThingTrapped1 : sHandThingTrapped2;
        image_speed = 1;
        if (symbol == 1) rt::audio_play_sound(aHandCode, 0, false);
        rt::audio_play_sound(aHandCode1, 0, false);
      } else if (addl == kDone) {
        state = "TRAPPED";
        sprite_index = sHandThingTrapped;
        image_index = kHoldFrame;
        image_speed = 0;
        camera_follows(h);
        if (firstTime) {
          if (const rt::ObjectType* box = rt::object_find("oTextHandpalHandThing"))
            rt::instance_create_depth(x, y, world::kTopDepth, *box);
          firstTime = false;
        } else if (h) {
          free_hand(*h);
        }
      }
      break;
    }
    default:
      break;
  }
}

void oHandThingTrap::on_animation_end() {
  if (sprite_index == sHandThingTrapped) {
    image_index = kHoldFrame;
    image_speed = 0;
  }
}

void oHandThingTrap::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  for (int n = 0; n < kSymbols; ++n)
    out["i" + std::to_string(n + 1)] = code[static_cast<size_t>(n)];
  out["addl"] = addl;
  out["firstTime"] = firstTime;
}

RT_DEFINE_OBJECT(oHandThingTrap)

// The chest's dial lock reads the code by name, i1 .. i6.
namespace {
const bool kTrapFields = [] {
  ActorFieldGetters()[oHandThingTrap::object_type().name()] =
      [](const rt::Instance& i, std::string_view field) -> std::optional<ActorFieldValue> {
    if (field.size() != 2 || field[0] != 'i' || field[1] < '1' || field[1] > '6') return std::nullopt;
    return static_cast<double>(
        static_cast<const oHandThingTrap&>(i).code[static_cast<size_t>(field[1] - '1')]);
  };
  return true;
}();
}  // namespace
