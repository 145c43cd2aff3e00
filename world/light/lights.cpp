/*
 * Works out the brightness of the room's lights, moves those that follow something, and draws
 * them. The common pattern is a LightSprite whose alpha `a` is set in the step event and used in
 * the draw event; the tree pools instead set image_alpha from the distance to their target. A
 * LightFollow finds the instance a light takes its place or alpha from, and may find none.
 * Lampposts create their light as a separate instance, after their own set-up is known. At program
 * start a setter is registered for each listed light class, so that its fields can be written by
 * name.
 */
#include "world/light/lights.h"

#include <nlohmann/json.hpp>

#include "chases/oGameOver.h"
#include "flashlight/oPlayer.h"
#include "minigames/vent/oZizVent.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "world/camera/oCamera.h"
#include "world/avatar/oMousePlayer.h"
#include "world/scenery/well.h"
#include "world/shared/in_room.h"
#include "world/shared/still_to_come.h"
#include "world/shared/walker_depth.h"
#include "world/shared/world_util.h"

RT_DEFINE_OBJECT(oLightPost)
RT_DEFINE_OBJECT(oLightBoard)
RT_DEFINE_OBJECT(oWellCompetitionLight)
RT_DEFINE_OBJECT(oLightPostBroken)
RT_DEFINE_OBJECT(oLightPostColored)
RT_DEFINE_OBJECT(oLightGameOver)
RT_DEFINE_OBJECT(oLightCabinOutside)
RT_DEFINE_OBJECT(oLightEyes)
RT_DEFINE_OBJECT(oLightLantern)
RT_DEFINE_OBJECT(oLightMouse)
RT_DEFINE_OBJECT(oLightSpot)
RT_DEFINE_OBJECT(oLightVent)
RT_DEFINE_OBJECT(oTreeLight)
RT_DEFINE_OBJECT(oTreeLight1)
RT_DEFINE_OBJECT(oTreeLightWater)
RT_DEFINE_OBJECT(oTreeLightWoods)
RT_DEFINE_OBJECT(oLamppost)
RT_DEFINE_OBJECT(oLamppostSide)

namespace {

// A broken post is dark about seven frames in eight and shows at up to 0.7 in the others.
constexpr double kBrokenPostMin = -5, kBrokenPostMax = 0.7;
// The separate broken post and the coloured one flicker evenly around half.
constexpr double kFlickerMin = -1, kFlickerMax = 1;
// A broken game-over light is fully lit about half of the time.
constexpr double kGameOverBrokenMin = 0.1, kGameOverBrokenMax = 2;
constexpr double kGameOverRise = 0.01;
// The integer holds blue in its high byte: 5485558 is 0x53B3F6, so red is F6, green B3 and blue
// 53.
constexpr rt::Colour kCabinWindow = 5485558;  // #F6B353
constexpr double kCabinMin = 0.5, kCabinMax = 0.7;
constexpr double kEyesRise = 0.05;
constexpr double kLanternStep = 0.05;
constexpr double kVentStep = 0.001, kVentTop = 0.2, kVentBottom = -0.2;
constexpr rt::Colour kDimPool = 4210752;  // #404040
constexpr double kLamppostLightAbove = 70;  // px
constexpr int kLamppostDelayFrames = 3;
constexpr double kLamppostBehindRida = 10, kLamppostBeforeRida = -10;

bool InWellRooms() {
  return world::InRoom({"lvGardenWell1", "lvGardenWell2", "lvBoxersWell1", "lvBoxersWell2"});
}

}  // namespace

void LightSprite::on_create() {
  // A sprite that is already set is kept. Subclasses with their own create event must call this
  // one, or a light without a sprite gets no default.
  if (!sprite_index.valid()) sprite_index = rt::sprite_find(DefaultSprite());
}

void LightSprite::DrawLight(bool first_frame, bool with_angle) const {
  rt::draw_sprite_ext(sprite_index, first_frame ? 0 : image_index, x, y, image_xscale,
                      image_yscale, with_angle ? image_angle : 0, c, a);
}

void LightSprite::dump_fields(nlohmann::json& out) const {
  out["a"] = a;
  out["c"] = c;
}

// A class takes precedence over a single instance and is looked up afresh at each call, so the
// light moves on to a new instance when the old one goes. Callers must handle null.
rt::Instance* LightFollow::get() const {
  return kind_ ? rt::instance_find(*kind_, 0) : rt::resolve(one_);
}

