/*
 * Rolls the credits up the screen while a black cover clears, then plays out an ending and leaves
 * the room. One table of sections feeds one layout walk, which serves both drawing and measuring,
 * so the two cannot disagree. Drawing records the roll's height, the step compares it with the
 * scroll position, and timers then run the ending: first the rewards, the save and the waking of
 * the eyes and the thanks text, later the choice of the next room.
 */
#include "dialogue/oCreditsCH1.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/platform.h"
#include "core/save_settings.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "world/transitions/oFadeIn.h"

namespace {

constexpr double kStartY = 180;
constexpr double kScrollPx = 0.6;     // per frame
constexpr double kCoverFade = 0.001;  // per frame: 1000 frames to clear
constexpr double kSpacing = 45;       // heading to heading, before the section's gap
constexpr double kLineSpacing = 14;
constexpr double kStackedHeading = 28;  // sections that follow straight on
constexpr double kTailPx = 100;         // below the last heading
constexpr double kCentreX = 160;
constexpr rt::Colour kHeadingColour = 10982289;  // #9193A7
constexpr int kSongDelayFrames = 5;
constexpr int kEndWaitFrames = 200;
constexpr int kFadeFrames = 60;
constexpr double kFadeDepth = -99999999999;
constexpr int kCluesForSecret = 18;  // c00..c17
constexpr double kEyesFadeIn = 0.15;
constexpr double kEyesLoopFrom = 2;

// The y of each heading relative to the roll's top, and the sections' line positions, in one
// walk shared by the draw and the measure.
template <class Fn>
double walk_sections(Fn&& fn) {
  double y = 0;
  double last_heading = 0;
  const auto& sections = CreditsSections();
  for (const CreditsSection& s : sections) {
    last_heading = y;
    fn(s, y);
    if (s.subheading) {
      y += kLineSpacing + kStackedHeading;
    } else if (s.gap < 0) {
      y += kStackedHeading;
    } else {
      y += kSpacing + s.gap;
    }
  }
  return last_heading;
}

}  // namespace

// The names are the credits' own content; the headings are translated.
const std::vector<CreditsSection>& CreditsSections() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. Headings are text keys, looked up when drawn. The fields go by position: heading,
  // lines, gap, font flag, sub-heading.
  static const std::vector<CreditsSection> sections{
      {"textCreditsCH1_0", {"Marta Lindqvist"}, 30},
      {"textCreditsCH1_1", {"Marta Lindqvist", "Oskar Vela"}, 30},
      {"textCreditsCH1_2", {"Oskar Vela", "Ines Carvalho"}, 50},
      {"textCreditsCH1_3",
       {"Rida - Noor Haddad", "Boxers - Teo Marsh", "Dazoro - Idris Cole", "Ziz - Lena Park",
        "Ruvidu/S1L-V13 - Sam Okafor", "Zuzur - June Albers", "Vadar - Piet Room",
        "Dudadaz - Ada Finch"},
       120},
      {"textCreditsCH1_4", {"Ines Carvalho"}, 30},
      {"textCreditsCH1_5",
       {"Rosa Mendel", "Kai Brandt", "Yusuf Demir", "Ella Novak", "Tomas Ruiz", "Hana Sato",
        "Lumen Audio Works", "Fred Ahlgren"},
       140},
      {"textCreditsLocalization_SP", {"Lucia Ferrer | Pablo Ortiz"}, 25},
      {"textCreditsLocalization_BR", {"Bruna Teixeira"}, 25},
      {"textCreditsLocalization_FR", {"Claire Dubois | Hugo Martin"}, 25},
      {"textCreditsLocalization_IT", {"Giulia Rossi"}, 25},
      {"textCreditsLocalization_PO", {"Piotr Zielinski"}, 35},
      {"textCreditsLocalization_RU",
       {"Anna Volkova, Ilya Petrov"},
       -1,
       false,
       "textCreditsTextLocalization"},
      {"textCreditsProofread", {"Mira Sokolova"}, -1},
      {"textCreditsTextureLocalization", {"Denis Orlov"}, -1},
      {"textCreditsFontLocalization", {"Vera Lebedeva"}, -1},
      {"textCreditsFontCreators", {"Quiet Sans - Ada Finch", "Round Mono - Piet Room"}, 35},
      {"textCreditsLocalization_JP", {"Aoi Tanaka"}, 25},
      {"textCreditsLocalization_KO", {"Minji Kang"}, 25},
      {"textCreditsLocalization_SW", {"Elin Berg"}, 50},
      {"textCreditsCH1_6",
       {"The Night Garden Society", "Open Art Fund", "Little Lantern Club", ""},
       0,
       true},
  };
  return sections;
}

// Measures without drawing: the callback does nothing and only the walk's result counts. The
// present table gives 1471.
double oCreditsCH1::LastHeadingOffset() {
  return walk_sections([](const CreditsSection&, double) {});
}

void oCreditsCH1::on_create() {
  alarm[0] = kSongDelayFrames;
}

