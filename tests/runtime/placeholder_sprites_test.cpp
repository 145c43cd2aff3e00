// Every sprite of the game's manifest, as its placeholder: the manifest's size and frames, and
// drawn as what it is (a hand, a figure, a prop) rather than a plain box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/log.h"
#include "runtime/src/assets/placeholder_art.h"
#include "runtime/src/assets/sprite_cache.h"
#include "runtime/surface.h"

namespace {

using rt::placeholder::SpriteLook;

nlohmann::json manifest() {
  std::ifstream in(std::filesystem::path(GAME_ASSET_DIR) / "sprites.json");
  return nlohmann::json::parse(in, nullptr, false);
}

// The rows: every sprite of the manifest without art of its own, read from the file alone.
std::vector<std::string> names() {
  std::vector<std::string> n;
  const nlohmann::json doc = manifest();
  if (!doc.is_object()) return {"manifest_unreadable"};
  for (const auto& [name, entry] : doc.items())
    if (!entry.contains("file")) n.push_back(name);
  return n;
}

// The game's reading of the manifest, loaded once.
void load_manifest_once() {
  static const bool loaded =
      rt::sprite_manifest_load(std::filesystem::path(GAME_ASSET_DIR) / "sprites.json");
  ASSERT_TRUE(loaded);
}

struct Stats {
  int transparent = 0, opaque = 0;
  std::set<rt::Pixel> colours;
  int min_x = 1 << 20, max_x = -1, min_y = 1 << 20, max_y = -1;
};

Stats stats_of(const rt::Image& img) {
  Stats s;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const rt::Pixel p = img.at(x, y);
      if (rt::pixel_alpha(p) == 0) {
        ++s.transparent;
        continue;
      }
      ++s.opaque;
      s.colours.insert(p);
      s.min_x = std::min(s.min_x, x);
      s.max_x = std::max(s.max_x, x);
      s.min_y = std::min(s.min_y, y);
      s.max_y = std::max(s.max_y, y);
    }
  return s;
}

class PlaceholderSprite : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    load_manifest_once();
    sprite = rt::sprite_find(GetParam());
    ASSERT_TRUE(sprite.valid()) << "not in the manifest";
    manifest_entry = manifest()[GetParam()];
  }
  rt::Sprite sprite;
  nlohmann::json manifest_entry;
};

TEST_P(PlaceholderSprite, HasTheManifestsSizeAndFramesAndLooksLikeItsKind) {
  const rt::SpriteData* d = rt::sprite_data(sprite);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->placeholder);
  const int w = manifest_entry.value("w", 16), h = manifest_entry.value("h", 16);
  const int frames = manifest_entry.value("frames", 1);
  ASSERT_EQ(static_cast<int>(d->frames.size()), frames);
  EXPECT_EQ(d->def.xorigin, manifest_entry.value("xorig", 0));
  EXPECT_EQ(d->def.yorigin, manifest_entry.value("yorig", 0));
  for (const rt::Image& f : d->frames) {
    ASSERT_EQ(f.width, w);
    ASSERT_EQ(f.height, h);
  }

  const SpriteLook look = rt::placeholder::sprite_look(d->def);
  SCOPED_TRACE(rt::placeholder::sprite_look_name(look));
  const Stats s = stats_of(d->frames[0]);
  if (d->def.frame_is_over(0)) return;  // drawn over the screen: see PlaceholderOver
  switch (look) {
    case SpriteLook::Panel: {
      // A box text sits in: a frame round an inside of another colour (a screen-sized frame
      // keeps its middle clear, so the scene shows through it).
      const rt::Image& f = d->frames[0];
      if (w < 240 || h < 150) {
        EXPECT_EQ(s.transparent, 0);
      }
      if (w > 2 && h > 2) {
        EXPECT_NE(f.at(0, 0), f.at(w / 2, h / 2));
      }
      break;
    }
    case SpriteLook::Backdrop:
      EXPECT_EQ(s.transparent, 0);
      EXPECT_GE(s.colours.size(), 8u) << "a flat colour, not a gradient with noise";
      break;
    case SpriteLook::Floor:
      // A ground to tile under a room: no holes, and its joints and marks in it.
      EXPECT_EQ(s.transparent, 0);
      EXPECT_GE(s.colours.size(), 3u) << "a flat colour, not a ground";
      break;
    case SpriteLook::Overlay: break;  // washes: anything from clear to black
    case SpriteLook::Shadow:
      EXPECT_GT(s.transparent, 0) << "a plain box";
      break;
    default:
      // A silhouette: clear round it, more than one colour inside, and something to see.
      EXPECT_GT(s.transparent, 0) << "a plain box";
      EXPECT_GE(s.colours.size(), 2u) << "one flat colour";
      EXPECT_GT(s.opaque, w * h / 12) << "hardly anything drawn";
      break;
  }
  // The Hand's and the characters' animations move.
  if ((look == SpriteLook::Hand || look == SpriteLook::Figure) && frames > 1) {
    bool moves = false;
    for (int f = 1; f < frames && !moves; ++f) moves = d->frames[static_cast<size_t>(f)].pixels != d->frames[0].pixels;
    EXPECT_TRUE(moves) << "every frame the same";
  }
}

