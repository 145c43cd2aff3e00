// PNG files: a round trip keeps every byte, failures say which file and why.
#include <fstream>

#include "runtime/surface.h"
#include "tests/runtime/draw_fixture.h"

namespace {

// Sends images and junk bytes through the PNG saver and loader in the fixture's temporary folder,
// checking that pixels survive and that each refusal returns false with a logged reason. Messages
// pile up in the log within a test, so the path in a message ties it to its case.
class DrawPng : public test::RasterTest {};

TEST_F(DrawPng, RoundTripKeepsEveryChannelIncludingAlpha) {
  rt::Image img(7, 5);
  // Alpha climbs in sevens over the 35 pixels, from 0 to 34 * 7 = 238, so it never wraps and no
  // two pixels share a value.
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      img.at(x, y) = test::rgba(x * 36, y * 60, (x * y * 13) & 255, (x + y * 7) * 7);
  const std::filesystem::path file = temp_dir() / "round.png";
  ASSERT_TRUE(rt::image_save_png(img, file));
  rt::Image back;
  ASSERT_TRUE(rt::image_load_png(file, back));
  EXPECT_EQ(back.width, 7);
  EXPECT_EQ(back.height, 5);
  EXPECT_TRUE(back.pixels == img.pixels);
}

TEST_F(DrawPng, FailuresReturnFalseAndLogTheFileAndProblem) {
  rt::Image out(2, 2, 123);
  const std::filesystem::path missing = temp_dir() / "missing.png";
  EXPECT_FALSE(rt::image_load_png(missing, out));
  EXPECT_TRUE(rt::log_contains("image_load_png " + missing.string() + ": cannot open"));

  const std::filesystem::path junk = temp_dir() / "junk.png";
  // The temporary stream closes at the end of the statement, so the bytes are written before the
  // load.
  std::ofstream(junk, std::ios::binary) << "\x89PNG but not really";
  EXPECT_FALSE(rt::image_load_png(junk, out));
  EXPECT_TRUE(rt::log_contains("image_load_png " + junk.string() + ": not a readable image"));
  EXPECT_EQ(out.width, 2);  // a failed load leaves the image alone
  EXPECT_EQ(out.pixels[0], 123u);

  const std::filesystem::path empty = temp_dir() / "empty.png";
  std::ofstream(empty, std::ios::binary).flush();
  EXPECT_FALSE(rt::image_load_png(empty, out));
  EXPECT_TRUE(rt::log_contains("image_load_png " + empty.string() + ": the file is empty"));

  const std::filesystem::path nowhere = temp_dir() / "no" / "such" / "dir.png";
  EXPECT_FALSE(rt::image_save_png(rt::Image(2, 2), nowhere));
  EXPECT_TRUE(rt::log_contains("image_save_png " + nowhere.string() + ": cannot open for writing"));
  // This path could be written, so only the empty image explains the refusal.
  EXPECT_FALSE(rt::image_save_png(rt::Image(), temp_dir() / "empty_image.png"));
  EXPECT_TRUE(rt::log_contains("the image is empty"));
}

}  // namespace
