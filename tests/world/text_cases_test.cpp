// Text that shows only once the player has done something (a notice that comes 100 frames in, a
// card opened at a marker, a save made from the pause menu, a fight's intro): each is driven to
// where it shows, frame by frame as a player reaches it, in each of the ten languages, and every
// text of that frame must lie inside the screen, stand uncovered by any box or picture drawn
// after it, and keep clear of every other text. A case's own line must also be seen (so the case
// reaches what it means to judge), lie inside its box where it has one, and stand out from what
// is under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "collectibles/oBunBun.h"
#include "core/Text.h"
#include "core/languages.h"
#include "core/oSaveGame.h"
#include "core/oSettings.h"
#include "cursor/oBunnyIcon.h"
#include "cursor/pc_desktop.h"
#include "frontend/chapter_select.h"
#include "frontend/notices.h"
#include "frontend/oPause.h"
#include "minigames/fights/oCTSTrainingRoom.h"
#include "minigames/fights/oFighter1Start.h"
#include "minigames/oQuest.h"
#include "settings/oSettingsMenu.h"
#include "runtime/assets.h"
#include "runtime/src/gfx/context.h"
#include "runtime/src/gfx/raster.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

constexpr int kScreenW = 320, kScreenH = 180;
// Glyph boxes include a pixel of bearing on either side.
constexpr double kSlackPx = 1;
// More than this share of a text's ink drawn over by a box or a picture is a covered text (the
// cursor over a letter or two is not).
constexpr double kCoveredShare = 0.05;
// The least mean difference in brightness (0 to 255) between a line and what is under it that
// still reads.
constexpr double kLegibleContrast = 60;
// Boxes of two texts may touch by this much (bearings, a descender over the next line's cap).
constexpr double kOverlapSlackPx = 2;

struct Rect {
  double x0 = 0, y0 = 0, x1 = kScreenW, y1 = kScreenH;
};

class TextCases;

struct TextCase {
  const char* name;
  const char* room;
  /// Sets the controller up before the room is entered (a stored act, a long name ...).
  std::function<void(oSettings&)> prepare;
  /// Plays from the room's entry to the frame before the one judged; false when it never shows.
  std::function<bool(TextCases&)> drive;
  /// The case's own lines, read once it shows.
  std::function<std::vector<std::string>()> lines;
  /// The box its own lines must lie in (the screen unless given).
  std::function<Rect()> box;
  bool legible = false;  // its own lines must stand out from what is under them
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

struct Language {
  const char* name;
  const char* stored;
};
const Language kLanguages[] = {
    {"English", "English"},   {"Spanish", "Español"}, {"Portuguese", "Português Brasileiro"},
    {"French", "French"},     {"Italian", "Italian"}, {"Japanese", "Japanese"},
    {"Korean", "Korean"},     {"Polish", "Polish"},   {"Swedish", "Swedish"},
    {"Russian", "Русский"},
};

void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }

using Param = std::tuple<TextCase, Language>;

class TextCases : public WorldTest, public ::testing::WithParamInterface<Param> {
 public:
  template <class F>
  bool until(F cond, int limit) {
    for (int n = 0; n < limit; ++n) {
      if (cond()) return true;
      step(1);
    }
    return cond();
  }
  void click_at(double x, double y) {
    mouse_move(x, y);
    step(1);
    mouse_button(1, true, x, y);
    step(1);
    mouse_button(1, false, x, y);
    step(1);
  }
  using WorldTest::mouse_move;
  using WorldTest::step;
  using WorldTest::tap;

 protected:
  void TearDown() override {
    rt::gfx::text_boxes_watch(nullptr);
    WorldTest::TearDown();
  }

  /// The game started as a player starts it, the language chosen, the case's set-up made, then
  /// its room entered.
  void enter(const TextCase& c, const Language& lang) {
    global = Globals{};
    ASSERT_TRUE(app::load_game_assets());
    const rt::Room r = rt::room_get_index(c.room);
    ASSERT_TRUE(r.valid() && rt::room_def(r)) << c.room << " is not a room of the game";
    start(rt::room_add(test::controller_room_def("rmTextCasesStart", false)));
    step(11);
    ASSERT_TRUE(LanguageApply(lang.stored, false));
    oSettings* s = Controller();
    ASSERT_NE(s, nullptr);
    s->language = lang.stored;
    if (c.prepare) c.prepare(*s);
    rt::room_goto(r);
    step(1);
    ASSERT_EQ(here(), c.room);
  }
};

bool Inside(const rt::gfx::TextBox& b, const Rect& r) {
  return b.x0 >= r.x0 - kSlackPx && b.y0 >= r.y0 - kSlackPx && b.x1 <= r.x1 + kSlackPx &&
         b.y1 <= r.y1 + kSlackPx;
}

bool Overlap(const rt::gfx::TextBox& a, const rt::gfx::TextBox& b) {
  return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > kOverlapSlackPx &&
         std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > kOverlapSlackPx;
}

