/*
 * Stages the introduction before a fight with one actor that plays two parts. It first shows the
 * Hand's entrance in the chosen style; the versus card then covers the screen in black, turns the
 * same instance into the boxer and sets the alarm for his title. The actor's alarms drive the
 * sequence, but the one for the boxer's title is set by the card, so without the card the fight
 * room is never reached.
 */
#include "minigames/fights/oFighter1Start.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/rumble.h"
#include "minigames/fights/fight_common.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/shared/draw_helpers.h"
#include "world/transitions/oFadeIn.h"

using namespace fights;

namespace {

// The entrance styles by handEntrance (1 Spooky, 2 Elegant, 3 Epic).
struct Entrance {
  const char* layer;
  rt::Sprite picture;
  bool walks;
  // Steps until the entrance gives way to the end picture and the Hand's name.
  int length;
  rt::Sound music;
  rt::Sprite endPicture;
};
// Indexed by handEntrance minus one, so the order of the rows must match the saved values.
constexpr std::array<Entrance, 3> kEntrances{{
    {"Spooky", sHandFightIntroSpooky, false, 130, aFightSpookyIntro, sHandFightIntroEnd},
    {"Elegant", sHandFightIntroElegant, true, 100, aFightElegantIntro, sHandFightIntroElegantEnd},
    {"Epic", sHandFightIntroEpic, false, 100, aFightEpicIntro, sHandFightIntroEnd},
}};

constexpr double kWalkFromPx = 45, kWalkStep = 0.5;
constexpr int kMusicFrames = 10, kVersusFrames = 260, kFadeFrames = 180;
constexpr int kEndPictureLoopFrame = 3;
constexpr double kNameRightX = 330;  // room x the Hand's name ends at
// It also sets the name's inset: in a 320 px wide view at x 0, the right end is the smaller of 330
// and 320 - 5 - 1, which is 314.
constexpr double kNameEdgePx = 5;    // its yellow edge
constexpr double kBGX = 229.5, kBGY = 0;
constexpr double kEnemyX = 302, kEnemyY = 174;
constexpr double kTitleX = 156, kTitleY = 88;
constexpr int kVersusTurnFrames = 100, kVersusHitFrames = 10, kVersusLoopFrame = 33;

const Entrance& EntranceNow() {
  const oSettings* s = Controller();
  // Values outside the table are pulled in, so 0 gives Spooky and 7 gives Epic. Epic also stands
  // in when there is no settings instance.
  const int e = s ? std::clamp(s->handEntrance, 1, 3) : 3;
  return kEntrances[e - 1];
}

int FightNumber() {
  const FightRow* f = FightOfRoom();
  // A room outside the fight table counts as fight 1, so the callers always get a usable number.
  return f ? f->number : 1;
}

}  // namespace

void oFighter1Start::on_create() {
  const Entrance& e = EntranceNow();
  rt::layer_set_visible(e.layer, true);
  sprite_index = e.picture;
  walk = e.walks;
  // The walk starts 45 px left of the placed position and covers about 50 px in its 100 steps,
  // ending slightly to the right of it.
  if (walk) x -= kWalkFromPx;
  t = e.length;
  alarm[2] = t;
  alarm[3] = kMusicFrames;
  // Counted from creation, the music starts at step 10, the name at 100 or 130, and the card at
  // 260. The card turns 100 steps later, and the fade follows 180 steps after the boxer's title.
  alarm[1] = kVersusFrames;
}

void oFighter1Start::on_step() {
  if (walk) x += kWalkStep;
}

