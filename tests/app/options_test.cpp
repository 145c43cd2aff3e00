// The command line of `game`: what each option sets, and the reasons bad commands are refused.
#include "app/options.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Expected paths are built as cwd() / "name", so a relative argument has to come back joined to
// the directory the test runs in. It is asked for again at each use, so the comparison holds only
// while nothing changes the working directory between the parse and the check.
std::filesystem::path cwd() {
  return std::filesystem::current_path();
}

// One accepted command line and the checks on its result. A callback is used because rows look at
// fields of different types, and it can also inspect several fields at once.
struct GoodCase {
  Args args;
  std::function<void(const app::Options&)> check;
};

// A row proves only what its callback looks at: a field that an option changes by mistake goes
// unnoticed unless some callback names it. The first row, with no arguments, pins the defaults.
TEST(Options, EachOptionSetsItsField) {
  const std::vector<GoodCase> cases = {
      {{},
       [](const app::Options& o) {
         EXPECT_FALSE(o.headless);
         // The default -1 lies outside what --frames accepts, since 0 and -3 are refused in the
         // next test. It therefore can't be confused with a count typed by the user.
         EXPECT_EQ(o.frames, -1);
         EXPECT_EQ(o.scale, 4);
         EXPECT_FALSE(o.seed);
         EXPECT_TRUE(o.save_dir.empty());
         // A plain run already has scale 4, so the number alone can't tell a default from a typed
         // --scale 4. This flag carries that difference.
         EXPECT_FALSE(o.scale_given);
         EXPECT_FALSE(o.labels);
       }},
      // Relative paths are the working directory's, absolute ones stay as they are.
      {{"--assets", "../mods", "--save-dir", "/var/tmp/s"},
       [](const app::Options& o) {
         EXPECT_TRUE(o.assets.is_absolute());
         // Path equality compares the elements as written and resolves nothing. From /home/u the
         // expected value is /home/u/../mods, and a parser that tidied it to /home/mods would fail
         // here though both name the same folder.
         EXPECT_EQ(o.assets, cwd() / "../mods");
         EXPECT_EQ(o.save_dir, "/var/tmp/s");
       }},
      {{"--verbose"}, [](const app::Options& o) { EXPECT_TRUE(o.verbose); }},
      {{"--headless", "--frames", "30"},
       [](const app::Options& o) {
         EXPECT_TRUE(o.headless);
         EXPECT_EQ(o.frames, 30);
       }},
      {{"--frames", "120"},
       [](const app::Options& o) {
         // The dependency runs one way: --frames is fine in a windowed run, while --headless
         // without --frames is refused.
         EXPECT_FALSE(o.headless);
         EXPECT_EQ(o.frames, 120);
       }},
      {{"--screenshot", "/tmp/a.png"},
       [](const app::Options& o) { EXPECT_EQ(o.screenshot, "/tmp/a.png"); }},
      {{"--screenshot-every", "10", "shots"},
       [](const app::Options& o) {
         // This option consumes two arguments, the interval and then the folder, and only the
         // folder is joined to the working directory.
         EXPECT_EQ(o.screenshot_every, 10);
         EXPECT_EQ(o.screenshot_dir, cwd() / "shots");
       }},
      {{"--frame-hashes", "h.txt"},
       [](const app::Options& o) { EXPECT_EQ(o.frame_hashes, cwd() / "h.txt"); }},
      {{"--save-dir", "s"}, [](const app::Options& o) { EXPECT_EQ(o.save_dir, cwd() / "s"); }},
      {{"--seed", "18446744073709551615"},
       [](const app::Options& o) { EXPECT_EQ(o.seed, 18446744073709551615ull); }},
      {{"--seed", "0"}, [](const app::Options& o) { EXPECT_EQ(o.seed, 0u); }},
      {{"--log", "l.txt"}, [](const app::Options& o) { EXPECT_EQ(o.log_file, cwd() / "l.txt"); }},
      {{"--script", "in.txt"}, [](const app::Options& o) { EXPECT_EQ(o.script, cwd() / "in.txt"); }},
      {{"--dump-state", "s.json"},
       [](const app::Options& o) { EXPECT_EQ(o.dump_state, cwd() / "s.json"); }},
      {{"--room", "lvGarden"}, [](const app::Options& o) { EXPECT_EQ(o.room, "lvGarden"); }},
      {{"--room-file", "r.tmj"}, [](const app::Options& o) { EXPECT_EQ(o.room_file, cwd() / "r.tmj"); }},
      {{"--assets", "mods"}, [](const app::Options& o) { EXPECT_EQ(o.assets, cwd() / "mods"); }},
      {{"--scale", "1"},
       [](const app::Options& o) {
         // 1 and 16 are the two ends of the accepted range; the refusal table tries 0 and 17, just
         // outside it.
         EXPECT_EQ(o.scale, 1);
         EXPECT_TRUE(o.scale_given);
       }},
      {{"--scale", "16"}, [](const app::Options& o) { EXPECT_EQ(o.scale, 16); }},
      {{"--labels"}, [](const app::Options& o) { EXPECT_TRUE(o.labels); }},
      // --help wins even over a command that would be refused.
      {{"--headless", "--help"}, [](const app::Options& o) { EXPECT_TRUE(o.help); }},
      // A later repeat of an option replaces the earlier value.
      {{"--frames", "5", "--frames", "7"}, [](const app::Options& o) { EXPECT_EQ(o.frames, 7); }},
  };
  for (const GoodCase& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    std::string error;
    const auto o = app::parse_options(c.args, error);
    // Has to be the fatal form, because the next line dereferences the result. A refused row
    // therefore ends the whole test, and the rows after it don't run.
    ASSERT_TRUE(o) << error;
    c.check(*o);
  }
}

