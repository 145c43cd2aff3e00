// Golden image comparison (see golden.h).
#include "support/golden.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "runtime/log.h"

namespace test {

namespace {

std::filesystem::path golden_path(const std::string& name) {
  return std::filesystem::path(TEST_DATA_DIR) / "golden" / (name + ".png");
}

std::filesystem::path output_dir() {
  return std::filesystem::path(GAME_BUILD_DIR) / "test-output";
}

// Only the exact value "1" turns updating on; an unset variable, an empty one or "true" leaves the
// golden files alone.
bool update_requested() {
  const char* v = std::getenv("GAME_UPDATE_GOLDEN");
  return v && std::strcmp(v, "1") == 0;
}

// Channel 0 is the lowest byte and channel 3 the highest: for 0x11223344, channel 0 gives 0x44 and
// channel 3 gives 0x11.
int channel(rt::Pixel p, int i) {
  return static_cast<int>((p >> (8 * i)) & 255u);
}

// Differences shown as red on a dimmed copy of the expected picture; size mismatches show the
// actual picture alone.
rt::Image diff_image(const rt::Image& actual, const rt::Image& expected, int tolerance) {
  // The loop below uses one index for both pixel arrays, which is only valid when the two sizes
  // match.
  if (actual.width != expected.width || actual.height != expected.height) return actual;
  rt::Image d(actual.width, actual.height);
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    const rt::Pixel a = actual.pixels[i], e = expected.pixels[i];
    int worst = 0;
    // A pixel is judged by its worst channel, the fourth included, by the same rule as in
    // MatchesGolden, so the red pixels are the ones counted there.
    for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(channel(a, c) - channel(e, c)));
    if (worst > tolerance) {
      d.pixels[i] = rt::make_pixel(rt::c_red, 255);
    } else {
      // Dividing the sum of three channels by 12 gives a quarter of their average: white becomes
      // 765 / 12 = 63, dark enough for the red to stand out.
      const int grey = (channel(e, 0) + channel(e, 1) + channel(e, 2)) / 12;
      d.pixels[i] = rt::make_pixel(rt::make_colour_rgb(grey, grey, grey), 255);
    }
  }
  return d;
}

// Returns text to append to a failure message, naming only the pictures that were really saved.
// `expected` is null when there is no golden yet; then only the actual picture is written.
std::string write_outputs(const rt::Image& actual, const rt::Image* expected,
                          const std::string& name, int tolerance) {
  std::error_code ec;
  std::filesystem::create_directories(output_dir(), ec);
  const std::filesystem::path base = output_dir() / name;
  std::ostringstream where;
  // The suffix is appended to the string rather than set as an extension, so a dot in the name
  // survives: "a.b" gives "a.b.actual.png".
  const std::filesystem::path a = base.string() + ".actual.png";
  if (rt::image_save_png(actual, a)) where << "\n  actual:   " << a.string();
  if (expected) {
    const std::filesystem::path e = base.string() + ".expected.png";
    const std::filesystem::path d = base.string() + ".diff.png";
    if (rt::image_save_png(*expected, e)) where << "\n  expected: " << e.string();
    if (rt::image_save_png(diff_image(actual, *expected, tolerance), d))
      where << "\n  diff:     " << d.string() << " (red: beyond tolerance)";
  }
  return where.str();
}

}  // namespace

::testing::AssertionResult MatchesGolden(const rt::Image& actual, const std::string& name,
                                         int tolerance_per_channel, double max_bad_fraction) {
  const std::filesystem::path golden = golden_path(name);
  std::error_code ec;
  // With the error code passed in, a failed lookup doesn't throw but counts as a missing golden.
  if (!std::filesystem::exists(golden, ec)) {
    if (update_requested()) {
      std::filesystem::create_directories(golden.parent_path(), ec);
      if (!rt::image_save_png(actual, golden))
        return ::testing::AssertionFailure() << "cannot write the new golden " << golden.string();
      std::printf("wrote new golden %s; check it by eye before committing\n", golden.c_str());
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "no golden image " << golden.string()
           << " (run once with GAME_UPDATE_GOLDEN=1 to create it, then check it by eye)"
           << write_outputs(actual, nullptr, name, tolerance_per_channel);
  }
  rt::Image expected;
  if (!rt::image_load_png(golden, expected))
    return ::testing::AssertionFailure() << "cannot read the golden image " << golden.string();

  std::ostringstream why;
  bool ok = true;
  // Sizes are compared first because the pixel loop reads both images at the same coordinates.
  if (actual.width != expected.width || actual.height != expected.height) {
    ok = false;
    why << "size " << actual.width << "x" << actual.height << ", golden is " << expected.width
        << "x" << expected.height;
  } else {
    size_t bad = 0;
    int worst = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < actual.height; ++y)
      for (int x = 0; x < actual.width; ++x) {
        const rt::Pixel a = actual.at(x, y), e = expected.at(x, y);
        int d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(channel(a, c) - channel(e, c)));
        // The tolerance itself still passes: with 2, a difference of 2 is accepted and 3 counts as
        // bad.
        if (d > tolerance_per_channel) {
          if (bad == 0) first_x = x, first_y = y;
          ++bad;
        }
        // Taken over every pixel, including those within tolerance.
        worst = std::max(worst, d);
      }
    const double fraction = static_cast<double>(bad) / static_cast<double>(actual.pixels.size());
    // The limit is inclusive too: for 200x100 pixels and a fraction of 0.001, 20 bad pixels pass
    // and 21 fail. With a limit of zero or more, getting in here means at least one bad pixel, so
    // first_x and first_y are set.
    if (fraction > max_bad_fraction) {
      ok = false;
      char first[64];
      std::snprintf(first, sizeof first, "0x%08X, golden 0x%08X", actual.at(first_x, first_y),
                    expected.at(first_x, first_y));
      why << bad << " of " << actual.pixels.size() << " pixels differ by more than "
          << tolerance_per_channel << " (allowed fraction " << max_bad_fraction
          << "); worst channel difference " << worst << "; first at (" << first_x << ", " << first_y
          << "): " << first;
    }
  }
  if (ok) return ::testing::AssertionSuccess();
  // Reached only after a mismatch, so an update run leaves goldens that still match within
  // tolerance untouched.
  if (update_requested()) {
    if (!rt::image_save_png(actual, golden))
      return ::testing::AssertionFailure() << "cannot rewrite the golden " << golden.string();
    std::printf("rewrote golden %s (%s); check it by eye before committing\n", golden.c_str(),
                why.str().c_str());
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "golden " << name << ": " << why.str()
         << write_outputs(actual, &expected, name, tolerance_per_channel);
}

}  // namespace test
