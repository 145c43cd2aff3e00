// Names for the rows of parameterised tests, so that ctest and a failure show the row
// (`Doors/ZoneHallDoor.OpensForAFreeHandWhileNoOneTalks/FrozenHand`) instead of the bytes of its
// struct.
//
//   std::string RowName(const MyCase& c) { return c.what; }   // beside the row's struct
//   void PrintTo(const MyCase& c, std::ostream* os) { *os << RowName(c); }
//   INSTANTIATE_TEST_SUITE_P(Cases, MyTest, ::testing::Values(...), test::NameRows());
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace test {

/// Any text as a test name: letters, digits and underscores kept; other characters dropped, the
/// letter after them made a capital ("all four" -> "allFour", "aVO_1.ogg" -> "aVO_1Ogg").
inline std::string ParamName(std::string_view text) {
  std::string out;
  bool word = false;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || ch == '_') {
      out += word && !out.empty() ? static_cast<char>(std::toupper(c)) : ch;
      word = false;
    } else {
      word = true;
    }
  }
  return out.empty() ? std::string("row") : out;
}

/// The name generator of a table whose row struct has a RowName(row) beside it.
struct NameRows {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return ParamName(RowName(info.param));
  }
};

}  // namespace test