std::string Where(const rt::gfx::TextBox& b) {
  std::ostringstream o;
  o << "\"" << b.text << "\" at (" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1
    << ")";
  return o.str();
}

TEST_P(TextCases, ItsTextFitsTheScreenAndItsBoxUncovered) {
  const auto& [c, lang] = GetParam();
  enter(c, lang);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(c.drive(*this)) << c.name << " never showed in " << here();
  rt::gfx::text_boxes_watch(&screen(), &rt::gfx::application_image());
  step(1);
  const std::vector<rt::gfx::TextBox>& boxes = rt::gfx::text_boxes();
  std::ostringstream report;
  // An outlined text is the same line drawn many times: the last copy is the one a player reads.
  std::vector<size_t> last;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].ink.empty()) continue;
    bool later = false;
    for (size_t j = i + 1; j < boxes.size(); ++j) later |= boxes[j].text == boxes[i].text;
    if (!later) last.push_back(i);
  }
  for (size_t i : last) {
    const rt::gfx::TextBox& b = boxes[i];
    if (std::getenv("TEXTFIT_DUMP"))
      std::printf("%s: %s covered %.2f contrast %.0f\n", c.name, Where(b).c_str(),
                  rt::gfx::text_box_covered_share(i), rt::gfx::text_box_contrast(b));
    if (!Inside(b, Rect{})) report << "  cut by the screen: " << Where(b) << "\n";
    const double covered = rt::gfx::text_box_covered_share(i);
    if (covered > kCoveredShare)
      report << "  covered (" << static_cast<int>(covered * 100) << "% of its ink): " << Where(b)
             << "\n";
    for (size_t j : last)
      if (j > i && Overlap(b, boxes[j]))
        report << "  runs into another text: " << Where(b) << " and " << Where(boxes[j]) << "\n";
  }
  const Rect box = c.box ? c.box() : Rect{};
  for (const std::string& line : c.lines()) {
    const rt::gfx::TextBox* seen = nullptr;
    for (size_t i : last)
      if (boxes[i].text.find(line.substr(0, 200)) != std::string::npos) seen = &boxes[i];
    if (!seen) {
      report << "  its line is not drawn: \"" << line << "\"\n";
      continue;
    }
    if (!Inside(*seen, box))
      report << "  leaves its box (" << box.x0 << ", " << box.y0 << ")-(" << box.x1 << ", "
             << box.y1 << "): " << Where(*seen) << "\n";
    if (c.legible && rt::gfx::text_box_contrast(*seen) < kLegibleContrast)
      report << "  hardly stands out (" << static_cast<int>(rt::gfx::text_box_contrast(*seen))
             << " of 255): " << Where(*seen) << "\n";
  }
  EXPECT_EQ(report.str(), "") << c.name << " in " << here() << " in " << lang.name;
}

// --- The cases -----------------------------------------------------------------------------------

std::string Line(const char* key) { return Text(key); }

