// What the gate's scenes do to the actors standing at the labyrinth's gate.
#pragma once

#include <string_view>

namespace labyrinth_scenes {

/// The Hand's picture and its freeze (no Hand: nothing); an empty picture leaves it alone.
void HandPose(std::string_view sprite, bool frozen = true);
/// The Boxers' animation speed (no Boxers: nothing); frame below 0 leaves the frame.
void BoxersSpeed(double speed, double frame = -1);
/// The Boxers' picture, frame left as it is.
void BoxersPicture(std::string_view sprite);
/// The handpals: the one who speaks, or every one.
void SpeakerPalPicture(std::string_view sprite, const char* state = nullptr);
void EveryPalState(const char* state);
/// The gardener at the gate (no gardener: nothing).
void GardenerPose(std::string_view sprite, double frame, double speed);

}  // namespace labyrinth_scenes
