// The sprite table: placeholders, PNG strips, the manifest and the asset roots.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "assets/names.h"
#include "runtime/assets.h"
#include "runtime/log.h"
#include "runtime/surface.h"
#include "support/harness.h"

namespace {

// Follows sprites from a SpriteDef or a JSON manifest into the sprite table, and on to the frames
// that sprite_data hands out, either cut from a PNG strip or drawn as a placeholder. Tests write
// art and manifests into the fixture's temporary folder, make it an asset root where art is to be
// found, add or load the sprites, and then read the getters, the pixels and the log. The table,
// the log, the roots and the cache are reached through free functions and not through an object,
// so tests use distinct sprite names and clear the log between cases. A name used twice would
// replace the earlier entry and not make a new one.
class SpriteTest : public test::RuntimeTest {
 protected:
  // GoogleTest builds a new fixture for each test, so files written by one test are not seen by
  // the next.
  test::TempDir dir;

  // Binary mode keeps the bytes as given, and the stream is closed before the path is returned, so
  // the file can be loaded at once. Callers also look for the returned path in log lines.
  std::filesystem::path write_file(const std::string& name, const std::string& content) {
    const auto p = dir.path() / name;
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }
  // Counts lines that contain the text, not occurrences within a line. The match is a plain
  // substring, so the text must be long enough not to hit another sprite's line.
  static int count_lines(const std::string& text) {
    const auto& lines = rt::log_lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }
};

// Sets the name, size and frame count and leaves the other fields at SpriteDef's defaults. Tests
// that want art, an origin or a box fill those in before adding the sprite.
rt::SpriteDef def(const std::string& name, int w, int h, int frames = 1) {
  rt::SpriteDef d;
  d.name = name;
  d.width = w;
  d.height = h;
  d.frames = frames;
  return d;
}

// Compares whole pixels, alpha included: a half transparent white does not count as opaque white.
bool has_pixel(const rt::Image& img, rt::Pixel p) {
  return std::find(img.pixels.begin(), img.pixels.end(), p) != img.pixels.end();
}

TEST_F(SpriteTest, PlaceholderHasTheDeclaredSizeFramesAndABorder) {
  // Adding only registers the definition; it is the sprite_data call after it that has the frames
  // made.
  const rt::Sprite s = rt::sprite_add(def("sPlaceholderBig", 48, 24, 3));
  const rt::SpriteData* d = rt::sprite_data(s);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->placeholder);
  ASSERT_EQ(d->frames.size(), 3u);
  for (const rt::Image& f : d->frames) {
    ASSERT_EQ(f.width, 48);
    ASSERT_EQ(f.height, 24);
    // Nothing transparent: a placeholder must show up on any background.
    EXPECT_TRUE(std::all_of(f.pixels.begin(), f.pixels.end(),
                            [](rt::Pixel p) { return rt::pixel_alpha(p) > 0; }));
    // The frame is one colour all round, and differs from the fill just inside it.
    const rt::Pixel border = f.at(0, 0);
    // Both loops visit the corners, so the whole outline is compared with the pixel at (0, 0).
    for (int x = 0; x < f.width; ++x) {
      EXPECT_EQ(f.at(x, 0), border);
      EXPECT_EQ(f.at(x, f.height - 1), border);
    }
    for (int y = 0; y < f.height; ++y) {
      EXPECT_EQ(f.at(0, y), border);
      EXPECT_EQ(f.at(f.width - 1, y), border);
    }
    EXPECT_NE(f.at(1, 1), border);
    // No name on it unless a developer asks for labels.
    EXPECT_FALSE(has_pixel(f, rt::make_pixel(rt::c_white, 255)));
  }
  // The frames tell apart.
  EXPECT_NE(d->frames[0].pixels, d->frames[1].pixels);
  // Neighbouring frames are compared, since those are the ones an animation shows one after the
  // other; frames 0 and 2 are not checked against each other.
  EXPECT_NE(d->frames[1].pixels, d->frames[2].pixels);
  // Labels are written beside the sprite on the screen, never into its own pixels.
  std::vector<std::vector<rt::Pixel>> plain;
  // The pixels are copied out, because the later sprite_data call may return the very same object,
  // and comparing that with itself would prove nothing.
  for (const rt::Image& f : d->frames) plain.push_back(f.pixels);
  rt::sprite_placeholder_labels_set(true);
  const rt::SpriteData* labelled = rt::sprite_data(s);
  for (size_t i = 0; i < labelled->frames.size(); ++i)
    EXPECT_EQ(labelled->frames[i].pixels, plain[i]) << "frame " << i;
  // The switch is not part of the fixture, so it is put back here. The loop above uses EXPECT and
  // not ASSERT, so a mismatch does not leave the test before this line.
  rt::sprite_placeholder_labels_set(false);
}

