// bench_paint: the paint program's brush held down and moving for a long time (100,000 frames by
// default), reporting the live instances and the canvas bytes as it goes. A measurement of
// memory, not of time: the figures must stop growing once the live dabs reach their cap.
//
//   build/bench/bench_paint [frames]
//
// Exit status 1 when the instances or the canvas grew after the cap was reached.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/startup.h"
#include "core/globals.h"
#include "cursor/paint.h"
#include "runtime/input.h"
#include "runtime/room.h"
#include "runtime/backend.h"
#include "runtime/runtime.h"

namespace {

void pointer(double x, double y, bool down, bool press) {
  rt::InputEvent move;
  move.type = rt::InputEvent::Type::MouseMove;
  move.x = x;
  move.y = y;
  rt::input_post(move);
  if (!press) return;
  rt::InputEvent b;
  b.type = rt::InputEvent::Type::MouseButton;
  b.code = 1;
  b.down = down;
  b.x = x;
  b.y = y;
  rt::input_post(b);
}

}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : 100000;
  rt::Config cfg;
  cfg.seed = 1;
  cfg.save_dir = "/tmp/bench_paint_save";
  rt::Runtime runtime(cfg, rt::make_headless_backend());
  app::load_game_assets();
  runtime.start(rt::room_get_index("rmStart"));
  runtime.run(11);
  rt::room_goto(rt::room_get_index("PCPAINT"));
  runtime.run(25);

  pointer(160, 100, true, true);
  long capped_instances = -1, capped_canvas = -1;
  bool grew = false;
  for (long n = 0; n < frames; ++n) {
    const double a = static_cast<double>(n) * 0.37;
    pointer(std::round(170 + 60 * std::cos(a)), std::round(100 + 50 * std::sin(a)), true, false);
    runtime.frame();
    const long all = rt::instance_number<rt::Instance>();
    const oPaintCanvas* c = rt::instance_first<oPaintCanvas>();
    const long canvas = c ? c->Bytes() : 0;
    // From the first stamp on, when the canvas exists, nothing may grow any more.
    if (canvas > 0 && capped_instances < 0) {
      capped_instances = all;
      capped_canvas = canvas;
    } else if (capped_instances >= 0 && (all > capped_instances || canvas > capped_canvas)) {
      grew = true;
    }
    if ((n + 1) % 10000 == 0 || n + 1 == frames)
      std::printf("frame %7ld: %4d live dabs, %5ld instances, canvas %ld bytes\n", n + 1,
                  paint::LiveDabs(), all, canvas);
  }
  if (capped_instances < 0) {
    std::printf("the cap was never reached\n");
    return 1;
  }
  std::printf("%s\n", grew ? "GREW after the cap" : "flat after the cap");
  return grew ? 1 : 0;
}
