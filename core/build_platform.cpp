/*
 * Answers each platform question from one file-local variable read afresh on every call, so a
 * switch through PlatformSetForTests shows in the next answer but not in results a caller has
 * kept.
 */
#include "core/build_platform.h"

namespace {

BuildPlatform g_platform = kBuildPlatform;

// The hub's first row: the desktop builds start higher, so their nine rows fit the screen.
constexpr double kDesktopFirstRowMenuY = 20, kDesktopFirstRowY = 30;
constexpr double kOtherFirstRowY = 40;

}  // namespace

BuildPlatform Platform() { return g_platform; }

void PlatformSetForTests(BuildPlatform p) { g_platform = p; }

int SettingsLayout() {
  switch (g_platform) {
    case BuildPlatform::Desktop: return 0;
    case BuildPlatform::MotionConsole: return 1;
    case BuildPlatform::Console: return 2;
    case BuildPlatform::Mobile: return 3;
  }
  // Reached only with a value outside the enumerators, which then gets the mobile layout.
  return 3;
}

double SettingsFirstRowY(bool in_main_menu) {
  // Off the desktop in_main_menu has no effect: the row starts at 40 either way.
  if (g_platform != BuildPlatform::Desktop) return kOtherFirstRowY;
  return in_main_menu ? kDesktopFirstRowMenuY : kDesktopFirstRowY;
}

bool FirstRunHasControlsSetup() { return g_platform != BuildPlatform::Mobile; }

bool CursorsFollowMouseAndKeys() { return g_platform == BuildPlatform::Desktop; }

bool RemapHasSetChooser() { return g_platform == BuildPlatform::Desktop; }
