// The backend of tests, scripted runs and the bench: no window, no platform events, no pacing.
// Input reaches a headless run only through rt::input_post, and the runtime keeps the finished
// picture itself (Runtime::screen), so there is nothing here to hold on to.
#include "runtime/backend.h"

namespace rt {
namespace {

class HeadlessBackend final : public Backend {
 public:
  bool open(const std::string& /*caption*/, int /*scale*/, std::string& /*error*/) override {
    return true;
  }
  void poll(std::vector<InputEvent>& /*out*/) override {}
  void present(const Image& /*screen*/) override {}
  void wait_next_frame() override {}
  bool headless() const override { return true; }

  // Window calls are remembered so that game code reading the window back sees what it set.
  void set_fullscreen(bool on) override { fullscreen_ = on; }
  bool fullscreen() const override { return fullscreen_; }
  void set_window_size(int w, int h) override {
    if (w > 0 && h > 0) {
      width_ = w;
      height_ = h;
    }
  }
  int window_width() const override { return width_; }
  int window_height() const override { return height_; }

 private:
  bool fullscreen_ = false;
  int width_ = 320, height_ = 180;
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend() {
  return std::make_unique<HeadlessBackend>();
}

}  // namespace rt
