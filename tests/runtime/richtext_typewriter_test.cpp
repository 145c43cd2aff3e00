// The typewriter: reveal speed changed on the fly, typed/skip/restart, the per-character callback
// and the entrance easing of a freshly revealed character.
#include <string>
#include <vector>

#include "tests/runtime/richtext_fixture.h"

namespace {

using test::Box;

class RichTextTypewriter : public test::RichTextTest {
 protected:
  // Columns x0..x1 of an image, full height.
  static rt::Image crop(const rt::Image& img, int x0, int x1) {
    rt::Image out(x1 - x0 + 1, img.height);
    for (int y = 0; y < img.height; ++y)
      for (int x = x0; x <= x1; ++x) out.at(x - x0, y) = img.at(x, y);
    return out;
  }
};

TEST_F(RichTextTypewriter, RevealsAtHalfThenTwoCharactersPerFrameWithoutRestarting) {
  rt::RichText t("abcdefghijklmnop");  // 16 characters
  ASSERT_EQ(t.length(), 16);
  EXPECT_TRUE(t.typed());  // without a typewriter the text shows whole
  t.set_speed(0.5, 10);
  EXPECT_EQ(t.characters_shown(), 0);
  struct Step {
    double speed;  // set before the tick, as the dialogue box does every frame
    int shown;     // after the tick
  };
  const Step steps[] = {
      {0.5, 0}, {0.5, 1}, {0.5, 1}, {0.5, 2}, {0.5, 2}, {0.5, 3},  // 3 after 6 frames
      {2, 5},   {2, 7},                                            // the fast-forward held
      {0.5, 7}, {0.5, 8},                                          // and let go
      {2, 10},  {2, 12},  {2, 14},  {2, 16},  {2, 16},             // held to the end
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    t.set_speed(steps[i].speed, 10);
    t.tick();
    EXPECT_EQ(t.characters_shown(), steps[i].shown);
    EXPECT_EQ(t.typed(), steps[i].shown == 16);
  }
}

TEST_F(RichTextTypewriter, FractionalSpeedsRevealOnTheFrameTheyAddUpTo) {
  rt::RichText t("abcdefghij");
  t.set_speed(0.6);
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) {
    t.tick();
    shown.push_back(t.characters_shown());
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 3}));  // 5 x 0.6 is 3, not 2.9999
}

TEST_F(RichTextTypewriter, SkipRestartAndTagsDoNotCountAsCharacters) {
  rt::RichText t("[c_red]ab[/c] c\nd");  // a, b, space, c, d: tags and the break do not count
  EXPECT_EQ(t.length(), 5);
  int calls = 0;
  t.on_character([&](const rt::TypeCharacter&) { ++calls; });
  t.set_speed(1);
  t.tick();
  t.tick();
  EXPECT_EQ(t.characters_shown(), 2);
  t.skip();
  EXPECT_TRUE(t.typed());
  EXPECT_EQ(t.characters_shown(), 5);
  EXPECT_EQ(calls, 2);  // skipping is silent
  t.tick();
  EXPECT_EQ(calls, 2);

  // The same text handed in again (every frame, by the box) changes nothing.
  t.set_text("[c_red]ab[/c] c\nd");
  EXPECT_TRUE(t.typed());

  // A new page starts from nothing and keeps the speed.
  t.restart("xyz");
  EXPECT_EQ(t.length(), 3);
  EXPECT_EQ(t.characters_shown(), 0);
  EXPECT_FALSE(t.typed());
  EXPECT_EQ(t.speed(), 1);
  t.tick();
  EXPECT_EQ(t.characters_shown(), 1);
  // Restarting with the same text starts over too; set_text with a new text as well.
  t.restart("xyz");
  EXPECT_EQ(t.characters_shown(), 0);
  t.tick();
  t.set_text("pq");
  EXPECT_EQ(t.characters_shown(), 0);
  EXPECT_EQ(t.length(), 2);
}

