// Input scripts: every line kind becomes the right event, and a bad line is refused with the file,
// the line number and the line itself.
#include "app/script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/harness.h"

namespace {

using Type = rt::InputEvent::Type;

// A script line and the whole event it should become. Fields that a line kind doesn't use are
// spelled out as zero or false, so a stray value in one of them fails the row.
struct GoodLine {
  std::string line;
  std::int64_t frame;
  Type type;
  int code;
  bool down;
  double x, y, value;
};

// A pad button reports through down and leaves value at 0, so "2 pad a 1" expects true and 0,
// while an axis does the reverse. A touch keeps its finger in code, 0 when the line names none.
// The last two rows allow tabs, repeated spaces and a trailing carriage return, so scripts with
// Windows line ends still parse.
TEST(Script, EachLineKindGivesItsEvent) {
  const std::vector<GoodLine> cases = {
      {"0 key right down", 0, Type::Key, static_cast<int>(rt::Key::Right), true, 0, 0, 0},
      {"12 key z up", 12, Type::Key, static_cast<int>(rt::Key::Z), false, 0, 0, 0},
      {"3 key f11 down", 3, Type::Key, static_cast<int>(rt::Key::F11), true, 0, 0, 0},
      {"3 key enter down", 3, Type::Key, static_cast<int>(rt::Key::Enter), true, 0, 0, 0},
      {"5 mouse 160 90", 5, Type::MouseMove, 0, false, 160, 90, 0},
      {"5 mouse -4.5 200.25", 5, Type::MouseMove, 0, false, -4.5, 200.25, 0},
      {"7 button 1 down", 7, Type::MouseButton, 1, true, 0, 0, 0},
      {"7 button 3 up", 7, Type::MouseButton, 3, false, 0, 0, 0},
      {"9 touch 10 20 down", 9, Type::Touch, 0, true, 10, 20, 0},
      {"9 touch 10 20 up 4", 9, Type::Touch, 4, false, 10, 20, 0},
      {"2 pad a 1", 2, Type::PadButton, static_cast<int>(rt::PadButton::A), true, 0, 0, 0},
      {"2 pad start 0", 2, Type::PadButton, static_cast<int>(rt::PadButton::Start), false, 0, 0, 0},
      {"2 pad leftx -0.5", 2, Type::PadAxis, static_cast<int>(rt::PadAxis::LeftX), false, 0, 0,
       -0.5},
      {"2 pad triggerright 1", 2, Type::PadAxis, static_cast<int>(rt::PadAxis::TriggerRight), false,
       0, 0, 1},
      {"  4\tkey   left  down  ", 4, Type::Key, static_cast<int>(rt::Key::Left), true, 0, 0, 0},
      {"4 key left down\r", 4, Type::Key, static_cast<int>(rt::Key::Left), true, 0, 0, 0},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    const auto events = app::script_parse(c.line, "t.txt", error);
    ASSERT_TRUE(events) << error;
    // Fatal because front() on an empty vector is undefined. It also catches one line turning into
    // two events.
    ASSERT_EQ(events->size(), 1u);
    const app::ScriptEvent& e = events->front();
    EXPECT_EQ(e.frame, c.frame);
    EXPECT_EQ(e.event.type, c.type);
    EXPECT_EQ(e.event.code, c.code);
    EXPECT_EQ(e.event.down, c.down);
    EXPECT_DOUBLE_EQ(e.event.x, c.x);
    EXPECT_DOUBLE_EQ(e.event.y, c.y);
    EXPECT_DOUBLE_EQ(e.event.value, c.value);
    // Holds for pad rows too: the line has no field for a device number.
    EXPECT_EQ(e.event.device, 0);
  }
}

// Typed text, so naming the Hand can be played from a script: spaces kept, three escapes.
TEST(Script, TextLinesTypeTheirQuotedString) {
  // These literals pass through C++ escaping first. In the third row the script itself holds a
  // backslash followed by n, two characters, and the typed text must hold one real newline. Spaces
  // after the closing quote are dropped, those inside are kept, and an empty pair of quotes still
  // yields an event.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"40 text \"Hand\"", "Hand"},
      {"40 text \"  two  words \"  ", "  two  words "},
      {"40 text \"say \\\"hi\\\" \\\\ done\\n\"", "say \"hi\" \\ done\n"},
      {"40 text \"Ñandú\"", "Ñandú"},
      {"40 text \"\"", ""},
  };
  for (const auto& [line, typed] : cases) {
    SCOPED_TRACE(line);
    std::string error;
    const auto events = app::script_parse(line, "t.txt", error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ(events->front().frame, 40);
    EXPECT_EQ(events->front().event.type, Type::Text);
    EXPECT_EQ(events->front().event.text, typed);
  }
}

// Each row pairs a line with a fragment of the reason. Near misses are included on purpose: nan is
// refused as a coordinate, and 1.5 is a number but neither a frame nor within an axis's range.
TEST(Script, BadLinesNameTheFileTheLineNumberAndTheLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"x key right down", "the frame must be a whole number"},
      {"-1 key right down", "the frame must be a whole number"},
      {"1.5 key right down", "the frame must be a whole number"},
      {"3", "an event kind must follow the frame"},
      {"3 jump", "unknown event 'jump'"},
      {"3 key", "expected '<frame> key <name> down|up'"},
      {"3 key right", "expected '<frame> key <name> down|up'"},
      {"3 key right down now", "expected '<frame> key <name> down|up'"},
      {"3 key rigth down", "unknown key 'rigth'"},
      {"3 key right pressed", "a key is 'down' or 'up'"},
      {"3 mouse 10", "expected '<frame> mouse <x> <y>'"},
      {"3 mouse ten 10", "mouse x and y must be numbers"},
      {"3 mouse 10 nan", "mouse x and y must be numbers"},
      {"3 button 0 down", "a mouse button is 1, 2 or 3"},
      {"3 button 4 down", "a mouse button is 1, 2 or 3"},
      {"3 button 1 click", "a button is 'down' or 'up'"},
      {"3 touch 1 2", "expected '<frame> touch <x> <y> down|up [finger]'"},
      {"3 touch 1 2 down 5", "a finger is 0 to 4"},
      {"3 touch 1 2 down -1", "a finger is 0 to 4"},
      {"3 touch 1 2 held", "a touch is 'down' or 'up'"},
      {"3 pad a", "expected '<frame> pad <button|axis> <value>'"},
      {"3 pad a 2", "a pad button's value is 1 (down) or 0 (up)"},
      {"3 pad leftx 1.5", "a pad axis value is from -1 to 1"},
      {"3 pad leftx x", "a pad value must be a number"},
      {"3 pad turbo 1", "unknown pad button or axis 'turbo'"},
      {"3 text Hand", "expected '<frame> text \"...\"'"},
      {"3 text", "expected '<frame> text \"...\"'"},
      {"3 text \"Hand", "the text has no closing quote"},
      {"3 text \"Hand\" more", "nothing may follow the text's closing quote"},
      {"3 text \"a\\tb\"", "unknown escape"},
  };
  for (const auto& [line, why] : cases) {
    SCOPED_TRACE(line);
    // The bad line sits on line 3, after a comment and a blank line that still count.
    const std::string text = "# a comment\n\n" + line + "\n4 key left down\n";
    std::string error;
    // One bad line refuses the whole script, even though the line after it is good.
    EXPECT_FALSE(app::script_parse(text, "scripts/bad.txt", error));
    std::string shown = line;
    if (!shown.empty() && shown.back() == '\r') shown.pop_back();
    // Searching backwards from position 0 can match only at the very start, so this is a "begins
    // with" test. For "3 jump" the error must open with "scripts/bad.txt:3: ", contain "unknown
    // event 'jump'", and also quote ": 3 jump".
    EXPECT_EQ(error.rfind("scripts/bad.txt:3: ", 0), 0u) << error;
    EXPECT_NE(error.find(why), std::string::npos) << error;
    EXPECT_NE(error.find(": " + shown), std::string::npos) << error;
  }
}

