/*
 * Draws the match's state over the screen without keeping any of it. Each draw reads coins,
 * scores, state and the player's sign from the first oHandyRPC, and the rival's sign from the
 * first oHandpalRPC, so a change there shows at the next draw. The tally and scores appear
 * whenever the player's hand exists, the two signs only in some of its states. The round label
 * draws nothing special and just removes itself once a result is showing.
 */
#include "minigames/rps/rps_hud.h"

#include <string>

#include "assets/names.h"
#include "minigames/oGoodJob.h"
#include "minigames/rps/oHandpalRPC.h"
#include "minigames/rps/oHandyRPC.h"
#include "runtime/draw.h"
#include "runtime/rng.h"

namespace {

constexpr double kBorderDepth = -200;
constexpr rt::Colour kGold = rt::make_colour_rgb(240, 174, 43);
constexpr double kCoinIconX = 303, kCoinY = 1, kTallyX = 301, kFlashY = 11;
constexpr double kBottomBarY = 180;
constexpr double kRivalScoreX = 2, kPlayerScoreX = 290, kScoreY = 150;
constexpr double kRivalSignX = 119, kSeparatorX = 146, kPlayerSignX = 173, kSignY = -4;
constexpr double kShakePx = 1;

}  // namespace

void oBattleBorder::on_create() {
  sprite_index = sBattleBorder;
  depth = kBorderDepth;
}

void oBattleBorder::on_draw_gui() {
  const oHandyRPC* h = rt::instance_first<oHandyRPC>();
  if (!h) return;
  const oHandpalRPC* rival = rt::instance_first<oHandpalRPC>();
  rt::draw_sprite(sBattleBorder, 0, 0, 0);
  rt::draw_sprite(sBunBunIcon, 0, kCoinIconX, kCoinY);
  rt::draw_set_font(fntMenu1);
  rt::draw_set_halign(rt::HAlign::Right);
  rt::draw_set_colour(kGold);
  rt::draw_text(kTallyX, kCoinY, std::to_string(h->coins));
  rt::draw_set_colour(rt::c_white);
  // Clamped so an a1 outside 0..1 still gives a valid alpha: 1.5 draws as 1.
  rt::draw_set_alpha(std::clamp(h->a1, 0.0, 1.0));
  rt::draw_text(kTallyX, kFlashY, "+" + std::to_string(h->coinsGain));
  // Draw settings outlast the call that used them, so alpha and alignment are put back before
  // anything else is drawn.
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_sprite(sHUD_RPC, 0, 0, kBottomBarY);
  // The score itself picks the frame: two rounds won by the rival draw frame 2.
  rt::draw_sprite(sNumbersRPC, h->left, kRivalScoreX, kScoreY);
  rt::draw_sprite(sNumbersRPC, h->right, kPlayerScoreX, kScoreY);
  const bool signs = h->state == "ATTACK" || h->state == "ATTACK_END" || h->state == "SCORE" ||
                     h->state == "HURT" || h->state == "TIE";
  if (!signs) return;
  // In the result the loser's sign shakes and goes red; a tie shakes both.
  const bool rival_lost = h->state == "SCORE" || h->state == "TIE";
  const bool player_lost = h->state == "HURT" || h->state == "TIE";
  // Drawn anew each frame, so the losing sign jitters: the rival's between x 118 and 120, the
  // player's between 172 and 174.
  const double rx = rival_lost ? rt::random_range(kRivalSignX - kShakePx, kRivalSignX + kShakePx)
                               : kRivalSignX;
  const double px = player_lost
                        ? rt::random_range(kPlayerSignX - kShakePx, kPlayerSignX + kShakePx)
                        : kPlayerSignX;
  // The frame is the sign's number, so rock draws frame 2; with no rival present it falls back to
  // frame 0, the one the separator uses.
  rt::draw_sprite_ext(sChoicesRPC, rival ? rival->attack : 0, rx, kSignY, 1, 1, 0,
                      rival_lost ? rt::c_red : rt::c_white, 1);
  rt::draw_sprite(sChoicesRPC, 0, kSeparatorX, kSignY);
  rt::draw_sprite_ext(sChoicesRPC, h->attack, px, kSignY, 1, 1, 0,
                      player_lost ? rt::c_red : rt::c_white, 1);
}

void oHUD_RPC::on_create() { sprite_index = sHUDPieceRPC; }

void oHUD_RPC::on_step() {
  if (ResultShowing()) rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oBattleBorder)
RT_DEFINE_OBJECT(oHUD_RPC)