TEST_F(SpriteTest, PlaceholderIsLoggedOncePerSprite) {
  // Made on first use, and again after the name is added anew: still one line each.
  rt::sprite_data(rt::sprite_add(def("sLoggedOnce", 16, 16)));
  // The second add replaces the entry under the same name, yet the log must remember that this
  // name was already reported. The other name below shows that the rule holds per name and not for
  // the log as a whole.
  rt::sprite_data(rt::sprite_add(def("sLoggedOnce", 16, 16)));
  rt::sprite_data(rt::sprite_add(def("sLoggedOther", 16, 16)));
  EXPECT_EQ(count_lines("placeholder sprite sLoggedOnce"), 1);
  EXPECT_EQ(count_lines("placeholder sprite sLoggedOther"), 1);
}

TEST_F(SpriteTest, TinySpritesGetJustTheFrame) {
  // The list's type is deduced from the first element, which is why only that one spells out
  // std::pair. 3x12 and 30x6 show that one short side is enough to leave no room for more than the
  // frame.
  for (auto [w, h] : {std::pair{1, 1}, {4, 4}, {3, 12}, {30, 6}}) {
    // The size is part of the name, so each round adds a new sprite and does not replace the last
    // one.
    const rt::Sprite s =
        rt::sprite_add(def("sTiny" + std::to_string(w) + "x" + std::to_string(h), w, h, 2));
    const rt::SpriteData* d = rt::sprite_data(s);
    ASSERT_EQ(d->frames.size(), 2u);
    EXPECT_EQ(d->frames[0].width, w);
    EXPECT_EQ(d->frames[0].height, h);
    EXPECT_FALSE(has_pixel(d->frames[0], rt::make_pixel(rt::c_white, 255))) << w << "x" << h;
  }
}

TEST_F(SpriteTest, PlaceholderTintComesFromTheNameAndIsStable) {
  const rt::Sprite a = rt::sprite_add(def("sTintA", 20, 20));
  // Held by value: adding the name again may replace the data that a reference would point into.
  const std::vector<rt::Pixel> first = rt::sprite_data(a)->frames[0].pixels;
  rt::sprite_add(def("sTintA", 20, 20));  // same name again: same picture
  EXPECT_EQ(rt::sprite_data(a)->frames[0].pixels, first);
  const rt::Sprite b = rt::sprite_add(def("sTintB", 20, 20));
  // Pixel (0, 0) lies on the border, so the tint has to reach the border colour and not just the
  // fill.
  EXPECT_NE(rt::sprite_data(b)->frames[0].at(0, 0), rt::sprite_data(a)->frames[0].at(0, 0));
}

// Handles are stored by whoever looked them up, so a replaced definition must appear under the old
// id. The width is read through the first handle, a, and must already be the new 32.
TEST_F(SpriteTest, AddingANameAgainKeepsItsId) {
  const rt::Sprite a = rt::sprite_add(def("sReplaced", 16, 16));
  const int count = rt::sprite_count();
  const rt::Sprite b = rt::sprite_add(def("sReplaced", 32, 8));
  EXPECT_EQ(a, b);
  EXPECT_EQ(rt::sprite_count(), count);
  EXPECT_EQ(rt::sprite_get_width(a), 32);
  EXPECT_EQ(rt::sprite_find("sReplaced"), a);
}

