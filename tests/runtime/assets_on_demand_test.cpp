// Assets made on first use: the sprite cache and its budget, art and sound found by name in the
// asset folders, PNG formats, and bad files that must neither crash nor go blank.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "runtime/assets.h"
#include "runtime/async.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/src/assets/png_decode.h"
#include "runtime/src/audio/audio_system.h"
#include "runtime/surface.h"
#include "support/harness.h"

namespace {

// Draws its sprite the ordinary way.
class oSpriteProbe : public rt::Instance {
  RT_OBJECT(oSpriteProbe, rt::Instance)
};
RT_DEFINE_OBJECT(oSpriteProbe)

std::vector<rt::AsyncEvent> g_answers;
class oAnswerProbe : public rt::Instance {
  RT_OBJECT(oAnswerProbe, rt::Instance)
 public:
  void on_async(const rt::AsyncEvent& e) override { g_answers.push_back(e); }
};
RT_DEFINE_OBJECT(oAnswerProbe)

int count_lines(const std::string& text) {
  const auto& lines = rt::log_lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(text) != std::string::npos;
  }));
}

std::string read_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// A strip whose every frame is its own colour, with a transparent corner.
rt::Image coloured_strip(int w, int h, int frames) {
  rt::Image img(w * frames, h);
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        img.at(f * w + x, y) =
            (x < 2 && y < 2) ? 0 : rt::make_pixel(rt::make_colour_rgb(200, 30 * f, 90 + y), 255);
  return img;
}

class OnDemand : public test::RuntimeTest {
 protected:
  test::TempDir dir;
  void TearDown() override {
    rt::sprite_cache_set_budget(rt::kSpriteCacheDefaultBytes);
    rt::audio_cache_set_budget(rt::kSoundCacheDefaultBytes);
    RuntimeTest::TearDown();
  }
  rt::Sprite add(const std::string& name, int w, int h, int frames, const std::string& file = "") {
    rt::SpriteDef d;
    d.name = name;
    d.width = w;
    d.height = h;
    d.frames = frames;
    d.file = file;
    return rt::sprite_add(d);
  }
};

// --- The sprite cache ----------------------------------------------------------------------------

struct EvictCase {
  const char* name;
  bool strip;  // a PNG strip, else the placeholder
};
// A failing row reads as its name in the test output.
void PrintTo(const EvictCase& c, std::ostream* os) { *os << c.name; }

class SpriteEviction : public OnDemand, public ::testing::WithParamInterface<EvictCase> {};

