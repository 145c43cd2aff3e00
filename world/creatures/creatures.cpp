/*
 * Runs the small creatures as separate objects that mostly share only the pattern of looking up
 * their sprites by name. Birds and crickets wait in their step for a trigger, then set a flag that
 * is never cleared and leave. Bubbles and mice are driven by events instead: the end of an
 * animation or an alarm moves them on or removes them, and a destroyed bubble leaves an oBubbleEnd
 * behind.
 */
#include "world/creatures/creatures.h"

#include <algorithm>
#include <cmath>

#include "flashlight/oPlayer.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/rng.h"
#include "world/avatar/oMousePlayer.h"
#include "dialogue/actors/oHandFall.h"
#include "world/shared/still_to_come.h"
#include "world/shared/walker_depth.h"
#include "world/zones/markers.h"

RT_DEFINE_OBJECT(oBirdFlies)
RT_DEFINE_OBJECT(oCricket)
RT_DEFINE_OBJECT(oBubble)
RT_DEFINE_OBJECT(oBubbleEnd)
RT_DEFINE_OBJECT(oMouseScared)
RT_DEFINE_OBJECT(oMouseWalk)
RT_DEFINE_OBJECT(oMapCharacter)
RT_DEFINE_OBJECT(oDirectionTest)

namespace {

struct BirdLook {
  const char* perched;
  const char* flying;
};
// Indexed by birdType, so the order of the rows decides which bird a number means.
constexpr BirdLook kBirds[6] = {{"sBird", "sBirdFlies"},           {"sBird1", "sBirdFlies1"},
                                {"sBird2", "sBirdFlies2"},         {"sBirdSmall", "sBirdFliesSmall"},
                                {"sBirdSmall1", "sBirdFliesSmall1"}, {"sBirdSmall2", "sBirdFliesSmall2"}};

constexpr double kCricketNearRidaPx = 20, kCricketNearHandPx = 10;
constexpr double kCricketFade = 0.02;
constexpr double kCricketBehind = 30, kCricketBefore = -1;
constexpr int kPoofPriority = 10;
constexpr double kMouseWalkPx = 1.2;
constexpr int kMouseWalkFrames = 170;
constexpr double kMouseShade = 0.7;
constexpr double kMapCharacterFall = 0.5;

}  // namespace

// --- Birds ------------------------------------------------------------------------------------------

void oBirdFlies::on_create() {
  birdType = static_cast<int>(rt::irandom_range(0, 5));
  spd = rt::random_range(0.8, 2.5);
  fly = false;
}

void oBirdFlies::on_step() {
  // The clamp keeps the table index valid whatever birdType has been set to: 9 shows the last
  // bird, -1 the first. The sprites are looked up each step, so a changed birdType shows at once.
  const BirdLook& look = kBirds[std::clamp(birdType, 0, 5)];
  flySprite = rt::sprite_find(look.perched);
  idleSprite = rt::sprite_find(look.flying);
  if (const oHandFall* fall = rt::instance_first<oHandFall>(); fall && fall->state == "LAND")
    fly = true;
  if (fly) {
    // Off for good, up and away the way it faces.
    sprite_index = idleSprite;
    y -= spd;
    // Both axes move by the full spd, so the path is a diagonal: a spd of 2 gives about 2.8 px a
    // frame. Any image_xscale other than exactly 1 sends the bird left.
    x += image_xscale == 1 ? spd : -spd;
  } else {
    sprite_index = flySprite;
  }
}

// --- Crickets ---------------------------------------------------------------------------------------

void oCricket::on_create() {
  sprite_index = rt::sprite_find("sCricket");
  image_speed = 0;
  sound = rt::sound_find("aCricket");
  // Checked only once, so a cricket created before either walker exists gets no emitter later.
  if (rt::instance_exists<oPlayer>() || rt::instance_exists<oMousePlayer>()) {
    auto* chirp = rt::instance_create_depth<oAudioEmitter>(x, y, depth);
    chirp->sound = sound;
    chirp->loop = false;
    chirp->destroy = true;
  }
}

