/*
 * Runs the trees of the garden and the woods. Three of the garden kinds create a separate crown in
 * on_create, so trunk and crown can hold different depths, and crowns take theirs from CrownDepth
 * every step. Woods trees sort against the Hand, and oTreeFrontWalk slides left until it is far
 * out of view. A woods trunk waits for the Hand to touch it, then strikes back and leaves an
 * instance that plays the breaking animation and removes itself.
 */
#include "world/scenery/trees.h"

#include "core/rumble.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/view.h"
#include "world/camera/oCamera.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/in_room.h"
#include "world/shared/walker_depth.h"

RT_DEFINE_OBJECT(oTree)
RT_DEFINE_OBJECT(oTreeGarden)
RT_DEFINE_OBJECT(oTreeGardenTall)
RT_DEFINE_OBJECT(oTreeGardenTallL)
RT_DEFINE_OBJECT(oTreeGardenTop)
RT_DEFINE_OBJECT(oTreeGardenTallTop)
RT_DEFINE_OBJECT(oTreeGardenTallTopL)
RT_DEFINE_OBJECT(oTreeWoods)
RT_DEFINE_OBJECT(oTreeFrontWalk)
RT_DEFINE_OBJECT(oTreeFrontWalk1)
RT_DEFINE_OBJECT(oTrunkWoods)
RT_DEFINE_OBJECT(oTrunkWoodsDestroy)

namespace {

constexpr double kTrunkDepth = 50;
constexpr double kCrownDepth = -250;
constexpr double kCrownDepthNight = -150;  // lvGardenDay1Night
constexpr double kWoodsBehindHand = 30, kWoodsBeforeHand = -1;
// The trunk's blow.
constexpr int kHandSlowFrames = 50;
constexpr double kTrunkShake = 6;
constexpr double kTrunkShakeFrames = 10;
constexpr double kTrunkPitchLow = 0.9, kTrunkPitchHigh = 1.1;

void SetUpTrunk(rt::Instance& t, const char* sprite) {
  t.sprite_index = rt::sprite_find(sprite);
  t.image_index = 0;
}

}  // namespace

double CrownDepth() { return world::InRoom({"lvGardenDay1Night"}) ? kCrownDepthNight : kCrownDepth; }

// --- Garden trees ----------------------------------------------------------------------------------

void oTree::on_create() { SetUpTrunk(*this, "sTree"); }
void oTree::on_step() { depth = kTrunkDepth; }

void oTree::on_draw() {
  // Its shadow first; the crown over the Hand comes from the controller's own pass.
  rt::draw_sprite(sprite_index, 2, x, y);
  draw_self();
}

void oTreeGarden::on_create() {
  SetUpTrunk(*this, "sTreeGarden");
  // The depth passed is only a starting value, as the crown's own step replaces it with
  // CrownDepth.
  top = rt::instance_create_depth<oTreeGardenTop>(x, y, depth)->handle();
}
void oTreeGarden::on_step() { depth = kTrunkDepth; }

void oTreeGardenTall::on_create() {
  SetUpTrunk(*this, "sTreeGardenTall");
  image_speed = 0;
  top = rt::instance_create_depth<oTreeGardenTallTop>(x, y, depth)->handle();
}
void oTreeGardenTall::on_step() { depth = kTrunkDepth; }

void oTreeGardenTallL::on_create() {
  SetUpTrunk(*this, "sTreeGardenTall");
  image_speed = 0;
  image_xscale = -1;
  // The trunk's flip is not handed on; oTreeGardenTallTopL mirrors itself.
  top = rt::instance_create_depth<oTreeGardenTallTopL>(x, y, depth)->handle();
}

void oTreeGardenTop::on_create() {
  sprite_index = rt::sprite_find("sTreeGardenTop");
  wind = world::InRoom({"lvGardenDay2Night", "lvGardenLabyrinth"});
  // Both rooms start the crown on a random frame so that neighbours differ, but only
  // lvGardenDay2Night sets it moving, in on_step. In the labyrinth it stays still on that frame.
  image_index = wind ? rt::random_range(0, 8) : 1;
  image_speed = 0;
  spd = rt::random_range(1, 1.4);
}