// The numbers do not follow time: the order is 3, 2, 1, 0, 4. Alarm 0 is set by the versus card
// and alarm 4 by alarm 0.
void oFighter1Start::on_alarm(int n) {
  const Entrance& e = EntranceNow();
  switch (n) {
    case 3:
      Play(e.music);
      break;
    case 2:
      RumbleConstant(0.5, 0, 15);
      rt::instance_create_depth<oHandFightTitle>(0, 0, depth - 1);
      Play(aWhistle);
      sprite_index = e.endPicture;
      image_index = 0;
      walk = false;
      // Compares the table's picture, because sprite_index already holds the end picture, which
      // Spooky and Epic share.
      if (e.picture == sHandFightIntroSpooky)
        rt::instance_create_layer<oSpookyIntroBG>(kBGX, kBGY, "BG");
      else if (e.picture == sHandFightIntroElegant)
        rt::instance_create_layer<oElegantIntroBG>(kBGX, kBGY, "BG");
      else
        rt::instance_create_layer<oEpicIntroBG>(kBGX, kBGY, "BG");
      break;
    case 1:
      RumbleConstant(0.3, 0, 10);
      rt::instance_create_depth<oVS>(0, 0, kInFront);
      break;
    case 0:
      RumbleConstant(0.5, 0, 15);
      switch (FightNumber()) {
        case 2:
          rt::instance_create_depth<oFighter2Title>(kTitleX, kTitleY, depth - 1);
          break;
        case 3:
          rt::instance_create_depth<oFighter3Title>(kTitleX, kTitleY, depth - 1);
          break;
        default:
          rt::instance_create_depth<oFighter1Title>(kTitleX, kTitleY, depth - 1);
      }
      alarm[4] = kFadeFrames;
      break;
    case 4: {
      auto* f = rt::instance_create_depth<oFadeIn>(0, 0, kInFront);
      f->rm = RoomNamed(Fight(FightNumber()).room);
      break;
    }
    default:
      break;
  }
}

void oFighter1Start::on_animation_end() {
  // Frames 0 to 2 of the end pictures play once and the rest repeats. The sprite test leaves the
  // entrance pictures and the boxer's idle picture to loop in full.
  if (sprite_index == sHandFightIntroEnd || sprite_index == sHandFightIntroElegantEnd)
    image_index = kEndPictureLoopFrame;
}

void oFighter1Start::dump_fields(nlohmann::json& out) const {
  out["t"] = t;
  out["walk"] = walk;
}

// --- The name ------------------------------------------------------------------------------------

void oHandFightTitle::on_step() { a = std::min(1.0, a + 0.1); }

void oHandFightTitle::on_draw() {
  const oSettings* s = Controller();
  const std::string name = s ? s->handName : "???";
  rt::draw_set_font(global.fontMenu);
  rt::draw_set_halign(rt::HAlign::Right);
  rt::draw_set_alpha(a);
  // The name ends at x 330, unless the view ends sooner: then at the view's edge, yellow edge
  // and all, so a long name is never cut.
  const double right = std::min(kNameRightX, rt::view_x() + rt::view_w() - kNameEdgePx - 1);
  const rt::Colour yellow = rt::make_colour_rgb(255, 255, 0);
  // Both yellow copies are drawn before either white one. In a single loop the yellow edge of the
  // upper copy would cover the white and black of the lower one.
  for (double y : {83.0, 80.0}) {
    rt::draw_set_colour(yellow);
    draw_text_outline(right, y, name, kNameEdgePx, yellow, 22);
  }
  for (double y : {83.0, 80.0}) {
    rt::draw_set_colour(rt::c_white);
    draw_text_outline(right, y, name, 3, rt::c_black, 22);
  }
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::HAlign::Left);
}

// --- The versus card -----------------------------------------------------------------------------

void oVS::on_create() {
  sprite_index = sVS;
  alarm[0] = kVersusTurnFrames;
  alarm[1] = kVersusHitFrames;
}

// The black rises to full in ten steps and holds until the turn. Then it and the card fade
// together over ten steps, and the values keep falling below zero, which is why the drawing clamps
// them.
void oVS::on_step() {
  if (!fade) {
    a = std::min(1.0, a + 0.1);
  } else {
    a -= 0.1;
    image_alpha -= 0.1;
  }
}