TEST_P(PlaceholderSprite, IsTheSameEveryTime) {
  const rt::SpriteDef def = *rt::sprite_get_def(sprite);
  const int last = def.frames - 1;
  EXPECT_EQ(rt::placeholder::make_sprite_frame(def, last).pixels,
            rt::placeholder::make_sprite_frame(def, last).pixels);
}

INSTANTIATE_TEST_SUITE_P(Manifest, PlaceholderSprite, ::testing::ValuesIn(names()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

struct LookCase {
  const char* name;
  SpriteLook look;
};

void PrintTo(const LookCase& c, std::ostream* os) {
  *os << c.name;
}

class PlaceholderLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(PlaceholderLook, ComesFromTheName) {
  load_manifest_once();
  const rt::SpriteDef* d = rt::sprite_get_def(rt::sprite_find(GetParam().name));
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(rt::placeholder::sprite_look_name(rt::placeholder::sprite_look(*d)),
               rt::placeholder::sprite_look_name(GetParam().look));
}

INSTANTIATE_TEST_SUITE_P(
    Names, PlaceholderLook,
    ::testing::Values(LookCase{"sHand", SpriteLook::Hand}, LookCase{"sHandUpLeftLantern", SpriteLook::Hand},
                      LookCase{"sHandFightIdle", SpriteLook::Hand},
                      LookCase{"sGardenerSmile", SpriteLook::Figure},
                      LookCase{"sGardenRida", SpriteLook::Figure},
                      LookCase{"sBoxersShow", SpriteLook::Figure},
                      LookCase{"sZizTalk_TextZiz_0", SpriteLook::Figure},
                      LookCase{"sHandpalRight8", SpriteLook::Figure},
                      LookCase{"sWatcherStalk", SpriteLook::Figure},
                      LookCase{"sFigureDazoro", SpriteLook::Figure},
                      LookCase{"sPortalRuviduTalk1_0", SpriteLook::Figure},
                      LookCase{"sTreeGarden", SpriteLook::Tree},
                      LookCase{"sTreeGardenTop", SpriteLook::Tree},
                      LookCase{"sLamppost", SpriteLook::Post}, LookCase{"sGardenSign", SpriteLook::Sign},
                      LookCase{"sqmrDoorOpen", SpriteLook::Door},
                      LookCase{"sTallGrass", SpriteLook::Grass}, LookCase{"sFlower", SpriteLook::Grass},
                      LookCase{"sCPage", SpriteLook::Page}, LookCase{"sBunBun", SpriteLook::Coin},
                      LookCase{"sRainDrop", SpriteLook::Drop},
                      LookCase{"sHandShadow", SpriteLook::Shadow},
                      LookCase{"sTextboxSimple1", SpriteLook::Panel},
                      LookCase{"sTextbox", SpriteLook::Panel}, LookCase{"sTextbox1", SpriteLook::Panel},
                      LookCase{"sQuestBorder", SpriteLook::Panel},
                      LookCase{"sHUDButton", SpriteLook::Panel},
                      LookCase{"sWellRoomWall", SpriteLook::Backdrop},
                      LookCase{"sMenuCH1BG", SpriteLook::Backdrop},
                      LookCase{"sFadeIn", SpriteLook::Overlay},
                      LookCase{"sVignette", SpriteLook::Overlay}),
    [](const ::testing::TestParamInfo<LookCase>& i) { return std::string(i.param.name); });

// The extent of the first frame's opaque pixels.
Stats extent(const char* name) {
  const rt::SpriteData* d = rt::sprite_data(rt::sprite_find(name));
  return d ? stats_of(d->frames[0]) : Stats{};
}

TEST(PlaceholderHand, FacesTheWayItsNameSays) {
  load_manifest_once();
  EXPECT_LT(extent("sHandUp").min_y, extent("sHandDown").min_y);
  EXPECT_GT(extent("sHandDown").max_y, extent("sHandUp").max_y);
  EXPECT_LT(extent("sHandLeft").min_x, extent("sHandRight").min_x);
  EXPECT_GT(extent("sHandRight").max_x, extent("sHandLeft").max_x);
  EXPECT_LT(extent("sHandUpLeft").min_x + extent("sHandUpLeft").min_y,
            extent("sHandDownRight").min_x + extent("sHandDownRight").min_y);
}

// The names go on the screen beside the sprites (see placeholder_labels_test.cpp): the sprite's
// own pixels are the same with the developer option as without it.
TEST(PlaceholderLabels, NeverChangeTheSpritesOwnPixels) {
  load_manifest_once();
  const rt::Sprite s = rt::sprite_find("sGardenerSmile");
  auto white_pixels = [&] {
    const rt::Image& f = rt::sprite_data(s)->frames[0];
    return std::count(f.pixels.begin(), f.pixels.end(), rt::make_pixel(rt::c_white, 255));
  };
  ASSERT_FALSE(rt::sprite_placeholder_labels());
  const std::vector<rt::Pixel> plain = rt::sprite_data(s)->frames[0].pixels;
  EXPECT_EQ(white_pixels(), 0);
  rt::sprite_placeholder_labels_set(true);
  EXPECT_EQ(rt::sprite_data(s)->frames[0].pixels, plain);
  rt::sprite_placeholder_labels_set(false);
}

// A box whose frames are states the game picks reads apart frame by frame: each frame of the
// volume bar, the brightness box and the Yes and No hands differs from its neighbours in a
// strip of cells, and a later frame lights one further along; a sheet of small icons too many
// for a cell each still tells every frame from the next.
TEST(PlaceholderFrames, StateFramesOfABoxDifferVisiblyOneByOne) {
  load_manifest_once();
  // Where the lit marks stand, left to right: bright yellow reads as lit on the box's dark inside.
  auto lit_x = [](const rt::Image& f) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) {
        const rt::Pixel p = f.at(x, y);
        const int r = p & 255, g = (p >> 8) & 255, b = (p >> 16) & 255;
        if (rt::pixel_alpha(p) == 255 && r > 200 && g > 160 && b < 140) {
          sum += x;
          ++n;
        }
      }
    return n ? sum / n : -1.0;
  };
  struct Row {
    const char* name;
    bool in_order;  // its frames are steps of one thing (else a sheet of different icons)
  };
  for (const auto& [name, in_order] :
       {Row{"sSettingsVolume_Icons", true}, Row{"sBrightnessMenu", true}, Row{"sYesHand", true},
        Row{"sNoHand", true}, Row{"sArrowLeft", true}, Row{"sHUDButton", true},
        Row{"sSettingsIcons", false}}) {
    SCOPED_TRACE(name);
    const rt::SpriteData* d = rt::sprite_data(rt::sprite_find(name));
    ASSERT_NE(d, nullptr);
    ASSERT_GT(d->frames.size(), 1u);
    ASSERT_EQ(rt::placeholder::sprite_look(d->def), SpriteLook::Panel);
    for (size_t f = 1; f < d->frames.size(); ++f) {
      const rt::Image& a = d->frames[f - 1];
      const rt::Image& b = d->frames[f];
      int differ = 0;
      for (size_t i = 0; i < a.pixels.size(); ++i) {
        const rt::Pixel p = a.pixels[i], q = b.pixels[i];
        // A step a player sees, not a shade of the border.
        const int dr = std::abs(static_cast<int>(p & 255) - static_cast<int>(q & 255));
        const int dg = std::abs(static_cast<int>((p >> 8) & 255) - static_cast<int>((q >> 8) & 255));
        differ += std::max(dr, dg) > 60;
      }
      EXPECT_GE(differ, 2) << "frames " << f - 1 << " and " << f;
      if (in_order)
        EXPECT_GT(lit_x(b), lit_x(a)) << "frame " << f << " reads further along than " << f - 1;
    }
  }
}