TEST_P(SpriteEviction, ASpriteDrawnAgainAfterEvictionGivesTheSamePixels) {
  ASSERT_TRUE(rt::image_save_png(coloured_strip(40, 30, 3), dir.path() / "evicted.png"));
  rt::asset_roots_set({dir.path()});
  const rt::Sprite a = add("sEvictMe", 40, 30, 3, GetParam().strip ? "evicted.png" : "");
  const rt::Sprite b = add("sEvictOther", 60, 60, 3);  // as many frames: image_index stays 2
  // Room for one of them at a time.
  rt::sprite_cache_set_budget(60 * 60 * 3 * 4);
  start(make_room("rmEvict"));
  auto* probe = rt::instance_create_layer<oSpriteProbe>(100, 50, "Instances");
  probe->sprite_index = a;
  probe->image_speed = 0;
  probe->image_index = 2;
  step();
  const rt::Image before = screen();
  EXPECT_EQ(rt::sprite_data(a)->placeholder, !GetParam().strip);

  probe->sprite_index = b;
  step(2);
  EXPECT_FALSE(rt::sprite_is_loaded(a)) << "the sprite not drawn any more made room";
  EXPECT_TRUE(rt::sprite_is_loaded(b));
  EXPECT_LE(rt::sprite_cache_bytes(), rt::sprite_cache_budget());

  probe->sprite_index = a;
  step();
  EXPECT_TRUE(rt::sprite_is_loaded(a));
  EXPECT_EQ(screen().pixels, before.pixels);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpriteEviction,
                         ::testing::Values(EvictCase{"Strip", true},
                                           EvictCase{"Placeholder", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A film's strip larger than the whole budget, drawn every frame beside a small sprite: it is
// made once and stays while it is on screen (remade every frame it would stall every frame),
// the cache says once that it is over its budget, and it gives the excess up once the strip is
// off the screen.
TEST_P(SpriteEviction, AStripLargerThanTheBudgetDrawnEveryFrameIsMadeOnce) {
  constexpr int kSide = 64, kFrames = 80;  // 1.25 MB of pixels
  ASSERT_TRUE(rt::image_save_png(coloured_strip(kSide, kSide, kFrames), dir.path() / "film.png"));
  rt::asset_roots_set({dir.path()});
  const rt::Sprite film = add("sFilmTooBig", kSide, kSide, kFrames,
                              GetParam().strip ? "film.png" : "");
  const rt::Sprite small = add("sFilmSide", 20, 20, 1);
  rt::sprite_cache_set_budget(std::size_t{1} << 20);
  start(make_room("rmFilm"));
  auto* reel = rt::instance_create_layer<oSpriteProbe>(0, 0, "Instances");
  reel->sprite_index = film;
  reel->image_speed = 1;
  auto* side = rt::instance_create_layer<oSpriteProbe>(100, 100, "Instances");
  side->sprite_index = small;
  step();
  ASSERT_TRUE(rt::sprite_is_loaded(film));
  const rt::Pixel* first = rt::sprite_data(film)->frames.front().pixels.data();
  const std::string over = "sprite cache: sFilmTooBig";
  for (int f = 0; f < 30; ++f) {
    step();
    ASSERT_TRUE(rt::sprite_is_loaded(film)) << "dropped at the end of frame " << f;
    ASSERT_TRUE(rt::sprite_is_loaded(small)) << "frame " << f;
  }
  EXPECT_EQ(rt::sprite_data(film)->frames.front().pixels.data(), first) << "made again";
  EXPECT_EQ(rt::sprite_data(film)->placeholder, !GetParam().strip);
  EXPECT_GT(rt::sprite_cache_bytes(), rt::sprite_cache_budget());
  EXPECT_EQ(count_lines(over), 1);
  EXPECT_EQ(count_lines("placeholder sprite sFilmTooBig"), GetParam().strip ? 0 : 1);

  reel->sprite_index = small;
  step(2);
  EXPECT_FALSE(rt::sprite_is_loaded(film)) << "off the screen, it gives its pixels up";
  EXPECT_LE(rt::sprite_cache_bytes(), rt::sprite_cache_budget());
}

TEST_F(OnDemand, DefinitionsNeedNoPixelsAndTheFrameInUseIsNeverDropped) {
  std::vector<rt::Sprite> s;
  for (int i = 0; i < 6; ++i) s.push_back(add("sBudget" + std::to_string(i), 50, 50, 2));
  // Sizes, origins and frame counts answer without making a single pixel.
  for (rt::Sprite x : s) {
    EXPECT_EQ(rt::sprite_get_width(x), 50);
    EXPECT_EQ(rt::sprite_get_number(x), 2);
    EXPECT_EQ(rt::sprite_get_def(x)->bbox_right, 49);
    EXPECT_FALSE(rt::sprite_is_loaded(x));
  }
  const std::size_t one = 50 * 50 * 2 * 4;
  rt::sprite_cache_set_budget(2 * one);
  start(make_room("rmBudget"));
  // All six in one frame: every pointer stays good although the budget holds two.
  std::vector<const rt::SpriteData*> held;
  for (rt::Sprite x : s) held.push_back(rt::sprite_data(x));
  for (size_t i = 0; i < held.size(); ++i) {
    EXPECT_TRUE(rt::sprite_is_loaded(s[i]));
    EXPECT_EQ(held[i]->frames.size(), 2u);
  }
  EXPECT_EQ(rt::sprite_cache_count(), 6);
  // They were all on screen a frame ago, so the next frame keeps them; the one after, when they
  // are not drawn again, brings the cache back within its budget, oldest out first.
  step(2);
  rt::sprite_data(s[0]);
  EXPECT_LE(rt::sprite_cache_bytes(), 2 * one);
  EXPECT_TRUE(rt::sprite_is_loaded(s[0]));
  EXPECT_TRUE(rt::sprite_is_loaded(s[5]));
  EXPECT_FALSE(rt::sprite_is_loaded(s[1]));

  // The soft restart's release of texture pages empties it.
  rt::sprite_cache_release();
  EXPECT_EQ(rt::sprite_cache_count(), 0);
  EXPECT_EQ(rt::sprite_cache_bytes(), 0u);
  EXPECT_EQ(rt::sprite_data(s[3])->frames.size(), 2u);
}

// --- Files found by the asset's name -------------------------------------------------------------

TEST_F(OnDemand, APngStripDroppedIntoAnAssetsFolderReplacesThePlaceholderOnScreen) {
  auto shot = [&](bool with_art) {
    test::TempDir extra;
    if (with_art) {
      rt::Image art(24, 24, rt::make_pixel(rt::make_colour_rgb(10, 220, 40), 255));
      std::filesystem::create_directories(extra.path() / "sprites");
      ASSERT_TRUE(rt::image_save_png(art, extra.path() / "sprites" / "sGardenSign.png"));
    }
    // As `game --assets DIR` loads them: that folder first, then the game's own.
    app::load_game_assets({extra.path()});
    const rt::Sprite sign_sprite = rt::sprite_find("sGardenSign");
    EXPECT_EQ(rt::sprite_get_width(sign_sprite), 24);
    start(make_room("rmSign"));
    auto* sign = rt::instance_create_layer<oSpriteProbe>(100, 100, "Instances");
    sign->sprite_index = sign_sprite;
    step();
    EXPECT_EQ(rt::sprite_data(sign_sprite)->placeholder, !with_art);
  };
  shot(false);
  EXPECT_NE(test::colour_at(screen(), 95, 90), rt::make_colour_rgb(10, 220, 40));
  shot(true);
  // The origin is (12, 24): the art covers x 88..111, y 76..99.
  EXPECT_EQ(test::colour_at(screen(), 95, 90), rt::make_colour_rgb(10, 220, 40));
  EXPECT_EQ(test::colour_at(screen(), 88, 76), rt::make_colour_rgb(10, 220, 40));
  EXPECT_FALSE(logged("sGardenSign.png"));  // good art is not reported
}

TEST_F(OnDemand, ASoundFileDroppedIntoAnAssetsFolderIsHeardByItsName) {
  rt::audio_system_init(false);
  rt::asset_roots_set({dir.path()});
  std::string wav = "RIFF";
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 255);
  };
  u32(36 + 4800 * 2);
  wav += "WAVEfmt ";
  for (std::uint32_t v : {16u}) u32(v);
  wav += std::string("\x01\x00\x01\x00", 4);  // PCM, mono
  u32(48000);
  u32(96000);
  wav += std::string("\x02\x00\x10\x00", 4);  // block 2, 16 bits
  wav += "data";
  u32(4800 * 2);
  for (int i = 0; i < 4800; ++i) wav += std::string("\x00\x30", 2);  // 0x3000 = 12288
  write_bytes(dir.path() / "sounds" / "aDroppedIn.wav", wav);
  rt::SoundDef d;
  d.name = "aDroppedIn";
  const rt::Sound s = rt::sound_add(d);
  EXPECT_FALSE(rt::audio_sound_is_loaded(s)) << "nothing is decoded before it is needed";
  rt::audio_play_sound(s, 1, false);
  rt::audio_system_frame();
  std::vector<float> out(2 * rt::kAudioSamplesPerFrame);
  ASSERT_TRUE(rt::audio_render(out.data(), rt::kAudioSamplesPerFrame));
  EXPECT_FALSE(rt::audio_sound_is_placeholder(s));
  EXPECT_NEAR(out[200], 12288 / 32768.0, 1e-6);
  rt::audio_system_shutdown();
}

// --- PNG formats ---------------------------------------------------------------------------------

std::string chunk(const char* type, const std::string& body) {
  std::string c;
  auto be = [&](std::uint32_t v) {
    for (int i = 3; i >= 0; --i) c += static_cast<char>((v >> (8 * i)) & 255);
  };
  be(static_cast<std::uint32_t>(body.size()));
  const std::string typed = std::string(type, 4) + body;
  c += typed;
  be(static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
  return c;
}

// A PNG from rows of raw samples (each row led by its filter byte).
std::string make_png(int w, int h, int depth, int colour, const std::string& rows,
                     const std::string& plte = "", const std::string& trns = "") {
  std::string ihdr;
  for (std::uint32_t v : {static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)})
    for (int i = 3; i >= 0; --i) ihdr += static_cast<char>((v >> (8 * i)) & 255);
  ihdr += static_cast<char>(depth);
  ihdr += static_cast<char>(colour);
  ihdr += std::string(3, '\0');
  uLongf len = compressBound(static_cast<uLong>(rows.size()));
  std::string z(len, '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &len, reinterpret_cast<const Bytef*>(rows.data()),
            static_cast<uLong>(rows.size()), 9);
  z.resize(len);
  std::string png = "\x89PNG\r\n\x1a\n";
  png += chunk("IHDR", ihdr);
  if (!plte.empty()) png += chunk("PLTE", plte);
  if (!trns.empty()) png += chunk("tRNS", trns);
  return png + chunk("IDAT", z) + chunk("IEND", "");
}

struct FormatCase {
  const char* name;
  std::string png;
  std::vector<rt::Pixel> expect;  // RGBA, row by row
};

rt::Pixel rgba(int r, int g, int b, int a) {
  return rt::make_pixel(rt::make_colour_rgb(r, g, b), a);
}

TEST(PngFormats, EveryKindOfPixelArtDecodesToItsColours) {
  const std::string plte("\x10\x20\x30\xff\x00\x00\x00\xff\x00", 9);
  const FormatCase cases[] = {
      {"Palette8WithAlpha",
       make_png(3, 1, 8, 3, std::string("\0\0\1\2", 4), plte, "\x80"),
       {rgba(16, 32, 48, 128), rgba(255, 0, 0, 255), rgba(0, 255, 0, 255)}},
      // 2 bits: indices 2, 1, 0, 1 packed high bit first (10 01 00 01).
      {"Palette2",
       make_png(4, 1, 2, 3, std::string("\0\x91", 2), plte),
       {rgba(0, 255, 0, 255), rgba(255, 0, 0, 255), rgba(16, 32, 48, 255), rgba(255, 0, 0, 255)}},
      // 4-bit grey 15 and 0, with 0 keyed transparent.
      {"Grey4Keyed",
       make_png(2, 1, 4, 0, std::string("\0\xf0", 2), "", std::string("\0\0", 2)),
       {rgba(255, 255, 255, 255), rgba(0, 0, 0, 0)}},
      {"GreyAlpha", make_png(1, 1, 8, 4, std::string("\0\x40\x80", 3)), {rgba(64, 64, 64, 128)}},
      // RGB with the second pixel keyed out; the Sub filter adds the pixel before.
      {"RgbSubKeyed",
       make_png(2, 1, 8, 2, std::string("\x01\x0a\x14\x1e\x0a\x14\x1e", 7), "",
                std::string("\0\x14\0\x28\0\x3c", 6)),
       {rgba(10, 20, 30, 255), rgba(20, 40, 60, 0)}},
      // Two RGBA rows, the second through Up then Paeth is the same as adding the row above.
      {"RgbaUpPaeth",
       make_png(1, 3, 8, 6,
                std::string("\0\x01\x02\x03\x04\x02\x01\x01\x01\x01\x04\x01\x01\x01\x01", 15)),
       {rgba(1, 2, 3, 4), rgba(2, 3, 4, 5), rgba(3, 4, 5, 6)}},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    int w = 0, h = 0;
    std::vector<rt::Pixel> px;
    std::string problem;
    ASSERT_TRUE(rt::assets::png_decode(reinterpret_cast<const unsigned char*>(c.png.data()),
                                       c.png.size(), w, h, px, problem))
        << problem;
    EXPECT_EQ(px, c.expect);
  }
}

// --- Bad files -----------------------------------------------------------------------------------

TEST_F(OnDemand, EveryBadFileLogsOneLineAndThePlaceholderStandsInWhileTheGameGoesOn) {
  ASSERT_TRUE(rt::image_save_png(coloured_strip(8, 6, 3), dir.path() / "good.png"));
  const std::string good = read_bytes(dir.path() / "good.png");
  std::string bad_crc = good;
  bad_crc[bad_crc.size() - 20] ^= 0x55;  // inside the image data
  write_bytes(dir.path() / "empty.png", "");
  write_bytes(dir.path() / "cut.png", good.substr(0, good.size() / 2));
  write_bytes(dir.path() / "text.png", "this is a note, not a picture");
  write_bytes(dir.path() / "crc.png", bad_crc);
  write_bytes(dir.path() / "narrow.png", good);  // 24 wide, the entry says 3 frames of 10
  {
    // A WAV in IMA ADPCM (format tag 0x11), which the game does not read.
    const std::string wav =
        std::string(
            "RIFF\x30\0\0\0WAVEfmt \x10\0\0\0\x11\0\x01\0\x40\x1f\0\0\x40\x1f\0\0"
            "\x01\0\x04\0data\x08\0\0\0",
            44) +
        std::string(8, '\x11');
    write_bytes(dir.path() / "adpcm.wav", wav);
  }
  const std::string manifest = R"({
    "sBadEmpty": {"w": 8, "h": 6, "frames": 3, "file": "empty.png"},
    "sBadCut": {"w": 8, "h": 6, "frames": 3, "file": "cut.png"},
    "sBadText": {"w": 8, "h": 6, "frames": 3, "file": "text.png"},
    "sBadCrc": {"w": 8, "h": 6, "frames": 3, "file": "crc.png"},
    "sBadMissing": {"w": 8, "h": 6, "frames": 3, "file": "missing.png"},
    "sBadNarrow": {"w": 10, "h": 6, "frames": 3, "file": "narrow.png"},
    "sBadOutside": {"w": 8, "h": 6, "frames": 3, "file": "../outside.png"},
    "sBadAbsolute": {"w": 8, "h": 6, "frames": 3, "file": "/etc/hostname"}
  })";
  write_bytes(dir.path() / "sprites.json", manifest);
  write_bytes(dir.path() / "sounds.json", R"({
    "aBadAdpcm": {"file": "adpcm.wav", "length": 0.5},
    "aBadOutside": {"file": "../outside.wav", "length": 0.5}
  })");
  rt::asset_roots_set({dir.path()});
  rt::log_clear();
  ASSERT_TRUE(rt::sprite_manifest_load(dir.path() / "sprites.json"));
  ASSERT_TRUE(rt::sound_manifest_load(dir.path() / "sounds.json"));

  struct Case {
    const char* sprite;
    const char* file;
    const char* problem;
  };
  const Case sprites[] = {
      {"sBadEmpty", "empty.png", "is empty"},
      {"sBadCut", "cut.png", "is truncated"},
      {"sBadText", "text.png", "is not a PNG"},
      {"sBadCrc", "crc.png", "is damaged"},
      {"sBadMissing", "missing.png", "is not in the asset folders"},
      {"sBadNarrow", "narrow.png", "expected 3 frames of 10x6"},
      {"sBadOutside", "../outside.png", "outside the asset folders; refused"},
      {"sBadAbsolute", "/etc/hostname", "outside the asset folders; refused"},
  };
  start(make_room("rmBadFiles"));
  for (const Case& c : sprites) {
    auto* p = rt::instance_create_layer<oSpriteProbe>(20, 20, "Instances");
    p->sprite_index = rt::sprite_find(c.sprite);
  }
  step(3);
  for (const Case& c : sprites) {
    SCOPED_TRACE(c.sprite);
    const rt::SpriteData* d = rt::sprite_data(rt::sprite_find(c.sprite));
    EXPECT_TRUE(d->placeholder);
    ASSERT_EQ(d->frames.size(), 3u) << "never a blank: the placeholder has every frame";
    bool named = false;
    for (const std::string& l : rt::log_lines())
      named =
          named || (l.find(c.sprite) != std::string::npos && l.find(c.file) != std::string::npos &&
                    l.find(c.problem) != std::string::npos);
    EXPECT_TRUE(named) << "no line names the sprite, " << c.file << " and \"" << c.problem << "\"";
    EXPECT_EQ(count_lines(std::string(c.sprite) + ": "), 1) << "one line, drawn or not";
  }
  EXPECT_TRUE(logged("is 24x6, expected 3 frames of 10x6 side by side"));

  // Sounds: the placeholder tone plays instead.
  const rt::Sound adpcm = rt::sound_find("aBadAdpcm");
  rt::audio_play_sound(adpcm, 1, false);
  EXPECT_TRUE(rt::audio_sound_is_placeholder(adpcm));
  EXPECT_EQ(count_lines("adpcm.wav has an unsupported sample format (format tag 17"), 1);
  EXPECT_TRUE(rt::audio_sound_is_placeholder(rt::sound_find("aBadOutside")));
  EXPECT_EQ(count_lines("sound aBadOutside: file \"../outside.wav\" is outside the asset folders"),
            1);
  step(30);
  EXPECT_EQ(rt::current_frame(), 33) << "the game went on";
}

