/*
 * Holds the figurines page, where the player picks the collection or the machine, and the viewer
 * that shows the collected figures on a shelf. The page destroys itself when it opens the viewer
 * or the machine, and both come back by calling OpenFigurinesPage, so only the page hands control
 * back to the hub. Both classes use alarms to reopen accept after a short wait. The viewer takes
 * its figures from the figure table and its counts from the settings object, and moves its shelf
 * and tabs by easing drawn positions towards the selection.
 */
#include "collectibles/oFigurinesMainMenu.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "collectibles/oCollectiblesMenu.h"
#include "collectibles/oFigurinesMachine.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/oTouchControls.h"
#include "core/rumble.h"
#include "core/save_settings.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/verbs.h"

RT_DEFINE_OBJECT(oFigurinesMainMenu)
RT_DEFINE_OBJECT(oFigurinesMenu)

namespace {

constexpr int kCollection = 0, kMachine = 1, kBackRow = 2;
constexpr int kTimerReady = 0, kTimerHandBack = 1;
constexpr int kReadyFrames = 10, kHandBackFrames = 5;

// The collection viewer.
constexpr int kTimerRepeat = 0, kTimerViewerReady = 1;
constexpr int kRepeatFrames = 10;        // a sixth of a second
constexpr int kCategoryHoldFrames = 3;   // the shelf waits while the new figures come in
constexpr int kBackRowReadyFrames = 5;
constexpr double kFiguresFromAlpha = -1, kFiguresInPerFrame = 0.2;
constexpr double kShelfPitchPx = 94, kShelfShare = 0.15;
constexpr double kTabPitchPx = 22, kTabShare = 0.15, kTabAlphaShare = 0.3, kTabAlphaPerStep = 0.7;
constexpr double kClickRumble = 0.05, kClickPan = 0.5;
constexpr int kClickRumbleFrames = 3;
constexpr int kCountShownUpTo = 99;

// Layout.
constexpr double kShelfX = 160, kShelfY = 150;
constexpr double kTabsX = 292, kTabsY = 60;
constexpr double kNameX = 160, kNameY = 6, kBadgeX = 140, kBadgeY = 30, kCountX = 164, kCountY = 25;
constexpr double kBackX = 4, kBackY = 4;

// Stopping the sound first makes quick page changes restart it instead of layering it.
void flip() {
  collect::Stop(aPageFlip);
  collect::Play(aPageFlip);
}

bool pressed(const char* verb) {
  return rt::verb_check_pressed(verb);
}

// Reads as 0 when there is no settings object. The slot isn't checked against the array, so it
// must come from a figure row.
int count_of(int slot) {
  const oSettings* s = Controller();
  return s ? s->f[static_cast<size_t>(slot)] : 0;
}

}  // namespace

std::string FigureCountText(int count) {
  return count >= kCountShownUpTo ? "99+" : std::to_string(count);
}

// page is the row to start on: the viewer passes 0 and the machine 1, so the player lands on the
// entry they came from.
oFigurinesMainMenu* OpenFigurinesPage(int page) {
  auto* m = rt::instance_create_depth<oFigurinesMainMenu>(0, 0, collect::kFrontDepth);
  m->i = page;
  return m;
}

// --- The figurines page ---------------------------------------------------------------------------

void oFigurinesMainMenu::on_create() {
  alarm[kTimerReady] = kReadyFrames;
}

// Delays the return by 5 frames, during which on_step ignores input, so it can't be started twice.
void oFigurinesMainMenu::HandBack() {
  accept = false;
  alarm[kTimerHandBack] = kHandBackFrames;
}

void oFigurinesMainMenu::on_alarm(int n) {
  if (n == kTimerReady) {
    accept = true;
  } else if (n == kTimerHandBack) {
    // The viewer and the machine reopen this page rather than calling this, so the figurines music
    // lasts until the player leaves here.
    MenuHandBack(aCollectiblesFigurines);
    SaveSettings();
    rt::instance_destroy(this);
  }
}

void oFigurinesMainMenu::on_step() {
  scroll = collect::Scrolled(scroll);
  if (alarm[kTimerHandBack] > 0) return;
  // Only confirm and cancel wait for accept; moving between the rows works from the first frame.
  const bool interact = pressed("interact") && accept;
  if (i == kCollection || i == kMachine) {
    if (i == kCollection && pressed("left")) {
      i = kMachine;
      flip();
    } else if (i == kMachine && pressed("right")) {
      i = kCollection;
      flip();
    } else if (interact) {
      accept = false;
      if (i == kCollection)
        rt::instance_create_depth<oFigurinesMenu>(0, 0, collect::kFrontDepth);
      else
        rt::instance_create_depth<oFigurinesMachine>(0, 0, collect::kFrontDepth);
      rt::instance_destroy(this);
      // The object has just been destroyed, so the cancel test below must not run and start a
      // hand-back as well.
      return;
    } else if (pressed("up")) {
      // Remembers the entry left behind, so that down from the back button returns to it.
      iPrev = i;
      i = kBackRow;
      back = true;
    }
  } else {
    if (pressed("down")) {
      i = iPrev;
      back = false;
    } else if (interact) {
      HandBack();
      return;
    }
  }
  if (pressed("action") && accept) HandBack();
}