void oTreeGardenTop::on_step() {
  depth = CrownDepth();
  if (world::InRoom({"lvGardenDay2Night"})) {
    sprite_index = rt::sprite_find("sTreeGardenTopWind");
    image_speed = spd;
  }
}

void oTreeGardenTallTop::on_create() {
  sprite_index = rt::sprite_find("sTreeGardenTallTop");
  image_index = 1;
  image_speed = 0;
  dark = world::InRoom({"lvWoods"});
  // In lvWoods the picture, frame and speed set just above are all replaced, and the random values
  // keep the crowns from swaying together.
  if (dark) {
    sprite_index = rt::sprite_find("sTreeGardenTallWind");
    image_index = rt::random_range(0, 9);
    image_speed = rt::random_range(1, 1.3);
  }
}

void oTreeGardenTallTop::on_step() { depth = CrownDepth(); }

void oTreeGardenTallTopL::on_create() {
  oTreeGardenTallTop::on_create();
  image_xscale = -1;
}

// --- The woods -------------------------------------------------------------------------------------

void oTreeWoods::on_create() { SetUpTrunk(*this, "sTreeWoods"); }

void oTreeWoods::on_step() {
  if (const oMousePlayer* h = rt::instance_first<oMousePlayer>())
    world::SortByWalker(*this, *h, kWoodsBehindHand, kWoodsBeforeHand);
}

void oTreeFrontWalk::on_create() { sprite_index = rt::sprite_find("sTreeFrontWalk"); }
void oTreeFrontWalk1::on_create() { sprite_index = rt::sprite_find("sTreeFrontWalk1"); }

void oTreeFrontWalk::on_step() {
  x -= Speed();
  // Once a whole view behind the left edge it is never seen again; the walk would otherwise
  // leave every tree it ever passed sliding on.
  if (x + sprite_width() < rt::view_x() - rt::view_w()) rt::instance_destroy(this);
}

void oTrunkWoods::on_create() {
  SetUpTrunk(*this, "sTrunkWoods");
  image_speed = 0;
}

void oTrunkWoods::on_step() {
  // Once destroy is set the trunk plays its own animation and on_animation_end removes it. The
  // return keeps it from striking the Hand meanwhile.
  if (destroy) {
    image_speed = 1;
    return;
  }
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand || !rt::instance_overlaps(*hand, *this)) return;
  hand->hit = true;
  // The hit flag and this count are set together; alarm 6 runs out after 50 frames.
  hand->alarm[6] = kHandSlowFrames;
  screenshake(kTrunkShake, kTrunkShakeFrames);
  if (const rt::Sound crack = rt::sound_find("aTrunkBreak"); crack.valid()) {
    // The pitch is set before playing so that the new voice starts with it. If the sound is not
    // found, only the crack is skipped and the rest of the blow goes on.
    rt::audio_sound_pitch(crack, rt::random_range(kTrunkPitchLow, kTrunkPitchHigh));
    rt::audio_play_sound(crack, 0, false);
  }
  auto* pieces = rt::instance_create_depth<oTrunkWoodsDestroy>(x, y, depth);
  // The pieces do not set a scale themselves, so without this a mirrored trunk would break facing
  // the other way.
  pieces->image_xscale = image_xscale;
  RumbleEnvelope(0.6, 0, 0.2, 0, 30, 60, 60);
  // Removing the trunk in the step that struck makes the blow happen once, however long the Hand
  // stays there.
  rt::instance_destroy(this);
}

void oTrunkWoods::on_animation_end() {
  if (destroy) rt::instance_destroy(this);
}

void oTrunkWoodsDestroy::on_create() {
  sprite_index = rt::sprite_find("sTrunkWoodsDestroy");
  image_index = 1;
}

// The end of the first play removes the pieces, so the animation does not loop.
void oTrunkWoodsDestroy::on_animation_end() { rt::instance_destroy(this); }
