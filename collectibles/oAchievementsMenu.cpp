/*
 * Runs the achievements card as a small loop: on_step turns key presses into step requests, moves
 * the chosen row, eases the list towards it and pays out claims, and on_draw_gui paints the
 * result. Opening, leaving and key repeat run on alarms, and accept is true only between the
 * opening delay and the start of the leave. Input is split: up, down, action and claiming are read
 * in on_step, while left, right and interact on the back button are read in on_draw_gui.
 * Achievement flags, claims and coins live in oSettings, and leaving hands control back to the hub
 * through MenuHandBack.
 */
#include "collectibles/oAchievementsMenu.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "collectibles/menu_common.h"
#include "collectibles/oCollectiblesMenu.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/oTouchControls.h"
#include "core/platform/services.h"
#include "dialogue/oText.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/verbs.h"

RT_DEFINE_OBJECT(oAchievementsMenu)

namespace {

constexpr int kTimerReady = 1, kTimerLeave = 2, kTimerDownRepeat = 3, kTimerUpRepeat = 4;
constexpr int kReadyFrames = 10, kLeaveFrames = 5, kRepeatFrames = 10;
constexpr double kHoldPerFrame = 0.1;  // the hold counter passes 1 on the 11th held frame
constexpr double kStepDue = 1, kStepWaiting = 0.1;
constexpr double kScrollShare = 10, kAlphaShare = 5, kAlphaPerRow = 0.75;
constexpr double kRowGapPx = 18;
constexpr double kFloaterShown = 4, kFloaterFadePerFrame = 0.05;
constexpr int kJapanese = 5;

// Layout.
constexpr double kListX = 62, kListY = 92;
constexpr double kTextX = 118, kNameY = 44, kDescY = 64, kTextWrap = 178, kJapaneseNameLift = 12;
constexpr double kCoinsX = 303, kCoinsTextX = 301, kCoinsY = 3, kRewardY = 14;
constexpr double kKeyX = 4, kKeyY = 160;
constexpr double kBackX = 4, kBackY = 4;
constexpr rt::Colour kGold = 2862832;
constexpr rt::Colour kGrey = 0x9A9A9A;
constexpr double kTypeSpeed = 0.9, kTypeFromAbovePx = -3, kTypeAlphaFrom = 0.1;

// Builds both text boxes with the same entrance and wrap; only the description asks for the typing
// tick, so the two do not sound over each other.
std::unique_ptr<rt::RichText> typist(bool ticking) {
  auto t = std::make_unique<rt::RichText>();
  t->set_speed(kTypeSpeed, 10);
  rt::TypeEntrance e;
  e.ease = static_cast<int>(rt::TypeEase::Elastic);
  e.dy = kTypeFromAbovePx;
  e.alpha_duration = 1 - kTypeAlphaFrom;
  t->set_entrance(e);
  t->set_wrap(kTextWrap);
  if (ticking) dialogue::AddTick(*t);
  return t;
}

// Does no range check of its own. The clamp in on_step keeps option_cur between 0 and
// total_options - 1, and any new caller must do the same.
const AchievementRow& row_of(int n) {
  return AchievementTable()[static_cast<size_t>(n)];
}

}  // namespace

std::string AchievementNameKey(int row) {
  return "a" + std::string(row_of(row).api);
}

std::string AchievementDescKey(int row) {
  return AchievementNameKey(row) + "_desc";
}

void oAchievementsMenu::on_create() {
  // Without a controller the snapshot stays all false, and every row is drawn with the locked
  // frame.
  if (const oSettings* s = Controller())
    for (int n = 0; n < total_options; ++n) unlocked[static_cast<size_t>(n)] = s->ach[static_cast<size_t>(n)] != 0;
  y_draw_offset = rt::sprite_get_width(sCH1Achievements) + kRowGapPx;
  alarm[kTimerReady] = kReadyFrames;
  nameTypist_ = typist(false);
  descTypist_ = typist(true);
  descTypist_->set_colour(kGrey);
}

