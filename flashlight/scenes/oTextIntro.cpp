// oTextIntro: Rida introduces herself and her family over the photo album. Each page asks the
// photo slide for its picture, and some page turns send the photo away for the next to drop in;
// the end sends the last one away, and the photos hand over to the controls screen by themselves.
#include <array>

#include "assets/names.h"
#include "flashlight/oPhotos.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/audio.h"
#include "runtime/room.h"

namespace {

constexpr int kPages = 20;
constexpr int kFirstPhoto = 4, kLastPhoto = 11;
constexpr int kMusicPriority = 10;
// Per page: the photo it shows, and whether turning it sends the photo away.
constexpr std::array<int, kPages> kPhoto{4, 4, 4, 6, 6, 5, 5, 5, 5, 1, 1, 2, 3, 3, 0, 0, 0, 8, 9, 10};
constexpr std::array<bool, kPages> kSendAway{false, false, true,  false, true,  false, false,
                                             false, true,  false, true,  true,  false, true,
                                             false, false, true,  true,  true,  false};

void photo(int frame, bool send_away = false) {
  rt::with<oPhotos>([&](oPhotos& p) {
    p.i = frame;
    if (send_away) p.hide = true;
  });
}

class oTextIntro : public LegacyBoxScene {
  RT_OBJECT(oTextIntro, LegacyBoxScene)

  void on_destroy() override { photo(kLastPhoto); }

 protected:
  strand::LegacyForm Form() const override {
    return {.keys = "textIntro",
            .pages = kPages,
            .gate = strand::Gate::Typed,
            .place = strand::TextPlace::World,
            .boxWidth = 290,
            .stringHeight = 13,
            .textY = 155,
            .keepDepth = true,
            .endSound = "",
            .closeAnimation = false};
  }

  void OnCreate() override {
    photo(kFirstPhoto);
    if (aStory.valid()) rt::audio_play_sound(aStory, kMusicPriority, true, 1, 0, 1);
  }

  void Page(int n) override { photo(kPhoto[static_cast<size_t>(n)]); }

  void OnTurn(int from) override {
    if (from + 1 < kPages && kSendAway[static_cast<size_t>(from)]) photo(kPhoto[static_cast<size_t>(from)], true);
  }

  void OnEnd() override {
    if (rt::layer_exists("Border") && rt::layer_get_visible("Border")) rt::layer_set_visible("Border", false);
    photo(kLastPhoto, true);
  }
};

RT_DEFINE_OBJECT(oTextIntro)

}  // namespace
