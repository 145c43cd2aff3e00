// The figurine table: the 58 figures the capsule machine gives out, where each one's count lives
// in the controller (f00..f61; f48..f51 and f62 belong to no figure), how the collection shows it
// and from which banner and rarity tier the machine can draw it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "runtime/types.h"

inline constexpr int kFigureCount = 58;
inline constexpr int kTiers = 7;
inline constexpr int kBanners = 2;
inline constexpr int kCategories = 5;
inline constexpr int kNoBanner = -1;

/// One figure. `tier` is the pool it is drawn from; `rarity` what the collection shows (the two
/// differ only for the Summer Zuzur and Vadar, shown as 4 but drawn from the rarest pool).
struct FigureRow {
  int category;              // 0 standard, 1 GOLD, 2 Summer, 3 Summer GOLD, 4 SPLASH
  int position;              // place on the category's shelf
  int slot;                  // index into oSettings::f
  rt::Sprite machineSprite;  // frame 0 the figure, frame 1 its flash
  std::string_view nameKey;
  bool ruviduSuffix;         // the name is followed by " / S1L-V13"
  int rarity;                // frame of sFigureHUD_Stats
  int tier;                  // pool the machine draws it from
  int banner;                // 0 or 1, or kNoBanner for both
  rt::Sound sound;           // played by the collection (standard figures only); none: silent
};

struct TierArt {
  rt::Sprite capsule;
  rt::Sprite opening;
};

/// All 58 figures, category by category, in shelf order.
const std::array<FigureRow, kFigureCount>& FigurineTable();
/// The slots of a banner's tier pool, in table order; empty where the banner has no such tier.
std::span<const int> FigurinePool(int banner, int tier);
/// The figure whose machine sprite this is, or null.
const FigureRow* FigureByMachineSprite(rt::Sprite s);
/// The figure at a category's position, or null when there is none.
const FigureRow* FigureAt(int category, int position);
/// Figures in a category (16, 14, 10, 8, 10); 0 for no category.
int CategorySize(int category);
/// The category's shelf sprite (frame p is the figure at position p) and background frame.
rt::Sprite CategoryListSprite(int category);
int CategoryBackground(int category);
/// The capsule and its opening animation for a tier.
const TierArt& TierArtOf(int tier);
/// The figure's name as shown: its translated name, with the Ruvidu suffix where it has one.
std::string FigureName(const FigureRow& f);
