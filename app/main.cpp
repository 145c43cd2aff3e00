// `game`: the windowed game, and with --headless the runner that tests, scripted reproductions
// and bug reports use. Exit status: 0 done, 1 the game could not run (no display, a file it could
// not write), 2 a bad command line, script or room.
#include <SDL.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/options.h"
#include "app/script.h"
#include "app/startup.h"
#include "core/globals.h"
#include "runtime/assets.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/vibration.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "game: %s\n", message.c_str());
  return status;
}

// The save area when none is given: the platform's per-user data folder.
std::filesystem::path default_save_dir() {
  if (char* p = SDL_GetPrefPath("studio", "game")) {
    std::filesystem::path dir(p);
    SDL_free(p);
    return dir;
  }
  return std::filesystem::path("save");
}

std::string room_list() {
  std::string names;
  for (int i = 0; i < rt::room_count(); ++i) {
    if (i) names += ", ";
    names += rt::room_get_name(rt::Room{i});
  }
  return names.empty() ? "(none)" : names;
}

// The room to start in: --room-file, else --room, else the first of the room order.
std::optional<rt::Room> first_room(const app::Options& o, std::string& error) {
  if (!o.room_file.empty()) {
    std::optional<rt::RoomDef> def = rt::room_load_file(o.room_file);
    if (!def) {
      error = "cannot load the room file " + o.room_file.string() + " (the log says why)";
      return std::nullopt;
    }
    return rt::room_add(std::move(*def));
  }
  if (!o.room.empty()) {
    const rt::Room r = rt::room_get_index(o.room);
    if (!r.valid()) {
      error = "unknown room '" + o.room + "'; the rooms are: " + room_list();
      return std::nullopt;
    }
    return r;
  }
  if (rt::room_count() == 0) {
    error = "no rooms to start in (is assets/rooms.json there?)";
    return std::nullopt;
  }
  return rt::Room{0};
}

bool write_text(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// A 64-bit hash of a picture's size and pixels: four lanes of multiply and rotate so a long run
// hashes every frame at little cost; equal pictures give equal lines.
std::uint64_t picture_hash(const rt::Image& img) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  std::uint64_t lane[4] = {1, 2, 3, 4};
  const std::uint32_t* p = img.pixels.data();
  const size_t n = img.pixels.size();
  size_t k = 0;
  for (; k + 8 <= n; k += 8)
    for (int j = 0; j < 4; ++j) {
      const std::uint64_t w = p[k + 2 * j] | (std::uint64_t{p[k + 2 * j + 1]} << 32);
      lane[j] = std::rotl((lane[j] ^ w) * kMul, 29);
    }
  std::uint64_t h = (static_cast<std::uint64_t>(img.width) << 32) ^ static_cast<std::uint32_t>(img.height);
  for (; k < n; ++k) h = std::rotl((h ^ p[k]) * kMul, 29);
  for (const std::uint64_t l : lane) h = std::rotl((h ^ l) * kMul, 29);
  return h ^ (h >> 31);
}