// A field the art will have (a name box) is a light box in the placeholder, so the dark text the
// game writes there reads; outside it the backdrop goes on.
TEST(PlaceholderFields, AreLightBoxesTheGamesTextCanSitIn) {
  load_manifest_once();
  const rt::SpriteData* d = rt::sprite_data(rt::sprite_find("sNameCreatorBG1"));
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->def.fields.size(), 1u);
  const auto [x, y, w, h] = d->def.fields[0];
  const rt::Image& f = d->frames[0];
  const auto brightness = [&](int px, int py) {
    const rt::Pixel p = f.at(px, py);
    return static_cast<int>((p & 255u) + ((p >> 8) & 255u) + ((p >> 16) & 255u)) / 3;
  };
  EXPECT_GT(brightness(x + w / 2, y + h / 2), 180) << "the field's inside is light";
  EXPECT_LT(brightness(x + w / 2, y + h + 8), 150) << "the backdrop is dark around it";
}

// A frame the art draws over the screen's content (a HUD's frame, a menu's top layer, marks) is a
// thin frame with a clear middle, so the health bars and lists under it show; frame n carries n
// marks, so a count of knock-downs reads. A frame not marked keeps its family's look.
TEST(PlaceholderOver, FramesDrawnOverTheScreenAreClearButForTheirEdgeAndMarks) {
  load_manifest_once();
  const nlohmann::json doc = manifest();
  int checked = 0;
  for (const auto& [name, entry] : doc.items()) {
    if (!entry.contains("over")) continue;
    SCOPED_TRACE(name);
    const rt::SpriteData* d = rt::sprite_data(rt::sprite_find(name));
    ASSERT_NE(d, nullptr);
    ASSERT_FALSE(d->def.over_frames.empty());
    int last_opaque = -1;
    for (int f : d->def.over_frames) {
      const Stats st = stats_of(d->frames[static_cast<size_t>(f)]);
      EXPECT_GT(st.transparent, 0.8 * (st.transparent + st.opaque)) << "frame " << f;
      const rt::Image& img = d->frames[static_cast<size_t>(f)];
      EXPECT_GT(rt::pixel_alpha(img.at(0, 0)), 0) << "frame " << f << " has its edge";
      EXPECT_EQ(rt::pixel_alpha(img.at(img.width / 2, img.height / 2)), 0) << "frame " << f;
      if (f > 0 && last_opaque >= 0) {
        EXPECT_GT(st.opaque, last_opaque) << "frame " << f;
      }
      last_opaque = st.opaque;
      ++checked;
    }
  }
  EXPECT_GE(checked, 10);
  // The scrolling backdrop under the achievements' layers is not one of them.
  const rt::SpriteData* bg = rt::sprite_data(rt::sprite_find("sAchievementBG"));
  ASSERT_NE(bg, nullptr);
  EXPECT_FALSE(bg->def.frame_is_over(3));
  EXPECT_EQ(stats_of(bg->frames[3]).transparent, 0);
}