const TextCase kCases[] = {
    // The desktop's mouse notice, 100 frames into the first visit, once it has risen in.
    {"DesktopHint", "PCINTRO", nullptr,
     [](TextCases& t) {
       if (!t.until([] { return rt::instance_exists<oWarningMouse>(); }, 200)) return false;
       return t.until([] { return rt::instance_first<oWarningMouse>()->a >= 1; }, 100);
     },
     [] { return std::vector<std::string>{Line("textWarningMouse")}; }, nullptr},
    // The quest card opened at the hoops marker, its description typed out.
    {"QuestCard", "lvGardenDay1", nullptr,
     [](TextCases& t) {
       oMousePlayer* hand = rt::instance_first<oMousePlayer>();
       oQuest* marker = nullptr;
       rt::with<oQuest>([&](oQuest& m) {
         if (m.quest == 2) marker = &m;
       });
       if (!hand || !marker) return false;
       t.step(30);
       marker->x = hand->x;
       marker->y = hand->y;
       t.step(2);
       t.tap(rt::Key::Z);
       t.step(1);
       if (!t.until([] { return rt::instance_exists<oQuestBorder>(); }, 5)) return false;
       return t.until(
           [] {
             const oQuestBorder* card = rt::instance_first<oQuestBorder>();
             return card->state == "SELECT" && card->a >= 1 && card->typist->typed();
           },
           1200);
     },
     [] {
       const oQuestBorder* card = rt::instance_first<oQuestBorder>();
       return std::vector<std::string>{card->name, card->desc};
     },
     nullptr},
    // The chapter-1 card of a player in act 2, opened from the chapter select.
    {"ChapterCard", "CHAPTERSELECT", [](oSettings& s) { s.currentAct = 2; },
     [](TextCases& t) {
       t.step(60);
       t.tap(rt::Key::Down);
       t.step(2);
       t.tap(rt::Key::Z);
       if (!t.until([] { return rt::instance_exists<oMenuCH1>(); }, 10)) return false;
       return t.until([] { return rt::instance_first<oMenuCH1>()->accept; }, 200) &&
              (t.step(30), true);
     },
     [] { return std::vector<std::string>{rt::instance_first<oMenuCH1>()->act}; }, nullptr},
    // A save made from the pause menu (the settings' return saves) while the menu shows.
    {"PauseSaveIcon", "lvGardenDay1", nullptr,
     [](TextCases& t) {
       t.step(30);
       t.tap(rt::Key::Escape);
       if (!t.until([] { return rt::instance_exists<oPause>(); }, 5)) return false;
       t.step(60);
       SaveIconShow();
       // The icon is whole from its 34th frame.
       t.step(40);
       return rt::instance_exists<oSaveGame>();
     },
     [] { return std::vector<std::string>{rt::instance_first<oPause>()->playtime}; }, nullptr},
    // A coin bag taken: the purse's total and the gain.
    {"CoinBox", "lvGardenDay1", [](oSettings& s) { s.coins = 88888; },
     [](TextCases& t) {
       t.step(30);
       const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
       if (!hand) return false;
       rt::instance_create_layer<oBunBun_Bag>(hand->x, hand->y, "Instances");
       t.step(20);
       return true;
     },
     [] { return std::vector<std::string>{std::to_string(Controller()->coins)}; }, nullptr},
    // The fight tutorial's first panel, its line typed out.
    {"FightTutorial", "lvTrainingFight", [](oSettings& s) { s.fightControls = 1; },
     [](TextCases& t) {
       if (!t.until([] { return rt::instance_exists<oCTSTrainingRoom>(); }, 10)) return false;
       t.step(300);
       return rt::instance_first<oCTSTrainingRoom>()->state == "DODGE_CHECK";
     },
     [] { return std::vector<std::string>{}; }, nullptr},
    // The Hand's name in the first fight's intro, as long as a name may be.
    {"FightIntroName", "lvFightStart1", [](oSettings& s) { s.handName = "WWWWWWWWWWWWWWW"; },
     [](TextCases& t) {
       if (!t.until([] { return rt::instance_exists<oHandFightTitle>(); }, 200)) return false;
       t.step(12);
       return rt::instance_exists<oHandFightTitle>();
     },
     [] { return std::vector<std::string>{Controller()->handName}; }, nullptr},
    // The PC's warning after the game icon is clicked, its line typed out.
    {"PcWarning", "PCINTRO", nullptr,
     [](TextCases& t) {
       t.step(5);
       const oBunnyIcon* icon = rt::instance_first<oBunnyIcon>();
       if (!icon) return false;
       t.click_at(icon->x, icon->y);
       if (!t.until([] { return rt::instance_exists<oPCWarning>(); }, 400)) return false;
       // Away from the dialog, so the cursor covers none of it.
       t.mouse_move(10, 170);
       t.step(300);
       return rt::instance_exists<oPCWarning>();
     },
     [] { return std::vector<std::string>{Line("sPCWarning")}; },
     [] {
       const oPCWarning* w = rt::instance_first<oPCWarning>();
       return Rect{w->x - 70, w->y - 40, w->x + 70, w->y + 40};
     },
     true},
    // The settings hub opened from the main menu's settings tile: all its rows, from y 20.
    {"SettingsFromTheMenu", "MENU", nullptr,
     [](TextCases& t) {
       t.step(10);  // the menu takes presses from its fifth frame
       for (rt::Key k : {rt::Key::Right, rt::Key::Down, rt::Key::Z}) {
         t.tap(k);
         t.step(2);
       }
       if (!t.until([] { return rt::instance_exists<oSettingsMenu>(); }, 5)) return false;
       t.step(30);
       return rt::instance_first<oSettingsMenu>()->option.size() == 9;
     },
     [] { return rt::instance_first<oSettingsMenu>()->option; }, nullptr},
    // The same hub opened from the pause menu's settings row, from y 30.
    {"SettingsFromThePause", "lvGardenDay1", nullptr,
     [](TextCases& t) {
       t.step(30);
       t.tap(rt::Key::Escape);
       if (!t.until([] { return rt::instance_exists<oPause>(); }, 5)) return false;
       t.step(30);  // the pause menu chooses from its thirtieth frame
       for (rt::Key k : {rt::Key::Down, rt::Key::Down}) {
         t.tap(k);
         t.step(11);
       }
       t.tap(rt::Key::Z);
       if (!t.until([] { return rt::instance_exists<oSettingsMenu>(); }, 5)) return false;
       t.step(30);
       return rt::instance_first<oSettingsMenu>()->option.size() == 9;
     },
     [] { return rt::instance_first<oSettingsMenu>()->option; }, nullptr},
    // The vent choice's count of good picks, over the floor between the two vents.
    {"VentCount", "lvZizVentStart", nullptr,
     [](TextCases& t) {
       t.step(20);
       return rt::object_find("oZizVent") && rt::instance_number(*rt::object_find("oZizVent")) == 1;
     },
     [] { return std::vector<std::string>{"| 00 |"}; }, nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(Shown, TextCases,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::ValuesIn(kLanguages)),
                         [](const ::testing::TestParamInfo<Param>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace worldtest