void oCricket::on_step() {
  if (const oPlayer* rida = rt::instance_first<oPlayer>()) {
    if (rt::point_distance(x, y, rida->x, rida->y) < kCricketNearRidaPx) run = true;
    world::SortByWalker(*this, *rida, kCricketBehind, kCricketBefore);
  }
  if (const oMousePlayer* hand = rt::instance_first<oMousePlayer>()) {
    if (rt::point_distance(x, y, hand->x, hand->y) < kCricketNearHandPx) run = true;
    world::SortByWalker(*this, *hand, kCricketBehind, kCricketBefore);
  }
  if (!run) return;
  image_alpha -= kCricketFade;
  // The opposite sign to the birds: at an image_xscale of 1 a cricket flees left. Over the fifty
  // frames of its fade it covers 50 px.
  x += image_xscale == 1 ? -1 : 1;
  image_speed = 1;
  if (sound.valid()) rt::audio_stop_sound(sound);
  // 1 less fifty steps of 0.02 comes out a hair above 0; the fiftieth frame is the last seen.
  if (image_alpha < 1e-9) rt::instance_destroy(this);
}

// --- Bubbles and mice ---------------------------------------------------------------------------------

void oBubble::on_create() { sprite_index = rt::sprite_find("sBubbleStart"); }

void oBubble::on_animation_end() {
  // The event comes at the end of each loop, so the test lets only the opening animation hand over
  // to sBubble, which then keeps looping.
  if (sprite_index == rt::sprite_find("sBubbleStart")) sprite_index = rt::sprite_find("sBubble");
}

// The burst and its sound hang on the destroy event, so code that removes a bubble need not create
// them itself.
void oBubble::on_destroy() { rt::instance_create_depth<oBubbleEnd>(x, y, depth); }

void oBubbleEnd::on_create() {
  sprite_index = rt::sprite_find("sBubbleEnd");
  if (const rt::Sound poof = rt::sound_find("aPoof"); poof.valid())
    rt::audio_play_sound(poof, kPoofPriority, false);
}

void oBubbleEnd::on_animation_end() { rt::instance_destroy(this); }

void oMouseScared::on_create() { sprite_index = rt::sprite_find("sMouseScared"); }
void oMouseScared::on_animation_end() { rt::instance_destroy(this); }

void oMouseWalk::on_create() {
  sprite_index = rt::sprite_find("sMouseWalk");
  // The alarm sets the length of the walk: 170 frames at 1.2 px are about 204 px to the right.
  alarm[0] = kMouseWalkFrames;
}

void oMouseWalk::on_step() { x += kMouseWalkPx; }

void oMouseWalk::on_alarm(int n) {
  if (n == 0) rt::instance_destroy(this);
}

void oMouseWalk::on_draw() {
  draw_self();
  // A black copy at 0.7 over the normal picture leaves about 30% of its brightness, so a channel
  // of 200 comes out near 60.
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      rt::c_black, kMouseShade);
}

void oMapCharacter::on_create() { sprite_index = rt::sprite_find("sMapCharacter"); }
void oMapCharacter::on_step() { y += kMapCharacterFall; }

void oDirectionTest::on_step() {
  x = rt::mouse_x();
  y = rt::mouse_y();
  const oBubble* bubble = rt::instance_nearest<oBubble>(x, y);
  if (!bubble) return;
  static constexpr const char* kArrows[8] = {"sRight", "sUpRight", "sUp",   "sUpLeft",
                                             "sLeft",  "sDownLeft", "sDown", "sDownRight"};
  const double dir = rt::point_direction(x, y, bubble->x, bubble->y);
  // Adding 22.5 centres each 45 degree sector on its arrow, and fmod wraps the top end back to
  // sRight. 350 becomes 12.5 and gives sector 0; 100 becomes 122.5 and gives sector 2, sUp.
  const int sector = static_cast<int>(std::floor(std::fmod(dir + 22.5, 360.0) / 45.0)) % 8;
  sprite_index = rt::sprite_find(kArrows[sector]);
}