void oFigurinesMainMenu::on_draw_gui() {
  collect::DrawScrolling(sFigurinesMenuBG, 0, 320 - scroll);
  rt::draw_sprite(sFigurinesMenuBG, 1, 0, 0);
  rt::draw_sprite(sFigurinesMenuBG, 3, 0, 0);
  // Drawn at its own x origin, the sprite has its left edge at x = 0. It goes between background
  // frames 3 and 2, so this order sets what covers it.
  rt::draw_sprite(sFigurinesMachine, 0, rt::sprite_get_xoffset(sFigurinesMachine), 180);
  rt::draw_sprite(sFigurinesMenuBG, 2, 0, 0);
  rt::draw_sprite(sFigurinesMenuBG, 4, 0, 0);
  rt::draw_sprite(sFigurinesMainMenuBG, i, 0, 0);
  rt::draw_sprite(sCollectiblesBack, back ? 1 : 0, kBackX, kBackY);
  drawBlackBars_Mobile();
  drawTouchControls_Mobile();
}

void oFigurinesMainMenu::dump_fields(nlohmann::json& out) const {
  out["i"] = i;
  out["back"] = back;
  out["accept"] = accept;
}

// --- The collection viewer ------------------------------------------------------------------------

void oFigurinesMenu::on_create() {
  for (const FigureRow& f : FigurineTable()) {
    std::vector<int>& list = owned[static_cast<size_t>(f.category)];
    // Grows the list to fit, so the table rows can come in any order: position 4 on an empty list
    // makes five entries, with the gaps at 0. on_draw_gui indexes this list up to CategorySize, so
    // each category needs a row at its last position.
    if (static_cast<int>(list.size()) <= f.position) list.resize(static_cast<size_t>(f.position) + 1);
    list[static_cast<size_t>(f.position)] = count_of(f.slot);
  }
  total_options = CategorySize(category);
  // The chosen tab gets 1, its neighbours 0.3, and one two steps away -0.4, which is clamped to 0
  // when drawn.
  for (int c = 0; c < kCategories; ++c)
    tabAlpha[static_cast<size_t>(c)] = 1 - kTabAlphaPerStep * std::abs(c - category);
  alarm[kTimerViewerReady] = kReadyFrames;
  sparkle.step();
}

void oFigurinesMenu::on_alarm(int n) {
  if (n == kTimerViewerReady) accept = true;
}

