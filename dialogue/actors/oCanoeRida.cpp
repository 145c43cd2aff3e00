/*
 * Drives the end of the lake scene through timers on Rida herself. In lvGardenLake3 timer 0 opens
 * her talk; timers 1 and 2 are not armed in this class and have to be set from outside. Once timer
 * 1 fires, the scream, its end, the Handpals' fright and the rage talk follow through timers 3, 4
 * and 5, 290 frames in all. Step and draw only handle the tint and the overlays, while
 * oCanoeRidaTop reads her picture and frame to match them.
 */
#include "dialogue/actors/oCanoeRida.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/rumble.h"
#include "dialogue/actors/oCanoeRidaTop.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/lake/lake_scenes.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/light/lights.h"
#include "world/shared/world_util.h"

namespace {
constexpr int kTurnFrames = 80;  // from her arrival in the evil lake to her talk
constexpr double kSceneDepth = -9999999999999999;
constexpr double kRageDepth = -9999999;
constexpr double kTintStep = 0.01;
constexpr rt::Colour kPurple = 8388736;  // #800080
constexpr int kEvilStartLoopFrame = 3;
// The scream.
constexpr double kEyesX = 1214, kEyesY = 441;
constexpr double kScreamShake = 15, kScreamShakeFrames = 20;
constexpr int kScreamFrames = 150;
constexpr double kScreamRumble = 0.5;
constexpr double kFigureUpPx = 20;
constexpr int kScreamEndFrames = 40;
// The Handpals' fright.
constexpr double kFrightShake = 10, kFrightShakeFrames = 10;
constexpr double kFigureDownPx = 25;
constexpr int kRageFrames = 100;
constexpr const char* kHandsLayer = "Hands";
constexpr const char* kFilmLayers[] = {"Shake", "Blur", "Color"};

void film_layers(bool visible) {
  for (const char* l : kFilmLayers) rt::layer_set_visible(l, visible);
}
void move_figure(double dy) {
  if (rt::Instance* f = cts::NamedRole(lake_scenes::kFigure)) f->y += dy;
}
void handpal_picture(const char* element, rt::Sprite s) {
  if (rt::LayerSprite* e = rt::layer_sprite_get(kHandsLayer, element)) e->sprite = s;
}
}  // namespace

void oCanoeRida::on_create() {
  if (cts::Here() == "lvGardenLake3") alarm[0] = kTurnFrames;
}

void oCanoeRida::on_step() {
  // Clearing `fade` only stops the climb; the tint stays until `a` is set to 0, as the scream
  // does. From 0 it is opaque after about 100 steps.
  if (fade) a = std::min(1.0, a + kTintStep);
}

void oCanoeRida::on_alarm(int n) {
  switch (n) {
    case 0:
      cts::CreateAtDepth("oTextLake6", 0, 0, kSceneDepth);
      break;
    case 2:
      cts::Play(aJumpscareCanoe);
      cts::Play(aGardenerScream);
      // Only the colour changes here: a tint already up turns purple at the alpha it has reached.
      c = kPurple;
      rt::with<oLightLantern>([](oLightLantern& l) {
        l.a = l.aMax = 1;
        l.c = rt::c_white;
      });
      break;
    case 1:
      // The scream.
      sprite_index = sFishRidaCanoeScream;
      image_index = 0;
      image_speed = 1;
      fade = false;
      a = 0;
      rt::with<oLightLantern>([](oLightLantern& l) { rt::instance_destroy(&l); });
      cts::Shake(kScreamShake, kScreamShakeFrames);
      if (rt::Instance* eyes = cts::CreateOnLayer("oLightEyes", kEyesX, kEyesY, "Lights"))
        static_cast<oLightEyes*>(eyes)->start = true;
      rt::with<oCanoeRidaTop>([](oCanoeRidaTop& t) { t.a = 1; });
      film_layers(true);
      alarm[3] = kScreamFrames;
      // Same length as timer 3, so the rumble ends as the film layers go off.
      RumbleConstant(kScreamRumble, 0, kScreamFrames);
      break;
    case 3:
      film_layers(false);
      move_figure(-kFigureUpPx);
      sprite_index = sFishRidaCanoeScreamEnd;
      image_index = 0;
      alarm[4] = kScreamEndFrames;
      break;
    case 4:
      cts::Shake(kFrightShake, kFrightShakeFrames);
      cts::Play(aJumpscareLow3);
      cts::Play(aAmbienceScary3, true);
      RumbleEnvelope(0.6, 0.2, 0, 0, 30, 60, 160);
      handpal_picture("graphichandpal1", sHandpalScared1);
      handpal_picture("graphichandpal2", sHandpalScared);
      // Down 25 px after the 20 up in timer 3, which leaves the figure 5 px lower than before both
      // moves.
      move_figure(kFigureDownPx);
      alarm[5] = kRageFrames;
      break;
    case 5:
      cts::CreateAtDepth("oTextLake9", 0, 0, kRageDepth);
      image_speed = 0;
      break;
    default:
      break;
  }
}

void oCanoeRida::on_animation_end() {
  if (sprite_index == sFishRidaCanoeTalkEvilStart) {
    // Frames 0 to 2 play once; each later end jumps back to 3, so only the rest loops.
    image_index = kEvilStartLoopFrame;
  } else if (sprite_index == sFishRidaCanoeScreamEnd) {
    sprite_index = sFishRidaCanoeScreamEnd1;
    image_index = 0;
  }
}

void oCanoeRida::on_draw() {
  if (a > 0) {
    const rt::Colour old = rt::draw_get_colour();
    const double old_a = rt::draw_get_alpha();
    rt::draw_set_colour(c);
    rt::draw_set_alpha(a);
    rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
    // Put back before draw_self, as colour and alpha are drawing state shared with whatever draws
    // next.
    rt::draw_set_colour(old);
    rt::draw_set_alpha(old_a);
  }
  draw_self();
  // `talk` and `look` may stay set while she plays another picture; they show over this one only.
  if (sprite_index != sFishRidaCanoeRight) return;
  if (look) rt::draw_sprite(sFishRidaCanoeRightLook, 0, x, y);
  if (talk) rt::draw_sprite(sFishRidaCanoeRightTalk, image_index, x, y);
}

void oCanoeRida::dump_fields(nlohmann::json& out) const {
  out["talk"] = talk;
  out["look"] = look;
  out["fade"] = fade;
  out["a"] = a;
  out["c"] = c;
}

RT_DEFINE_OBJECT(oCanoeRida)
