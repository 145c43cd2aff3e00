// The flashlight strand's road played by the autoplayer from its first room, in one pass: each
// frame it reads the game and presses what a player would, checks each room as it comes, and the
// input it gave, replayed once by the real executable with the same seed, ends the same.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chapter/autoplayer.h"
#include "runtime/assets.h"
#include "runtime/view.h"
#include "support/harness.h"

namespace chapter {
namespace {

constexpr const char* kFirstRoom = "lvHouseIntro";
// The controls screen takes "interact" once it has shown a while; pressed this often until then.
constexpr long kControlsPressFrames = 30;

// Frames spent in the room now (the frame it was entered on counts as 0).
long in_room(const Autoplayer& p) { return p.frames() - p.entered(p.room()); }

double field_x(const std::string& cls) {
  const rt::Instance* i = Autoplayer::find(cls);
  return i ? i->x : 0;
}
double field_y(const std::string& cls) {
  const rt::Instance* i = Autoplayer::find(cls);
  return i ? i->y : 0;
}

std::vector<Step> StrandRoad() {
  return {
      {"the photo album's narration read",
       [](Autoplayer& p) { return p.room() == "CONTROLS"; }, nullptr, 8000, {}, nullptr},
      {"the controls screen left",
       [](Autoplayer& p) { return p.room() == "lvHouse"; },
       [](Autoplayer& p) {
         if (in_room(p) % kControlsPressFrames == kControlsPressFrames - 1) p.tap("z");
       },
       1500, {}, [](Autoplayer&) { EXPECT_FALSE(Autoplayer::exists("oTextIntro")); }},
      {"the cursor over Rida asleep", [](Autoplayer&) { return Autoplayer::exists("oMouse"); },
       nullptr, 1000, {},
       [](Autoplayer&) {
         const rt::Instance* bed = Autoplayer::find("oHouseCTS");
         ASSERT_NE(bed, nullptr);
         EXPECT_EQ(rt::sprite_get_name(bed->sprite_index), "sPlayerSleep");
       }},
      {"Rida woken by the cursor and up with her light",
       [](Autoplayer&) {
         return Autoplayer::exists("oPlayer") && !Autoplayer::exists("oTextHouse");
       },
       [](Autoplayer& p) {
         // One click on her, then the pages of her wake-up scene.
         if (Autoplayer::exists("oMouse") && !Autoplayer::exists("oTextHouse") &&
             in_room(p) % kControlsPressFrames == 0)
           p.click_room(field_x("oHouseCTS"), field_y("oHouseCTS"));
       },
       2500, {},
       [](Autoplayer& p) {
         EXPECT_EQ(p.room(), "lvHouse");
         EXPECT_TRUE(Autoplayer::exists("oFlashlight"));
       }},
  };
}

TEST(StrandRun, FromThePhotoAlbumNarrationOnItsRoad) {
  test::TempDir tmp;
  Autoplayer p(tmp.path() / "save", {}, kFirstRoom);
  ASSERT_EQ(p.room(), kFirstRoom);
  bool blocked = false;
  const std::string why = p.play(StrandRoad(), blocked);
  EXPECT_EQ(why, "");
  EXPECT_FALSE(blocked);
  // The rooms came in the road's order.
  const std::vector<std::string> order{kFirstRoom, "CONTROLS", "lvHouse"};
  for (size_t n = 1; n < order.size(); ++n) {
    ASSERT_GE(p.entered(order[n]), 0) << order[n] << " never entered";
    EXPECT_GT(p.entered(order[n]), p.entered(order[n - 1])) << order[n] << " came too early";
  }
  // The input it gave, replayed once by the executable with the same seed, ends the same.
  const Replay r = ReplayScript(p.script(), p.frames(), tmp.path() / "replay", {}, kFirstRoom);
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.room, p.room());
  EXPECT_EQ(r.save, ReadFile(p.save_dir() / "save.txt")) << "save.txt differs in the replay";
  EXPECT_EQ(r.settings, ReadFile(p.save_dir() / "settings.txt"))
      << "settings.txt differs in the replay";
}

}  // namespace
}  // namespace chapter