void oFigurinesMenu::on_step() {
  // A held direction moves once every 10 frames, while the first press acts at once because the
  // timer is idle. Left wins if both are held.
  if (!back && accept && alarm[kTimerRepeat] <= 0) {
    const bool left = rt::verb_check("left") || pressed("left") ||
                      rt::gamepad_button_check_pressed(0, rt::PadButton::DpadLeft);
    const bool right = rt::verb_check("right") || pressed("right") ||
                       rt::gamepad_button_check_pressed(0, rt::PadButton::DpadRight);
    if (left) {
      if (option_cur > 0) {
        --option_cur;
        collect::Play(aClick);
        RumbleConstant(kClickRumble, -kClickPan, kClickRumbleFrames);
      }
      // Set even at the end of the shelf, where the selection stays put and no click is played.
      alarm[kTimerRepeat] = kRepeatFrames;
    } else if (right) {
      if (option_cur < total_options - 1) {
        ++option_cur;
        collect::Play(aClickOff);
        RumbleConstant(kClickRumble, kClickPan, kClickRumbleFrames);
      }
      alarm[kTimerRepeat] = kRepeatFrames;
    }
  }

  auto change_category = [this](int to) {
    category = to;
    total_options = CategorySize(category);
    option_curLast = option_cur;
    // Keeps the selection inside the new category: from position 9 to a category of 6 figures, it
    // becomes 5.
    option_cur = std::min(option_cur, total_options - 1);
    alarm[kTimerRepeat] = kCategoryHoldFrames;
    // Starting at -1 and gaining 0.2 a frame, the new figures stay hidden for about 5 frames and
    // then fade in over 5.
    a = kFiguresFromAlpha;
  };
  if (!back && accept) {
    if (pressed("down") && category < kCategories - 1) {
      change_category(category + 1);
    } else if (pressed("up")) {
      if (category > 0) {
        change_category(category - 1);
      } else {
        back = true;
        // back is already true here, so without this the back button's own branch below would run
        // in the same step and could take a confirm at once.
        accept = false;
        alarm[kTimerViewerReady] = kBackRowReadyFrames;
      }
    }
  }

  // While the back button is selected, this is skipped and the last figure's name, count and
  // rarity stay on screen.
  if (!back) {
    if (const FigureRow* f = FigureAt(category, option_cur)) {
      name = FigureName(*f);
      tries = count_of(f->slot);
      rarity = f->rarity;
      sound = f->sound;
      const bool stands = owned[static_cast<size_t>(category)][static_cast<size_t>(option_cur)] > 0;
      // Only figures of category 0 that the player owns and that have a sound can be played.
      // Stopping first restarts the sound on repeated presses.
      if (category == 0 && stands && sound.valid() && pressed("interact")) {
        collect::Stop(sound);
        collect::Play(sound);
      }
    }
  } else if (accept) {
    if (pressed("interact")) {
      accept = false;
      OpenFigurinesPage(0);
      SaveSettings();
      rt::instance_destroy(this);
      return;
    }
    if (pressed("down")) {
      back = false;
      category = 0;
      total_options = CategorySize(category);
      option_cur = std::min(option_cur, total_options - 1);
      accept = false;
      alarm[kTimerViewerReady] = kBackRowReadyFrames;
    }
  }
  if (pressed("action") && accept) {
    accept = false;
    OpenFigurinesPage(0);
    rt::instance_destroy(this);
    return;
  }

  a = std::min(1.0, a + kFiguresInPerFrame);
  // The shelf moves instead of the cursor: with figure 2 chosen the target is -188, which cancels
  // its own offset of 188 and puts it at x = 160. The next line covers 15% of the remaining
  // distance each frame, so it slows as it arrives.
  x_draw_begin = -kShelfPitchPx * option_cur;
  x_draw_cur += (x_draw_begin - x_draw_cur) * kShelfShare;
  y_draw_begin = -kTabPitchPx * category;
  y_draw_cur += (y_draw_begin - y_draw_cur) * kTabShare;
  for (int c = 0; c < kCategories; ++c) {
    double& t = tabAlpha[static_cast<size_t>(c)];
    // Moves each tab's alpha 30% of the way to its target every frame.
    t += (1 - kTabAlphaPerStep * std::abs(c - category) - t) * kTabAlphaShare;
  }
  bg = CategoryBackground(category);
  scroll = collect::Scrolled(scroll);
  sparkle.step();
}

void oFigurinesMenu::on_draw_gui() {
  rt::draw_sprite(sFigurinesMenuBGs, bg, 0, 0);
  rt::draw_sprite(sFigurinesMenuBG, 3, 0, 0);
  rt::draw_sprite(sFigurinesMenuBG_Shelf, 0, 0, 180);
  sparkle.draw();
  const rt::Sprite list = CategoryListSprite(category);
  const std::vector<int>& counts = owned[static_cast<size_t>(category)];
  for (int p = 0; p < total_options; ++p) {
    const double fx = kShelfX + x_draw_cur + kShelfPitchPx * p;
    // The shadow is drawn for every position, owned or not; the figure is added only when its
    // count is above 0.
    rt::draw_sprite(sFigureShadow, p, fx, kShelfY);
    if (counts[static_cast<size_t>(p)] > 0)
      rt::draw_sprite_ext(list, p, fx, kShelfY, 1, 1, 0, rt::c_white, std::clamp(a, 0.0, 1.0));
  }
  rt::draw_sprite(sFigurinesMenuBG, 1, 0, 0);
  rt::draw_sprite(sCluesMenuBGTop, 0, 160, 0);
  rt::draw_sprite(sFigureHUD_Stats, rarity, kBadgeX, kBadgeY);
  rt::draw_sprite(sFigureHUD_SelectCategory, 0, kTabsX - 20, kTabsY - 20);
  for (int c = 0; c < kCategories; ++c)
    rt::draw_sprite_ext(sFigureHUD_SelectCategoryType, c, kTabsX, kTabsY + y_draw_cur + kTabPitchPx * c,
                        1, 1, 0, rt::c_white, std::clamp(tabAlpha[static_cast<size_t>(c)], 0.0, 1.0));
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_text(kNameX, kNameY, name);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_text(kCountX, kCountY, FigureCountText(tries));
  rt::draw_sprite(sCollectiblesBack, back ? 1 : 0, kBackX, kBackY);
  drawBlackBars_Mobile();
  drawTouchControls_Mobile();
}

void oFigurinesMenu::dump_fields(nlohmann::json& out) const {
  // The category is written under the key "type", so a reader of the dump must look for that name.
  out["type"] = category;
  out["option_cur"] = option_cur;
  out["total_options"] = total_options;
  out["back"] = back;
  out["accept"] = accept;
  out["name"] = name;
  out["tries"] = tries;
  out["rarity"] = rarity;
}