LightFollow::operator rt::Handle() const {
  const rt::Instance* i = get();
  return i ? i->handle() : rt::noone;
}

double LightAlphaOf(const rt::Instance& source) {
  if (const auto* l = dynamic_cast<const LightSprite*>(&source)) return l->a;
  return source.image_alpha;
}

// --- Posts and boards ----------------------------------------------------------------------------

void oLightPost::on_step() {
  if (lightType == 0 && broken) a = rt::random_range(kBrokenPostMin, kBrokenPostMax);
  if (lightType == 1 && InWellRooms())
    if (auto wall = WellWallAlpha()) a = *wall;
  // This comes last so that a followed instance overrides both the flicker and the well wall.
  // Without one, the alpha set above stands.
  if (const rt::Instance* f = follow.get()) a = LightAlphaOf(*f);
}

// Unlike the posts, a board takes the wall's alpha only in the garden well rooms, not in the
// boxers' ones.
void oLightBoard::on_step() {
  if (lightType == 1 && world::InRoom({"lvGardenWell1", "lvGardenWell2"})) {
    if (auto wall = WellWallAlpha()) a = *wall;
  } else if (lightType == 0 && broken) {
    a = rt::random_range(kBrokenPostMin, kBrokenPostMax);
  }
}

void oWellCompetitionLight::on_step() {
  if (lightType == 0 && broken) a = rt::random_range(kBrokenPostMin, kBrokenPostMax);
  if (lightType == 1 && InWellRooms())
    if (auto wall = WellWallAlpha()) a = *wall;
}

void oLightPostBroken::on_step() { a = rt::random_range(kFlickerMin, kFlickerMax); }

void oLightPostColored::on_step() {
  if (broken) a = rt::random_range(kFlickerMin, kFlickerMax);
}

// The order decides which source wins: the wall's alpha replaces the slow rise, and the flicker of
// a broken light replaces both. From 0 the rise needs 100 frames to reach 1.
void oLightGameOver::on_step() {
  if (lightType == 1) {
    if (chases::GameOverEnding())
      a += kGameOverRise;
    if (world::InRoom({"lvGardenWell2"}))
      if (auto wall = WellWallAlpha()) a = *wall;
  }
  if (broken) a = rt::random_range(kGameOverBrokenMin, kGameOverBrokenMax);
}

void oLightCabinOutside::on_create() {
  LightSprite::on_create();
  c = kCabinWindow;
  a = 1;
}

// Scale and angle are fixed here, whatever the instance holds. The first draw uses the alpha of 1
// from the create event, later ones 0.5 to 0.7.
void oLightCabinOutside::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, c, a);
  // The window's glow wavers: the next frame's alpha is drawn now.
  a = rt::random_range(kCabinMin, kCabinMax);
}

void oLightEyes::on_step() {
  if (start && a < 1) a = std::min(1.0, a + kEyesRise);
}

// --- The lantern ----------------------------------------------------------------------------------

void oLightLantern::on_create() {
  LightSprite::on_create();
  // Following the class rather than one instance lets the lantern find a hand that is created
  // after it.
  follow.Kind(oMousePlayer::object_type());
  a = aMax;
}

void oLightLantern::on_step() {
  const rt::Instance* f = follow.get();
  // Without a target the lantern stays where it is, at its last alpha. A target that is neither
  // the hand nor the chaser moves it but leaves the alpha alone.
  if (!f) return;
  x = f->x + offsetx;
  y = f->y + offsety;
  if (f->is<oMousePlayer>()) {
    fade = world::meeting_named(*f, "oColGrass") != nullptr;
    // The lantern dims in tall grass.
    if (fade) {
      if (a > aMin) a -= kLanternStep;
    } else if (a < aMax) {
      a += kLanternStep;
    }
  } else if (const rt::ObjectType* chaser = rt::object_find("oRuviduLabyrinth");
             chaser && f->is(*chaser)) {
    // The hedge chaser's lantern works the other way: it brightens in tall grass.
    fade = world::meeting_named(*f, "oColGrass") != nullptr;
    // The limits are tested before the step, so `a` can pass either one by less than 0.05.
    if (fade) {
      if (a < aMax) a += kLanternStep;
    } else if (a > aMin) {
      a -= kLanternStep;
    }
  }
}

void oLightLantern::dump_fields(nlohmann::json& out) const {
  LightSprite::dump_fields(out);
  out["fade"] = fade;
  out["aMin"] = aMin;
  out["aMax"] = aMax;
}