void oVS::on_alarm(int n) {
  if (n == 1) {
    Play(aCinematicHit);
    return;
  }
  if (n != 0) return;
  fade = true;
  // The cover is fully black at this moment, so the swap of actor and layers below happens unseen.
  a = 1;
  const FightRow& row = Fight(FightNumber());
  // Reuses the entrance actor as the boxer. Its walk ended when the name appeared, well before
  // this point, so it stays where it is put.
  rt::with<oFighter1Start>([&](oFighter1Start& actor) {
    actor.x = kEnemyX;
    actor.y = kEnemyY;
    actor.sprite_index = row.idle;
    actor.alarm[0] = row.titleDelay;
  });
  // All the styles are hidden without asking which one was shown.
  for (const char* l : {"Lights", "Spooky", "Elegant", "Epic"}) rt::layer_set_visible(l, false);
  rt::layer_set_visible("Fighter", true);
  Play(row.introSound);
  rt::instance_destroy_all<oHandFightTitle>();
  rt::instance_destroy_all<oEpicIntroBG>();
}

// Repeats from frame 33, so the opening of the card plays only once.
void oVS::on_animation_end() { image_index = kVersusLoopFrame; }

void oVS::on_draw_gui() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(std::clamp(a, 0.0, 1.0));
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_sprite_ext(sprite_index, image_index, 160, 90, 1, 1, 0, rt::c_white,
                      std::max(0.0, image_alpha));
}

// --- Title cards and backgrounds -----------------------------------------------------------------

namespace {
constexpr std::array<rt::Sprite, 3> kTitles{sFighter1Title, sFighter2Title, sFighter3Title};
constexpr std::array<rt::Sprite, 3> kTitlesRU{sFighter1Title_RU, sFighter2Title_RU,
                                              sFighter3Title_RU};
constexpr std::array<const char*, 3> kNames{"nameHandleBanks", "nameHandSight", "nameFingertaker"};
constexpr int kRussian = 9, kJapanese = 5, kKorean = 6;
}  // namespace

void oFighterTitle::on_create() {
  // Number() has to be 1 to 3, since it indexes the tables directly. The Russian titles are
  // separate pictures; every other locale uses the common set.
  sprite_index = global.locale == kRussian ? kTitlesRU[Number() - 1] : kTitles[Number() - 1];
}

void oFighterTitle::on_step() { a = std::min(1.0, a + 0.1); }

void oFighterTitle::on_animation_end() {
  image_speed = 0;
  image_index = image_number() - 1;
}

void oFighterTitle::on_draw_gui() {
  // Only Japanese and Korean get the boxer's name as text under the picture; in other locales the
  // title picture stands alone.
  if (global.locale != kJapanese && global.locale != kKorean) return;
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Bottom);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(a);
  rt::draw_text(160, 177, Text(kNames[Number() - 1]));
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);
}

void oSpookyIntroBG::on_create() { sprite_index = sSpookyIntroBG; }
void oElegantIntroBG::on_create() { sprite_index = sElegantIntroBG; }
void oEpicIntroBG::on_create() { sprite_index = sEpicIntroBG; }
void oEpicIntroBG::on_animation_end() {
  // The opening picture plays once, then its successor loops, as the test no longer matches.
  if (sprite_index == sEpicIntroBG) sprite_index = sEpicIntroBG1;
}

RT_DEFINE_OBJECT(oFighter1Start)
RT_DEFINE_OBJECT(oHandFightTitle)
RT_DEFINE_OBJECT(oVS)
RT_DEFINE_OBJECT(oFighterTitle)
RT_DEFINE_OBJECT(oFighter1Title)
RT_DEFINE_OBJECT(oFighter2Title)
RT_DEFINE_OBJECT(oFighter3Title)
RT_DEFINE_OBJECT(oSpookyIntroBG)
RT_DEFINE_OBJECT(oElegantIntroBG)
RT_DEFINE_OBJECT(oEpicIntroBG)
