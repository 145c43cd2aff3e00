/*
 * Types a scene's pages and turns them on a press, in a box, in the world or inside a screen
 * border. Creation copies the form and looks up the pages; from then on each step runs the page's
 * actions, counts the delay down and puts a press to the gate. The typing itself advances in the
 * draw events, which set the `talk` and `skip` flags that the gate reads on a later step. Turn
 * resets that state for the next page or, after the last, runs the end and destroys the scene.
 */
#include "flashlight/scenes/LegacyBoxScene.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/verbs.h"
#include "runtime/view.h"

RT_DEFINE_OBJECT(LegacyBoxScene)

namespace strand {
namespace {

constexpr double kTypePerFrame = 0.5;  // characters
constexpr int kBlipPriority = 8;
constexpr double kTextX = 13, kTextY = 140, kLabelX = 13, kLabelY = 124;
constexpr double kCentreX = 160;
constexpr double kViewHeight = 180;
constexpr rt::Colour kShadowPurple = 8388736;
constexpr double kBorderOpenPerFrame = 0.3, kBorderOpenFrame = 3;
constexpr double kArrowPerFrame = 0.04, kArrowLastFrame = 2;
constexpr double kHeldFastForward = 5;  // characters a frame while the pointer is held
constexpr int kShowHoldFrame = 3, kOtherHoldFrame = 2;

bool pressed() {
  return rt::verb_check_pressed("interact") || global.mouseClickPressed;
}

}  // namespace
}  // namespace strand

using namespace strand;

void LegacyBoxScene::on_create() {
  form_ = Form();
  // With a delay of 10 the timer reaches -2 on the twelfth step, the first value below the -1 that
  // the draw events test for.
  timer = form_.delay;
  boxWidth = form_.boxWidth;
  stringHeight = form_.stringHeight;
  text.clear();
  for (int n = 0; n < form_.pages; ++n) text.push_back(Text(std::string(form_.keys) + "_" + std::to_string(n)));
  if (form_.place == TextPlace::World) {
    sprite_index = rt::Sprite{};
  } else {
    sprite_index = rt::sprite_find(form_.place == TextPlace::Box ? form_.box : "sTextboxShowSimple1");
    image_index = 0;
    image_speed = 1;
  }
  // Rida is the default speaker. OnCreate comes last so that a scene can replace her label and
  // blip through Speaker, or change other fields set above.
  Rida();
  if (form_.place != TextPlace::Box) name.clear();
  OnCreate();
}

void LegacyBoxScene::Rida() {
  if (form_.place == TextPlace::Box) name = ::Text("nameRida");
  textAudio = aText;
}

void LegacyBoxScene::Speaker(const char* label, rt::Sound blip) {
  name = label;
  textAudio = blip;
}

bool LegacyBoxScene::GateOpen() const {
  switch (form_.gate) {
    case Gate::Free: return true;
    case Gate::TalkHeld: return !talk;
    case Gate::AcceptTalkHeld: return !talk && accept;
    case Gate::Typed: return skip;
  }
  return false;
}

void LegacyBoxScene::Turn() {
  // Called before `page` moves on, so OnTurn gets the page being left. Clearing `skip` below
  // matters to the Typed gate, which would otherwise still be open for the new page.
  OnTurn(page);
  if (!LastPage()) {
    ++page;
    charcount = 0;
    talk = false;
    skip = false;
    return;
  }
  if (form_.endSound[0] != '\0')
    if (const rt::Sound s = rt::sound_find(form_.endSound); s.valid())
      rt::audio_play_sound(s, form_.endSoundPriority, false);
  OnEnd();
  if (form_.closeAnimation) {
    if (const rt::ObjectType* box = rt::object_find("oTextBoxEnd")) {
      if (form_.closeAtDepth)
        rt::instance_create_depth(x, y, depth, *box);
      else
        rt::instance_create_layer(x, y, "Text", *box);
    }
  }
  rt::instance_destroy(this);
}

void LegacyBoxScene::on_step() {
  if (!form_.keepDepth) depth = form_.depth;
  Page(page);
  // Page may have destroyed the scene, and then neither the timer nor a press may be handled any
  // more.
  if (!alive()) return;
  timer -= 1;
  if (pressed() && GateOpen()) Turn();
}

void LegacyBoxScene::on_draw_begin() {
  x = rt::view_x();
  y = rt::view_y() + kViewHeight;
}

