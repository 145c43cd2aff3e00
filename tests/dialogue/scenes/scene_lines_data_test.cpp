// Data check of the story scenes' lines: in every language each page is there (no key shows in
// its place) and fits its box at the box's wrap width, no page running past the bottom of the
// screen; and screenshots of a voiced page, a narrator box and a Watcher line in English and in
// Japanese.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/globals.h"
#include "core/languages.h"
#include "runtime/draw.h"
#include "runtime/richtext.h"
#include "runtime/room.h"
#include "scene_fixture.h"

namespace scenetest {
namespace {

const char* const kScenes[] = {
    // the garden show
    "oTextGardenRida", "oTextGardenRida1", "oTextGardenRida2", "oTextGardenRidaTired2",
    "oTextGardenRida3", "oTextGardenRida3_1", "oTextGardenRidaRain", "oTextGardenRidaRain1",
    "oTextGardenRidaRain2", "oTextGardenRida4", "oTextGardenRidaGameOver",
    "oTextGardenRidaGameOver1", "oTextGardenRidaGameOver2", "oTextGardenRidaGameOver3",
    "oTextGardenRidaDay2GameOver", "oTextGardenRidaDay2GameOver1", "oTextGardenRidaDay2GameOver2",
    "oTextGardenRidaHit", "oTextGardenRidaShovel", "oTextGardenRidaYes",
    // the Watcher
    "oTextGardenWatcher", "oTextGardenWatcher1", "oTextGardenWatcher2", "oTextGardenWatcherRida",
    "oTextGardenWatcherRida1", "oTextGardenWatcher3", "oTextWatcherNightmare",
    "oTextWatcherNightmare1", "oTextWatcherPC", "oTextWatcherPC1", "oTextWatcherStare",
    // the narrator
    "oTextHandpal", "oTextHandpalBack", "oTextHandpal1", "oTextHandpal2", "oTextHandpal3",
    "oTextHandpal4", "oTextHandpal5", "oTextHandpalCantListen", "oTextHandpalDay2",
    "oTextHandpalDay2Stop", "oTextHandpalDoor", "oTextHandpalFlowerCode", "oTextHandpalHandSight",
    "oTextHandpalHandThing", "oTextHandpalHouse", "oTextHandpalWoods", "oTextHandpalWoods1",
    "oTextHandpalJumpWell", "oTextHandpalDazoroDead", "oTextHandpalNightmare",
    "oTextHandpalBoardIntro", "oTextHandpalBox", "oTextHandpalElevator",
    "oTextHandpalGardenerHouseDoor", "oTextHandpalHouseKnock", "oTextHandpalIronPunchKey",
    "oTextHandpalLantern", "oTextHandpalDazoroDoor", "oTextHandpalShovel", "oTextHandpalSleep",
    "oTextHandpalTraining", "oTextHandpalVoid", "oTextHandpalWellDoor", "oTextRidaCabin",
    "oTextRidaCabinWarning", "oTextRidaCabin1", "oTextLabyrinth",
    // the Boxers
    "oTextBoxers", "oTextBoxersNo", "oTextBoxersNo1", "oTextBoxersNo2", "oTextBoxersYes",
    "oTextBoxersYes1", "oTextBoxersYes2", "oTextBoxers2", "oTextBoxersRing5",
    "oTextBoxersWaitingRoom", "oTextBoxersWaitingRoom1", "oTextBoxersWaitingRoom2",
    // the labyrinth's gate and far end
    "oTextLabyrinthEntrance", "oTextLabyrinthEntrance1", "oTextLabyrinthEntrance2",
    "oTextLabyrinthEntrance3", "oTextLabyrinthEntrance4", "oTextLabyrinthEntrance5",
    "oTextLabyrinthEntrance5_1", "oTextLabyrinthEntrance6", "oTextLabyrinthEntrance7",
    "oTextLabyrinthEntrance8", "oTextLabyrinthEntrance9", "oTextLabyrinthEntrance10",
    "oTextLabyrinthEntrance11", "oTextLabyrinthEnd", "oTextLabyrinthEnd1", "oTextLabyrinthEnd2",
    "oTextLabyrinthEnd3",
    // the lake and the night woods
    "oTextLake", "oTextLake9", "oTextWoodsNight",
    // the canoes
    "oTextLake1", "oTextLake2", "oTextLake3", "oTextLake4", "oTextLake5", "oTextLake6",
    "oTextLake6End", "oTextLake7", "oTextLake8",
    // Dazoro's cabin
    "oTextCabinDazoro", "oTextCabinDazoro1", "oTextCabinDazoro2", "oTextCabinDazoro3",
    "oTextCabinDazoro4", "oTextCabinDazoro5", "oTextCabinDazoro6",
    // the mad gardener by night and her voice over the woods' death films
    "oTextGardenerMad", "oTextGardenerMad1", "oTextGardenerMad2", "oTextGardenerMad3",
    "oTextGardenerMad4"};

constexpr int kEnglish = 0, kJapanese = 5, kKorean = 6;
constexpr double kScreenBottom = 180;
constexpr double kScreenRight = 320;

struct Box {
  double width, line_height, top;
  rt::Font font;
};

// The box a page is drawn in, for the scene's kind and the language now.
Box box_of(const DialogueScene& s) {
  const SceneForm& f = s.form();
  const bool jp = global.locale == kJapanese;
  switch (f.variant) {
    case SceneVariant::Voiced:
    case SceneVariant::Narrator:
      return jp ? Box{310, 15, 145, global.fontMain} : Box{f.boxWidth, 11, 150, global.fontMain};
    case SceneVariant::Legacy:
      return {f.boxWidth, 11, 150, global.fontMain};
    case SceneVariant::Watcher:
      return {f.boxWidth, 18, f.watcherY,
              f.spriteFont ? DialogueScene::WatcherFont() : rt::font_find("fntBattle")};
    default: return {f.boxWidth, 11, 150, global.fontMain};
  }
}

bool looks_like_a_key(const std::string& line) {
  if (line.empty()) return true;
  for (unsigned char c : line)
    if (c == ' ' || c >= 0x80 || c == '.' || c == '!' || c == '?') return false;
  return true;
}

class SceneLines : public SceneTest {};

TEST_F(SceneLines, EveryPageIsTranslatedAndFitsItsBoxInEveryLanguage) {
  enter("lvLines");
  int checked = 0;
  for (int locale = 0; locale < kLanguageCount; ++locale) {
    set_locale(locale);
    for (const char* name : kScenes) {
      DialogueScene* s = open(name);
      ASSERT_NE(s, nullptr) << name;
      const Box b = box_of(*s);
      ASSERT_TRUE(b.font.valid()) << name;
      for (size_t p = 0; p < s->text.size(); ++p) {
        const std::string& line = s->text[p];
        EXPECT_FALSE(looks_like_a_key(line)) << name << " page " << p << " in locale " << locale
                                             << " shows \"" << line << "\"";
        rt::RichText layout(line);
        layout.set_font(b.font);
        layout.set_wrap(b.width);
        layout.set_line_height(b.line_height);
        const int lines = layout.line_count();
        EXPECT_LE(b.top + lines * b.line_height, kScreenBottom)
            << name << " page " << p << " in " << LanguageTable()[static_cast<size_t>(locale)].name
            << " runs to " << lines << " lines: " << line;
        // A subtitle stands at its own text x in every language but English and Korean (there at
        // 6): wrapped at its width, its widest line must still end on the screen.
        if (s->form().variant == SceneVariant::Subtitle) {
          const bool left = locale == kEnglish || locale == kKorean;
          EXPECT_LE((left ? 6 : s->form().textX) + layout.width(), kScreenRight)
              << name << " page " << p << " in "
              << LanguageTable()[static_cast<size_t>(locale)].name << " runs off the screen: " << line;
        }
        ++checked;
      }
      rt::instance_destroy_all(s->type());
      scenes::DestroyAll("oGardenRida");
      step(1);
    }
  }
  EXPECT_GT(checked, 2000);
}

// --- Screenshots --------------------------------------------------------------------------------

class SceneShots : public SceneTest {
 protected:
  void shoot(const char* scene, const char* room, int locale, const std::string& file) {
    set_locale(locale);
    enter(room);
    DialogueScene* s = open(scene);
    ASSERT_NE(s, nullptr);
    mouse_button(1, true, 300, 10);  // the Watcher's lines hurry with the pointer held
    press(rt::Key::X);
    step(40);
    release(rt::Key::X);
    mouse_button(1, false, 300, 10);
    step(2);
    const std::filesystem::path shot = std::filesystem::path(GAME_BUILD_DIR) / file;
    ASSERT_TRUE(rt::screen_save(shot));
    // Something white stands where the text is.
    const double top = box_of(*s).top;
    int white = 0;
    for (int yy = static_cast<int>(top); yy < std::min(180, static_cast<int>(top) + 30); ++yy)
      for (int xx = 4; xx < 316; ++xx)
        if (test::colour_at(screen(), xx, yy) == rt::c_white) ++white;
    EXPECT_GT(white, 10) << file;
    rt::instance_destroy_all(s->type());
    step(1);
  }
};

TEST_F(SceneShots, AVoicedPageANarratorBoxAndAWatcherLineInEnglishAndJapanese) {
  for (const auto& [locale, tag] : {std::pair{0, "en"}, std::pair{kJapanese, "ja"}}) {
    shoot("oTextGardenRida1", "qmrRida1", locale, std::string("scene_voiced_") + tag + ".png");
    shoot("oTextHandpalHandSight", "lvBoxersWellStorage", locale,
          std::string("scene_narrator_") + tag + ".png");
    shoot("oTextWatcherNightmare", "lvNightmareHand", locale,
          std::string("scene_watcher_") + tag + ".png");
  }
}

}  // namespace
}  // namespace scenetest
