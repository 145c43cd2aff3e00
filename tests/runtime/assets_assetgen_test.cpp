// assetgen: the generated names, and the build failing on bad manifests.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/harness.h"

namespace {

// Runs the assetgen program from the build tree as a child process and judges it by its exit
// status, its error text and the names.h and names.cpp it writes. A test starts from a Manifests
// set that the tool accepts, may replace or remove a file in it, puts it on disk with write_all
// and hands an input and an output folder to run_assetgen. The generated header is then searched
// as plain text; nothing here compiles it. Temporary folders keep the runs apart, so the tests
// share no state but this path.
const std::filesystem::path kAssetgen =
    std::filesystem::path(GAME_BUILD_DIR) / "tools" / "assetgen";

// Keyed by file name, so a test can replace or erase one manifest and leave the rest valid. sB
// stands before sA and rmZ before rmA, which makes sorted order and written order give different
// ids.
struct Manifests {
  std::map<std::string, std::string> files = {
      {"sprites.json", R"({"sB": {}, "sA": {}})"},
      {"sounds.json", R"({"aStep": {}})"},
      {"fonts.json", R"({"fntMain": {}})"},
      {"rooms.json", R"(["rmZ", "rmA"])"},
      {"paths.json", "{}"},
      {"curves.json", R"({"cvFade": {}})"},
  };
};

// The status is the raw value of std::system, whose encoding depends on the platform, so the tests
// compare it with zero and nothing finer.
struct ToolRun {
  int status;
  std::string errors;
};

// The input folder must exist and be writable, because the tool's error stream is captured in a
// file beside the manifests.
ToolRun run_assetgen(const std::filesystem::path& in, const std::filesystem::path& out) {
  const auto err = in / "stderr.txt";
  const std::string cmd = "\"" + kAssetgen.string() + "\" \"" + in.string() + "\" \"" +
                          out.string() + "\" 2> \"" + err.string() + "\"";
  // This blocks until the tool has ended, so the error file is complete when it is opened below.
  const int status = std::system(cmd.c_str());
  std::ifstream e(err);
  std::stringstream ss;
  // With no error output this inserts nothing and sets the fail bit on ss, but str() still returns
  // an empty string.
  ss << e.rdbuf();
  return {status, ss.str()};
}

// Overwrites files but deletes none: a manifest erased from the map stays in a folder that already
// holds it.
void write_all(const std::filesystem::path& dir, const Manifests& m) {
  // The temporary stream closes at the end of each statement, so the content is on disk before the
  // tool starts.
  for (const auto& [name, content] : m.files) std::ofstream(dir / name) << content;
}

// A file that cannot be opened reads as an empty string, so a missing header shows up as failed
// searches.
std::string read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Assetgen, WritesTypedConstantsInRuntimeOrder) {
  test::TempDir in, out;
  write_all(in.path(), Manifests{});
  const ToolRun r = run_assetgen(in.path(), out.path());
  ASSERT_EQ(r.status, 0) << r.errors;
  const std::string h = read(out.path() / "names.h");
  // Object manifests in sorted name order, the room list in its own order.
  for (const char* line :
       {"inline constexpr rt::Sprite sA{0};", "inline constexpr rt::Sprite sB{1};",
        "inline constexpr rt::Sound aStep{0};", "inline constexpr rt::Font fntMain{0};",
        "inline constexpr rt::Room rmZ{0};", "inline constexpr rt::Room rmA{1};",
        "inline constexpr rt::Curve cvFade{0};", "kSprites = {\"sA\", \"sB\"};",
        "kRooms = {\"rmZ\", \"rmA\"};", "kPathCount = 0;"})
    EXPECT_NE(h.find(line), std::string::npos) << line << "\n" << h;
  EXPECT_TRUE(std::filesystem::exists(out.path() / "names.cpp"));
}

TEST(Assetgen, LeavesUnchangedOutputUntouched) {
  test::TempDir in, out;
  Manifests m;
  write_all(in.path(), m);
  ASSERT_EQ(run_assetgen(in.path(), out.path()).status, 0);
  const auto header = out.path() / "names.h";
  // Thirty days back is far beyond the resolution of file times, so a rewrite by the second run
  // cannot end up with the same time by chance.
  const auto old_time = std::filesystem::last_write_time(header) - std::chrono::hours(24 * 30);
  std::filesystem::last_write_time(header, old_time);
  ASSERT_EQ(run_assetgen(in.path(), out.path()).status, 0);
  EXPECT_EQ(std::filesystem::last_write_time(header), old_time);
  // sC takes the place of sB, so the header has to change; sorted after sA, it gets id 1.
  m.files["sprites.json"] = R"({"sA": {}, "sC": {}})";
  write_all(in.path(), m);
  ASSERT_EQ(run_assetgen(in.path(), out.path()).status, 0);
  EXPECT_NE(std::filesystem::last_write_time(header), old_time);
  EXPECT_NE(read(header).find("sC{1}"), std::string::npos);
}

TEST(Assetgen, BadManifestsFailNamingTheFileAndTheProblem) {
  struct Case {
    const char* file;
    const char* content;  // null: the file is missing
    const char* problem;
  };
  const Case cases[] = {
      {"sprites.json", R"({"s-hand": {}})", "not a usable C++ identifier"},
      {"sprites.json", R"({"2hand": {}})", "not a usable C++ identifier"},
      {"sprites.json", R"({"": {}})", "not a usable C++ identifier"},
      {"sounds.json", R"({"delete": {}})", "C++ keyword"},
      {"sounds.json", R"({"__x": {}})", "reserved"},
      {"sounds.json", R"({"sA": {}})", "already used in sprites.json"},
      {"fonts.json", R"({"fntA": {}, "fntA": {}})", "declared twice"},
      {"rooms.json", R"(["rmA", "rmA"])", "listed twice"},
      {"rooms.json", R"({"rmA": {}})", "JSON array"},
      {"rooms.json", R"(["rmA", 3])", "entry 1"},
      {"paths.json", R"(["pA"])", "JSON object"},
      {"curves.json", "{\n\"cvA\": ", "line 2"},
      {"curves.json", nullptr, "cannot open"},
  };
  for (const Case& c : cases) {
    // New folders for each row, or the missing-file case would find the curves.json written by the
    // row before.
    test::TempDir in, out;
    Manifests m;
    if (c.content)
      m.files[c.file] = c.content;
    else
      m.files.erase(c.file);
    write_all(in.path(), m);
    const ToolRun r = run_assetgen(in.path(), out.path());
    EXPECT_NE(r.status, 0) << c.file << " " << (c.content ? c.content : "(missing)");
    EXPECT_NE(r.errors.find(c.file), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find(c.problem), std::string::npos) << r.errors;
  }
}

}  // namespace
