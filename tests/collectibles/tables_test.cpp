// The clue and figurine tables as data: every figure has one slot and one machine sprite, the
// pools hold exactly the figures the table says are drawn there, the unused slots belong to no
// one, and every key the collection shows has a line in all ten languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "collectibles/clue_table.h"
#include "collectibles/figurine_table.h"
#include "collectibles/oAchievementsMenu.h"
#include "core/Text.h"

namespace collecttest {
namespace {

// Insert returns false in its second field when the value is already in the set, so a repeated
// slot or sprite is reported at the row that repeats it.
TEST(FigurineTable, EveryFigureHasItsOwnSlotAndSprite) {
  std::set<int> slots;
  std::set<int> sprites;
  for (const FigureRow& f : FigurineTable()) {
    EXPECT_TRUE(slots.insert(f.slot).second) << "slot f" << f.slot << " twice";
    EXPECT_TRUE(sprites.insert(f.machineSprite.index).second) << "sprite of f" << f.slot << " twice";
    // Both lookups are compared by address, so they must return the table's own row, not an equal
    // copy. It also means two rows can't share a category and position, since one lookup can't
    // return both.
    EXPECT_EQ(FigureByMachineSprite(f.machineSprite), &f);
    EXPECT_EQ(FigureAt(f.category, f.position), &f);
  }
  EXPECT_EQ(slots.size(), 58u);
  for (int unused : {48, 49, 50, 51, 62}) EXPECT_FALSE(slots.contains(unused)) << "f" << unused;
  // Walks the positions from the category side: a gap in the numbering would leave a null here
  // that the row loop above can't notice.
  for (int c = 0; c < kCategories; ++c)
    for (int p = 0; p < CategorySize(c); ++p) EXPECT_NE(FigureAt(c, p), nullptr) << c << "/" << p;
  EXPECT_EQ(CategorySize(0) + CategorySize(1) + CategorySize(2) + CategorySize(3) + CategorySize(4),
            kFigureCount);
}

TEST(FigurineTable, PoolsHoldExactlyTheFiguresDrawnFromThem) {
  std::set<int> drawable;
  for (int banner = 0; banner < kBanners; ++banner) {
    for (int tier = 0; tier < kTiers; ++tier) {
      std::set<int> expected;
      // A row with kNoBanner is expected in its tier's pool under every banner, a row with a
      // banner only under that one.
      for (const FigureRow& f : FigurineTable())
        if (f.tier == tier && (f.banner == kNoBanner || f.banner == banner)) expected.insert(f.slot);
      const std::span<const int> pool = FigurinePool(banner, tier);
      const std::set<int> got(pool.begin(), pool.end());
      EXPECT_EQ(got, expected) << "banner " << banner << " tier " << tier;
      // The set drops repeats, so a pool of {5, 5} would have size 2 against 1 here.
      EXPECT_EQ(got.size(), pool.size()) << "a slot twice in banner " << banner << " tier " << tier;
      drawable.insert(got.begin(), got.end());
    }
  }
  // A row whose tier or banner lies outside the loops would be in no pool and make this count fall
  // short.
  EXPECT_EQ(drawable.size(), 58u) << "every figure can be drawn";
  // Empty pools are valid, so code that draws from one must check before picking. A tier 3 row
  // without a banner would break this line.
  EXPECT_TRUE(FigurinePool(1, 3).empty());
  EXPECT_TRUE(FigurinePool(0, 4).empty());
  EXPECT_TRUE(FigurinePool(0, 5).empty());
  EXPECT_EQ(FigurinePool(1, 6).size(), 12u);
}

TEST(FigurineTable, ShownRarityIsTheDrawnTierButForTheSummerZuzurAndVadar) {
  for (const FigureRow& f : FigurineTable()) {
    // These two show rarity 4 but are drawn from tier 6, so the pools have to be filled by tier,
    // not by rarity.
    if (f.slot == 46 || f.slot == 47) {
      EXPECT_EQ(f.rarity, 4);
      EXPECT_EQ(f.tier, 6);
    } else {
      EXPECT_EQ(f.rarity, f.tier) << "f" << f.slot;
    }
    if (f.category != 0) {
      EXPECT_FALSE(f.sound.valid()) << "only standard figures sound";
    }
  }
}

TEST(FigurineTable, TheRuviduFiguresCarryTheirSuffix) {
  InitTranslations(std::filesystem::path(GAME_ASSET_DIR) / "locale.csv");
  for (int c : {0, 1, 2, 3, 4}) {
    const FigureRow* ruvidu = nullptr;
    for (const FigureRow& f : FigurineTable())
      if (f.category == c && f.nameKey == "nameRuvidu") ruvidu = &f;
    // Stops before the null row would be dereferenced below.
    ASSERT_NE(ruvidu, nullptr) << c;
    EXPECT_EQ(FigureName(*ruvidu), "Ruvidu / S1L-V13");
  }
  EXPECT_EQ(FigureName(*FigureAt(0, 7)), "Ziz");
}

TEST(ClueTable, ViewerFramesAsTheBookShowsThem) {
  // Indexed by clue number: clue 11 shows frame 9 and clue 14 frame 12, while clues 9, 16 and 17
  // share frame 0 with clue 0.
  const int frames[18] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 10, 9, 11, 13, 12, 14, 0, 0};
  for (int n = 0; n < 18; ++n) {
    EXPECT_EQ(ClueTable()[static_cast<size_t>(n)].clue, n);
    EXPECT_EQ(ClueTable()[static_cast<size_t>(n)].viewerFrame, frames[n]) << "clue " << n;
  }
  // The shown number is padded to two digits, the translation key is not.
  EXPECT_EQ(ClueNumber(9), "09");
  EXPECT_EQ(ClueNameKey(9), "clueName_9");
}

TEST(CollectionKeys, EveryKeyShownHasALineInAllTenLanguages) {
  InitTranslations(std::filesystem::path(GAME_ASSET_DIR) / "locale.csv");
  std::set<std::string> keys = {"textCollectibleLocked", "sFigurines_0", "TextCapsuleMachine_Auto",
                                "on", "off", "textZizPage", "textBoxersPage", "nameZiz",
                                "itemMysteriousKey"};
  for (int n = 13; n <= 16; ++n) keys.insert("textCPage" + std::to_string(n));
  for (int n = 0; n < 18; ++n) {
    keys.insert(ClueNameKey(n));
    keys.insert(ClueDescKey(n));
  }
  for (int n = 0; n < 20; ++n) {
    keys.insert(AchievementNameKey(n));
    keys.insert(AchievementDescKey(n));
  }
  for (const FigureRow& f : FigurineTable()) keys.insert(std::string(f.nameKey));
  for (const std::string& k : keys) {
    // A missing key ends the test here, before its cells are read; an empty cell is only recorded,
    // so the remaining languages are still checked.
    ASSERT_TRUE(TranslationHasKey(k)) << k;
    for (int l = 0; l < 10; ++l) EXPECT_FALSE(TranslationCell(k, l).empty()) << k << " in " << l;
  }
}

}  // namespace
}  // namespace collecttest