// Covers three things in turn: a definition without a box, one with its own box, and handles that
// name no sprite.
TEST_F(SpriteTest, GettersAndBboxDefaults) {
  rt::SpriteDef d = def("sGetters", 12, 10, 5);
  d.xorigin = 6;
  d.yorigin = 9;
  const rt::Sprite s = rt::sprite_add(d);
  EXPECT_EQ(rt::sprite_get_name(s), "sGetters");
  EXPECT_EQ(rt::sprite_get_number(s), 5);
  EXPECT_EQ(rt::sprite_get_width(s), 12);
  EXPECT_EQ(rt::sprite_get_height(s), 10);
  EXPECT_EQ(rt::sprite_get_xoffset(s), 6);
  EXPECT_EQ(rt::sprite_get_yoffset(s), 9);
  const rt::SpriteDef& got = rt::sprite_data(s)->def;
  EXPECT_EQ(got.bbox_left, 0);
  EXPECT_EQ(got.bbox_top, 0);
  // The box edges are inclusive, so the default right edge of a sprite 12 wide is 11 and the
  // bottom of one 10 high is 9.
  EXPECT_EQ(got.bbox_right, 11);
  EXPECT_EQ(got.bbox_bottom, 9);

  rt::SpriteDef boxed = def("sGettersBoxed", 12, 10);
  // A box given in the definition must be kept as it is and not be widened to the whole 12x10
  // sprite.
  boxed.bbox_left = 2, boxed.bbox_top = 3, boxed.bbox_right = 7, boxed.bbox_bottom = 8;
  const rt::SpriteDef& kept = rt::sprite_data(rt::sprite_add(boxed))->def;
  EXPECT_EQ(kept.bbox_left, 2);
  EXPECT_EQ(kept.bbox_right, 7);
  EXPECT_EQ(kept.bbox_bottom, 8);

  // One handle is default-made and the other has index 1048576, far past the end of the table.
  // Both must give harmless answers: a null data pointer, the "<undefined>" name and zero sizes.
  for (rt::Sprite bad : {rt::Sprite{}, rt::Sprite{1 << 20}}) {
    EXPECT_EQ(rt::sprite_data(bad), nullptr);
    EXPECT_EQ(rt::sprite_get_name(bad), "<undefined>");
    EXPECT_EQ(rt::sprite_get_number(bad), 0);
    EXPECT_EQ(rt::sprite_get_width(bad), 0);
  }
  EXPECT_FALSE(rt::sprite_find("sNoSuchSprite").valid());
}

// A strip of frames side by side, each frame filled with its own colour and a marked corner.
rt::Image make_strip(int w, int h, int frames) {
  // Frame f covers columns f * w to f * w + w - 1: with frames 8 wide, frame 2 starts at column
  // 16.
  rt::Image img(w * frames, h);
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        img.at(f * w + x, y) = rt::make_pixel(rt::make_colour_rgb(40 * f, 200, 10), 255);
  // Runs after the fill, which would otherwise paint over the markers. The alpha of 128 also shows
  // whether transparency survives being saved and loaded.
  for (int f = 0; f < frames; ++f) img.at(f * w, 0) = rt::make_pixel(rt::c_red, 128);
  return img;
}

TEST_F(SpriteTest, LoadsAPngStripThroughTheAssetRoots) {
  ASSERT_TRUE(rt::image_save_png(make_strip(8, 6, 3), dir.path() / "strip.png"));
  // The first root does not exist, so the search has to pass over it and go on to the second.
  rt::asset_roots_set({dir.path() / "missing-root", dir.path()});
  rt::SpriteDef d = def("sStrip", 8, 6, 3);
  d.file = "strip.png";
  const rt::SpriteData* s = rt::sprite_data(rt::sprite_add(d));
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->placeholder);
  ASSERT_EQ(s->frames.size(), 3u);
  // The marker at (0, 0) proves that each cut starts on the right column, and the red part of the
  // fill, 40 * f, proves that the frames come in order: 0, 40, 80.
  for (int f = 0; f < 3; ++f) {
    EXPECT_EQ(s->frames[f].width, 8);
    EXPECT_EQ(s->frames[f].height, 6);
    EXPECT_EQ(s->frames[f].at(0, 0), rt::make_pixel(rt::c_red, 128));
    EXPECT_EQ(s->frames[f].at(5, 4), rt::make_pixel(rt::make_colour_rgb(40 * f, 200, 10), 255));
  }
  EXPECT_FALSE(logged("placeholder sprite sStrip"));
}

// The saved image is 10x7, and with "frames" at 2 the width becomes 10 / 2 = 5. Width and height
// are asked for before sprite_data is called, so they must be known without waiting for the frames
// to be requested.
TEST_F(SpriteTest, ManifestEntryWithArtButNoSizeTakesTheStripsSize) {
  ASSERT_TRUE(rt::image_save_png(make_strip(5, 7, 2), dir.path() / "sized.png"));
  rt::asset_roots_set({dir.path()});
  const auto manifest =
      write_file("sprites.json", R"({"sSizedByArt": {"frames": 2, "file": "sized.png"}})");
  ASSERT_TRUE(rt::sprite_manifest_load(manifest));
  const rt::Sprite s = rt::sprite_find("sSizedByArt");
  EXPECT_EQ(rt::sprite_get_width(s), 5);
  EXPECT_EQ(rt::sprite_get_height(s), 7);
  EXPECT_FALSE(rt::sprite_data(s)->placeholder);
}

