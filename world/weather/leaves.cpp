/*
 * Makes falling things in two ways: as instances that move and fade themselves, and as particle
 * streams. oLeaves re-arms its own alarm to drop one oLeaf at a time around the view. Each set-up
 * builds a system and one particle type, and a ParticleLine then finds its set-up and hangs a line
 * emitter on that system, so the set-up has to come first. Two of the set-ups create their emitter
 * as their last step; oParticlesSetup creates none.
 */
#include "world/weather/leaves.h"

#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/in_room.h"

RT_DEFINE_OBJECT(oLeaves)
RT_DEFINE_OBJECT(oLeaf)
RT_DEFINE_OBJECT(oParticlesSetup)
RT_DEFINE_OBJECT(oParticlesSetup1)
RT_DEFINE_OBJECT(oParticlesSetupDust)
RT_DEFINE_OBJECT(oParticleSnow)
RT_DEFINE_OBJECT(oParticleSnow1)
RT_DEFINE_OBJECT(oParticleDust)

namespace {

constexpr double kScatterMarginPx = 100;
constexpr int kLeafEveryFrames = 10;
constexpr double kLeafFade = 0.01;
constexpr double kLeafCullPx = 150;
constexpr int kLeafGoneFrames = 100;
constexpr int kStreamPerFrame = 5;
constexpr double kLineOverhangPx = 20;
constexpr double kLineBelowTopPx = 10;
constexpr rt::Colour kDustGrey = 8421504;  // #808080

}  // namespace

// --- Leaves ---------------------------------------------------------------------------------------

void oLeaves::on_create() { alarm[0] = 1; }

void oLeaves::on_alarm(int n) {
  if (n != 0) return;
  const double lx = rt::random_range(rt::view_x() - kScatterMarginPx,
                                     rt::view_x() + rt::view_w() + kScatterMarginPx);
  const double ly = rt::random_range(rt::view_y() - kScatterMarginPx,
                                     rt::view_y() + rt::view_h() + kScatterMarginPx);
  rt::instance_create_depth<oLeaf>(lx, ly, depth);
  alarm[0] = kLeafEveryFrames;
}

void oLeaf::on_create() {
  sprite_index = rt::sprite_find("sLeaf");
  spd = rt::random_range(0.2, 0.7);
  image_alpha = 0;
  // The fade-in takes 100 steps at 0.01 each, so even the shortest wait of 200 frames lets the
  // leaf appear fully before it starts to go.
  alarm[0] = static_cast<int>(rt::irandom_range(200, 500));
  image_speed = rt::random_range(0.7, 1.2);
}

void oLeaf::on_step() {
  image_alpha += fadein ? kLeafFade : -kLeafFade;
  y += spd;
  // Leaves are scattered around the view but kept only near the Hand: one that starts more than
  // 150 px away goes on its first step. Without a Hand, distance removes none.
  if (const oMousePlayer* h = rt::instance_first<oMousePlayer>();
      h && rt::point_distance(x, y, h->x, h->y) > kLeafCullPx) {
    rt::instance_destroy(this);
    return;
  }
  if (world::InRoom({"lvLabyrinth"})) c = rt::c_black;
}

void oLeaf::on_alarm(int n) {
  if (n == 0) {
    fadein = false;
    // The fade-in goes on adding past 1, to about 3 after 300 steps. Starting again from 1 lets
    // 100 steps of 0.01 reach 0 just as alarm 1 destroys the leaf.
    image_alpha = 1;
    alarm[1] = kLeafGoneFrames;
  } else if (n == 1) {
    rt::instance_destroy(this);
  }
}

void oLeaf::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, c, image_alpha);
}

// --- Particle set-ups ---------------------------------------------------------------------------------

void ParticleSetup::on_clean_up() {
  // The system goes with its set-up, so the stream ends at once; its emitter object stays idle.
  if (rt::part_system_exists(particleSystem)) rt::part_system_destroy(particleSystem);
  if (rt::part_type_exists(particleSnow)) rt::part_type_destroy(particleSnow);
  particleSystem = {};
  particleSnow = {};
}

