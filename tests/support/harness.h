// Test harness: a fresh headless runtime per test, with a temporary save area.
//
//   class MyTest : public test::RuntimeTest {};
//   TEST_F(MyTest, Walks) {
//     start(make_room("rmT", {{"Instances", 0}}));
//     auto* p = rt::instance_create_layer<oThing>(10, 10, "Instances");
//     hold(rt::Key::Right);
//     step(5);
//     EXPECT_EQ(p->x, 20);
//   }
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/assets.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/object.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/surface.h"

namespace test {

/// A layer of a test room: name and depth (instances layer unless a kind is given).
struct LayerSpec {
  std::string name;
  double depth = 0;
  rt::LayerKind kind = rt::LayerKind::Instances;
};

/// A fresh temporary directory, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// A first room that places the game's controller the way the game's own first room does, with
/// an "Instances" layer and, when asked, the cursor's "Mouse" layer.
rt::RoomDef controller_room_def(const std::string& name = "rmStart", bool mouse_layer = true);
/// Loads the game's sprite, font, sound and curve manifests.
void load_game_manifests();

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// A fixture that answers true runs the game in a real SDL window (SDL's offscreen driver, so no
  /// display is needed), polled and presented every frame but never paced.
  virtual bool windowed() const { return false; }

  rt::Runtime& runtime() { return *runtime_; }
  const std::filesystem::path& save_dir() const { return save_dir_->path(); }

  /// Loads the game's sprite, font and sound manifests from assets/ (tests that need them).
  void load_asset_manifests();

  /// Builds and adds a test room of the given size and layers.
  rt::Room make_room(const std::string& name, std::vector<LayerSpec> layers = {{"Instances", 0}},
                     int width = 320, int height = 180);
  /// Adds a room from a definition built by the test.
  rt::Room add_room(rt::RoomDef def) { return rt::room_add(std::move(def)); }
  /// Enters the first room (game start).
  void start(rt::Room room) { runtime_->start(room); }
  /// A road on the game's own rooms: every asset and map loaded as the game loads them, a first
  /// room holding the controller as the game's own first room does, stepped past its start-up
  /// load (so saves go out at once), and then the game's room of that name entered as a player
  /// enters it (`--room NAME` does the same). Never a room the test builds: those are for one
  /// object's unit tests. Fails the test when the room is not the game's.
  void start_in_game_room(const std::string& room);

  /// Runs n frames.
  void step(int n = 1);

  // Input, applied at the start of the next frame.
  void press(rt::Key k);    // down now
  void release(rt::Key k);  // up now
  /// Down for one frame, up the frame after.
  void tap(rt::Key k);
  void mouse_move(double x, double y);
  void mouse_button(int button, bool down, double x, double y);
  void touch(int finger, bool down, double x, double y);
  void pad_button(rt::PadButton b, bool down, int pad = 0);
  void pad_axis(rt::PadAxis a, double value, int pad = 0);

  const rt::Image& screen() const { return runtime_->screen(); }
  bool logged(const std::string& text) const { return rt::log_contains(text); }

 private:
  std::unique_ptr<TempDir> save_dir_;
  std::unique_ptr<rt::Runtime> runtime_;
  std::vector<rt::Key> release_next_;
};

/// The lines of the log that say a sprite, sound, path or curve was asked for by a name no manifest
/// holds (each names the asset and who asked); a run of the game's roads must have none.
std::vector<std::string> MissingAssetLines();

/// A pixel of an image as the game's colour number (alpha ignored).
inline rt::Colour colour_at(const rt::Image& img, int x, int y) {
  return rt::pixel_colour(img.at(x, y));
}

}  // namespace test
