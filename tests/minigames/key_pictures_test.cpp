// The key pictures of the prompts show the key that the device in use is bound to: the keyboard's
// keys for a keyboard player, the pad's buttons once a pad is played, and the touch sheet for a
// finger; they follow the device as it changes. Read off the drawn frame of the fight tutorial.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "assets/names.h"
#include "core/build_platform.h"
#include "core/globals.h"
#include "fights_fixture.h"
#include "minigames/fights/oCTSTrainingRoom.h"
#include "runtime/assets.h"
#include "runtime/surface.h"
#include "runtime/verbs.h"

namespace fighttest {
namespace {

// Where the fight tutorial draws its key picture (screen pixels).
constexpr int kPromptX = 258, kPromptY = 147;
// The sheet's frames of the default bindings: "Z" interact, "X" action; the pad's south (A) and
// east (B) buttons.
constexpr int kFrameZ = 26, kFrameX = 24, kFramePadA = 52, kFramePadB = 51;

// The mean colour difference between the screen at the prompt and a frame of the sheet, over the
// frame's opaque pixels.
double distance(const rt::Image& screen, rt::Sprite sheet, int frame) {
  const rt::SpriteData* d = rt::sprite_data(sheet);
  if (!d || frame < 0 || static_cast<size_t>(frame) >= d->frames.size())
    return std::numeric_limits<double>::infinity();
  const rt::Image& f = d->frames[static_cast<size_t>(frame)];
  double sum = 0;
  int n = 0;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      const rt::Pixel p = f.at(x, y);
      if (rt::pixel_alpha(p) < 128) continue;
      const rt::Pixel s = screen.at(kPromptX + x, kPromptY + y);
      for (int shift : {0, 8, 16})
        sum += std::abs(int((p >> shift) & 255) - int((s >> shift) & 255));
      ++n;
    }
  return n ? sum / n : std::numeric_limits<double>::infinity();
}

// Which of two frames of the sheet in use the prompt shows.
int shown(const rt::Image& screen, int a, int b) {
  const rt::Sprite sheet = global.keyboardControls;
  return distance(screen, sheet, a) <= distance(screen, sheet, b) ? a : b;
}

enum class Device { Keyboard, Pad, Touch };

struct DeviceCase {
  const char* name;
  Device device;
  bool padFrames;     // the pad's frames rather than the keyboard's
  bool touchSheet;    // the touch sheet is up
};
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

class KeyPictures : public FightTest, public ::testing::WithParamInterface<DeviceCase> {
 protected:
  oCTSTrainingRoom* tutorial() { return rt::instance_first<oCTSTrainingRoom>(); }

  // Plays the device once in a way the tutorial takes no notice of.
  void use(Device d) {
    switch (d) {
      case Device::Keyboard:
        tap(rt::Key::Up);
        break;
      case Device::Pad:
        pad_axis(rt::PadAxis::RightY, 0.9);
        step(1);
        pad_axis(rt::PadAxis::RightY, 0);
        break;
      case Device::Touch:
        touch(0, true, 4, 4);
        step(1);
        touch(0, false, 4, 4);
        break;
    }
    step(2);
  }

  void to_the_punch_check() {
    enter("lvTrainingFight", /*tutorialDone=*/false);
    step(1);
    ASSERT_NE(tutorial(), nullptr);
    for (int k = 0; k < 4; ++k) {
      const rt::Key key = k % 2 ? rt::Key::Left : rt::Key::Right;
      press(key);
      step(1);
      release(key);
      step(24);
    }
    ASSERT_TRUE(until([&] { return tutorial()->state == "PUNCH_CHECK"; }, 100));
  }
};

TEST_P(KeyPictures, ThePunchAndBlockPromptsShowTheDeviceInUse) {
  const DeviceCase& c = GetParam();
  to_the_punch_check();
  use(c.device);
  EXPECT_EQ(global.keyboardControls == sKeyboardControls_Android, c.touchSheet);
  EXPECT_EQ(shown(screen(), kFrameZ, kFramePadA), c.padFrames ? kFramePadA : kFrameZ)
      << "the punch prompt";
  for (int k = 0; k < 4; ++k) {
    tap(rt::Key::Z);
    step(20);
  }
  ASSERT_TRUE(until([&] { return tutorial()->state == "BLOCK_CHECK"; }, 100));
  use(c.device);
  EXPECT_EQ(shown(screen(), kFrameX, kFramePadB), c.padFrames ? kFramePadB : kFrameX)
      << "the block prompt";
}

INSTANTIATE_TEST_SUITE_P(
    Devices, KeyPictures,
    ::testing::Values(DeviceCase{"Keyboard", Device::Keyboard, false, false},
                      DeviceCase{"Pad", Device::Pad, true, false},
                      DeviceCase{"Touch", Device::Touch, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyPictures, ThePromptFollowsTheDeviceBackAndForth) {
  to_the_punch_check();
  use(Device::Pad);
  EXPECT_EQ(shown(screen(), kFrameZ, kFramePadA), kFramePadA);
  use(Device::Keyboard);
  EXPECT_EQ(global.keyboardControls, sKeyboardControls);
  EXPECT_EQ(shown(screen(), kFrameZ, kFramePadA), kFrameZ) << "back on the keyboard";
}

TEST_F(KeyPictures, AMobileBuildKeepsTheTouchSheetWhateverTheDevice) {
  PlatformSetForTests(BuildPlatform::Mobile);
  to_the_punch_check();
  use(Device::Keyboard);
  EXPECT_EQ(global.keyboardControls, sKeyboardControls_Android);
  EXPECT_EQ(shown(screen(), kFrameZ, kFramePadA), kFramePadA);
  PlatformSetForTests(kBuildPlatform);
}

}  // namespace
}  // namespace fighttest
