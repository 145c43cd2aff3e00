// The chapter's last stretch: from the labyrinth's approach (act 8) through the hedge labyrinth,
// the listening tunnels, the portal and the town to the credits and the secret scene after them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chapter/autoplayer.h"

class oColButton;

namespace chapter {

std::vector<Step> TheLabyrinthToTheCredits();

// The stretch's skills other roads play with.
/// A later run: the logo, the warning, the title, the menu's play, chapter 1, continue, and the
/// loading screen into the checkpoint room.
void ContinueFromTheMenu(std::vector<Step>& s, const std::string& checkpoint);
/// The cursor's double press at a point of the screen room, again every `every` frames.
std::function<void(Autoplayer&)> DoublePressAt(double x, double y, long every = 60);
/// The first trigger zone with this button number, or null.
const oColButton* ZoneWithButton(int button);
/// The middle of an instance's box.
double MidX(const rt::Instance& i);
double MidY(const rt::Instance& i);

}  // namespace chapter
