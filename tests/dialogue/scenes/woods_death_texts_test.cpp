// The gardener's voice over the woods' death films, in the films' own rooms: the figure that
// moves only while she speaks, the aftermath's last look, and the last scene that ends by itself
// when her last line has been heard, or one step after the player cuts it short.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/DialogueScene.h"
#include "dialogue/cutscene_fixture.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"

namespace dialoguetest {
namespace {

// Plays the films' rooms with the gardener's voice running and compares voice, figure and room at
// exact frames. Each test starts in one room, finds the scene placed there, and moves on either by
// turning a page or by letting the voice run out. Voice playback is part of the timing, so the
// number of steps between two checks matters. Room changes and the last scene's end are looked for
// one step after the turn that causes them.
class WoodsDeathTexts : public CutsceneTest {
 protected:
  void enter(const char* room) {
    start_in_game_room(room);
    ASSERT_EQ(here(), room);
  }
  static DialogueScene* scene(const char* name) {
    return dynamic_cast<DialogueScene*>(world::first_named(name));
  }
  // The scene must be standing. The page is typed out first, and the press that follows then turns
  // it or, on the last page, closes the scene.
  void turn(const char* name) {
    type_out(*scene(name));
    interact();
  }
};

TEST_F(WoodsDeathTexts, TheSecondShotsGardenerMovesOnlyWhileHerLineIsHeard) {
  enter("ctsWoodsDeath1");
  DialogueScene* s = scene("oTextGardenerMad2");
  ASSERT_NE(s, nullptr) << "the shot's room places its scene";
  rt::Instance* figure = world::first_named("oCTSWoodsDeathRida");
  ASSERT_NE(figure, nullptr) << "and the figure it speaks for";
  EXPECT_EQ(s->Talker(), figure);
  step(2);
  EXPECT_TRUE(playing("aVO_TextGardenerMad2_0"));
  EXPECT_DOUBLE_EQ(figure->image_speed, 1);
  const rt::Sprite shown = figure->sprite_index;
  // No key is pressed while waiting, so the line ends by itself and the next checks show that
  // silence stops the figure without closing the page.
  ASSERT_LE(step_until([] { return !playing("aVO_TextGardenerMad2_0"); }, 400), 400);
  step(2);
  EXPECT_NE(scene("oTextGardenerMad2"), nullptr) << "the page stays open";
  EXPECT_DOUBLE_EQ(figure->image_speed, 0);
  EXPECT_DOUBLE_EQ(figure->image_index, 0);
  EXPECT_EQ(figure->sprite_index, shown) << "her picture is her own";
  // Started by the test and held by its voice handle, so that the check after the turn proves this
  // very playback was stopped.
  const rt::Voice ambience = rt::audio_play_sound(rt::sound_find("aAmbienceScary3"), 1, true);
  turn("oTextGardenerMad2");
  EXPECT_FALSE(rt::audio_is_playing(ambience));
  EXPECT_TRUE(playing("aJumpscareLow2"));
  step(1);
  EXPECT_EQ(here(), "ctsWoodsDeath2") << "a cut, with no fade";
}

TEST_F(WoodsDeathTexts, TheAftermathsLastPageShowsTheHandAsItWasLeft) {
  enter("ctsWoodsDeath4");
  ASSERT_NE(scene("oTextGardenerMad3"), nullptr);
  rt::Instance* figure = world::first_named("oCTSWoodsDeathRida1");
  ASSERT_NE(figure, nullptr);
  step(1);
  EXPECT_EQ(rt::sprite_get_name(figure->sprite_index), "sGardener_TextGardenerMad3_0");
  turn("oTextGardenerMad3");
  // Checked with no step in between: the new picture and the new voice belong to the frame of the
  // turn itself.
  EXPECT_EQ(rt::sprite_get_name(figure->sprite_index), "sGardener_TextGardenerMad3_1");
  EXPECT_FALSE(playing("aVO_TextGardenerMad3_0"));
  EXPECT_TRUE(playing("aVO_TextGardenerMad3_1"));
  turn("oTextGardenerMad3");
  EXPECT_EQ(rt::sprite_get_name(figure->sprite_index), "sHandDeathAftermath");
  // The aftermath picture is drawn from the room's origin, so the figure has to leave its placed
  // position when it takes this sprite.
  EXPECT_DOUBLE_EQ(figure->x, 0);
  EXPECT_DOUBLE_EQ(figure->y, 0);
  turn("oTextGardenerMad3");
  EXPECT_FALSE(playing("aVO_TextGardenerMad3_2"));
  step(1);
  EXPECT_EQ(here(), "ctsWoodsDeath5");
}

// The last scene's end, as the player lets the line play out or cuts it short: the shock comes
// once either way, and the scene is gone.
class WoodsDeathLastScene : public WoodsDeathTexts,
                            public ::testing::WithParamInterface<bool> {};

// Both rows reach page 2, the last one, with her line playing. They differ only in how the line
// stops, then meet again in the same checks of the ending.
TEST_P(WoodsDeathLastScene, EndsWhenHerLastLineStopsAndShocksOnce) {
  const bool cut_short = GetParam();
  enter("ctsWoodsDeath5");
  ASSERT_NE(scene("oTextGardenerMad4"), nullptr);
  step(2);
  EXPECT_EQ(camera_target(), cts::NamedRole("deathView")) << "the camera rests on the shot";
  turn("oTextGardenerMad4");
  turn("oTextGardenerMad4");
  ASSERT_EQ(scene("oTextGardenerMad4")->page, 2);
  ASSERT_TRUE(playing("aVO_TextGardenerMad4_2"));
  if (cut_short) {
    type_out(*scene("oTextGardenerMad4"));
    // The case depends on this: if the line had already ended while the page was typing, the press
    // would cut nothing short.
    ASSERT_TRUE(playing("aVO_TextGardenerMad4_2")) << "typed before her line ends";
    interact();
    EXPECT_FALSE(playing("aVO_TextGardenerMad4_2")) << "the turn cuts her line";
    EXPECT_NE(scene("oTextGardenerMad4"), nullptr) << "the end comes on the next step";
    EXPECT_FALSE(open("oCTSWoodsDeathRidaShocked"));
    step(1);
  } else {
    // Here the player does nothing: the voice ending is what closes the scene, one step later.
    ASSERT_LE(step_until([] { return !playing("aVO_TextGardenerMad4_2"); }, 400), 400);
    step(1);
  }
  EXPECT_EQ(scene("oTextGardenerMad4"), nullptr);
  EXPECT_EQ(rt::instance_number(*rt::object_find("oCTSWoodsDeathRidaShocked")), 1);
  EXPECT_TRUE(playing("aCinematicHit1"));
  EXPECT_TRUE(playing("aJumpscareLow2"));
  // Five more frames give a second shock time to appear. The count must stay at one, so the end
  // may not run again.
  step(5);
  EXPECT_EQ(rt::instance_number(*rt::object_find("oCTSWoodsDeathRidaShocked")), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, WoodsDeathLastScene, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "CutShort" : "HeardOut");
                         });

}  // namespace
}  // namespace dialoguetest
