#include "world/effects/overlays.h"

#include "core/globals.h"
#include "cursor/oMouse.h"
#include "flashlight/oRunBar.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/rng.h"
#include "runtime/verbs.h"
#include "world/camera/oCamera.h"

RT_DEFINE_OBJECT(oBlack)
RT_DEFINE_OBJECT(oBorder)
RT_DEFINE_OBJECT(oVignette)
RT_DEFINE_OBJECT(oWorldText)
RT_DEFINE_OBJECT(oBangFX)
RT_DEFINE_OBJECT(oBangFX1)
RT_DEFINE_OBJECT(oConfetti)
RT_DEFINE_OBJECT(oShine)

namespace {

constexpr int kBarsHoldFrame = 2;
constexpr int kCardShowFrames = 300;
constexpr double kCardFade = 0.008;
// The card's text is the town's own name, the same in every language.
constexpr const char* kTownName = "Dunmere";

}  // namespace

// --- Darkness mask ---------------------------------------------------------------------------------

void oBlack::on_create() {
  sprite_index = rt::sprite_find("sBlack");
  image_alpha = 0;
}

void oBlack::on_step() {
  image_alpha = a;
  if (autofade) {
    if (a > 0) a -= spd;
    return;
  }
  const oCamera* cam = rt::instance_first<oCamera>();
  if (!cam) return;
  // The camera is a point: the centre of the view it leads.
  if (rt::point_in_instance(*this, cam->x, cam->y)) {
    if (a > 0) a -= spd;
  } else if (a < 1) {
    a += spd;
  }
}

// --- Bars, vignette, name card -----------------------------------------------------------------------

void oBorder::on_create() { sprite_index = rt::sprite_find("sBlackBorder"); }

void oBorder::on_step() {
  if (state == "IDLE" && destroy) {
    state = "END";
    sprite_index = rt::sprite_find("sBlackBorderEnd");
    image_index = 0;
    image_speed = 1;
  }
}

void oBorder::on_animation_end() {
  if (state == "IDLE") {
    image_index = kBarsHoldFrame;
    image_speed = 0;
  } else if (state == "END") {
    rt::instance_destroy(this);
  }
}

void oBorder::on_draw_gui() { rt::draw_sprite(sprite_index, image_index, 0, 0); }

void oVignette::on_create() { sprite_index = rt::sprite_find("sVignette"); }
void oVignette::on_draw_gui() { rt::draw_sprite(sprite_index, image_index, 0, 0); }

void oWorldText::on_create() {
  a = 0;
  fade = true;
  alarm[0] = kCardShowFrames;
}

void oWorldText::on_alarm(int n) {
  if (n != 0) return;
  fade = false;
  a = 1;
}

void oWorldText::on_draw_gui() {
  rt::draw_set_font(rt::font_find("fntBattle"));
  rt::draw_set_halign(rt::HAlign::Center);
  const rt::Colour black = rt::c_black;
  // A two-pixel outline from four copies in black, then the name in white.
  rt::draw_text_colour(160, 84, kTownName, black, black, black, black, a);
  rt::draw_text_colour(160, 80, kTownName, black, black, black, black, a);
  rt::draw_text_colour(162, 82, kTownName, black, black, black, black, a);
  rt::draw_text_colour(158, 82, kTownName, black, black, black, black, a);
  const rt::Colour white = rt::c_white;
  rt::draw_text_colour(160, 82, kTownName, white, white, white, white, a);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_font(global.fontMain);
  a += fade ? kCardFade : -kCardFade;
}

// --- One-shot effects ---------------------------------------------------------------------------------

void oBangFX::on_create() { sprite_index = rt::sprite_find("sBangFX"); }
void oBangFX::on_animation_end() { rt::instance_destroy(this); }

void oBangFX1::on_create() {
  sprite_index = rt::sprite_find("sBangFX1");
  image_xscale = rt::choose({-1.0, 1.0});
  image_yscale = rt::choose({-1.0, 1.0});
  image_index = 0;
}
void oBangFX1::on_animation_end() { rt::instance_destroy(this); }

void oConfetti::on_create() { sprite_index = rt::sprite_find("sConfetti"); }
void oConfetti::on_animation_end() { rt::instance_destroy(this); }
// The screen's own corner is the view port's.
void oConfetti::on_draw_gui() { rt::draw_sprite(sprite_index, image_index, 0, 0); }

void oShine::on_create() { sprite_index = rt::sprite_find("sShine"); }

void oShine::on_step() {
  if (const oMouse* cursor = rt::instance_first<oMouse>();
      cursor && rt::instance_overlaps(*cursor, *this) &&
      (rt::verb_check_pressed("interact") || global.mouseClickPressed)) {
    // A tap of the touch cursor is its click: without it the glint could not be taken by touch.
    if (!rt::instance_exists<oRunBar>()) rt::instance_create_layer<oRunBar>(0, 0, "Text");
  }
  // Twice at once at every start of its play (its first step and each loop).
  if (image_index == 0)
    if (const rt::Sound s = rt::sound_find("aShine"); s.valid()) {
      rt::audio_play_sound(s, 0, false);
      rt::audio_play_sound(s, 0, false);
    }
}

void oShine::on_animation_end() {
  if (destroy && sprite_index == rt::sprite_find("sShine")) rt::instance_destroy(this);
}
