#include "collectibles/oCollectiblesMenu.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "collectibles/menu_common.h"
#include "collectibles/oAchievementsMenu.h"
#include "collectibles/oFigurinesMainMenu.h"
#include "collectibles/oTextCollectibles.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/oTouchControls.h"
#include "core/save_settings.h"
#include "frontend/oMenu.h"
#include "frontend/oPause.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/verbs.h"
#include "world/transitions/oFadeIn.h"

RT_DEFINE_OBJECT(oCollectiblesMenu)
RT_DEFINE_OBJECT(oCollectiblesMenuBG)

namespace {

constexpr int kTimerLeave = 0;
constexpr int kLeaveFrames = 30;  // the wipe covers the screen before the menu comes back
constexpr int kFigurinesCard = 0, kCluesCard = 1, kAchievementsCard = 2, kBackButton = -1;
constexpr double kCardFramePerFrame = 0.1, kCardLastFrame = 2;
constexpr double kVeilOthers = 0.5;
constexpr double kColourFadeIn = 0.1;
constexpr double kSlowPxPerFrame = 0.3, kFastPxPerFrame = 0.7, kScreenH = 180;
constexpr double kBackdropVeil = 0.3;
constexpr double kShadowDropPx = 5, kShadowAlpha = 0.5;
constexpr double kHeaderX = 160, kHeaderY = 6, kTitleY = 14;
constexpr double kCardY = 100, kMiddleCardY = 92;
constexpr double kCardX[3] = {70, 160, 250};
constexpr double kBackX = 4, kBackY = 4;
constexpr rt::Colour kTitleGrey = 0xC0C0C0;

constexpr rt::Sound kStems[3] = {aCollectiblesFigurines, aCollectiblesClues,
                                 aCollectiblesAchievements};

bool pressed(const char* verb) {
  return rt::verb_check_pressed(verb);
}

oCollectiblesMenuBG* backdrop(const oCollectiblesMenu& hub) {
  return static_cast<oCollectiblesMenuBG*>(rt::resolve(hub.bg));
}

// Without the front end's hook, the part of the hand-back the hub can do itself: the menu that is
// there shown again (and the main menu's music back).
// The menus give their input back as they ask of the screens they open: the pause menu listens
// again at once, the main menu after its re-arm timer, so the press that left the hub is not read
// twice.
constexpr int kMainMenuRearmTimer = 2, kMainMenuRearmFrames = 10;

bool give_pause_menu_back() {
  oPause* menu = rt::instance_first<oPause>();
  if (!menu) return false;
  menu->visible = true;
  menu->accept = true;
  return true;
}

bool give_main_menu_back() {
  oMenu* menu = rt::instance_first<oMenu>();
  if (!menu) return false;
  menu->visible = true;
  menu->alarm[kMainMenuRearmTimer] = kMainMenuRearmFrames;
  if (!rt::audio_is_playing(aMenu)) rt::audio_play_sound(aMenu, 0, true);
  return true;
}

int header_frame() {
  switch (global.locale) {
    case 5:
    case 6:
      return 0;  // Japanese, Korean
    case 7:
    case 9:
      return 1;  // Polish, Russian
    default:
      return 2;
  }
}

}  // namespace

oCollectiblesMenu* OpenCollectiblesHub() {
  return rt::instance_create_depth<oCollectiblesMenu>(0, 0, collect::kFrontDepth);
}

void MenuHandBack(rt::Sound own_stem) {
  rt::with<oCollectiblesMenu>([](oCollectiblesMenu& hub) {
    hub.accept = true;
    hub.visible = true;
  });
  collect::StemTo(aCollectibles, collect::kStemOpenGain);
  collect::StemTo(own_stem, 0);
}

void oCollectiblesMenu::on_create() {
  sprite_index = sCollectiblesMenu;
  // One piece in four stems: started together so they stay in step; only the base is heard.
  // The gains are the sounds' own, so the card screens' fades reach the voices playing now.
  rt::audio_sound_gain(aCollectibles, 1, 0);
  rt::audio_play_sound(aCollectibles, 0, true);
  for (rt::Sound s : kStems) {
    rt::audio_sound_gain(s, 0, 0);
    rt::audio_play_sound(s, 0, true);
  }
  bg = rt::instance_create_depth<oCollectiblesMenuBG>(0, 0, depth + 1)->handle();
}

void oCollectiblesMenu::Leave() {
  accept = false;
  rt::instance_create_depth<oTransitionVertical>(0, 0, collect::kFrontDepth);
  alarm[kTimerLeave] = kLeaveFrames;
}

void oCollectiblesMenu::OpenCard() {
  accept = false;
  visible = false;
  switch (select) {
    case kFigurinesCard:
      rt::instance_create_depth<oFigurinesMainMenu>(0, 0, collect::kFrontDepth);
      break;
    case kCluesCard:
      rt::instance_create_depth<oTextCollectibles>(0, 0, collect::kFrontDepth);
      break;
    default:
      rt::instance_create_depth<oAchievementsMenu>(0, 0, collect::kFrontDepth);
      break;
  }
  collect::StemTo(aCollectibles, 0);
  collect::StemTo(kStems[select], collect::kStemOpenGain);
}

