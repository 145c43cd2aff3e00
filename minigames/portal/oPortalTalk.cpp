/*
 * Sends a finished talk animation back to a frame given per sprite, so the figure goes on moving
 * without replaying the start of its gesture.
 */
#include "minigames/portal/oPortalTalk.h"

#include <array>

#include "assets/names.h"

namespace {

struct HoldRow {
  rt::Sprite sprite;
  double from;
};

constexpr std::array<HoldRow, 9> kHolds{{
    {sPortalRuviduTalk1_0, 24},
    {sPortalRuviduTalk1_1, 12},
    {sPortalRuviduTalk1_4, 24},
    {sPortalRuviduTalk1_5, 37},
    {sPortalRuviduTalk1_6, 29},
    {sPortalRuviduTalk1_9, 18},
    {sPortalRuviduTalk1_10, 25},
    {sPortalRuviduTalk1_12, 3},
    {sPortalRuviduTalk1_13, 3},
}};

}  // namespace

double PortalTalkHoldFrame(rt::Sprite sprite) {
  for (const HoldRow& row : kHolds)
    if (row.sprite == sprite) return row.from;
  return 0;
}

void oPortalTalk::on_animation_end() {
  // sPortalRuviduTalk1_1, for example, jumps back to frame 12; a sprite without a row gets 0 and
  // replays in full.
  image_index = PortalTalkHoldFrame(sprite_index);
}

RT_DEFINE_OBJECT(oPortalTalk)