void oCreditsCH1::on_step() {
  depth = 0;
  a = std::max(0.0, a - kCoverFade);
  yy -= scroll_speed;
  // The roll has ended once its bottom is above the screen's top. With a last heading at 1471 the
  // height is 1571, so yy must fall below -1571. The flag lets this arm timer 1 only once, though
  // the scrolling goes on.
  if (!credits_ended && yy + total_height < 0) {
    credits_ended = true;
    alarm[1] = 1;
  }
}

void oCreditsCH1::on_alarm(int n) {
  switch (n) {
    case 0:
      cts::Play(aCreditsCH1);
      break;
    case 1:
      // The ending runs in one go, with the thanks text and the eyes, both hidden until now,
      // switched on here. Timer 2 then leaves them 200 frames before the room changes.
      AchievementUnlock("CH1BEAT");
      activity_end_QMR_BEAT();
      cts::Play(aLaugh8Bit);
      rt::with<oCreditsEyes>([](oCreditsEyes& e) { e.start = true; });
      SaveSettings();
      cts::ShowLayer("BGText", true);
      rt::with<oCreditsThanks>([](oCreditsThanks& t) { t.visible = true; });
      alarm[2] = kEndWaitFrames;
      break;
    case 2: {
      // Every one of the 18 entries must be exactly 1; a single other value sends the player to
      // EXIT. No settings controller counts as clues missing.
      bool all = true;
      if (const oSettings* s = Controller())
        for (int k = 0; k < kCluesForSecret; ++k) all = all && s->c[k] == 1;
      else
        all = false;
      rt::log(all ? "ALL CLUES FOUND - SECRET SCENE UNLOCKED" : "ALL CLUES NOT FOUND");
      cts::FadeTo(cts::RoomNamed(all ? "ctsZuzurCredits" : "EXIT"), kFadeFrames, kFadeDepth);
      break;
    }
    default:
      break;
  }
}

void oCreditsCH1::on_draw() {
  // The cover is drawn before the text, so it dims what was drawn earlier but never the credits.
  // Alpha goes back to 1 for the lines.
  rt::draw_set_alpha(a);
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::HAlign::Center);
  const double last = walk_sections([&](const CreditsSection& s, double rel) {
    const double y = yy + rel;
    rt::draw_set_font(global.fontMain);
    rt::draw_set_colour(kHeadingColour);
    rt::draw_text(kCentreX, y, Text(s.heading));
    rt::draw_set_colour(rt::c_white);
    // The flag sets the font for all of the section's lines, not just the last ones. It is chosen
    // anew for each section because the heading has just set its own.
    rt::draw_set_font(s.lastLinesInMainFont ? global.fontMain : fntMain);
    // A sub-heading stands 14 below its heading, with the names under it.
    double ly = y + kLineSpacing * (s.subheading ? 2 : 1);
    for (const std::string& line : s.lines) {
      // An empty entry in the table stands for a translated line, which is looked up here.
      const std::string shown = line.empty() ? Text("textCreditsFamilyFriends") : line;
      rt::draw_text(kCentreX, ly, shown);
      ly += kLineSpacing;
    }
    if (s.subheading) {
      rt::draw_set_font(global.fontMain);
      rt::draw_set_colour(kHeadingColour);
      rt::draw_text(kCentreX, y + kLineSpacing, Text(s.subheading));
    }
  });
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_colour(rt::c_white);
  // on_step relies on this height for its end test. The 100 px tail has to cover the last
  // section's names: its four lines start 14 to 56 below the heading.
  total_height = last + kTailPx;
}

void oCreditsCH1::dump_fields(nlohmann::json& out) const {
  out["yy"] = yy;
  out["total_height"] = total_height;
  out["a"] = a;
  out["credits_ended"] = credits_ended;
}

void oCreditsEyes::on_create() {
  // Hidden and stopped on its current image until the credits set start, so the opening images are
  // not spent unseen.
  visible = false;
  image_speed = 0;
  image_alpha = 0;
}

void oCreditsEyes::on_step() {
  if (!start) return;
  visible = true;
  image_speed = 1;
  // Steps of 0.15 pass 1 on the seventh frame (1.05), and the rise stops there.
  if (image_alpha < 1) image_alpha += kEyesFadeIn;
}

void oCreditsEyes::on_animation_end() {
  // The opening images play once; the rest loops.
  image_index = kEyesLoopFrom;
}

void oCreditsThanks::on_create() {
  fnt = global.fontMenu;
  // The credits' timer 1 makes this visible at the end of the roll.
  visible = false;
}

void oCreditsThanks::on_draw() {
  rt::draw_set_font(fnt);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Middle);
  rt::draw_text(x, y, Text("sCreditsThanks"));
  // The credits' own drawing sets no vertical alignment, so leaving Middle here would shift its
  // lines.
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);
}

RT_DEFINE_OBJECT(oCreditsCH1)
RT_DEFINE_OBJECT(oCreditsEyes)
RT_DEFINE_OBJECT(oCreditsThanks)