void oAchievementsMenu::Leave() {
  // Both action and the back button lead here; the running timer makes a second request harmless
  // to the countdown.
  if (alarm[kTimerLeave] > 0) return;
  accept = false;
  alarm[kTimerLeave] = kLeaveFrames;
}

void oAchievementsMenu::on_alarm(int n) {
  switch (n) {
    case kTimerReady:
      accept = true;
      break;
    case kTimerLeave:
      // The hub was hidden when it opened this card, so it has to be made visible and accepting
      // again before this instance goes. The call also fades this card's stem out and the base
      // stem in.
      MenuHandBack(aCollectiblesAchievements);
      rt::instance_destroy(this);
      break;
    case kTimerDownRepeat:
      // Raises the same request as a fresh press, so on_step handles a repeat and a press alike.
      down = kStepDue;
      break;
    case kTimerUpRepeat:
      up = kStepDue;
      break;
    default:
      break;
  }
}

// Does not check that the row is unlocked or unclaimed; on_step tests both first, and a call
// without that test would pay the coins again. It writes no save itself; the hub calls
// SaveSettings when it is left.
void oAchievementsMenu::Claim(int row) {
  oSettings* s = Controller();
  if (!s) return;
  const AchievementRow& r = row_of(row);
  s->achClaim[static_cast<size_t>(row)] = 1;
  s->coins += r.coins;
  rewardA = kFloaterShown;
  collect::Play(aBunBun);
  // The trophy is unlocked already; the claim reports it once more. The last row has none.
  if (r.trophy >= 0) {
    platform::PlayStationTrophyUnlock(0, r.trophy);
    rt::log("oAchievementsMenu: trophy " + std::to_string(r.trophy) + " reported on the claim");
  }
}

void oAchievementsMenu::on_step() {
  y_draw_cur += (y_draw_begin - y_draw_cur) / kScrollShare;
  y_draw_begin = -y_draw_offset * option_cur;

  // Uses the requests raised by the last step's keys or by an alarm. This must come before the key
  // calls below, which clear them.
  if (down == kStepDue) ++option_cur;
  if (up == kStepDue) --option_cur;
  option_cur = std::clamp(option_cur, 0, total_options - 1);

  for (int n = 0; n < total_options; ++n) {
    // The chosen row aims for 1, its neighbours for 0.25 and rows two away for -0.5. Negative
    // values count as hidden when drawing, so the settled list shows at most three rows.
    const double target = 1 - kAlphaPerRow * std::abs(n - option_cur);
    double& a = rowAlpha[static_cast<size_t>(n)];
    a += (target - a) / kAlphaShare;
  }

  // One press moves one row; a held key repeats after its hold counter passes 1, then each
  // repeat waits on its timer (the request 0.1 holds off re-arming it).
  auto key = [this](const char* verb, double& mine, double& mineA, double& other,
                    double& otherA, int timer) {
    // The request was already spent on option_cur above. Clearing it here, and not where it is
    // raised, lets it live for exactly one move.
    if (mine == kStepDue) {
      mine = 0;
      return;
    }
    if (rt::verb_check(verb)) {
      other = 0;
      otherA = 0;
      mineA += kHoldPerFrame;
      if (mineA > 1 && mine == 0) {
        mine = kStepWaiting;
        alarm[timer] = kRepeatFrames;
      }
    } else {
      mineA = 0;
    }
    if (rt::verb_check_pressed(verb)) {
      mine = kStepDue;
      mineA = 0;
      other = 0;
      otherA = 0;
    }
  };
  key("down", down, downA, up, upA, kTimerDownRepeat);
  key("up", up, upA, down, downA, kTimerUpRepeat);

  if (rt::verb_check_pressed("action") && accept) Leave();

  name = Text(AchievementNameKey(option_cur));
  desc = Text(AchievementDescKey(option_cur));
  reward = row_of(option_cur).coins;
  const oSettings* s = Controller();
  const size_t r = static_cast<size_t>(option_cur);
  // Reads the live flags, not the unlocked snapshot taken at opening, so a claimed row stops being
  // claimable on the next step.
  if (s && s->ach[r] != 0 && s->achClaim[r] == 0) {
    claimA = 1;
    // Claims wait for the menu to settle like its other inputs, so the press that opened the
    // card never claims the first row.
    if (rt::verb_check_pressed("interact") && !back && accept) Claim(option_cur);
  } else {
    claimA = 0;
  }
  // Falls from 4 by 0.05 a step. Drawing clamps it to 1, so the gain stays solid for about 60
  // steps and fades over the next 20.
  if (rewardA > 0) rewardA -= kFloaterFadePerFrame;
  scroll = collect::Scrolled(scroll);
  CheckKeyImage(keys);
}