TEST(PlaceholderOver, AManifestValueThatIsNoFrameListIsRefusedWithALine) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "over_manifest";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "sprites.json") << R"({"sOverBad": {"w": 8, "h": 8, "frames": 2, "over": [5]},
    "sOverAll": {"w": 8, "h": 8, "frames": 2, "over": true}})";
  rt::log_clear();
  ASSERT_TRUE(rt::sprite_manifest_load(dir / "sprites.json"));
  EXPECT_TRUE(rt::sprite_data(rt::sprite_find("sOverBad"))->def.over_frames.empty());
  EXPECT_TRUE(rt::log_contains("\"over\" should be true or a list of frame numbers"));
  EXPECT_EQ(rt::sprite_data(rt::sprite_find("sOverAll"))->def.over_frames, (std::vector<int>{0, 1}));
  std::filesystem::remove_all(dir);
}

// A key picture carries its key: the sheet's frames show their letters, so "A" and "Z" differ and
// the prompts read; a frame with no caption keeps the family's look.
TEST(PlaceholderCaptions, KeyPicturesShowTheirKey) {
  load_manifest_once();
  const rt::SpriteData* keys = rt::sprite_data(rt::sprite_find("sKeyboardControls"));
  ASSERT_NE(keys, nullptr);
  ASSERT_EQ(keys->def.captions.size(), 64u);
  EXPECT_EQ(keys->def.captions[26], "Z");
  auto white = [](const rt::Image& img) {
    int n = 0;
    for (rt::Pixel p : img.pixels) n += p == rt::make_pixel(rt::c_white, 255);
    return n;
  };
  EXPECT_NE(keys->frames[1].pixels, keys->frames[26].pixels);
  EXPECT_GT(white(keys->frames[26]), 5);
  EXPECT_EQ(white(keys->frames[0]), 0) << "the empty binding's frame has no letter";
  const rt::SpriteData* prompt = rt::sprite_data(rt::sprite_find("sButtonPressSmall"));
  ASSERT_NE(prompt, nullptr);
  EXPECT_GT(white(prompt->frames[0]), 5);

  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "caption_manifest";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "sprites.json") << R"({"sCaptionBad": {"w": 8, "h": 8, "captions": ["a", "b"]}})";
  rt::log_clear();
  ASSERT_TRUE(rt::sprite_manifest_load(dir / "sprites.json"));
  EXPECT_TRUE(rt::sprite_data(rt::sprite_find("sCaptionBad"))->def.captions.empty());
  EXPECT_TRUE(rt::log_contains("\"captions\" should be a list of at most one text per frame"));
  std::filesystem::remove_all(dir);
}

