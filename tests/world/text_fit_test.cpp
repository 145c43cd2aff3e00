// Text on the screen stays on the screen: every room of the room order, entered as a player
// reaches it, in each of the ten languages, and every text drawn over the screen in the frame a
// second after the entry lies inside the 320x180 screen, and no box or picture drawn after it
// covers it. A text wholly off the screen (sliding in, or scrolled past) is not seen and not
// judged; one cut by an edge or covered is reported with its string, its room and its language.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/languages.h"
#include "core/oSettings.h"
#include "runtime/src/gfx/context.h"
#include "runtime/src/gfx/raster.h"
#include "support/param_name.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

constexpr int kScreenW = 320, kScreenH = 180;
constexpr int kSettleFrames = 60;
// Glyph boxes include a pixel of bearing on either side.
constexpr double kSlackPx = 1;
// More than this share of a text's ink drawn over by a box or a picture (not by another text, as
// an outline's fill is) is a covered text; the cursor over a letter is not.
constexpr double kCoveredShare = 0.05;

// Rooms whose text moves across the edge by design, so a frame of it cut is no fault.
const std::vector<std::string> kMovingText = {
    "CREDITS", "CREDITSCH1", "CREDITSEND", "CREDITSEND1",  // the credits roll up the screen
};

std::vector<std::string> RoomOrder() {
  std::ifstream in(std::string(GAME_ASSET_DIR) + "/rooms.json");
  return nlohmann::json::parse(in).get<std::vector<std::string>>();
}

bool Cut(const rt::gfx::TextBox& b) {
  const bool seen = b.x1 > 0 && b.y1 > 0 && b.x0 < kScreenW && b.y0 < kScreenH;
  const bool inside = b.x0 >= -kSlackPx && b.y0 >= -kSlackPx && b.x1 <= kScreenW + kSlackPx &&
                      b.y1 <= kScreenH + kSlackPx;
  return seen && !inside;
}

struct LanguageCase {
  const char* name;
  const char* stored;
};
std::string RowName(const LanguageCase& c) { return c.name; }
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class TextFit : public WorldTest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_TRUE(app::load_game_assets());
    start(add_room(test::controller_room_def("rmTextFitStart", false)));
    step(11);
    ASSERT_TRUE(LanguageApply(GetParam().stored, false));
    oSettings* s = Controller();
    ASSERT_NE(s, nullptr);
    s->language = GetParam().stored;  // rooms that apply the stored language keep this one
  }
  void TearDown() override {
    rt::gfx::text_boxes_watch(nullptr);
    WorldTest::TearDown();
  }
};

TEST_P(TextFit, EveryTextOverTheScreenLiesInsideIt) {
  int rooms = 0, texts = 0;
  std::ostringstream report;
  for (const std::string& room : RoomOrder()) {
    if (std::find(kMovingText.begin(), kMovingText.end(), room) != kMovingText.end()) continue;
    if (room == "rmStart") continue;  // the boot room makes a second controller: entered at start
    rt::room_goto(rt::room_get_index(room));
    step(kSettleFrames);
    rt::gfx::text_boxes_watch(&screen(), &rt::gfx::application_image());
    step(1);
    const std::string at = here();
    const std::vector<rt::gfx::TextBox>& boxes = rt::gfx::text_boxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
      const rt::gfx::TextBox& b = boxes[i];
      ++texts;
      if (std::getenv("TEXTFIT_DUMP")) std::printf("%s: %s\n", at.c_str(), b.text.c_str());
      const double covered = rt::gfx::text_box_covered_share(i);
      if (Cut(b) || covered > kCoveredShare)
        report << "  " << at << " (entered as " << room << "): \"" << b.text << "\" at (" << b.x0
               << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ")"
               << (covered > kCoveredShare ? " covered by a later draw" : "") << "\n";
    }
    rt::gfx::text_boxes_watch(nullptr);
    ++rooms;
  }
  EXPECT_GT(rooms, 200);
  EXPECT_GT(texts, 100) << "hardly any text was seen: the watch sees nothing";
  EXPECT_EQ(report.str(), "") << "text cut by the screen's edge in " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Ten, TextFit,
    ::testing::Values(LanguageCase{"English", "English"}, LanguageCase{"Spanish", "Español"},
                      LanguageCase{"Portuguese", "Português Brasileiro"},
                      LanguageCase{"French", "French"}, LanguageCase{"Italian", "Italian"},
                      LanguageCase{"Japanese", "Japanese"}, LanguageCase{"Korean", "Korean"},
                      LanguageCase{"Polish", "Polish"}, LanguageCase{"Swedish", "Swedish"},
                      LanguageCase{"Russian", "Русский"}),
    test::NameRows());

}  // namespace
}  // namespace worldtest
