/*
 * Drives the chapter select as a two-state screen, and the overlay that can lie over it. `state`
 * names the chapter in view, image_index is the selected row, and `accept` gates input: changing
 * chapter, opening a screen or leaving clears it, and alarm 0 sets it again. While a chapter is in
 * view, each step points the camera at its marker. The overlay relies on `accept` being false
 * below it and, when closed, arms that alarm and restores the hidden parts.
 */
#include "frontend/chapter_select.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "frontend/oMenu.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/camera/oCamera.h"

RT_DEFINE_OBJECT(oChapterSelect)
RT_DEFINE_OBJECT(oLoadURL)

namespace {

constexpr int kTimerRearm = 0;
constexpr int kStartFrames = 2;
constexpr int kHandBackFrames = 10;
constexpr double kShopY = 154;
constexpr double kArrowLeftX = 19, kArrowRightX = 313, kArrowY = 76;
constexpr double kTitleY = 3;
constexpr int kVignetteLayers = 3;
constexpr rt::Colour kGrey = 8421504;
constexpr double kOverlayVeil = 0.6;

// The two chapter markers the camera moves between, left to right.
rt::Instance* chapter_marker(int chapter) {
  // Markers are taken by position, not creation order: chapter 1 is the smallest x. A chapter
  // without a marker gives null, and so does 0, since 0 - 1 becomes a huge size_t.
  std::vector<rt::Instance*> points;
  rt::with<oPoint>([&](oPoint& p) { points.push_back(&p); });
  std::stable_sort(points.begin(), points.end(),
                   [](const rt::Instance* a, const rt::Instance* b) { return a->x < b->x; });
  const size_t k = static_cast<size_t>(chapter - 1);
  return k < points.size() ? points[k] : nullptr;
}

void draw_notice_text(const std::string& line, const std::string& prompt, double prompt_alpha) {
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
  rt::draw_text_ext(160, 76, line, 12, 270);
  rt::draw_set_colour(kGrey);
  // Only the prompt pulses; alpha goes back to 1 afterwards because it holds for all later
  // drawing.
  rt::draw_set_alpha(prompt_alpha);
  rt::draw_text_ext(160, 145, prompt, 12, 270);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
}

}  // namespace

bool AnyKeyPressed() {
  for (int k = 1; k < static_cast<int>(rt::Key::Count); ++k)
    if (rt::keyboard_check_pressed(static_cast<rt::Key>(k))) return true;
  return false;
}

// --- Chapter select ----------------------------------------------------------------------------

void oChapterSelect::on_create() {
  sprite_index = sQuestBorderSelect1;
  // The frame is the selected row, so the animation must stand still or the selection would move
  // by itself.
  image_speed = 0;
  image_index = 1;
  state = "CH1";
  accept = false;
  alarm[kTimerRearm] = kStartFrames;
}

void oChapterSelect::on_step() {
  if (accept) {
    if (global.keyUpPressed) {
      image_index = 0;
      frontend::Stop(aScrollDown);
      frontend::Play(aScrollUp);
    }
    if (global.keyDownPressed) {
      image_index = 1;
      frontend::Stop(aScrollUp);
      frontend::Play(aScrollDown);
    }
    if ((global.keyInteract && Row() == 0) || global.keyLight) {
      // An empty state matches neither branch below, so this press cannot also open a chapter, and
      // the camera target is left as it was.
      state = "";
      accept = false;
      frontend::FadeTo("MENU");
    }
  }

  oCamera* cam = rt::instance_first<oCamera>();
  if (state == "CH1") {
    // These are set only while input is accepted. After a switch the old title and shop border
    // therefore stay up for the 30 frames until alarm 0 fires, and then change together.
    if (accept) {
      shop = false;
      left = false;
      right = true;
      text = "- [sChapter1] " + Text("textTheThistlecombe") + " -";
      if (global.keyRightPressed) {
        state = "CH2";
        accept = false;
        alarm[kTimerRearm] = t;
        frontend::Play(aWindStrong);
      } else if (global.keyInteract && Row() == 1) {
        rt::layer_set_visible("Titles", false);
        rt::instance_create_layer<oMenuCH1>(0, 0, "Menu");
        accept = false;
        // drawText can stay true here: on_draw_gui holds the title back for as long as an oMenuCH1
        // exists.
        draw = false;
      }
    }
    if (cam) cam->follow = CameraTarget(chapter_marker(1));
  } else if (state == "CH2") {
    if (accept) {
      shop = true;
      left = true;
      right = false;
      text = "- [sChapter2] " + Text("textGrimholt") + " -";
      if (global.keyLeftPressed) {
        state = "CH1";
        accept = false;
        alarm[kTimerRearm] = t;
        frontend::Play(aWindStrong);
      } else if (global.keyInteract && Row() == 1) {
        // Input stays shut until oLoadURL closes and arms alarm 0; closing also turns both drawing
        // flags back on.
        accept = false;
        draw = false;
        drawText = false;
        frontend::OpenStorePage(kChapter2StoreId);
        rt::instance_create_depth<oLoadURL>(0, 0, frontend::kFrontDepth);
      }
    }
    if (cam) cam->follow = CameraTarget(chapter_marker(2));
  }
}

