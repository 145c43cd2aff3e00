// What the lake's scenes share: the camera points each lake room names for its speakers, the
// splash the camera turns to when the Hand is pulled under, and the figure the lake's frights
// move.
#pragma once

namespace lake_scenes {

inline constexpr const char* kDazoroPoint = "lakeDazoroPoint";
inline constexpr const char* kRidaPoint = "lakeRidaPoint";
inline constexpr const char* kSplashPoint = "lakeSplashPoint";
inline constexpr const char* kFigure = "lakeFigure";

}  // namespace lake_scenes