// A sprite whose manifest entry gives its kind is drawn as that kind, whatever its name: a ring,
// a swatch, a keycap, a cone of light, an icon.
struct KindCase {
  const char* name;
  SpriteLook look;
};
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

class PlaceholderKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(PlaceholderKind, ComesFromTheManifest) {
  load_manifest_once();
  const rt::SpriteDef* d = rt::sprite_get_def(rt::sprite_find(GetParam().name));
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->kind.empty());
  EXPECT_STREQ(rt::placeholder::sprite_look_name(rt::placeholder::sprite_look(*d)),
               rt::placeholder::sprite_look_name(GetParam().look));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlaceholderKind,
    ::testing::Values(KindCase{"sButton", SpriteLook::Ring}, KindCase{"sButtonFlash", SpriteLook::Ring},
                      KindCase{"sKeyboardControls", SpriteLook::Key},
                      KindCase{"sPaintCell", SpriteLook::Swatch}, KindCase{"sPaintDab", SpriteLook::Dab},
                      KindCase{"sChoicesRPC", SpriteLook::Choice}, KindCase{"sPCApps", SpriteLook::Icon},
                      KindCase{"sFlashlight", SpriteLook::Light}, KindCase{"sFlashlightUp", SpriteLook::Light},
                      KindCase{"sSpiritLight", SpriteLook::Light}, KindCase{"sFloorWell", SpriteLook::Floor},
                      KindCase{"sPlayerDown", SpriteLook::Figure},
                      KindCase{"sHouseBooks", SpriteLook::Prop},
                      KindCase{"sHeartBeatShow", SpriteLook::Button},
                      KindCase{"sFail", SpriteLook::Word}, KindCase{"sNice_RU", SpriteLook::Word},
                      KindCase{"sTutorialTry", SpriteLook::Meter}, KindCase{"sPCRift", SpriteLook::Target}),
    [](const ::testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

// A meter of several frames is a count: frame n of N is filled n/(N-1) of the way (the tutorial's
// tries), the rest of the bar left empty.
TEST(PlaceholderKinds, AMeterOfSeveralFramesFillsFrameByFrame) {
  rt::SpriteDef d;
  d.name = "sFixtureTries";
  d.width = 42;
  d.height = 10;
  d.frames = 5;
  d.kind = "meter";
  d.colours = {0xE8C040};
  auto filled = [&](int frame) {
    const rt::Image f = rt::placeholder::make_sprite_frame(d, frame);
    int n = 0;
    for (int x = 1; x < f.width - 1; ++x) n += rt::pixel_colour(f.at(x, f.height - 3)) == rt::make_colour_rgb(0xE8, 0xC0, 0x40);
    return n;
  };
  EXPECT_EQ(filled(0), 0);
  EXPECT_EQ(filled(2), 20);
  EXPECT_EQ(filled(4), 40);
}

// A see-through picture keeps its rim and lets its inside be faint, so what stands behind it
// shows through; without the flag the same picture is solid.
TEST(PlaceholderKinds, ASeeThroughPictureKeepsItsRimAndLetsItsInsideThrough) {
  rt::SpriteDef d;
  d.name = "sHandFightFixture";
  d.width = 64;
  d.height = 64;
  const rt::Image solid = rt::placeholder::make_sprite_frame(d, 0);
  d.see_through = true;
  const rt::Image through = rt::placeholder::make_sprite_frame(d, 0);
  int rim = 0, faint = 0, opaque_before = 0;
  for (size_t i = 0; i < solid.pixels.size(); ++i) {
    const int a0 = rt::pixel_alpha(solid.pixels[i]), a1 = rt::pixel_alpha(through.pixels[i]);
    if (a0 == 0) {
      EXPECT_EQ(a1, 0);
      continue;
    }
    ++opaque_before;
    rim += a1 == a0;
    faint += a1 > 0 && a1 < 128;
  }
  ASSERT_GT(opaque_before, 400);
  EXPECT_GT(faint, opaque_before / 2) << "the inside is not let through";
  EXPECT_GT(rim, opaque_before / 10) << "no rim is kept";
}

// Each frame of the pictures whose frames are different things reads apart from the others: the
// three app icons, rock, paper and scissors, the palette's cells.
TEST(PlaceholderKinds, FramesThatAreDifferentThingsLookDifferent) {
  load_manifest_once();
  struct Row {
    const char* name;
    size_t first, last;  // the frames that are different things
  };
  for (const auto& [name, first, last] : {Row{"sPCApps", 0, 2}, Row{"sChoicesRPC", 0, 3},
                                          Row{"sPaintCell", 0, 12}, Row{"sChooseRPC", 1, 3}}) {
    SCOPED_TRACE(name);
    const rt::SpriteData* d = rt::sprite_data(rt::sprite_find(name));
    ASSERT_NE(d, nullptr);
    ASSERT_LT(last, d->frames.size());
    for (size_t a = first; a <= last; ++a)
      for (size_t b = a + 1; b <= last; ++b) {
        int differ = 0;
        for (size_t i = 0; i < d->frames[a].pixels.size(); ++i)
          differ += d->frames[a].pixels[i] != d->frames[b].pixels[i];
        EXPECT_GT(differ, static_cast<int>(d->frames[a].pixels.size()) / 20) << "frames " << a << " and " << b;
      }
  }
}

// The cone is light that takes the game's tint: white, see-through, widest away from the lamp at
// the sprite's origin, and clear beside its apex.
TEST(PlaceholderKinds, TheFlashlightsConeIsAConeOfLight) {
  load_manifest_once();
  for (const char* name : {"sFlashlight", "sFlashlightUp"}) {
    SCOPED_TRACE(name);
    const rt::SpriteData* d = rt::sprite_data(rt::sprite_find(name));
    ASSERT_NE(d, nullptr);
    const rt::Image& f = d->frames[0];
    const bool down = d->def.yorigin < f.height / 2;
    const int near_y = down ? 2 : f.height - 3, far_y = down ? f.height - 3 : 2;
    auto width_at = [&](int y) {
      int n = 0;
      for (int x = 0; x < f.width; ++x) n += rt::pixel_alpha(f.at(x, y)) > 0;
      return n;
    };
    EXPECT_GT(width_at(far_y), 3 * width_at(near_y));
    EXPECT_EQ(rt::pixel_alpha(f.at(0, near_y)), 0);
    const rt::Pixel mid = f.at(f.width / 2, f.height / 2);
    EXPECT_GT(rt::pixel_alpha(mid), 40);
    EXPECT_LT(rt::pixel_alpha(mid), 255);
    EXPECT_EQ(rt::pixel_colour(mid), rt::c_white) << "white, so the tint gives its colour";
  }
}

// The fights' health bars say whose they are: the HUD drawn over the screen carries a word under
// each bar (the Hand's on the left, the rival's on the right), and stays clear over the bars.
TEST(PlaceholderKinds, TheFightsHealthBarsAreLabelledByWhoseTheyAre) {
  load_manifest_once();
  for (const char* name : {"sFight1HUD", "sFight2HUD", "sFight3HUD"}) {
    SCOPED_TRACE(name);
    const rt::SpriteData* d = rt::sprite_data(rt::sprite_find(name));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->def.labels.size(), 2u);
    const rt::Image& f = d->frames[0];
    for (const rt::SpriteDef::Label& l : d->def.labels) {
      int ink = 0;
      for (int y = l.y; y < l.y + l.h; ++y)
        for (int x = l.x; x < l.x + l.w; ++x) ink += f.at(x, y) == rt::make_pixel(rt::c_white, 255);
      EXPECT_GT(ink, 8) << "no word at " << l.x;
      EXPECT_EQ(rt::pixel_alpha(f.at(l.x + l.w / 2, 20)), 0) << "the bar itself stays clear";
    }
  }
}