TEST_F(SpriteTest, BadArtIsLoggedByNameAndGivesAPlaceholder) {
  // Two frames of 8x6 make an image 16 wide, while the entry below asks for three frames and so
  // for 24.
  ASSERT_TRUE(rt::image_save_png(make_strip(8, 6, 2), dir.path() / "short.png"));
  write_file("garbage.png", "this is not a png at all");
  write_file("empty.png", "");
  rt::asset_roots_set({dir.path()});
  struct Case {
    const char* file;
    const char* problem;  // part of the log line
  };
  const Case cases[] = {
      {"nowhere.png", "is not in the asset folders"},
      {"garbage.png", "is not a PNG"},
      {"empty.png", "is empty"},
      {"short.png", "expected 3 frames of 8x6"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Without this, a line from an earlier case could satisfy the search below.
    rt::log_clear();
    // A new name for each case keeps the once-per-name logging from hiding a later problem.
    rt::SpriteDef d = def("sBadArt" + std::to_string(n++), 8, 6, 3);
    d.file = c.file;
    const rt::SpriteData* s = rt::sprite_data(rt::sprite_add(d));
    ASSERT_NE(s, nullptr) << c.file;
    EXPECT_TRUE(s->placeholder) << c.file;
    EXPECT_EQ(s->frames.size(), 3u) << c.file;
    EXPECT_EQ(s->frames[0].width, 8) << c.file;
    bool found = false;
    // File, problem and sprite name must all stand in one line; spread over several lines they do
    // not count.
    for (const auto& line : rt::log_lines())
      found = found ||
              (line.find(c.file) != std::string::npos &&
               line.find(c.problem) != std::string::npos && line.find(d.name) != std::string::npos);
    EXPECT_TRUE(found) << c.file << ": no log line naming the file and \"" << c.problem << "\"";
  }
}

// The entries are written Z, A, M but must get their ids as A, M, Z. The ids are consecutive only
// if none of these names is in the table before the load, because a known name keeps its old id.
TEST_F(SpriteTest, ManifestAddsEntriesInNameOrderWithTheirFields) {
  const auto manifest = write_file("sprites.json", R"({
    "sOrderZ": {"w": 4, "h": 4},
    "sOrderA": {"w": 16, "h": 8, "frames": 4, "xorig": 8, "yorig": 7, "mask": "ellipse",
                "bbox": [1, 2, 13, 6], "speed": 0.5},
    "sOrderM": {}
  })");
  ASSERT_TRUE(rt::sprite_manifest_load(manifest));
  const rt::Sprite a = rt::sprite_find("sOrderA"), m = rt::sprite_find("sOrderM"),
                   z = rt::sprite_find("sOrderZ");
  ASSERT_TRUE(a && m && z);
  EXPECT_EQ(m.index, a.index + 1);
  EXPECT_EQ(z.index, m.index + 1);
  // The "bbox" list reads left, top, right, bottom, so its 13 and 6 are edges and not a width and
  // height.
  const rt::SpriteDef& d = rt::sprite_data(a)->def;
  EXPECT_EQ(d.width, 16);
  EXPECT_EQ(d.height, 8);
  EXPECT_EQ(d.frames, 4);
  EXPECT_EQ(d.xorigin, 8);
  EXPECT_EQ(d.yorigin, 7);
  EXPECT_EQ(d.mask, rt::MaskKind::Ellipse);
  EXPECT_EQ(d.bbox_left, 1);
  EXPECT_EQ(d.bbox_top, 2);
  EXPECT_EQ(d.bbox_right, 13);
  EXPECT_EQ(d.bbox_bottom, 6);
  EXPECT_DOUBLE_EQ(d.speed, 0.5);
  EXPECT_EQ(rt::sprite_get_width(m), 16);  // an empty entry is a default 16x16 sprite
  EXPECT_EQ(rt::sprite_get_number(m), 1);
}