// Nine lines go in and five events come out. The frame 10 key is written before the frame 0 one,
// so the parser has to reorder by frame instead of trusting the order of the lines.
TEST(Script, BlankAndCommentLinesAreSkippedAndEventsComeInFrameOrder) {
  const std::string text =
      "# walk, then click where the pointer went\n"
      "\n"
      "   \t\n"
      "  # indented comment\n"
      "10 key right up\n"
      "0 key right down\n"
      "10 mouse 50 60\n"
      "10 button 1 down\n"
      "0 key up down\n";
  std::string error;
  const auto events = app::script_parse(text, "t.txt", error);
  ASSERT_TRUE(events) << error;
  // Fatal because the indexing below isn't bounds checked and reaches element 4.
  ASSERT_EQ(events->size(), 5u);
  // Frame order, and within a frame the order of the lines.
  EXPECT_EQ((*events)[0].frame, 0);
  // Right and Up share frame 0 but stand three lines apart, with frame 10 lines between them.
  // Ordering by frame must keep ties in line order; otherwise these two could swap.
  EXPECT_EQ((*events)[0].event.code, static_cast<int>(rt::Key::Right));
  EXPECT_EQ((*events)[1].event.code, static_cast<int>(rt::Key::Up));
  EXPECT_EQ((*events)[2].frame, 10);
  EXPECT_EQ((*events)[2].event.type, Type::Key);
  EXPECT_EQ((*events)[3].event.type, Type::MouseMove);
  // A click lands where the script last put the pointer.
  EXPECT_EQ((*events)[4].event.type, Type::MouseButton);
  // The button line has no coordinates of its own: 50 and 60 come from the mouse line before it. A
  // button line alone in a script gives 0, 0, as the table of good lines expects.
  EXPECT_DOUBLE_EQ((*events)[4].event.x, 50);
  EXPECT_DOUBLE_EQ((*events)[4].event.y, 60);
}