void LegacyBoxScene::TypeAndDraw(double tx, double ty, rt::HAlign align) {
  // A page of 4 characters takes 8 draws to type, and the ninth sets `skip`; an empty page sets it
  // on its first draw. The cast drops the half, so a count of 1.5 shows one character.
  if (charcount < PageLength()) {
    // A blip at every even count (every fourth frame) unless the last one still sounds.
    if (std::fmod(charcount, 2.0) == 0 && textAudio.valid() && !rt::audio_is_playing(textAudio)) {
      rt::audio_play_sound(textAudio, kBlipPriority, false);
      talk = true;
    }
    charcount += kTypePerFrame;
    skip = false;
  } else {
    talk = false;
    skip = true;
  }
  const std::string shown = dialogue::FirstCharacters(PageText(), static_cast<int>(charcount));
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(align);
  rt::draw_set_valign(rt::VAlign::Top);
  if (form_.shadow) {
    rt::draw_set_colour(kShadowPurple);
    rt::draw_text_ext(rt::choose({159.0, 162.0}), ty, shown, stringHeight, boxWidth);
    // With a shadow the caller's x is replaced: the text lands on 160 or 161 and the copy on 159
    // or 162, so the two are always 1 or 2 apart.
    tx = rt::choose({160.0, 161.0});
  }
  rt::draw_set_colour(c);
  rt::draw_text_ext(tx, ty, shown, stringHeight, boxWidth);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
}

void LegacyBoxScene::on_draw() {
  if (sprite_index.valid()) rt::draw_sprite(sprite_index, image_index, x, y);
  if (form_.place == TextPlace::World && timer < -1)
    TypeAndDraw(kCentreX, form_.textY, rt::HAlign::Center);
}

void LegacyBoxScene::on_draw_gui() {
  if (form_.place == TextPlace::World) return;
  if (form_.place == TextPlace::ScreenBorder) {
    if (ii < kBorderOpenFrame) ii += kBorderOpenPerFrame;
    // Steps of 0.3 can carry `ii` past 3, so the image drawn is capped at the last one of the
    // opening.
    if (sTextBorder.valid()) rt::draw_sprite(sTextBorder, std::min(ii, kBorderOpenFrame), 0, 0);
  }
  if (timer < -1) {
    if (form_.place == TextPlace::Box) {
      TypeAndDraw(shake ? rt::choose({kTextX, kTextX + 1}) : kTextX, kTextY, rt::HAlign::Left);
      rt::draw_set_colour(rt::c_white);
      rt::draw_text(kLabelX, kLabelY, name);
    } else {
      TypeAndDraw(kCentreX, form_.textY, rt::HAlign::Center);
    }
  }
  if (form_.place == TextPlace::ScreenBorder) {
    if (skip && sTextboxSkip1.valid()) rt::draw_sprite(sTextboxSkip1, i, 0, kViewHeight);
    i += kArrowPerFrame;
    if (i > kArrowLastFrame) i = 0;
    // Added after this frame's text is drawn, so it shows from the next draw on. The count may
    // overshoot the page's length, which the typing test simply takes as finished.
    if (global.mouseClick) charcount += kHeldFastForward;
  }
}

void LegacyBoxScene::on_animation_end() {
  // The box opens once and then holds its open picture.
  if (!sprite_index.valid()) return;
  const bool show = sprite_index == sTextboxShow;
  // The cap by image count keeps the index within short sprites: one with two images holds image
  // 1.
  image_index = std::min(show ? kShowHoldFrame : kOtherHoldFrame, rt::sprite_get_number(sprite_index) - 1);
  image_speed = 0;
}

void LegacyBoxScene::dump_fields(nlohmann::json& out) const {
  oText::dump_fields(out);
  out["talk"] = talk;
  out["accept"] = accept;
  out["c"] = c;
  out["shake"] = shake;
  out["text"] = PageText();
}

namespace strand {

rt::Instance* OpenScene(const char* cls, double px, double py, double depth, const char* layer) {
  const rt::ObjectType* t = rt::object_find(cls);
  if (!t) return nullptr;
  // A given layer wins and `depth` is then ignored. An unknown class name has already returned
  // null, so callers must check before using the result.
  return layer ? rt::instance_create_layer(px, py, layer, *t) : rt::instance_create_depth(px, py, depth, *t);
}

}  // namespace strand