TEST_F(SpriteTest, MalformedEntriesAreLoggedAndGetDefaults) {
  struct Case {
    const char* entry;    // JSON of the entry
    const char* problem;  // part of the log line
  };
  // Each entry has a single fault, so the log line can be tied to it. The last one is a misspelt
  // key: the manifest calls that field "xorig".
  const Case cases[] = {
      {"5", "not an object"},
      {R"({"w": "big"})", "\"w\" should be an integer"},
      {R"({"h": 2.5})", "\"h\" should be an integer"},
      {R"({"w": -3})", "\"w\" should be at least 1"},
      {R"({"frames": 0})", "\"frames\" should be at least 1"},
      {R"({"mask": "circle"})", "\"mask\" should be"},
      {R"({"bbox": [1, 2]})", "\"bbox\" should be"},
      {R"({"speed": "fast"})", "\"speed\" should be a number"},
      {R"({"file": 12})", "\"file\" should be a string"},
      {R"({"fields": [[1, 2, 3]]})", "\"fields\" should be a list of [x, y, width, height]"},
      {R"({"xorigin": 3})", "unknown key \"xorigin\""},
  };
  int n = 0;
  for (const Case& c : cases) {
    rt::log_clear();
    // The name also serves as the file name, and the log line must give both the path and the
    // entry.
    const std::string name = "sMalformed" + std::to_string(n++);
    const auto file = write_file(name + ".json", "{\"" + name + "\": " + c.entry + "}");
    // A bad entry does not fail the load: the call still returns true and the sprite exists,
    // unlike a file that cannot be parsed at all.
    EXPECT_TRUE(rt::sprite_manifest_load(file)) << c.entry;
    const rt::Sprite s = rt::sprite_find(name);
    ASSERT_TRUE(s.valid()) << c.entry;
    // The faulty value falls back to its default and is not clamped: a width of -3 gives 16, not
    // 1.
    EXPECT_EQ(rt::sprite_get_width(s), 16) << c.entry;
    EXPECT_EQ(rt::sprite_get_height(s), 16) << c.entry;
    EXPECT_EQ(rt::sprite_get_number(s), 1) << c.entry;
    bool found = false;
    for (const auto& line : rt::log_lines())
      found = found ||
              (line.find(file.string()) != std::string::npos &&
               line.find(name) != std::string::npos && line.find(c.problem) != std::string::npos);
    EXPECT_TRUE(found) << c.entry << ": no log line naming file, entry and \"" << c.problem << "\"";
  }
}