// Each row pairs a command with a fragment its error must contain. The seed 18446744073709551616
// is 2^64, one more than the largest 64-bit value, which the table of good commands accepts.
TEST(Options, BadCommandsAreRefusedWithTheReason) {
  const std::vector<std::pair<Args, std::string>> cases = {
      {{"--headless"}, "--headless needs --frames"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames needs a whole number"},
      {{"--frames", "-3"}, "--frames needs a whole number"},
      {{"--frames", "12x"}, "not '12x'"},
      {{"--frames", ""}, "--frames needs a whole number"},
      {{"--scale", "0"}, "--scale needs a whole number from 1 to 16"},
      {{"--scale", "17"}, "--scale"},
      {{"--seed", "-1"}, "--seed needs a non-negative whole number"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--screenshot-every", "5"}, "--screenshot-every needs a value"},
      {{"--screenshot-every", "0", "d"}, "--screenshot-every needs a whole number"},
      {{"--screenshot"}, "--screenshot needs a value"},
      // An empty path would quietly mean "none": the real save folder, no asset folder.
      {{"--save-dir", ""}, "--save-dir needs a path, not an empty name"},
      {{"--assets", ""}, "--assets needs a path"},
      {{"--room-file", ""}, "--room-file needs a path"},
      {{"--screenshot-every", "5", ""}, "--screenshot-every needs a path"},
      {{"--frame-hashes", ""}, "--frame-hashes needs a path"},
      {{"--room", "a", "--room-file", "b.tmj"}, "give one of them"},
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"extra"}, "unknown option 'extra'"},
  };
  for (const auto& [args, expected] : cases) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    SCOPED_TRACE(joined);
    // Fresh for each row, so a message left by an earlier command can't satisfy the search below.
    std::string error;
    EXPECT_FALSE(app::parse_options(args, error));
    // A substring match leaves the rest of the wording free to change. Rows that expect only an
    // option's name, such as --scale 17, ask merely that the error mentions it.
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

// The list is written by hand, so a new option is covered only once its name is added here.
TEST(Options, HelpNamesEveryOption) {
  const std::string help = app::usage_text();
  for (const char* opt : {"--headless", "--frames", "--screenshot", "--screenshot-every",
                          "--frame-hashes", "--save-dir", "--seed", "--log", "--script", "--dump-state", "--room",
                          "--room-file", "--assets", "--scale", "--labels", "--verbose", "--help"})
    EXPECT_NE(help.find(opt), std::string::npos) << opt;
}

}  // namespace