void oAchievementsMenu::on_draw_gui() {
  if (rt::verb_check_pressed("left")) back = true;
  if (rt::verb_check_pressed("right")) back = false;
  if (rt::verb_check_pressed("interact") && back && accept) Leave();

  collect::DrawScrolling(sAchievementBG, 3, scroll);
  rt::draw_sprite(sAchievementBG, 2, 0, 0);

  for (int n = 0; n < total_options; ++n) {
    const double a = std::clamp(rowAlpha[static_cast<size_t>(n)], 0.0, 1.0);
    if (a <= 0) continue;
    const double ry = kListY + y_draw_cur + y_draw_offset * n;
    rt::draw_sprite_ext(sAchievementBorder, 0, kListX, ry, 1, 1, 0, rt::c_white, a);
    if (unlocked[static_cast<size_t>(n)])
      rt::draw_sprite_ext(sCH1Achievements, n, kListX, ry, 1, 1, 0, rt::c_white, a);
    else
      rt::draw_sprite_ext(sAchievementBorder, 1, kListX, ry, 1, 1, 0, rt::c_white, a);
  }

  const bool japanese = global.locale == kJapanese;
  // Drawn after the rows, so these two frames lie over the scrolling list.
  rt::draw_sprite(sAchievementBG, japanese ? 4 : 1, 0, 0);
  rt::draw_sprite(sAchievementBG, 0, 0, 0);

  descTypist_->set_font(global.fontMain);
  nameTypist_->set_font(global.fontMain);
  descTypist_->set_text(desc);
  nameTypist_->set_text(name);
  descTypist_->tick();
  nameTypist_->tick();
  descTypist_->draw(kTextX, kDescY);
  nameTypist_->draw(kTextX, kNameY - (japanese ? kJapaneseNameLift : 0));

  rt::draw_sprite(sCollectiblesBack, back ? 1 : 0, kBackX, kBackY);

  // The Latin menu font whatever the language: the digits are the same in every one.
  rt::draw_set_font(fntMenu1);
  rt::draw_set_halign(rt::HAlign::Right);
  const int coins = Controller() ? Controller()->coins : 0;
  rt::draw_sprite(sBunBunIcon, 0, kCoinsX, kCoinsY);
  rt::draw_set_colour(kGold);
  const std::string total = std::to_string(coins);
  rt::draw_text(kCoinsTextX, kCoinsY, total);
  rt::draw_set_colour(claimA == 1 ? rt::c_white : kGrey);
  rt::draw_text(kCoinsTextX, kRewardY, std::to_string(reward));
  rt::draw_sprite(sBunBunIcon_White, claimA == 1 ? 0 : 1, kCoinsX, kRewardY);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(std::clamp(rewardA, 0.0, 1.0));
  // Text is right aligned, so starting at the total's left edge puts the gain just before it. The
  // width is measured in the current font, which must already be the one the total was drawn with.
  rt::draw_text(kCoinsTextX - rt::string_width(total), kCoinsY, " +" + std::to_string(reward));
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::HAlign::Left);

  if (claimA == 1 && global.keyboardControls.valid()) {
    const bool pad = KeyPicturesOfPad();
    rt::draw_sprite(global.keyboardControls, pad ? keys.gInteractF : keys.interactF, kKeyX, kKeyY);
  }
  drawTouchControls_Mobile();
  drawBlackBars_Mobile();
}

void oAchievementsMenu::dump_fields(nlohmann::json& out) const {
  out["option_cur"] = option_cur;
  out["claimA"] = claimA;
  out["rewardA"] = rewardA;
  out["back"] = back;
  out["accept"] = accept;
}
