/*
 * Holds the constant data behind the capsule machine and the collection, with the lookups into it.
 * The slot is the key that rows and pools share: a pool yields slots, and a row tells which slot
 * it counts in, what it is called and where it stands. The sizes, list sprites and backgrounds are
 * indexed by the same category numbers as the rows. The tables live as long as the program, so the
 * pointers, references and spans handed out stay valid. Adding a figure means changing its row,
 * its pool, its category's size and kFigureCount together.
 */
#include "collectibles/figurine_table.h"

#include "assets/names.h"
#include "core/Text.h"

namespace {

// Values follow the fields of FigureRow in order: the row of sFigureSummerZuzur is place 8 of
// category 2, counts in slot 46, is shown as rarity 4 and is drawn from tier 6 of banner 1. The
// slot is not the row's index: kFigures[14] counts in slot 44, while slot 14 belongs to
// kFigures[30]. A list shorter than kFigureCount still compiles, and the rows left over are
// zero-filled.
constexpr std::array<FigureRow, kFigureCount> kFigures{{
    {0, 0, 0, sFigureRida, "nameRida", false, 2, 2, kNoBanner, rt::Sound{}},
    {0, 1, 1, sFigureGardener, "nameGardenerRida", false, 1, 1, kNoBanner, aVO_GardenRida_TEST},
    {0, 2, 2, sFigureHandy, "nameTheCursor", false, 2, 2, kNoBanner, aWhistle},
    {0, 3, 3, sFigureRuvidu, "nameRuvidu", true, 2, 2, kNoBanner, aVO_textLabyrinthEntrance5_1Laugh},
    {0, 4, 4, sFigureBoxers, "nameBoxers", false, 1, 1, kNoBanner, aBoxersWhatsUp},
    {0, 5, 5, sFigureNumber8, "nameNumber8", false, 1, 1, kNoBanner, rt::Sound{}},
    {0, 6, 6, sFigureDazoro, "nameDazoro", false, 0, 0, kNoBanner, aDazoroThink1},
    {0, 7, 7, sFigureZiz, "nameZiz", false, 0, 0, kNoBanner, rt::Sound{}},
    {0, 8, 8, sFigureDudadaz, "nameDudadaz", false, 2, 2, kNoBanner, aVO_DudadazHit4},
    {0, 9, 9, sFigureFingertaker, "nameFingertaker", false, 1, 1, kNoBanner, rt::Sound{}},
    {0, 10, 10, sFigureHandSight, "nameHandSight", false, 1, 1, kNoBanner, rt::Sound{}},
    {0, 11, 11, sFigureHandleBanks, "nameHandleBanks", false, 0, 0, kNoBanner, rt::Sound{}},
    {0, 12, 12, sFigureIronPunch, "nameIronPunch", false, 2, 2, kNoBanner, rt::Sound{}},
    {0, 13, 13, sFigureHandThing, "nameMutatedHandyPal", false, 0, 0, kNoBanner, aHandGrowl2},
    {0, 14, 44, sFigureZuzur, "nameZuzur", false, 6, 6, 0, rt::Sound{}},
    {0, 15, 45, sFigureVadar, "nameVadar", false, 6, 6, 0, rt::Sound{}},
    {1, 0, 18, sFigureRida_GOLD, "nameRida", false, 3, 3, 0, rt::Sound{}},
    {1, 1, 19, sFigureGardener_GOLD, "nameGardenerRida", false, 3, 3, 0, rt::Sound{}},
    {1, 2, 20, sFigureHandy_GOLD, "nameTheCursor", false, 3, 3, 0, rt::Sound{}},
    {1, 3, 21, sFigureRuvidu_GOLD, "nameRuvidu", true, 3, 3, 0, rt::Sound{}},
    {1, 4, 22, sFigureBoxers_GOLD, "nameBoxers", false, 3, 3, 0, rt::Sound{}},
    {1, 5, 23, sFigureNumber8_GOLD, "nameNumber8", false, 3, 3, 0, rt::Sound{}},
    {1, 6, 24, sFigureDazoro_GOLD, "nameDazoro", false, 3, 3, 0, rt::Sound{}},
    {1, 7, 25, sFigureZiz_GOLD, "nameZiz", false, 3, 3, 0, rt::Sound{}},
    {1, 8, 26, sFigureDudadaz_GOLD, "nameDudadaz", false, 3, 3, 0, rt::Sound{}},
    {1, 9, 27, sFigureFingertaker_GOLD, "nameFingertaker", false, 3, 3, 0, rt::Sound{}},
    {1, 10, 28, sFigureHandSight_GOLD, "nameHandSight", false, 3, 3, 0, rt::Sound{}},
    {1, 11, 29, sFigureHandleBanks_GOLD, "nameHandleBanks", false, 3, 3, 0, rt::Sound{}},
    {1, 12, 30, sFigureIronPunch_GOLD, "nameIronPunch", false, 3, 3, 0, rt::Sound{}},
    {1, 13, 31, sFigureHandThing_GOLD, "nameMutatedHandyPal", false, 3, 3, 0, rt::Sound{}},
    {2, 0, 14, sFigureSummerBoxers, "nameBoxers", false, 4, 4, 1, rt::Sound{}},
    {2, 1, 15, sFigureSummerFingertaker, "nameFingertaker", false, 4, 4, 1, rt::Sound{}},
    {2, 2, 16, sFigureSummerRuvidu, "nameRuvidu", true, 4, 4, 1, rt::Sound{}},
    {2, 3, 17, sFigureSummerDudadaz, "nameDudadaz", false, 4, 4, 1, rt::Sound{}},
    {2, 4, 36, sFigureSummerRida, "nameRida", false, 4, 4, 1, rt::Sound{}},
    {2, 5, 37, sFigureSummerZiz, "nameZiz", false, 4, 4, 1, rt::Sound{}},
    {2, 6, 38, sFigureSummerHandleBanks, "nameHandleBanks", false, 4, 4, 1, rt::Sound{}},
    {2, 7, 39, sFigureSummerGardenerRida, "nameGardenerRida", false, 4, 4, 1, rt::Sound{}},
    {2, 8, 46, sFigureSummerZuzur, "nameZuzur", false, 4, 6, 1, rt::Sound{}},
    {2, 9, 47, sFigureSummerVadar, "nameVadar", false, 4, 6, 1, rt::Sound{}},
    {3, 0, 32, sFigureSummerBoxers_GOLD, "nameBoxers", false, 5, 5, 1, rt::Sound{}},
    {3, 1, 33, sFigureSummerFingertaker_GOLD, "nameFingertaker", false, 5, 5, 1, rt::Sound{}},
    {3, 2, 34, sFigureSummerRuvidu_GOLD, "nameRuvidu", true, 5, 5, 1, rt::Sound{}},
    {3, 3, 35, sFigureSummerDudadaz_GOLD, "nameDudadaz", false, 5, 5, 1, rt::Sound{}},
    {3, 4, 40, sFigureSummerRida_GOLD, "nameRida", false, 5, 5, 1, rt::Sound{}},
    {3, 5, 41, sFigureSummerZiz_GOLD, "nameZiz", false, 5, 5, 1, rt::Sound{}},
    {3, 6, 42, sFigureSummerHandleBanks_GOLD, "nameHandleBanks", false, 5, 5, 1, rt::Sound{}},
    {3, 7, 43, sFigureSummerGardenerRida_GOLD, "nameGardenerRida", false, 5, 5, 1, rt::Sound{}},
    {4, 0, 52, sFigureList_SummerBoxers_SPLASH, "nameBoxers", false, 6, 6, 1, rt::Sound{}},
    {4, 1, 53, sFigureList_SummerFingertaker_SPLASH, "nameFingertaker", false, 6, 6, 1, rt::Sound{}},
    {4, 2, 54, sFigureList_SummerRuvidu_SPLASH, "nameRuvidu", true, 6, 6, 1, rt::Sound{}},
    {4, 3, 55, sFigureList_SummerDudadaz_SPLASH, "nameDudadaz", false, 6, 6, 1, rt::Sound{}},
    {4, 4, 56, sFigureList_SummerRida_SPLASH, "nameRida", false, 6, 6, 1, rt::Sound{}},
    {4, 5, 57, sFigureList_SummerZiz_SPLASH, "nameZiz", false, 6, 6, 1, rt::Sound{}},
    {4, 6, 58, sFigureList_SummerHandleBanks_SPLASH, "nameHandleBanks", false, 6, 6, 1, rt::Sound{}},
    {4, 7, 59, sFigureList_SummerGardenerRida_SPLASH, "nameGardenerRida", false, 6, 6, 1, rt::Sound{}},
    {4, 8, 60, sFigureList_SummerZuzur_SPLASH, "nameZuzur", false, 6, 6, 1, rt::Sound{}},
    {4, 9, 61, sFigureList_SummerVadar_SPLASH, "nameVadar", false, 6, 6, 1, rt::Sound{}},
}};

// The pools as the machine draws from them. Tiers 0 to 2 are the same on both banners; a banner
// without a tier has an empty pool, which the draw's rates never reach.
constexpr std::array<int, 4> kTier0{6, 7, 11, 13};
constexpr std::array<int, 5> kTier1{1, 4, 5, 9, 10};
constexpr std::array<int, 5> kTier2{0, 2, 3, 8, 12};
constexpr std::array<int, 14> kGold{18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
// These two stand at places 14 and 15 of the standard shelf, yet they are drawn from tier 6 of
// banner 0.
constexpr std::array<int, 2> kRarest0{44, 45};
// Category 2 has ten figures but this pool has eight: 46 and 47 are in kRarest1.
constexpr std::array<int, 8> kSummer{14, 15, 16, 17, 36, 37, 38, 39};
constexpr std::array<int, 8> kSummerGold{32, 33, 34, 35, 40, 41, 42, 43};
// The ten SPLASH slots and the two Summer figures whose tier is 6. An array declared longer than
// its list is padded with 0, and slot 0 is a real figure, so the declared length must follow the
// list.
constexpr std::array<int, 12> kRarest1{52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 46, 47};

// These must match the rows above; they add up to 58, which is kFigureCount.
constexpr std::array<int, kCategories> kSizes{16, 14, 10, 8, 10};
constexpr std::array<int, kCategories> kBackgrounds{0, 0, 1, 1, 1};
constexpr std::array<rt::Sprite, kCategories> kLists{sFigureList, sFigureList_GOLD,
                                                     sFigureList_Summer, sFigureList_Summer_GOLD,
                                                     sFigureList_Summer_SPLASH};
// Tiers 4, 5 and 6 have capsules of their own but reuse the opening animations of tiers 1, 2 and
// 3.
constexpr std::array<TierArt, kTiers> kTierArt{{
    {sFigurinesCapsule, sFigurinesCapsuleOpen},
    {sFigurinesCapsule1, sFigurinesCapsuleOpen1},
    {sFigurinesCapsule2, sFigurinesCapsuleOpen2},
    {sFigurinesCapsule3, sFigurinesCapsuleOpen3},
    {sFigurinesCapsule4, sFigurinesCapsuleOpen1},
    {sFigurinesCapsule5, sFigurinesCapsuleOpen2},
    {sFigurinesCapsule6, sFigurinesCapsuleOpen3},
}};

}  // namespace

const std::array<FigureRow, kFigureCount>& FigurineTable() {
  return kFigures;
}

std::span<const int> FigurinePool(int banner, int tier) {
  // An unknown banner or tier gives an empty span, as does a tier the banner lacks, so test
  // empty() before taking an element: (1, 3) is empty, while (1, 6) holds twelve slots.
  if (banner < 0 || banner >= kBanners) return {};
  switch (tier) {
    case 0: return kTier0;
    case 1: return kTier1;
    case 2: return kTier2;
    case 3: return banner == 0 ? std::span<const int>(kGold) : std::span<const int>();
    case 4: return banner == 1 ? std::span<const int>(kSummer) : std::span<const int>();
    case 5: return banner == 1 ? std::span<const int>(kSummerGold) : std::span<const int>();
    case 6: return banner == 0 ? std::span<const int>(kRarest0) : std::span<const int>(kRarest1);
    default: return {};
  }
}

// Searches by sprite because the name cannot tell rows apart: nameRida stands in five of them.
const FigureRow* FigureByMachineSprite(rt::Sprite s) {
  for (const FigureRow& f : kFigures)
    if (f.machineSprite == s) return &f;
  return nullptr;
}

// Null also marks the end of a shelf: (3, 7) finds a row and (3, 8) does not, category 3 having
// eight figures.
const FigureRow* FigureAt(int category, int position) {
  for (const FigureRow& f : kFigures)
    if (f.category == category && f.position == position) return &f;
  return nullptr;
}

int CategorySize(int category) {
  return category >= 0 && category < kCategories ? kSizes[static_cast<size_t>(category)] : 0;
}

rt::Sprite CategoryListSprite(int category) {
  return category >= 0 && category < kCategories ? kLists[static_cast<size_t>(category)]
                                                 : rt::Sprite{};
}

// Frame 0 is also the proper answer for categories 0 and 1, so the result does not reveal a
// category that was out of range.
int CategoryBackground(int category) {
  return category >= 0 && category < kCategories ? kBackgrounds[static_cast<size_t>(category)] : 0;
}

const TierArt& TierArtOf(int tier) {
  // A reference has to name some entry, so the tier is clamped: -1 gives the art of tier 0, and 9
  // that of tier 6.
  return kTierArt[static_cast<size_t>(tier < 0 ? 0 : tier >= kTiers ? kTiers - 1 : tier)];
}

std::string FigureName(const FigureRow& f) {
  std::string name = Text(f.nameKey);
  // The suffix is added after the lookup, so it is the same in every language.
  if (f.ruviduSuffix) name += " / S1L-V13";
  return name;
}
