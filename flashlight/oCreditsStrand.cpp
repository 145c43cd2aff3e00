/*
 * Rolls the credits upwards, then fades in a thank-you and leaves through a fade to the exit room.
 * on_step moves the roll until its whole height has passed the top of the screen, sets rolled and
 * starts the alarm that ends the scene. RollHeight and on_draw_gui walk the same sections with the
 * same spacing, so a change to the layout has to be made in both.
 */
#include "flashlight/oCreditsStrand.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace {

constexpr double kScrollPx = 0.5;  // per frame
constexpr double kHeadingToLine = 14, kLineSpacing = 13, kSectionGap = 30;
constexpr double kCentreX = 160, kThanksY = 90;
constexpr rt::Colour kHeadingColour = 10982289;  // #9193A7, as the chapter's roll
constexpr double kThanksFadeIn = 0.02;           // per frame
constexpr int kTimerGoOn = 0, kThanksFrames = 240;
constexpr int kFadeFrames = 60;
constexpr int kThemePriority = 10;

struct Section {
  const char* heading;  // a translation key
  std::vector<const char*> lines;  // the credits' own content; a key where it starts "text"
};

const std::vector<Section>& Sections() {
  static const std::vector<Section> sections{
      {"textCreditsCH1_0", {"Marta Lindqvist"}},
      {"textCreditsCH1_1", {"Marta Lindqvist", "Oskar Vela"}},
      {"textCreditsCH1_2", {"Oskar Vela", "Ines Carvalho"}},
      {"textCreditsCH1_4", {"Ines Carvalho"}},
      {"textCreditsCH1_5", {"Rosa Mendel", "Kai Brandt", "Lumen Audio Works"}},
      {"textCreditsCH1_6", {"textCreditsFamilyFriends"}},
  };
  return sections;
}

std::string Shown(const char* line) {
  const std::string s = line;
  // Tests only the start of the line: a key such as textCreditsFamilyFriends is translated, and a
  // name is shown as written. A plain line must therefore not begin with lowercase "text".
  return s.rfind("text", 0) == 0 ? Text(line) : s;
}

}  // namespace

double oCreditsStrand::RollHeight() {
  double h = 0;
  // With six sections and ten lines in all this gives 6 * 14 + 10 * 13 + 6 * 30 = 394 px.
  for (const Section& s : Sections())
    h += kHeadingToLine + kLineSpacing * static_cast<double>(s.lines.size()) + kSectionGap;
  return h;
}

void oCreditsStrand::on_create() {
  // The tunnel's last beat paused every sound for its black screen; the strand is over.
  rt::audio_stop_all();
  if (aStory.valid()) {
    rt::audio_play_sound(aStory, kThemePriority, true);
    rt::audio_sound_pitch(aStory, 1);
  }
}

void oCreditsStrand::on_step() {
  if (!rolled) {
    yy -= kScrollPx;
    // yy is the top of the roll, so its end has left the screen once yy is below -394.
    if (yy + RollHeight() < 0) {
      rolled = true;
      alarm[kTimerGoOn] = kThanksFrames;
    }
    return;
  }
  // A full fade from 0 to 1 takes 50 of the 240 frames the thanks are given, and the minimum holds
  // it at 1 after that.
  thanksA = std::min(1.0, thanksA + kThanksFadeIn);
}

void oCreditsStrand::on_alarm(int n) {
  if (n != kTimerGoOn || rt::instance_exists<oFadeIn>()) return;
  auto* fade = rt::instance_create_depth<oFadeIn>(0, 0, world::kTopDepth);
  fade->rm = rt::room_get_index("EXIT");
  fade->timer = kFadeFrames;
}

void oCreditsStrand::on_draw_gui() {
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_font(global.fontMain);
  // The sections are still drawn after the roll has ended, but by then they lie above the screen
  // and don't cross the thanks.
  double y = yy;
  for (const Section& s : Sections()) {
    rt::draw_set_colour(kHeadingColour);
    rt::draw_text(kCentreX, y, Text(s.heading));
    y += kHeadingToLine;
    rt::draw_set_colour(rt::c_white);
    for (const char* line : s.lines) {
      rt::draw_text(kCentreX, y, Shown(line));
      y += kLineSpacing;
    }
    y += kSectionGap;
  }
  if (rolled) {
    rt::draw_set_font(global.fontMenu);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_set_colour(rt::c_white);
    rt::draw_set_alpha(thanksA);
    rt::draw_text(kCentreX, kThanksY, Text("sCreditsThanks"));
    rt::draw_set_alpha(1);
  }
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
}

void oCreditsStrand::dump_fields(nlohmann::json& out) const {
  out["yy"] = yy;
  out["rolled"] = rolled;
  out["thanksA"] = thanksA;
}

RT_DEFINE_OBJECT(oCreditsStrand)
