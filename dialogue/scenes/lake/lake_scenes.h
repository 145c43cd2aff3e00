// What the lake's scenes share: the two camera points each lake room names for its speakers.
#pragma once

namespace lake_scenes {

inline constexpr const char* kDazoroPoint = "lakeDazoroPoint";
inline constexpr const char* kRidaPoint = "lakeRidaPoint";

}  // namespace lake_scenes
