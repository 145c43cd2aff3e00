// What a player must see to go on, read off the drawn frame on the game's own rooms: the fall's
// get-up prompt beside the fallen Hand and not over it, the way to the bush after the Handpal's
// meeting, and the speakers of the host's and Ziz's scenes standing above their dialogue box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "assets/names.h"
#include "cutscene_fixture.h"
#include "dialogue/actors/oHandFall.h"
#include "dialogue/actors/handpals.h"
#include "dialogue/oText.h"
#include "runtime/assets.h"
#include "runtime/room.h"
#include "runtime/surface.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"
#include "world/zones/oColButton.h"

namespace dialoguetest {
namespace {

struct Rect {
  double x0, y0, x1, y1;
  bool overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool inside_screen() const {
    return x0 >= 0 && y0 >= 0 && x1 <= rt::kScreenWidth && y1 <= rt::kScreenHeight;
  }
};

// Where an instance's picture lies on the screen.
Rect on_screen(const rt::Instance& i) {
  const double l = i.x - rt::sprite_get_xoffset(i.sprite_index) * i.image_xscale - rt::view_x();
  const double t = i.y - rt::sprite_get_yoffset(i.sprite_index) * i.image_yscale - rt::view_y();
  return {l, t, l + rt::sprite_get_width(i.sprite_index) * i.image_xscale,
          t + rt::sprite_get_height(i.sprite_index) * i.image_yscale};
}

// Mean colour difference between the screen at (x, y) and the frame's opaque pixels.
double difference(const rt::Image& screen, const rt::Image& f, int x, int y) {
  double sum = 0;
  int n = 0;
  for (int j = 0; j < f.height; ++j)
    for (int k = 0; k < f.width; ++k) {
      const rt::Pixel p = f.at(k, j);
      if (rt::pixel_alpha(p) < 128) continue;
      const int sx = x + k, sy = y + j;
      if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) return 1e9;
      const rt::Pixel s = screen.at(sx, sy);
      for (int shift : {0, 8, 16})
        sum += std::abs(int((p >> shift) & 255) - int((s >> shift) & 255));
      ++n;
    }
  return n ? sum / n : 1e9;
}

// Mean difference below which a place on the screen shows the frame (the brightness pass and the
// night's light shift its colours a little).
constexpr double kSameDrawing = 24;

// Where on the screen a frame of the sprite is drawn whole and uncovered (its top-left corner),
// or nothing.
std::optional<Rect> find_drawn(const rt::Image& screen, rt::Sprite s, double* best = nullptr) {
  const rt::SpriteData* d = rt::sprite_data(s);
  if (!d) return std::nullopt;
  double least = std::numeric_limits<double>::infinity();
  std::optional<Rect> found;
  for (const rt::Image& f : d->frames)
    for (int y = 0; y + f.height <= screen.height; ++y)
      for (int x = 0; x + f.width <= screen.width; ++x) {
        const double diff = difference(screen, f, x, y);
        if (diff < least) {
          least = diff;
          found = Rect{double(x), double(y), double(x + f.width), double(y + f.height)};
        }
      }
  if (best) *best = least;
  return least < kSameDrawing ? found : std::nullopt;
}

// The share of the rectangle's screen pixels that the room's plain background doesn't account
// for: how much of a picture there shows.
double drawn_share(const rt::Image& screen, const Rect& r, rt::Colour background) {
  int n = 0, drawn = 0;
  for (int y = std::max(0, int(r.y0)); y < std::min(screen.height, int(r.y1)); ++y)
    for (int x = std::max(0, int(r.x0)); x < std::min(screen.width, int(r.x1)); ++x) {
      ++n;
      if (test::colour_at(screen, x, y) != background) ++drawn;
    }
  return n ? double(drawn) / n : 0;
}

class WhatThePlayerSees : public CutsceneTest {};

TEST_F(WhatThePlayerSees, TheGetUpPromptStandsUnderTheFallenHand) {
  start_in_game_room("lvGarden");
  oHandFall* fall = nullptr;
  ASSERT_LE(step_until([&] {
              fall = rt::instance_first<oHandFall>();
              return fall && fall->press == 1 && fall->a >= 1;
            }),
            5000);
  step(1);
  double best = 0;
  const std::optional<Rect> prompt = find_drawn(screen(), sButtonPressSmall, &best);
  ASSERT_TRUE(prompt) << "the Z prompt shows whole (closest " << best << ")";
  const Rect hand = on_screen(*fall);
  EXPECT_FALSE(prompt->overlaps(hand)) << "the prompt covers the fallen Hand";
  EXPECT_TRUE(prompt->inside_screen());
}

// The Handpal's meeting read through as a player reads it; then the bush of the show's scene
// (zone 1) is drawn where the zone is, the Handpal that met the Hand goes off up past it, and a
// Handpal waits by it, all in the picture the player is shown.
TEST_F(WhatThePlayerSees, AfterTheMeetingTheWayToTheBushIsShown) {
  start_in_game_room("lvGarden");
  // Up on the feet: five presses once the prompt shows.
  ASSERT_LE(step_until([] {
              const oHandFall* f = rt::instance_first<oHandFall>();
              return f && f->press == 1 && f->a >= 1;
            }),
            5000);
  for (int n = 0; n < 400 && rt::instance_exists<oHandFall>(); ++n) {
    interact();
    step(30);
  }
  ASSERT_LE(step_until([] { return open("oTextHandpal"); }, 1500), 1500);
  ASSERT_TRUE(read_out("oTextHandpal"));
  ASSERT_LE(step_until([] { return open("oTextHandpalBack"); }, 400), 400);
  step(30);

  const oColButton* bush_zone = nullptr;
  rt::with<oColButton>([&](oColButton& z) {
    if (z.button == 1) bush_zone = &z;
  });
  ASSERT_NE(bush_zone, nullptr);
  const rt::LayerSprite* bush = rt::layer_sprite_get("Bush", "bush");
  ASSERT_NE(bush, nullptr) << "the bush is drawn";
  const auto bush_rect = [&] {
    const double l = bush->x - rt::sprite_get_xoffset(bush->sprite) - rt::view_x();
    const double t = bush->y - rt::sprite_get_yoffset(bush->sprite) - rt::view_y();
    return Rect{l, t, l + rt::sprite_get_width(bush->sprite), t + rt::sprite_get_height(bush->sprite)};
  };
  const Rect zone{bush_zone->bbox_left() - rt::view_x(), bush_zone->bbox_top() - rt::view_y(),
                  bush_zone->bbox_right() - rt::view_x(), bush_zone->bbox_bottom() - rt::view_y()};
  const rt::Colour background = 0x2a4a2f;  // the garden's ground
  EXPECT_TRUE(bush_rect().overlaps(zone)) << "the bush stands on the zone that starts the show";
  EXPECT_TRUE(bush_rect().inside_screen()) << "the camera shows the bush while the Handpal turns";
  EXPECT_GT(drawn_share(screen(), bush_rect(), background), 0.5);
  const oHandpalRight* waiting = rt::instance_first<oHandpalRight>();
  ASSERT_NE(waiting, nullptr) << "a Handpal waits by the bush";
  EXPECT_TRUE(on_screen(*waiting).inside_screen());
  EXPECT_GT(drawn_share(screen(), on_screen(*waiting), background), 0.3);

  // The Handpal that met the Hand walks off toward the bush until it is gone.
  ASSERT_TRUE(read_out("oTextHandpalBack"));
  const rt::Instance* pal = world::first_named("oCTSHandPal");
  ASSERT_LE(step_until([&] {
              pal = world::first_named("oCTSHandPal");
              return pal && pal->image_alpha < 0.98;
            }, 400), 400);
  // It sets off from beside the bush.
  EXPECT_LT(std::hypot(pal->x - bush->x, pal->y - bush->y), 80) << "it leaves from the bush";
  // Once the Hand is free, the bush and the Handpal by it are still in its picture.
  ASSERT_LE(step_until([] {
              const oMousePlayer* h = rt::instance_first<oMousePlayer>();
              return h && !h->idle && !world::exists_named("oCTSHandPal");
            }, 600), 600);
  step(30);
  EXPECT_TRUE(bush_rect().inside_screen()) << "the bush is in view of the freed Hand";
  EXPECT_GT(drawn_share(screen(), bush_rect(), background), 0.5);
  EXPECT_TRUE(on_screen(*waiting).inside_screen());
}

// A scene's speaker, standing where its scene puts it, shows above the dialogue box: its picture
// is on the screen, clear of the box, and drawn there.
struct SpeakerCase {
  const char* name;
  const char* room;
  const char* talker;  // the speaker's object
  const char* scene;   // the scene it speaks in
};
void PrintTo(const SpeakerCase& c, std::ostream* os) { *os << c.name; }

class Speakers : public CutsceneTest, public ::testing::WithParamInterface<SpeakerCase> {};

TEST_P(Speakers, TheSpeakerStandsAboveTheBox) {
  const SpeakerCase& c = GetParam();
  start_in_game_room(c.room);
  ASSERT_LE(step_until([&] { return open(c.scene); }, 3000), 3000) << c.scene;
  const auto* box = dynamic_cast<const oText*>(world::first_named(c.scene));
  ASSERT_NE(box, nullptr);
  type_out(*box);
  step(2);
  const rt::Instance* talker = world::first_named(c.talker);
  ASSERT_NE(talker, nullptr);
  const Rect r = on_screen(*talker);
  EXPECT_TRUE(r.inside_screen()) << "the speaker is in the picture: " << r.x0 << "," << r.y0;
  // The dialogue box takes the bottom of the screen from its top edge down.
  const double box_top = rt::kScreenHeight - rt::sprite_get_height(box->sprite_index);
  EXPECT_LE(r.y1, box_top + 1) << "the speaker's picture runs under the box";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, Speakers,
    ::testing::Values(SpeakerCase{"TheHostsFirstQuestion", "qmrRida", "oGardenRida",
                                  "oTextGardenRida"},
                      SpeakerCase{"TheHostsSecondDay", "qmrRida3", "oGardenRida",
                                  "oTextGardenRida3"},
                      SpeakerCase{"ZizInTheBasement", "qmrZiz", "oZizTalk", "oTextZiz"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dialoguetest