TEST_F(RichTextTypewriter, CallbackGetsEveryCharacterOnceInOrderWithTheSoundSettings) {
  rt::Sprite icon = sprite_from("sTypeIcon", {rt::Image(3, 3, test::rgba(255, 0, 0, 255))});
  ASSERT_TRUE(icon.valid());
  rt::RichText t("ab[sTypeIcon] c");  // a, b, the icon, space, c
  rt::TypeSounds sounds;
  sounds.sounds = {rt::Sound{3}, rt::Sound{4}};
  sounds.overlap = 6;
  sounds.pitch_min = 0.7;
  sounds.pitch_max = 1.1;
  t.set_sounds(sounds);
  struct Call {
    int frame, index;
    char32_t cp;
  };
  std::vector<Call> calls;
  int frame = 0;
  t.on_character([&](const rt::TypeCharacter& c) {
    ASSERT_NE(c.sounds, nullptr);
    EXPECT_EQ(c.sounds->sounds.size(), 2u);
    EXPECT_EQ(c.sounds->overlap, 6);
    EXPECT_DOUBLE_EQ(c.sounds->pitch_min, 0.7);
    EXPECT_DOUBLE_EQ(c.sounds->pitch_max, 1.1);
    calls.push_back({frame, c.index, c.code_point});
  });
  t.set_speed(0.5);
  for (frame = 1; frame <= 2; ++frame) t.tick();
  t.set_speed(2);
  for (; frame <= 4; ++frame) t.tick();
  ASSERT_EQ(calls.size(), 5u);
  const Call want[] = {{2, 0, U'a'}, {3, 1, U'b'}, {3, 2, 0}, {4, 3, U' '}, {4, 4, U'c'}};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].frame, want[i].frame);
    EXPECT_EQ(calls[i].index, want[i].index);
    EXPECT_EQ(calls[i].cp, want[i].cp);
  }
}

TEST_F(RichTextTypewriter, CallbackMayRestartTheTextItIsTyping) {
  rt::RichText t("abcdef");
  std::vector<int> seen;
  t.on_character([&](const rt::TypeCharacter& c) {
    seen.push_back(c.index);
    if (c.index == 1) t.restart("next");
  });
  t.set_speed(4);
  t.tick();
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
  EXPECT_EQ(t.text(), "next");
  EXPECT_EQ(t.characters_shown(), 0);
}

TEST_F(RichTextTypewriter, OnlyRevealedCharactersDrawAndEachEasesInFromItsOffset) {
  const rt::Font font = blocks();
  rt::Image& img = canvas(40, 24);
  rt::RichText t("ab");
  t.set_font(font);
  rt::TypeEntrance e;
  e.ease = static_cast<int>(rt::TypeEase::Linear);
  e.dy = 4;
  e.alpha_duration = 0.5;
  t.set_entrance(e);
  t.set_speed(1, 4);
  auto draw = [&] {
    img = rt::Image(40, 24);
    t.draw(2, 2);
  };
  draw();
  EXPECT_TRUE(test::ink_box(img).empty());  // nothing revealed yet

  // Frame by frame: where 'a' stands (4 px low, easing up over 4 frames) and how opaque it is.
  struct Frame {
    int top;    // top row of a's ink; at rest 2 + yoff 1 = 3
    int alpha;  // alpha of its ink (fades in over half the entrance)
  };
  const Frame frames[] = {{7, 0}, {6, 128}, {5, 255}, {4, 255}, {3, 255}, {3, 255}};
  for (size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE("tick " + std::to_string(i + 1));
    t.tick();
    draw();
    // Only 'a' can lie in columns 2..5.
    const Box a = test::ink_box(crop(img, 2, 5));
    if (frames[i].alpha == 0) {
      EXPECT_TRUE(a.empty());  // just revealed and still transparent
      continue;
    }
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.y0, frames[i].top);
    EXPECT_EQ(a.height(), 6);
    EXPECT_NEAR(rt::pixel_alpha(img.at(3, a.y0 + 2)), frames[i].alpha, 2);
  }
  // After skip everything is at rest at once.
  t.restart("ab");
  t.skip();
  draw();
  EXPECT_EQ(test::ink_box(img), (Box{2, 3, 10, 8}));
}

TEST_F(RichTextTypewriter, EaseCurvesStartAtZeroAndLandAtOne) {
  for (int kind = 1; kind <= 11; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_NEAR(rt::type_ease(kind, 0), 0, 1e-9);
    EXPECT_NEAR(rt::type_ease(kind, 1), 1, 1e-9);
    EXPECT_NEAR(rt::type_ease(kind, 2), 1, 1e-9);  // clamped
  }
  EXPECT_EQ(rt::type_ease(0, 0), 1);  // none: at rest from the start
  EXPECT_GT(rt::type_ease(static_cast<int>(rt::TypeEase::Elastic), 0.2), 1);  // springs past
  EXPECT_NEAR(rt::type_ease(99, 0.25), 0.25, 1e-12);                          // unknown: linear
}

}  // namespace