std::string frame_file_name(std::int64_t frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(frame));
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<app::Options> parsed =
      app::parse_options(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!parsed) return fail(kExitUsage, error + " (see --help)");
  const app::Options& opt = *parsed;
  if (opt.help) {
    std::fputs(app::usage_text().c_str(), stdout);
    return 0;
  }
  for (const std::string& w : opt.warnings) std::fprintf(stderr, "game: warning: %s\n", w.c_str());

  // A bad script stops the run before anything starts, so a typo never plays half a reproduction.
  std::optional<app::ScriptPlayer> script;
  if (!opt.script.empty()) {
    std::optional<std::vector<app::ScriptEvent>> events = app::script_load(opt.script, error);
    if (!events) return fail(kExitUsage, error);
    script.emplace(std::move(*events));
  }
  if (opt.screenshot_every > 0) {
    std::error_code ec;
    std::filesystem::create_directories(opt.screenshot_dir, ec);
    if (ec)
      return fail(kExitFailed,
                  "cannot create " + opt.screenshot_dir.string() + ": " + ec.message());
  }

  std::ofstream frame_hashes;
  if (!opt.frame_hashes.empty()) {
    frame_hashes.open(opt.frame_hashes, std::ios::binary | std::ios::trunc);
    if (!frame_hashes) return fail(kExitFailed, "cannot write " + opt.frame_hashes.string());
  }

  // The controller applies the stored window size at start-up; a scale asked for here wins.
  if (opt.scale_given) global.windowScale = opt.scale;

  rt::Config config;
  config.save_dir = opt.save_dir.empty() ? default_save_dir() : opt.save_dir;
  config.log_file = opt.log_file;
  config.seed = opt.seed;
  config.window_scale = opt.scale;
  config.log_echo = opt.verbose;  // else stderr has the warnings only
  std::vector<std::filesystem::path> extra_roots;
  if (!opt.assets.empty()) extra_roots.push_back(opt.assets);
  config.asset_roots = app::game_asset_roots(extra_roots);

  // Every rumble the run asks for goes into the state dump, so a scripted run shows them.
  rt::VibrationRecorder rumbles;
  rt::Runtime runtime(config, opt.headless ? rt::make_headless_backend() : rt::make_sdl_backend());
  if (!runtime.open(error)) {
    if (!opt.headless) error += "; run with --headless --frames N to play without a window";
    return fail(kExitFailed, error);
  }

  rt::sprite_placeholder_labels_set(opt.labels);
  // A manifest that fails to load or a stale generated name is logged; the game still runs
  // (placeholders stand in), as with any missing asset.
  app::load_game_assets(extra_roots);
  const std::optional<rt::Room> room = first_room(opt, error);
  if (!room) return fail(kExitUsage, error);

  // Frames count from 0. Events stamped F are posted at the end of frame F-1 (for F = 0: before
  // the first frame), so they are applied at the start of frame F.
  std::int64_t frames_done = 0;
  if (script) script->post_until(0);
  runtime.add_hook(rt::FramePhase::EndOfFrame, [&] {
    const std::int64_t finished = frames_done++;
    if (opt.screenshot_every > 0 && finished % opt.screenshot_every == 0)
      rt::screen_save(opt.screenshot_dir / frame_file_name(finished));
    if (frame_hashes.is_open()) {
      char line[48];
      std::snprintf(line, sizeof line, "%lld %016llx\n", static_cast<long long>(finished),
                    static_cast<unsigned long long>(picture_hash(runtime.screen())));
      frame_hashes << line;
    }
    if (script) script->post_until(frames_done);
  });

  rt::vibration_set_sink(&rumbles);
  runtime.add_state_dumper("vibration", [&rumbles] {
    nlohmann::json list = nlohmann::json::array();
    for (const rt::VibrationRequest& r : rumbles.requests) {
      static const char* const kKinds[] = {"constant", "pulse", "envelope", "motors", "stop"};
      list.push_back({{"frame", r.frame},
                      {"kind", kKinds[static_cast<int>(r.kind)]},
                      {"strength", r.strength},
                      {"pan", r.pan},
                      {"frames", r.frames},
                      {"pulses", r.pulses},
                      {"period", r.period}});
    }
    return list;
  });
  runtime.start(*room);
  runtime.run(opt.frames);

  rt::vibration_set_sink(nullptr);
  int status = 0;
  if (!opt.screenshot.empty() && !rt::screen_save(opt.screenshot))
    status = fail(kExitFailed, "cannot write the screenshot " + opt.screenshot.string());
  if (!opt.dump_state.empty() && !write_text(opt.dump_state, runtime.dump_state().dump(2) + "\n"))
    status = fail(kExitFailed, "cannot write the state dump " + opt.dump_state.string());
  if (frame_hashes.is_open() && !frame_hashes.flush())
    status = fail(kExitFailed, "cannot write the frame hashes " + opt.frame_hashes.string());
  return status;
}
