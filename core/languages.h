// The language table: the stored language name, its translation column and its fonts.
#pragma once

#include <array>
#include <string_view>

struct LanguageRow {
  std::string_view name;                           // as stored in settings.txt
  int locale;                                      // translation column offset (0..9)
  std::string_view fontMain, fontMenu, fontMenu1;  // font asset names
  std::string_view logLine;                        // written when start-up applies it; empty: none
};

inline constexpr int kLanguageCount = 10;

/// The ten languages in locale order.
const std::array<LanguageRow, kLanguageCount>& LanguageTable();
/// The row of a stored name, or null for a name the table lacks.
const LanguageRow* LanguageFind(std::string_view name);
/// Sets global.locale and the fonts from the row of the name, logging its line when log is set.
/// Returns false (changing nothing) for a name the table lacks. The handwriting font is set by
/// every row, so leaving Russian gives the Latin handwriting back.
bool LanguageApply(std::string_view name, bool log);
