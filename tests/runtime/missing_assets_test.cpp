// A sprite, sound, path or curve asked for by a name no manifest holds: the lookup gives none and
// says so once, naming the asset and the object that asked (or the room code); the quiet checks
// for art a caller may do without say nothing.
#include <algorithm>
#include <functional>
#include <string>

#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/curves.h"
#include "runtime/log.h"
#include "runtime/paths.h"
#include "runtime/room.h"
#include "support/harness.h"
#include "support/param_name.h"

namespace {

// Asks, every step, for the asset its test names.
class oAssetAsker : public rt::Instance {
  RT_OBJECT(oAssetAsker, rt::Instance)
 public:
  static inline std::function<bool()> ask;
  void on_step() override {
    if (ask) ask();
  }
};
RT_DEFINE_OBJECT(oAssetAsker)

int lines_with(const std::string& text) {
  const auto& lines = rt::log_lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(text) != std::string::npos;
  }));
}

struct Lookup {
  const char* name;
  const char* kind;
  const char* asset;
  std::function<bool()> find;    // true when found
  std::function<bool()> exists;  // the quiet check
};

const Lookup kLookups[] = {
    {"Sprite", "sprite", "sNoSuchPicture", [] { return rt::sprite_find("sNoSuchPicture").valid(); },
     [] { return rt::sprite_exists("sNoSuchPicture"); }},
    {"Sound", "sound", "aNoSuchGrunt", [] { return rt::sound_find("aNoSuchGrunt").valid(); },
     [] { return rt::sound_exists("aNoSuchGrunt"); }},
    {"Path", "path", "pNoSuchWalk", [] { return rt::path_find("pNoSuchWalk").valid(); },
     [] { return rt::path_exists("pNoSuchWalk"); }},
    {"Curve", "curve", "curveNoSuch", [] { return rt::animcurve_find("curveNoSuch").valid(); },
     [] { return rt::animcurve_exists("curveNoSuch"); }},
};

std::string RowName(const Lookup& c) {
  return c.name;
}
void PrintTo(const Lookup& c, std::ostream* os) {
  *os << RowName(c);
}

class MissingAsset : public test::RuntimeTest, public ::testing::WithParamInterface<Lookup> {
 protected:
  void TearDown() override {
    oAssetAsker::ask = nullptr;
    RuntimeTest::TearDown();
  }
};

TEST_P(MissingAsset, IsLoggedOnceNamingTheAssetAndTheObjectThatAsked) {
  const Lookup& c = GetParam();
  start(make_room("rmAskers"));
  rt::log_clear();
  oAssetAsker::ask = c.find;
  rt::instance_create_layer<oAssetAsker>(0, 0, "Instances");
  step(5);
  const std::string line = std::string(c.kind) + " \"" + c.asset +
                           "\" is not in the manifest (asked by oAssetAsker in rmAskers)";
  EXPECT_EQ(lines_with(line), 1) << "five steps ask; the log says it once";
  EXPECT_EQ(lines_with(c.asset), 1);
  EXPECT_FALSE(c.find());
}

TEST_P(MissingAsset, OutsideAnyObjectNamesTheRoomCode) {
  const Lookup& c = GetParam();
  start(make_room("rmAskers"));
  rt::log_clear();
  EXPECT_FALSE(c.find());
  EXPECT_EQ(lines_with(std::string("\"") + c.asset +
                       "\" is not in the manifest (asked by the code of room rmAskers)"),
            1);
}

TEST_P(MissingAsset, TheQuietCheckSaysNothing) {
  const Lookup& c = GetParam();
  start(make_room("rmAskers"));
  rt::log_clear();
  EXPECT_FALSE(c.exists());
  EXPECT_EQ(lines_with(c.asset), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MissingAsset, ::testing::ValuesIn(kLookups), test::NameRows());

class FoundAsset : public test::RuntimeTest {};

TEST_F(FoundAsset, AManifestNameAndAnEmptyNameSayNothing) {
  load_asset_manifests();
  start(make_room("rmAskers"));
  rt::log_clear();
  EXPECT_TRUE(rt::sprite_find("sHand").valid());
  EXPECT_TRUE(rt::sprite_exists("sHand"));
  EXPECT_TRUE(rt::sound_find("aTextFinished").valid());
  EXPECT_FALSE(rt::sprite_find("").valid()) << "no name is no lookup";
  EXPECT_FALSE(rt::sound_find("").valid());
  EXPECT_EQ(lines_with("is not in the manifest"), 0);
}

// Handlers nest: an object made in another's step is the asker while it is created, and the maker
// is again once it is made.
class oAskingMaker : public rt::Instance {
  RT_OBJECT(oAskingMaker, rt::Instance)
 public:
  bool made = false;
  void on_step() override {
    if (made) return;
    made = true;
    rt::instance_create_layer<oAssetAsker>(0, 0, "Instances");
    rt::sound_find("aAfterTheMake");
  }
};
RT_DEFINE_OBJECT(oAskingMaker)

TEST_F(FoundAsset, TheAskerIsTheInnermostHandlerAndComesBackAfterIt) {
  start(make_room("rmAskers"));
  rt::log_clear();
  oAssetAsker::ask = [] { return rt::sprite_find("sMadeAsker").valid(); };
  rt::instance_create_layer<oAskingMaker>(0, 0, "Instances");
  step(2);
  oAssetAsker::ask = nullptr;
  EXPECT_EQ(lines_with("\"sMadeAsker\" is not in the manifest (asked by oAssetAsker in rmAskers)"),
            1);
  EXPECT_EQ(
      lines_with("\"aAfterTheMake\" is not in the manifest (asked by oAskingMaker in rmAskers)"),
      1);
}

}  // namespace