TEST_F(OnDemand, TheGroupLoadAnswersLoadedNextFrameWithinTheBudget) {
  rt::audio_system_init(false);
  // Effects other tests of this program added come first in the table, when they share it.
  int others = 0;
  for (int i = 0; i < rt::sound_count(); ++i)
    others += rt::audio_sound_get_group(rt::Sound{i}) == rt::AudioGroup::Effects;
  std::vector<rt::Sound> effects;
  for (int i = 0; i < 8; ++i) {
    rt::SoundDef d;
    d.name = "aGroupLoad" + std::to_string(i);
    d.length = 1.0;  // 48 KB of placeholder each
    effects.push_back(rt::sound_add(d));
  }
  rt::audio_cache_set_budget(3 * 48000);
  g_answers.clear();
  start(make_room("rmGroupLoad"));
  rt::instance_create_layer<oAnswerProbe>(0, 0, "Instances");
  EXPECT_FALSE(rt::audio_group_is_loaded(rt::AudioGroup::Effects));
  rt::audio_group_load(rt::AudioGroup::Effects);
  EXPECT_TRUE(rt::audio_group_is_loaded(rt::AudioGroup::Effects));
  if (others == 0) {
    EXPECT_LE(rt::audio_cache_bytes(), 3u * 48000);
    EXPECT_TRUE(rt::audio_sound_is_loaded(effects[0]));
  }
  EXPECT_FALSE(rt::audio_sound_is_loaded(effects[7])) << "past the budget, left for first play";
  EXPECT_TRUE(g_answers.empty());
  step();
  ASSERT_EQ(g_answers.size(), 1u);
  EXPECT_EQ(g_answers[0].kind, "save_load");
  EXPECT_EQ(g_answers[0].data.value("group", -1), 1);
  EXPECT_TRUE(g_answers[0].data.value("loaded", false));
  // A sound past the budget still plays at once, and the cache makes room for it.
  EXPECT_TRUE(rt::audio_play_sound(effects[7], 1, false).valid());
  EXPECT_TRUE(rt::audio_sound_is_loaded(effects[7]));
  if (others == 0) {
    EXPECT_LE(rt::audio_cache_bytes(), 3u * 48000);
  }
  rt::audio_system_shutdown();
}

}  // namespace