namespace {

// What the leaves and the motes share: slow, turned at random, wiggling, fading in and out.
void DriftingType(rt::ParticleType t) {
  rt::part_type_size(t, 0.8, 1, 0, 0);
  rt::part_type_speed(t, 0.2, 0.5, 0, 0);
  rt::part_type_direction(t, 270, 270, 0, 0);
  rt::part_type_orientation(t, 0, 300, 0, 2, false);
  rt::part_type_alpha3(t, 0, 0.7, 0.1);
}

}  // namespace

void oParticlesSetup::on_create() {
  particleSystem = rt::part_system_create();
  rt::part_system_depth(particleSystem, 0);
  particleSnow = rt::part_type_create();
  rt::part_type_sprite(particleSnow, rt::sprite_find("sRain"), false, false, false);
  rt::part_type_size(particleSnow, 1, 1, 0, 0);
  rt::part_type_speed(particleSnow, 15, 20, 0, 0);
  // Both ends of the range are 270, straight down, so the drops differ in speed but not in
  // heading.
  rt::part_type_direction(particleSnow, 270, 270, 0, 0);
  rt::part_type_life(particleSnow, -2700, 1100);
  rt::part_type_alpha3(particleSnow, 0.1, 0.25, 0.1);
}

void oParticlesSetup1::on_create() {
  particleSystem = rt::part_system_create();
  rt::part_system_depth(particleSystem, depth);
  particleSnow = rt::part_type_create();
  rt::part_type_sprite(particleSnow, rt::sprite_find("sLeaf"), false, false, false);
  DriftingType(particleSnow);
  // DriftingType leaves the life span out, so each set-up that uses it has to add its own.
  rt::part_type_life(particleSnow, -26000, 600);
  // Comes last because the emitter reads this set-up's system and type in its own on_create. Its
  // position does not matter, as it lays its line from the view.
  rt::instance_create_depth<oParticleSnow1>(0, 0, depth);
}

void oParticlesSetupDust::on_create() {
  particleSystem = rt::part_system_create();
  rt::part_system_depth(particleSystem, depth);
  particleSnow = rt::part_type_create();
  rt::part_type_shape(particleSnow, rt::ParticleShape::Pixel);
  rt::part_type_colour1(particleSnow, kDustGrey);
  DriftingType(particleSnow);
  rt::part_type_life(particleSnow, -2600, 800);
  // Unlike the leaf emitter, this one lays its line from its own x and y, so it has to be made
  // where the set-up stands.
  rt::instance_create_depth<oParticleDust>(x, y, depth);
}

// --- Emitters ------------------------------------------------------------------------------------------

void ParticleLine::Stream(const ParticleSetup* setup, double x0, double x1, double line_y) {
  xStart = x0;
  yStart = line_y;
  cameraWidth = rt::view_w();
  // The set-up is looked up only at creation and never retried, so an emitter made too early stays
  // idle for good. The start and width fields are filled in even then.
  if (!setup || !rt::part_system_exists(setup->particleSystem)) {
    rt::log_once(std::string(object_name()) + ": made before its particle set-up; it streams nothing");
    return;
  }
  system = setup->particleSystem;
  emitterSnow = rt::part_emitter_create(system);
  rt::part_emitter_region(system, emitterSnow, x0, x1, line_y, line_y, rt::EmitterShape::Line,
                          rt::EmitterDistribution::Linear);
  rt::part_emitter_stream(system, emitterSnow, setup->particleSnow, kStreamPerFrame);
}

void oParticleSnow::on_create() {
  // The view is read once, so the line stays put when the camera moves; spanning the room's width
  // makes up for that. With the view at 100 in a room 1000 wide, it runs from 80 to 1120.
  const double left = rt::view_x();
  Stream(rt::instance_first<oParticlesSetup>(), left - kLineOverhangPx,
         left + rt::room_width() + kLineOverhangPx, rt::view_y() + kLineBelowTopPx);
}

void oParticleSnow1::on_create() {
  const double left = rt::view_x();
  Stream(rt::instance_first<oParticlesSetup1>(), left - kLineOverhangPx,
         left + rt::room_width() + kLineOverhangPx, rt::view_y() + kLineBelowTopPx);
}

void oParticleDust::on_create() {
  Stream(rt::instance_first<oParticlesSetupDust>(), x - kLineOverhangPx,
         x + rt::room_width() + kLineOverhangPx, y);
}
