// The rooms' light colours: the ambient each room's lighting starts from and the lamp and lantern
// tints the rooms' start code sets. One name a colour, so two rooms that share a light share its
// name, and a name never stands for two colours.
#pragma once

#include "runtime/types.h"

namespace light_colours {

// The well, the fight club, and the woods, cabins and labyrinth at night.
inline constexpr rt::Colour kWellNight = 5910055;  // #272E5A
// The darkest nights; the labyrinth's until the brightness pass takes over.
inline constexpr rt::Colour kDeepNight = 4264969;  // #091441
// The first day, the woods by day, under water.
inline constexpr rt::Colour kDayLight = 9467766;  // #767790
// The garden, the woods by the lake, the labyrinth's woods.
inline constexpr rt::Colour kWoodsLight = 8743018;  // #6A6885
inline constexpr rt::Colour kTownLight = 9135451;   // #5B658B
inline constexpr rt::Colour kHouseLight = 8470576;  // #304081
inline constexpr rt::Colour kWoodsRain = 10919321;  // #999DA6
inline constexpr rt::Colour kLakeRain = 16768634;   // #7ADEFF

// Lamps and lanterns.
inline constexpr rt::Colour kLampWarm = 6605567;           // #FFCA64
inline constexpr rt::Colour kLampOrange = 4235519;         // #FFA040
inline constexpr rt::Colour kLanternWarm = 4901375;        // #FFC94A
inline constexpr rt::Colour kLanternCyan = 16776960;       // #00FFFF
inline constexpr rt::Colour kLabyrinthLantern = 14281970;  // #F2ECD9
inline constexpr rt::Colour kGrey = 8421504;               // #808080
inline constexpr rt::Colour kDarkGrey = 4210752;           // #404040

}  // namespace light_colours