// A caption written "@key" is the key's line in the language now chosen, and is written again when
// the language changes; a kind, sign, colour, ground or pose the placeholders do not know is refused
// with a line.
TEST(PlaceholderKinds, CaptionsAreLookedUpAndMadeAgainInANewLanguage) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kind_manifest";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "sprites.json") << R"({
    "sKindWord": {"w": 40, "h": 16, "kind": "button", "caption": "@wordGo"},
    "sKindBad": {"w": 8, "h": 8, "kind": "teapot", "signs": ["kettle"], "colours": ["red"],
                 "pattern": "lava", "pose": ["upside down"]}})";
  rt::log_clear();
  ASSERT_TRUE(rt::sprite_manifest_load(dir / "sprites.json"));
  int language = 0;
  rt::sprite_caption_lookup_set(
      [&](std::string_view key) { return std::string(key == "wordGo" ? (language == 0 ? "Go" : "WWWW") : "?"); },
      [&] { return language; });
  const rt::Sprite s = rt::sprite_find("sKindWord");
  auto white = [&] {
    const rt::Image& img = rt::sprite_data(s)->frames[0];
    return std::count(img.pixels.begin(), img.pixels.end(), rt::make_pixel(rt::c_white, 255));
  };
  EXPECT_EQ(rt::sprite_caption_text("@wordGo"), "Go");
  EXPECT_EQ(rt::sprite_caption_text("Z"), "Z");
  const auto go = white();
  EXPECT_GT(go, 5);
  language = 1;
  rt::sprite_cache_end_frame();
  EXPECT_GT(white(), go) << "the caption was not written again in the new language";
  rt::sprite_caption_lookup_set(nullptr, nullptr);

  const rt::SpriteDef* bad = rt::sprite_get_def(rt::sprite_find("sKindBad"));
  ASSERT_NE(bad, nullptr);
  EXPECT_TRUE(bad->kind.empty());
  EXPECT_TRUE(bad->signs.empty());
  EXPECT_TRUE(bad->colours.empty());
  EXPECT_TRUE(bad->pattern.empty());
  EXPECT_TRUE(bad->poses.empty());
  EXPECT_TRUE(rt::log_contains("\"kind\" \"teapot\" is no placeholder kind"));
  EXPECT_TRUE(rt::log_contains("\"signs\" should be one value or one per frame"));
  EXPECT_TRUE(rt::log_contains("\"colours\" should be one value or one per frame"));
  EXPECT_TRUE(rt::log_contains("\"pattern\" \"lava\" is no ground the placeholders draw"));
  EXPECT_TRUE(rt::log_contains("\"pose\" should be one value or one per frame"));
  std::filesystem::remove_all(dir);
}