// A size no cache could hold is a slip in the data (a width of 100000, a billion frames); made, it
// would take all the memory there is. Refused as the manifest loads, with one line, and the sprite
// still draws: a 16x16 placeholder, or one frame.
TEST_F(SpriteTest, SizesNoCacheCouldHoldAreRefusedAsTheManifestLoads) {
  // w, h and frames are what the getters must report after the load, not what the entry asks for.
  struct Case {
    const char* name;
    const char* entry;
    int w, h, frames;
    const char* line;  // "" when the entry is taken as it stands
  };
  // At four bytes a pixel a 320x180 frame takes 230400 bytes. 140 of them make 32256000, under the
  // budget of 33554432, while 200 make 46080000. If a single frame is already too big the size is
  // refused, as with 100000x90 at 36000000 bytes, and the frame count of 4 stays; otherwise the
  // size stays and the count drops to 1.
  const Case cases[] = {
      {"sFilmTooLong", R"({"w": 320, "h": 180, "frames": 200})", 320, 180, 1,
       "200 frames of 320x180 are more than the sprite cache's budget of 32 MB; refused, using 1 "
       "frame"},
      {"sFilmThatFits", R"({"w": 320, "h": 180, "frames": 140})", 320, 180, 140, ""},
      {"sWideTypo", R"({"w": 100000, "h": 100000})", 16, 16, 1,
       "size 100000x100000 is more than the sprite cache's budget of 32 MB; refused, using 16x16"},
      {"sWideStrip", R"({"w": 100000, "h": 90, "frames": 4})", 16, 16, 4,
       "size 100000x90 is more than"},
      {"sBillionFrames", R"({"w": 8, "h": 8, "frames": 1000000000, "over": true})", 8, 8, 1,
       "1000000000 frames of 8x8 are more than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::log_clear();
    const auto file =
        write_file(std::string(c.name) + ".json", "{\"" + std::string(c.name) + "\": " + c.entry + "}");
    ASSERT_TRUE(rt::sprite_manifest_load(file));
    const rt::Sprite s = rt::sprite_find(c.name);
    ASSERT_TRUE(s.valid());
    EXPECT_EQ(rt::sprite_get_width(s), c.w);
    EXPECT_EQ(rt::sprite_get_height(s), c.h);
    EXPECT_EQ(rt::sprite_get_number(s), c.frames);
    // An entry that fits must load without any refusal in the log, so the other branch checks for
    // silence.
    if (*c.line) {
      EXPECT_EQ(count_lines(std::string(c.name) + ": " + c.line), 1);
    } else {
      EXPECT_EQ(count_lines("refused"), 0);
    }
    const rt::SpriteData* data = rt::sprite_data(s);
    ASSERT_NE(data, nullptr);
    // The frames are really made here, which shows that the corrected definition, and not the one
    // in the file, decides how much memory is used.
    EXPECT_EQ(static_cast<int>(data->frames.size()), c.frames);
    EXPECT_LE(rt::sprite_cache_bytes(), rt::sprite_cache_budget());
    // Empties the cache so that the byte check of the next case measures that case's sprite alone;
    // data is not used after this.
    rt::sprite_cache_release();
  }
}

TEST_F(SpriteTest, MalformedManifestFilesLoadNothing) {
  struct Case {
    const char* name;
    const char* content;  // null: the file does not exist
    const char* problem;
  };
  // The syntax case holds one complete entry, sSyntaxA, before the text breaks off on its second
  // line. That entry must not be added either: a file is parsed as a whole or not used.
  const Case cases[] = {
      {"missing.json", nullptr, "cannot open"},
      {"syntax.json", "{\"sSyntaxA\": {},\n \"sSyntaxB\": {", "line 2"},
      {"array.json", "[\"sArrayA\"]", "should be a JSON object"},
      {"empty.json", "", "not valid JSON"},
  };
  for (const Case& c : cases) {
    rt::log_clear();
    const auto file = dir.path() / c.name;
    // The null case writes nothing, so the path handed to the loader names no file.
    if (c.content) write_file(c.name, c.content);
    // The count is taken right before the load, since the table may already hold sprites from
    // elsewhere.
    const int before = rt::sprite_count();
    EXPECT_FALSE(rt::sprite_manifest_load(file)) << c.name;
    EXPECT_EQ(rt::sprite_count(), before) << c.name;
    bool found = false;
    for (const auto& line : rt::log_lines())
      found = found || (line.find(file.string()) != std::string::npos &&
                        line.find(c.problem) != std::string::npos);
    EXPECT_TRUE(found) << c.name << ": no log line naming the file and \"" << c.problem << "\"";
  }
}

// both.txt lies in both folders and must resolve to the first root, while a file found only in the
// second is still reached. A name found in neither gives an empty path, which callers can test
// for.
TEST_F(SpriteTest, AssetPathSearchesRootsInOrder) {
  test::TempDir second;
  write_file("both.txt", "first");
  std::ofstream(second.path() / "both.txt") << "second";
  std::ofstream(second.path() / "only-second.txt") << "x";
  rt::asset_roots_set({dir.path(), second.path()});
  ASSERT_EQ(rt::asset_roots().size(), 2u);
  EXPECT_EQ(rt::asset_path("both.txt"), dir.path() / "both.txt");
  EXPECT_EQ(rt::asset_path("only-second.txt"), second.path() / "only-second.txt");
  EXPECT_TRUE(rt::asset_path("absent.txt").empty());
  EXPECT_TRUE(rt::asset_path("").empty());
}

// The game's own manifest: every generated name is a sprite, in the generated order.
TEST_F(SpriteTest, GameManifestMatchesTheGeneratedNames) {
  ASSERT_TRUE(rt::sprite_manifest_load(std::filesystem::path(GAME_ASSET_DIR) / "sprites.json"));
  // Starts below zero so that id 0 passes. The ids must rise but need not be consecutive, which
  // leaves room for other sprites in the table.
  int previous = -1;
  for (const char* name : asset_names::kSprites) {
    const rt::Sprite s = rt::sprite_find(name);
    ASSERT_TRUE(s.valid()) << name;
    EXPECT_GT(s.index, previous) << name;
    previous = s.index;
  }
  // Spot check of one entry of the real manifest; changing the frame count or origin of sHand
  // there means changing these numbers too.
  const rt::Sprite hand = rt::sprite_find("sHand");
  EXPECT_EQ(rt::sprite_get_number(hand), 4);
  EXPECT_EQ(rt::sprite_get_xoffset(hand), 8);
  EXPECT_EQ(rt::sprite_get_yoffset(hand), 8);
}

}  // namespace
