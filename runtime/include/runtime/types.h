// Basic value types shared by the whole runtime: colours and asset ids.
#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

// Colours are numbers with blue in the high byte: 0xBBGGRR (16777215 is white).
using Colour = std::uint32_t;

constexpr Colour make_colour_rgb(int r, int g, int b) {
  return (static_cast<Colour>(b & 255) << 16) | (static_cast<Colour>(g & 255) << 8) |
         static_cast<Colour>(r & 255);
}
constexpr int colour_get_red(Colour c) { return static_cast<int>(c & 255); }
constexpr int colour_get_green(Colour c) { return static_cast<int>((c >> 8) & 255); }
constexpr int colour_get_blue(Colour c) { return static_cast<int>((c >> 16) & 255); }
/// Linear mix of two colours; amount 0 gives a, 1 gives b.
Colour merge_colour(Colour a, Colour b, double amount);
/// Colour from hue, saturation and value, each 0..255.
Colour make_colour_hsv(double h, double s, double v);

inline constexpr Colour c_white = 0xFFFFFF;
inline constexpr Colour c_black = 0x000000;
inline constexpr Colour c_red = 0x0000FF;
inline constexpr Colour c_green = 0x008000;
inline constexpr Colour c_lime = 0x00FF00;
inline constexpr Colour c_blue = 0xFF0000;
inline constexpr Colour c_yellow = 0x00FFFF;
inline constexpr Colour c_aqua = 0xFFFF00;
inline constexpr Colour c_fuchsia = 0xFF00FF;
inline constexpr Colour c_gray = 0x808080;
inline constexpr Colour c_dkgray = 0x404040;
inline constexpr Colour c_ltgray = 0xC0C0C0;
inline constexpr Colour c_orange = 0x40A0FF;

// Typed index into one of the runtime's asset tables; -1 means "none".
template <class Tag>
struct AssetId {
  std::int32_t index = -1;
  constexpr bool valid() const { return index >= 0; }
  constexpr explicit operator bool() const { return valid(); }
  friend constexpr bool operator==(AssetId a, AssetId b) { return a.index == b.index; }
  friend constexpr bool operator!=(AssetId a, AssetId b) { return a.index != b.index; }
};

struct SpriteTag {};
struct SoundTag {};
struct FontTag {};
struct RoomTag {};
struct PathTag {};
struct CurveTag {};

using Sprite = AssetId<SpriteTag>;
using Sound = AssetId<SoundTag>;
using Font = AssetId<FontTag>;
using Room = AssetId<RoomTag>;
using Path = AssetId<PathTag>;
using Curve = AssetId<CurveTag>;

inline constexpr Sprite no_sprite{};
inline constexpr Room no_room{};

}  // namespace rt