// --- Others -----------------------------------------------------------------------------------------

void oLightMouse::on_create() {
  LightSprite::on_create();
  follow.Kind(oCamera::object_type());
}

void oLightMouse::on_step() {
  if (const rt::Instance* f = follow.get()) x = f->x;
}

void oLightVent::on_step() {
  // The breath stands still while no oZizVent exists. Otherwise each sweep between the limits
  // takes about 400 frames, and `a` is above 0 for about half of the whole cycle.
  if (!rt::instance_exists<oZizVent>()) return;
  if (state == 0) {
    image_alpha = 0;
  } else if (state == 1) {
    // A slow breath between -0.2 and 0.2 (so it shows only at the top of it).
    if (fade == 0) {
      a += kVentStep;
      if (a >= kVentTop) fade = 1;
    } else {
      a -= kVentStep;
      if (a <= kVentBottom) fade = 0;
    }
  }
}

void oLightVent::SetLit(bool lit) {
  // From its dark start at -0.5 the breath would take 500 frames to show at all.
  if (lit && state == 0) {
    // Starting at the top and going down makes the light visible at once. A vent that is already
    // lit skips this, so repeated calls do not make the breath jump.
    a = kVentTop;
    fade = 1;
  }
  state = lit ? 1 : 0;
}

void oLightVent::on_draw() {
  if (state == 0) return;  // the dark vent draws nothing, wherever its breath was left
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, 1, 0, rt::c_white, a);
}

// --- Tree pools ----------------------------------------------------------------------------------

double TreeLightBandAlpha(double d) {
  struct Band {
    double below;
    double alpha;
  };
  // 0.5 is skipped; a distance exactly on an edge falls in no band.
  static constexpr Band kBands[] = {{56, 0.8}, {60, 0.7}, {64, 0.6}, {68, 0.4},
                                    {72, 0.3}, {76, 0.2}, {80, 0.1}};
  // Nearer is brighter. A distance of 58 fails the band below 56, `low` becomes 56, and the band
  // below 60 gives 0.7. At exactly 60 neither neighbouring band matches and the result is -1, as
  // it is at 52 and 80.
  if (d < 52) return 0.9;
  double low = 52;
  for (const Band& b : kBands) {
    if (d > low && d < b.below) return b.alpha;
    low = b.below;
  }
  if (d > 80) return 0;
  return -1;
}

void TreeLightPool::on_create() {
  LightSprite::on_create();
  follow.Kind(oMousePlayer::object_type());
}

void TreeLightPool::on_step() {
  if (Frozen()) return;
  const rt::Instance* t = Target();
  if (!t) return;  // a pool whose target is gone keeps its last alpha
  const double band = TreeLightBandAlpha(rt::distance_to_object(*t, *this));
  // A negative band means the distance lies exactly on an edge; the pool then keeps its last alpha
  // instead of flickering.
  if (band >= 0) image_alpha = band;
}

void TreeLightPool::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      Tinted() ? c : image_blend, image_alpha);
}

void oTreeLight::on_create() {
  TreeLightPool::on_create();
  image_speed = 0;
  c = rt::c_white;
}

void oTreeLight1::on_create() {
  oTreeLight::on_create();
  // Set after the parent's create event, which would otherwise put white back.
  c = kDimPool;
}

// Skips the pool's create event, so `follow` is not pointed at the hand; Target below looks the
// hand up directly instead.
void oTreeLightWater::on_create() { LightSprite::on_create(); }

const rt::Instance* oTreeLightWater::Target() const {
  return rt::instance_first<oMousePlayer>();
}

void oTreeLightWoods::on_create() {
  TreeLightPool::on_create();
  image_speed = 0;
  c = kDimPool;
}

// --- Lampposts -------------------------------------------------------------------------------------

void LanternToHand() {
  // Gives each lantern the class to follow, not a handle, so it still finds the hand after the
  // hand is destroyed and made anew.
  rt::with<oLightLantern>([](oLightLantern& l) { l.follow.Kind(oMousePlayer::object_type()); });
}

rt::Handle MakeLamppostLight(double x, double y, bool broken) {
  // The two classes differ, so one branch is cast to give both the common type rt::Instance*. A
  // post at y 200 gets its light at y 130.
  rt::Instance* l =
      broken ? static_cast<rt::Instance*>(
                   rt::instance_create_layer<oLightPostBroken>(x, y - kLamppostLightAbove, "Lights"))
             : rt::instance_create_layer<oLightPost>(x, y - kLamppostLightAbove, "Lights");
  return l ? l->handle() : rt::noone;
}

