// A black fade covers everything the world and the screen draw: dialogue boxes of every depth,
// their close animations and the item pop-up stay under it, and a creator that puts a fade even
// further in front keeps that place. Its twin stays over it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/names.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/boxes.h"
#include "dialogue/oItemCollected.h"
#include "runtime/assets.h"
#include "world/transitions/oFadeIn.h"
#include "world/transitions/oFadeOut.h"
#include "world_fixture.h"

// Two scenes of the kinds that sit deepest in front.
class tFadeVoicedScene : public DialogueScene {
  RT_OBJECT(tFadeVoicedScene, DialogueScene)
 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.variant = SceneVariant::Voiced;
    f.keys = "fadeCoverLine";
    f.speaker = "???";
    f.voiced = false;
    return f;
  }
};
RT_DEFINE_OBJECT(tFadeVoicedScene)

class tFadeNarratorScene : public DialogueScene {
  RT_OBJECT(tFadeNarratorScene, DialogueScene)
 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.variant = SceneVariant::Narrator;
    f.keys = "fadeCoverLine";
    f.voiced = false;
    return f;
  }
};
RT_DEFINE_OBJECT(tFadeNarratorScene)

namespace worldtest {
namespace {

// The placeholder art is see-through; the real fade is black by its covered frame, so the test
// gives the placeholder's covered frame the same: whatever shows then is drawn over the fade.
void make_covered_frame_opaque() {
  auto* data = const_cast<rt::SpriteData*>(rt::sprite_data(sFadeIn));
  ASSERT_NE(data, nullptr);
  rt::Image& frame = data->frames.back();
  for (rt::Pixel& p : frame.pixels) p = rt::make_pixel(rt::c_black, 255);
}

struct CoverCase {
  const char* name;
  std::function<void()> open;  // what opens under the fade
  int frames;                  // frames it takes to show
};

void PrintTo(const CoverCase& c, std::ostream* os) {
  *os << c.name;
}

class FadeCover : public WorldTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(FadeCover, NothingShowsOverTheCoveredScreen) {
  const CoverCase& c = GetParam();
  start_in({"lvA"});
  make_covered_frame_opaque();
  auto* f = rt::instance_create_layer<oFadeIn>(0, 0, "Text");  // where doors put it
  f->rm = rt::room();
  f->timer = 1000;  // holds the covered screen for the whole test
  step(20);
  const rt::Image covered = screen();
  c.open();
  step(c.frames);
  ASSERT_TRUE(rt::instance_exists<oFadeIn>());
  const rt::Image now = screen();
  int differ = 0;
  for (size_t i = 0; i < now.pixels.size(); ++i) differ += now.pixels[i] != covered.pixels[i];
  EXPECT_EQ(differ, 0) << "pixels drawn over the fade";
}

INSTANTIATE_TEST_SUITE_P(
    Over, FadeCover,
    ::testing::Values(
        CoverCase{"VoicedBox", [] { rt::instance_create_depth<tFadeVoicedScene>(0, 0, 0); }, 30},
        CoverCase{"NarratorBox", [] { rt::instance_create_depth<tFadeNarratorScene>(0, 0, 0); },
                  40},
        // Close animations come at the place and depth of the box that closes.
        CoverCase{"VoicedBoxClosing", [] { rt::instance_create_depth<oTextBoxEnd1>(0, 0, -1e22); },
                  2},
        CoverCase{"BoxClosing", [] { rt::instance_create_depth<oTextBoxEnd>(0, 0, -1e22); }, 2},
        CoverCase{"ItemPopUp",
                  [] {
                    auto* p = rt::instance_create_depth<oItemCollected>(0, 0, -999999999);
                    p->item = "An item";
                  },
                  30}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

class FadeDepth : public WorldTest {};

TEST_F(FadeDepth, ACreatorsDeeperPlaceIsKeptAndTheTwinStaysOverTheFade) {
  start_in({"lvA", "lvB"});
  auto* deep = rt::instance_create_depth<oFadeIn>(0, 0, -1e70);
  deep->rm = rt::room_get_index("lvB");
  deep->timer = 0;
  step(3);
  EXPECT_DOUBLE_EQ(deep->depth, -1e70);
  for (int n = 0; n < 30 && here() == "lvA"; ++n) step(1);
  ASSERT_EQ(here(), "lvB");
  const oFadeOut* out = rt::instance_first<oFadeOut>();
  ASSERT_NE(out, nullptr);
  EXPECT_LT(out->depth, -1e62);  // over every box
}

TEST_F(FadeDepth, AFadeMadeBehindTheBoxesComesInFrontOfThem) {
  start_in({"lvA"});
  auto* f = rt::instance_create_depth<oFadeIn>(0, 0, -1000);
  f->rm = rt::room();
  f->timer = 1000;
  EXPECT_LT(f->depth, -1e62);  // from its creation, before its first step
  step(2);
  EXPECT_LT(f->depth, -1e62);
}

}  // namespace
}  // namespace worldtest