void oCollectiblesMenu::on_step() {
  // The pause verb must not open the pause menu over the hub.
  if (oSettings* s = Controller()) s->pausing = false;
  if (!accept) {
    visible = false;
    return;
  }
  oCollectiblesMenuBG* b = backdrop(*this);
  auto colours_again = [b] {
    if (b) b->aBG = 0;
  };

  if ((cancel && pressed("pause")) || (!cancel && pressed("action"))) {
    Leave();
    return;
  }
  if (!cancel) {
    if (pressed("right") && select != kAchievementsCard) {
      ++select;
      colours_again();
      collect::Play(aPageFlip);
    }
    if (pressed("left") && select != kFigurinesCard) {
      --select;
      colours_again();
      collect::Play(aPageFlip);
    }
    if (pressed("up")) {
      cancel = true;
      i = 1;
      lastSelect = select;
      select = kBackButton;
      colours_again();
      collect::Play(aScrollUp);
    }
  }
  if (pressed("down")) {
    cancel = false;
    i = 0;
    colours_again();
    select = lastSelect;
    collect::Play(aPageFlip);
  }
  if (pressed("interact")) {
    if (cancel) {
      Leave();
      return;
    }
    OpenCard();
    return;
  }

  double* frames[3] = {&i1, &i2, &i3};
  double* veils[3] = {&a1, &a2, &a3};
  for (int n = 0; n < 3; ++n) {
    const bool chosen = n == select;
    *frames[n] = chosen ? std::min(kCardLastFrame, *frames[n] + kCardFramePerFrame) : 0;
    *veils[n] = chosen ? 0 : kVeilOthers;
  }
  if (b) {
    b->aBG += kColourFadeIn;
    b->iC = select == kBackButton ? 4 : 5 + select;
  }
}

void oCollectiblesMenu::on_alarm(int n) {
  if (n != kTimerLeave) return;
  bool given = false;
  // Whichever menu opened the hub is there to take it back (the pause menu over the main menu
  // never happens, but both would be given back).
  given = give_pause_menu_back();
  given = give_main_menu_back() || given;
  if (!given) collect::LogOnce("oCollectiblesMenu: left with no menu to give back to");
  if (oSettings* s = Controller()) s->pausing = true;
  collect::Stop(aCollectibles);
  for (rt::Sound st : kStems) collect::Stop(st);
  SaveSettings();
  rt::instance_destroy(bg);
  rt::instance_destroy(this);
}

void oCollectiblesMenu::on_destroy() {
  // Removed without its leave (a restart clears the screen), the hub takes its backdrop along.
  if (rt::Instance* b = rt::resolve(bg)) rt::instance_destroy(b);
}

void oCollectiblesMenu::on_draw_gui() {
  rt::draw_sprite(sprite_index, 0, 0, 0);
  rt::draw_sprite(sCollectionsMenuTop, header_frame(), kHeaderX, kHeaderY);
  rt::draw_set_font(global.fontMenu1);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_colour(kTitleGrey);
  rt::draw_text(kHeaderX, kTitleY, Text("sFigurines_0"));
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
  const rt::Sprite cards[3] = {sCollectionsCard, sCollectionsCard1, sCollectionsCard2};
  const double frames[3] = {i1, i2, i3};
  const double veils[3] = {a1, a2, a3};
  for (int n = 0; n < 3; ++n) {
    const double cy = n == kCluesCard ? kMiddleCardY : kCardY;
    rt::draw_sprite_ext(cards[n], frames[n], kCardX[n], cy + kShadowDropPx, 1, 1, 0, rt::c_black,
                        kShadowAlpha);
    rt::draw_sprite(cards[n], frames[n], kCardX[n], cy);
    rt::draw_sprite_ext(cards[n], frames[n], kCardX[n], cy, 1, 1, 0, rt::c_black, veils[n]);
  }
  rt::draw_sprite(sprite_index, 1, 0, 0);
  rt::draw_sprite(sCollectiblesBack, i, kBackX, kBackY);
  drawBlackBars_Mobile();
}

void oCollectiblesMenu::dump_fields(nlohmann::json& out) const {
  out["select"] = select;
  out["lastSelect"] = lastSelect;
  out["cancel"] = cancel;
  out["accept"] = accept;
}

void oCollectiblesMenuBG::on_step() {
  slow += kSlowPxPerFrame;
  if (slow >= kScreenH) slow -= kScreenH;
  fast += kFastPxPerFrame;
  if (fast > kScreenH) fast -= kScreenH;
}

void oCollectiblesMenuBG::on_draw_gui() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_colour(rt::c_white);
  for (double off : {slow, slow - kScreenH}) rt::draw_sprite(sCollectionsMenuBG, 0, 0, off);
  const double a = std::clamp(aBG, 0.0, 1.0);
  for (double off : {slow, slow - kScreenH})
    rt::draw_sprite_ext(sCollectionsMenuBG, iC - 4, 0, off, 1, 1, 0, rt::c_white, a);
  for (double off : {fast, fast - kScreenH})
    rt::draw_sprite_ext(sCollectionsMenuBG, iC, 0, off, 1, 1, 0, rt::c_white, a);
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(kBackdropVeil);
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}

void oCollectiblesMenuBG::dump_fields(nlohmann::json& out) const {
  out["aBG"] = aBG;
  out["iC"] = iC;
}