void oChapterSelect::on_alarm(int n) {
  if (n == kTimerRearm) accept = true;
}

void oChapterSelect::on_draw_gui() {
  const double half = rt::view_w() / 2;
  if (!rt::instance_exists<oMenuCH1>())
    for (int k = 0; k < kVignetteLayers; ++k) rt::draw_sprite(sVignette, 0, 160, 90);
  if (draw) {
    rt::draw_sprite(sQuestBorderSelect1, image_index, 0, 0);
    if (shop) rt::draw_sprite(sQuestBorderShop, image_index, half, kShopY);
  }
  // The arrows vanish with `accept`, so they show only when a press on them would be taken.
  if (accept) {
    if (left) rt::draw_sprite(sArrowLeft, 0, kArrowLeftX, kArrowY);
    if (right) rt::draw_sprite(sArrowRight, 0, kArrowRightX, kArrowY);
  }
  // The card covers the screen with its own act line where the title would run into it.
  if (drawText && !rt::instance_exists<oMenuCH1>()) {
    title_.set_text(text);
    title_.set_font(global.fontMain);
    title_.set_colour(rt::c_white);
    title_.set_align(rt::HAlign::Center, rt::VAlign::Top);
    title_.draw(half, kTitleY);
  }
}

void oChapterSelect::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["row"] = Row();
  out["accept"] = accept;
}

// --- Web-link overlay --------------------------------------------------------------------------

void oLoadURL::on_create() {
  rt::layer_set_visible("Titles", false);
  frontend::Play(aMouseClick);
  alarm[0] = 10;
  alarm[1] = 60;
}

void oLoadURL::on_alarm(int n) {
  if (n == 0) rt::layer_set_visible("Shake", false);
  if (n == 1) {
    accept = true;
    pulse.Start();
  }
}

void oLoadURL::on_step() {
  pulse.Step();
  if (!accept) return;
  const bool close =
      AnyKeyPressed() || global.keyInteract || global.keyLight || global.keyPause || global.keyRun;
  // While mouse button 1 is down nothing closes the overlay, not even a key press.
  if (!close || rt::mouse_check_button(1)) return;
  frontend::Play(aClose);
  // Either screen may lie underneath, so each is restored only if it exists. The 10-frame delay
  // keeps the press that closes the overlay from also choosing the row below, which would open it
  // again.
  if (oChapterSelect* c = rt::instance_first<oChapterSelect>()) {
    c->alarm[kTimerRearm] = kHandBackFrames;
    c->draw = true;
    c->drawText = true;
  }
  if (oMenu* m = rt::instance_first<oMenu>()) {
    m->visible = true;
    m->alarm[2] = kHandBackFrames;
    rt::layer_set_visible("Logo", true);
  }
  rt::layer_set_visible("Titles", true);
  rt::instance_destroy(this);
}

void oLoadURL::on_draw_gui() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(kOverlayVeil);
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_alpha(1);
  draw_notice_text(Text("urlLink"), Text("pressAnyKey"), pulse.Alpha());
}