namespace {
void SortByRida(rt::Instance& self) {
  // Without a player in the room the post's depth is left as it is.
  if (const oPlayer* rida = rt::instance_first<oPlayer>())
    world::SortByWalker(self, *rida, kLamppostBehindRida, kLamppostBeforeRida);
}
}  // namespace

// The light is made a few frames late so that a `broken` given by the room's set-up counts.
void oLamppost::on_create() {
  sprite_index = rt::sprite_find("sLamppost");
  alarm[0] = kLamppostDelayFrames;
}

void oLamppost::on_alarm(int n) {
  if (n == 0) light = MakeLamppostLight(x, y, broken);
}

void oLamppost::on_step() { SortByRida(*this); }

void oLamppostSide::MakeLight() {
  // Both room start and every begin step come here; the test keeps a post that already has its
  // light from getting a second one.
  if (light.is_none()) light = MakeLamppostLight(x, y, broken);
}

// Placed posts have their set-up by room start; one made by code gets it before its first step.
void oLamppostSide::on_room_start() { MakeLight(); }
void oLamppostSide::on_create() { sprite_index = rt::sprite_find("sLamppostSide"); }
void oLamppostSide::on_begin_step() { MakeLight(); }

void oLamppostSide::on_step() { SortByRida(*this); }

// --- Fields the rooms' presets and the zone rows write by name -----------------------------------

namespace {

double number_of(const ActorFieldValue& v) {
  if (const double* d = std::get_if<double>(&v)) return *d;
  if (const bool* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  // Text counts as 0, so a string given to a numeric field clears it.
  return 0;
}

// A field holding an instance is given the class name of the instance meant (the empty name: none):
// the light follows whichever instance of that class is current.
LightFollow class_named(const ActorFieldValue& v) {
  LightFollow f;
  const std::string* name = std::get_if<std::string>(&v);
  if (!name || name->empty()) return f;
  // An unknown class name gives the same empty follow as an empty name.
  if (const rt::ObjectType* t = rt::object_find(*name)) f.Kind(*t);
  return f;
}

template <class L>
bool set_light_field(rt::Instance& i, std::string_view field, const ActorFieldValue& v) {
  auto* l = dynamic_cast<L*>(&i);
  if (!l) return false;
  if (field == "a") {
    l->a = number_of(v);
    return true;
  }
  if (field == "c") {
    l->c = static_cast<rt::Colour>(number_of(v));
    return true;
  }
  // Each `requires` test drops its block for classes that lack the member, so one template serves
  // all the lights and such a field falls through to false. The name "type" is written to the
  // member `lightType`.
  if constexpr (requires { l->lightType; }) {
    if (field == "type") {
      l->lightType = static_cast<int>(number_of(v));
      return true;
    }
  }
  if constexpr (requires { l->broken; }) {
    if (field == "broken") {
      l->broken = number_of(v) != 0;
      return true;
    }
  }
  if constexpr (requires { l->follow; }) {
    if (field == "follow") {
      // Replaces the whole follow, including the class set in a create event; an empty name
      // therefore stops the following.
      l->follow = class_named(v);
      return true;
    }
  }
  // Only `aMin` is tested, so a class that has it must also have `aMax` or this will not compile.
  if constexpr (requires { l->aMin; }) {
    if (field == "aMin") {
      l->aMin = number_of(v);
      return true;
    }
    if (field == "aMax") {
      l->aMax = number_of(v);
      return true;
    }
  }
  return false;
}

template <class L>
void register_light() {
  ActorFieldSetters()[L::object_type().name()] = set_light_field<L>;
}

// The constant exists for its initialiser, which fills the table during static initialisation. A
// new light class needs a line here before its fields can be set by name through set_light_field.
const bool kLightFields = [] {
  register_light<oLightPost>();
  register_light<oLightBoard>();
  register_light<oWellCompetitionLight>();
  register_light<oLightPostBroken>();
  register_light<oLightPostColored>();
  register_light<oLightGameOver>();
  register_light<oLightCabinOutside>();
  register_light<oLightEyes>();
  register_light<oLightLantern>();
  register_light<oLightMouse>();
  register_light<oLightSpot>();
  register_light<oLightVent>();
  register_light<oTreeLight>();
  register_light<oTreeLight1>();
  register_light<oTreeLightWater>();
  register_light<oTreeLightWoods>();
  return true;
}();

}  // namespace