// A sheet of one of each kind on a mid grey, small ones enlarged, and the Hand's walk frames,
// written beside the build for a look by eye.
TEST(PlaceholderSheet, DrawsOneOfEachKind) {
  load_manifest_once();
  struct Cell {
    const char* name;
    int frame;
  };
  const Cell kCells[] = {
      {"sHandDown", 0},      {"sHandDown", 1},        {"sHandDown", 2},      {"sHandDown", 3},
      {"sHandRight", 0},     {"sHandUpLeft", 0},      {"sHandLeftLantern", 0}, {"sHandFightIdle", 0},
      {"sGardenerSmile", 0}, {"sGardenRida", 0},      {"sBoxersShow", 0},    {"sZizTalk_TextZiz_0", 0},
      {"sHandpalDown", 0},   {"sWatcherStalk", 0},    {"sFigureDazoro", 0},  {"sTreeGarden", 0},
      {"sTreeGardenTallTop", 0}, {"sLamppost", 0},    {"sGardenSign", 0},    {"sqmrDoorOpen", 0},
      {"sTallGrass", 0},     {"sFlower", 0},          {"sCPage", 0},         {"sBunBun", 0},
      {"sRainDrop", 0},      {"sHandShadow", 0},      {"sButton", 0},        {"sTextbox", 0},
      {"sWellSideBG", 0},    {"sShovel", 0},          {"sHandDust", 0},      {"sBird", 0},
      {"sButton", 0},        {"sButton", 9},          {"sButtonFlash", 2},   {"sKeyboardControls", 26},
      {"sChoicesRPC", 1},    {"sChoicesRPC", 2},      {"sChoicesRPC", 3},    {"sPaintCell", 7},
      {"sPCApps", 0},        {"sBunnyIconGlitch", 3}, {"sFlashlight", 0},    {"sHousePlushie", 0},
      {"sHouseWindow", 0},   {"sHouseBooks", 0},      {"sHouseDevice", 0},   {"sCursorSpeed", 0},
      {"sChooseRPC", 2},     {"sPlayerDown", 0},      {"sBoxersTalk_TextBoxers_0", 0}, {"sHeartBeatShow", 0},
      {"sPlayerSleep", 0},   {"sPlayerWakeEnd", 12},  {"sLightGameOver", 0}, {"sSpiritLight", 0},
      {"sFloorWell", 0},     {"sFloorStormGarden", 0}, {"sFloorWoodsNight", 0}, {"sFloorBasement", 0}};
  constexpr int kCell = 72, kColumns = 8;
  const int n = static_cast<int>(std::size(kCells));
  rt::Image sheet(kCell * kColumns, kCell * ((n + kColumns - 1) / kColumns),
                  rt::make_pixel(rt::make_colour_rgb(120, 128, 120), 255));
  for (int i = 0; i < n; ++i) {
    const rt::SpriteData* d = rt::sprite_data(rt::sprite_find(kCells[i].name));
    ASSERT_NE(d, nullptr) << kCells[i].name;
    ASSERT_LT(kCells[i].frame, static_cast<int>(d->frames.size()));
    const rt::Image& f = d->frames[static_cast<size_t>(kCells[i].frame)];
    const int k = std::clamp(64 / std::max(f.width, f.height), 1, 4);
    const int ox = (i % kColumns) * kCell + 4, oy = (i / kColumns) * kCell + 4;
    for (int y = 0; y < std::min(f.height * k, kCell - 8); ++y)
      for (int x = 0; x < std::min(f.width * k, kCell - 8); ++x) {
        const rt::Pixel p = f.at(x / k, y / k);
        if (rt::pixel_alpha(p) > 0) sheet.at(ox + x, oy + y) = p | 0xFF000000u;
      }
  }
  const auto out = std::filesystem::path(GAME_BUILD_DIR) / "test-output";
  std::filesystem::create_directories(out);
  EXPECT_TRUE(rt::image_save_png(sheet, out / "placeholder_sheet.png"));
}

}  // namespace
