// The platform the game is built for, and the choices of menus, cursors and prompts that follow
// it. This game is built for desktop Linux: a window, a mouse, a keyboard and perhaps a pad (and a
// finger, where the screen takes one). The console and mobile branches stay beside the desktop
// ones, picked here and nowhere else.
#pragma once

enum class BuildPlatform { Desktop, MotionConsole, Console, Mobile };
/// The platform this game is built for.
inline constexpr BuildPlatform kBuildPlatform = BuildPlatform::Desktop;

/// The platform of this build (the desktop one).
BuildPlatform Platform();
/// Tests switch to another platform's branches (each test starts on the build's own).
void PlatformSetForTests(BuildPlatform p);

/// The settings hub's layout: 0 desktop, 1 consoles with motion controls, 2 other consoles,
/// 3 mobile.
int SettingsLayout();
/// The y of the settings hub's first row, in the main menu or elsewhere.
double SettingsFirstRowY(bool in_main_menu);
/// Whether the first run goes from the language through the controls and cursor setup.
bool FirstRunHasControlsSetup();
/// Whether the cursors follow the mouse and the arrow keys (desktop), or only a finger and a pad.
bool CursorsFollowMouseAndKeys();
/// Whether the remapping screen has its keyboard-or-pad chooser (desktop), instead of always
/// showing the pad's set.
bool RemapHasSetChooser();

/// A developer's build (no NDEBUG): its read-outs and developer keys are in; the player's build
/// leaves them out.
#ifdef NDEBUG
inline constexpr bool kDeveloperBuild = false;
#else
inline constexpr bool kDeveloperBuild = true;
#endif
