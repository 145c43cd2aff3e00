// oTextTunnel: Rida, worn out in the tunnel, makes herself go on. The end hands the crawl to the
// player.
#include "assets/names.h"
#include "flashlight/directors/oCTSTunnel.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/assets.h"

namespace {

class oTextTunnel : public LegacyBoxScene {
  RT_OBJECT(oTextTunnel, LegacyBoxScene)

 protected:
  strand::LegacyForm Form() const override {
    return {.keys = "textTunnel",
            .pages = 4,
            .gate = strand::Gate::TalkHeld,
            .endSoundPriority = 1,
            .closeAtDepth = true};
  }

  void OnCreate() override {
    // Set once for the whole scene: Page does not touch it, so all four pages tremble alike.
    shake = true;
    if (oCTSTunnel* d = rt::instance_first<oCTSTunnel>()) d->sprite_index = sPlayerTunnelTalk;
  }

  void Page(int) override {
    oCTSTunnel* d = rt::instance_first<oCTSTunnel>();
    if (!d) return;
    if (talk) {
      d->sprite_index = sPlayerTunnelTalk;
      d->image_speed = 1;
    } else {
      // Only the frame is reset and image_speed stays as it was, so the still pose relies on this
      // line running again on later calls. The talking branch restores the sprite as well.
      d->image_index = 0;
    }
  }

  void OnEnd() override {
    if (oCTSTunnel* d = rt::instance_first<oCTSTunnel>()) {
      d->sprite_index = sPlayerTunnel;
      // Frames count from 0, so the last one is the count less one: a sprite of 8 frames rests on
      // 7. With speed 0 the crawl begins from that still frame.
      d->image_index = rt::sprite_get_number(sPlayerTunnel) - 1;
      d->image_speed = 0;
      // The state is what passes control on, and it is changed after the sprite, frame and speed
      // are ready.
      d->state = "MOVE";
    }
  }
};

RT_DEFINE_OBJECT(oTextTunnel)

}  // namespace
