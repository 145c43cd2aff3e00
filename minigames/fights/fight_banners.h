// The mini-game banners as the fights use them: the garden games' START banner (oGardenStart),
// whose launch in a fight room calls StartBannerEnded, and their result banners (oGoodJob,
// oTooBad).
#pragma once

#include <string>

#include "runtime/object.h"

namespace fights {

rt::Instance* StartBanner(double x, double y);
rt::Instance* SuccessBanner(const std::string& room, int fadet = 30);
rt::Instance* FailureBanner(const std::string& room);
/// True while the failure banner made through FailureBanner is on screen.
bool FailureBannerShowing();
/// Its darkness, 0 when none shows.
double FailureBannerDarkness();

/// What the START banner does when its count ends, by room: in a fight room the coin tally and
/// the fight's HUD, the Hand freed and the enemy's first attack in 20 frames; in the training room
/// the training HUD, the bout music and the dummy's first attack in 20 frames. True when the room
/// is one of those.
bool StartBannerEnded();

}  // namespace fights