// An empty script is a success with nothing in it, which callers can tell from a refusal.
TEST(Script, EmptyScriptHasNoEvents) {
  std::string error;
  const auto events = app::script_parse("", "t.txt", error);
  ASSERT_TRUE(events);
  EXPECT_TRUE(events->empty());
}

// Only a plain file of a plain size is a script: a device never ends (the run once read
// /dev/zero until memory ran out), a folder reads as no input at all and passed for a script.
TEST(Script, WhatIsNoPlainFileOrIsTooLongIsRefused) {
  test::TempDir dir;
  const std::filesystem::path huge = dir.path() / "huge.txt";
  // The unnamed stream closes at the end of this statement, so its 17 bytes are on file before the
  // resize. A named stream still open could write its buffer only afterwards.
  std::ofstream(huge) << "0 key right down\n";
  // One byte past the limit is the smallest size that must be refused; the other file sits exactly
  // on it.
  std::filesystem::resize_file(huge, app::kScriptMaxBytes + 1);  // sparse: no time, no disk
  const std::filesystem::path longest = dir.path() / "longest.txt";
  std::ofstream(longest) << "0 key right down\n";
  std::filesystem::resize_file(longest, app::kScriptMaxBytes);
  // The reason starts with a colon because the message is the file's path followed directly by it.
  const struct {
    const char* what;
    std::filesystem::path file;
    const char* why;
  } cases[] = {
      {"a device", "/dev/zero", ": not a plain file"},
      {"a folder", dir.path(), ": not a plain file"},
      {"past the size", huge, ": longer than 64 MB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(app::script_load(c.file, error));
    EXPECT_EQ(error.rfind(c.file.string() + c.why, 0), 0u) << error;
  }
  // At the size itself it is read (and refused for what it holds: the zero bytes past the line).
  std::string error;
  EXPECT_FALSE(app::script_load(longest, error));
  EXPECT_EQ(error.find("longer than"), std::string::npos) << error;
  // The printed message is cut to 200 characters because an error can quote the offending line,
  // and this one runs almost to the size limit.
  EXPECT_NE(error.find(longest.string() + ":2:"), std::string::npos) << error.substr(0, 200);
}

// Only the path is required in the message; how the failure is worded is left open.
TEST(Script, MissingFileIsNamed) {
  std::string error;
  EXPECT_FALSE(app::script_load("/nonexistent/input.txt", error));
  EXPECT_NE(error.find("/nonexistent/input.txt"), std::string::npos) << error;
}

}  // namespace
