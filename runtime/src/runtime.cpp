// The frame loop and the runtime's life: start, frames, drawing by depth, state dumps, end.
#include "runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "asker.h"
#include "core.h"
#include "assets/sprite_cache.h"
#include "audio/audio_system.h"
#include "gfx/context.h"
#include "inputmap/inputmap_system.h"
#include "particles/particles_system.h"
#include "paths/paths_system.h"
#include "physics/physics_system.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/rng.h"

namespace rt {

namespace {
Runtime* g_runtime = nullptr;
RuntimeCore* g_core = nullptr;
}  // namespace

RuntimeCore& core() {
  if (!g_core) {
    log("runtime used before one was created");
    std::abort();
  }
  return *g_core;
}

RuntimeCore* core_if_any() { return g_core; }

Runtime& runtime() {
  if (!g_runtime) {
    log("runtime used before one was created");
    std::abort();
  }
  return *g_runtime;
}

bool runtime_exists() { return g_runtime != nullptr; }

// --- Life -------------------------------------------------------------------------------------

namespace {
// The files of the save area with their sizes, sub-folders included ("default/controls.txt").
nlohmann::json dump_save_area(const std::filesystem::path& dir) {
  nlohmann::json files = nlohmann::json::object();
  std::error_code ec;
  if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return files;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    files[std::filesystem::relative(it->path(), dir, ec).generic_string()] =
        static_cast<std::uint64_t>(it->file_size(ec));
  }
  return files;
}
}  // namespace

RuntimeCore::RuntimeCore(Config cfg, std::unique_ptr<Backend> be)
    : config(std::move(cfg)), backend(std::move(be)), screen(kScreenWidth, kScreenHeight) {}

RuntimeCore::~RuntimeCore() {
  // Game end: everyone still in the game gets its game-end and clean-up handlers.
  for (Instance* i : order)
    if (!i->destroyed_) i->on_game_end();
  for (Instance* i : order)
    if (!i->destroyed_) i->on_clean_up();
  for (Instance* i : order) delete i;
  for (RoomEntry& e : rooms)
    for (Instance* i : e.kept_instances) {
      i->on_clean_up();
      delete i;
    }
}

Runtime::Runtime(Config config, std::unique_ptr<Backend> backend) {
  if (g_runtime) {
    log("a second runtime was created while one exists");
    std::abort();
  }
  log_clear();
  log_set_echo(config.log_echo);
  log_set_file(config.log_file);
  if (!config.save_dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(config.save_dir, ec);
    if (ec) warn("cannot create the save area " + config.save_dir.string() + ": " + ec.message());
  }
  if (config.seed)
    random_set_seed(*config.seed);
  else
    randomize();
  random_set_source({});
  if (!config.asset_roots.empty()) asset_roots_set(config.asset_roots);
  if (!backend) backend = make_headless_backend();
  core_ = std::make_unique<RuntimeCore>(std::move(config), std::move(backend));
  g_runtime = this;
  g_core = core_.get();
  gfx::init();
  inputmap_system_init();
  audio_system_init(!core_->backend->headless());
  add_state_dumper("input", inputmap_dump_state);
  add_state_dumper("audio", audio_dump_state);
  add_state_dumper("save_area", [this] { return dump_save_area(core_->config.save_dir); });
}

Runtime::~Runtime() {
  inputmap_system_shutdown();  // silences rumbling pads while the backend is still there
  core_.reset();
  audio_system_shutdown();
  physics_system_shutdown();
  paths_system_shutdown();
  particles_system_shutdown();
  gfx::shutdown();
  g_runtime = nullptr;
  g_core = nullptr;
  log_set_file({});
}

bool Runtime::open(std::string& error) {
  return core_->backend->open(core_->config.caption, core_->config.window_scale, error);
}

void Runtime::start(Room first) {
  RuntimeCore& c = *core_;
  if (!c.entry(first)) {
    log("start: no such room; starting in an empty room");
    RoomDef empty;
    empty.name = "<empty>";
    first = room_add(std::move(empty));
  }
  c.started = true;
  c.enter_room(first, true);
}

void Runtime::frame() { core_->frame(); }

long Runtime::run(long max_frames) {
  RuntimeCore& c = *core_;
  long n = 0;
  while (!c.end_requested && (max_frames < 0 || n < max_frames)) {
    c.frame();
    c.backend->present(c.screen);
    ++n;
    if (c.end_requested) break;
    c.backend->wait_next_frame();
  }
  return n;
}

std::int64_t Runtime::frame_number() const { return core_->frame_count; }
const Image& Runtime::screen() const { return core_->screen; }
Backend& Runtime::backend() { return *core_->backend; }
const Config& Runtime::config() const { return core_->config; }

void Runtime::add_hook(FramePhase phase, std::function<void()> fn) {
  core_->hooks[static_cast<size_t>(phase)].push_back(std::move(fn));
}

void Runtime::add_state_dumper(std::string key, std::function<nlohmann::json()> fn) {
  core_->dumpers.emplace_back(std::move(key), std::move(fn));
}

nlohmann::json Runtime::dump_state() const {
  const RuntimeCore& c = *core_;
  nlohmann::json out;
  out["room"] = room_get_name(c.current);
  out["frame"] = c.frame_count;
  nlohmann::json list = nlohmann::json::array();
  for (const Instance* i : c.order) {
    if (!i->alive() || i->type().internal()) continue;
    nlohmann::json j;
    j["class"] = i->object_name();
    j["id"] = i->id();
    j["x"] = i->x.value();
    j["y"] = i->y.value();
    j["depth"] = i->depth;
    if (i->layer >= 0 && static_cast<size_t>(i->layer) < c.layers.size())
      j["layer"] = c.layers[static_cast<size_t>(i->layer)].name;
    else
      j["layer"] = nullptr;
    j["visible"] = i->visible;
    j["active"] = i->active();
    j["persistent"] = i->persistent;
    if (i->sprite_index.valid())
      j["sprite"] = sprite_get_name(i->sprite_index);
    else
      j["sprite"] = nullptr;
    j["frame"] = i->image_index;
    nlohmann::json fields = nlohmann::json::object();
    i->dump_fields(fields);
    if (!fields.empty()) j["fields"] = std::move(fields);
    list.push_back(std::move(j));
  }
  out["instances"] = std::move(list);
  for (const auto& [key, fn] : c.dumpers) out[key] = fn();
  return out;
}

void game_end() { core().end_requested = true; }
bool game_end_requested() { return core().end_requested; }
std::int64_t current_frame() { return core().frame_count; }
const std::filesystem::path& save_area() { return core().config.save_dir; }

void window_set_fullscreen(bool on) { core().backend->set_fullscreen(on); }
bool window_get_fullscreen() { return core().backend->fullscreen(); }
void window_set_size(int w, int h) { core().backend->set_window_size(w, h); }
int window_get_width() { return core().backend->window_width(); }
int window_get_height() { return core().backend->window_height(); }
bool display_get_size(int& w, int& h) { return core().backend->display_size(w, h); }
void window_set_caption(const std::string& caption) { core().backend->set_caption(caption); }
void window_centre() { core().backend->centre_window(); }

bool screen_save(const std::filesystem::path& file) { return image_save_png(core().screen, file); }

// --- Asynchronous answers ---------------------------------------------------------------------

void async_post(Handle target, AsyncEvent e) {
  core().async_queue.push_back({target, false, std::move(e)});
}

void async_broadcast(AsyncEvent e) { core().async_queue.push_back({noone, true, std::move(e)}); }

// --- The frame --------------------------------------------------------------------------------

void RuntimeCore::frame() {
  auto run_hooks = [this](FramePhase p) {
    for (auto& fn : hooks[static_cast<size_t>(p)]) fn();
  };
  // Each handler walk covers the instances that existed when the walk began: an instance
  // created during a phase joins from the next phase on.
  auto each = [this](auto&& fn) {
    const size_t n = order.size();
    for (size_t k = 0; k < n; ++k) {
      Instance* i = order[k];
      if (live(i)) {
        detail::Asking asking(i);
        fn(*i);
      }
    }
  };

  // 1. Platform events and input.
  input.begin_frame();
  std::vector<InputEvent> events;
  backend->poll(events);
  events.insert(events.end(), queued_input.begin(), queued_input.end());
  queued_input.clear();
  for (const InputEvent& e : events) {
    if (e.type == InputEvent::Type::Quit)
      end_requested = true;
    else
      input.apply(e);
  }
  inputmap_system_frame();
  run_hooks(FramePhase::AfterInput);

  // 2. Asynchronous answers posted before this frame (answers posted now wait for the next).
  std::vector<QueuedAsync> answers;
  answers.swap(async_queue);
  for (QueuedAsync& a : answers) {
    if (a.broadcast)
      each([&](Instance& i) { i.on_async(a.event); });
    else if (Instance* i = resolve(a.target)) {
      detail::Asking asking(i);
      i->on_async(a.event);
    }
  }

  each([](Instance& i) {
    i.xprevious = i.x;
    i.yprevious = i.y;
  });

  // 3-7. Begin step, timers, step, physics, end step.
  each([](Instance& i) { i.on_begin_step(); });
  run_alarms();
  each([](Instance& i) { i.on_step(); });
  physics_system_step();
  // Followers move before particles, so particles spawned at a follower use its new position.
  paths_system_frame();
  particles_system_frame();
  run_hooks(FramePhase::Physics);
  each([](Instance& i) { i.on_end_step(); });

  // 8. Animation.
  advance_animation();
  run_hooks(FramePhase::BeforeDraw);

  // 9. Drawing: the world through the view, then the screen pass.
  draw_world();
  draw_screen();
  run_hooks(FramePhase::AfterDraw);

  // 10. The room change asked for during the frame, then removal of the destroyed.
  change_room_if_pending();
  sweep();
  // Sound state the game observes (what plays, fades, positions) moves on by one frame.
  audio_system_frame();
  run_hooks(FramePhase::EndOfFrame);
  sprite_cache_end_frame();
  ++frame_count;
}

void RuntimeCore::run_alarms() {
  const size_t n = order.size();
  // A timer armed by a handler of this pass, whichever instance or timer number it belongs to,
  // counts from the next pass, as one armed in a step does: the pass counts down only timers that
  // still hold what they held when it began. (Re-arming a running timer with exactly what it has
  // left cannot be told from leaving it alone; it counts down as before.)
  // Only an instance with a timer running at the start can have one counted down, so the pass
  // notes those (most of a room's instances have none) with what their timers held.
  struct Running {
    size_t k;
    std::array<int, 12> at_start;
  };
  static std::vector<Running> running;  // kept from frame to frame: no allocation
  running.clear();
  for (size_t k = 0; k < n; ++k) {
    const std::array<int, 12>& t = order[k]->alarm;
    bool any = false;
    for (const int v : t) any |= v > 0;
    if (any) running.push_back({k, t});
  }
  for (const Running& r : running) {
    Instance* i = order[r.k];
    for (int a = 0; a < 12 && live(i); ++a) {
      int& t = i->alarm[static_cast<size_t>(a)];
      if (t != r.at_start[static_cast<size_t>(a)]) continue;
      if (t > 0 && --t == 0) {
        t = -1;  // at rest before the handler runs, so the handler can arm it again
        detail::Asking asking(i);
        i->on_alarm(a);
      }
    }
  }
}

void RuntimeCore::advance_animation() {
  const size_t n = order.size();
  for (size_t k = 0; k < n; ++k) {
    Instance* i = order[k];
    if (!live(i) || !i->sprite_index.valid()) continue;
    const SpriteDef* s = sprite_get_def(i->sprite_index);
    if (!s) continue;
    const double frames = static_cast<double>(s->frames);
    if (frames <= 0) continue;
    i->image_index += i->image_speed * s->speed;
    if (i->image_index >= frames) {
      // Past the end by less than a whole run (nearly always), the remainder is the difference,
      // exactly as fmod gives it; fmod's cost showed in rooms of many one-frame sprites.
      i->image_index = i->image_index < 2 * frames ? i->image_index - frames
                                                   : std::fmod(i->image_index, frames);
      detail::Asking asking(i);
      i->on_animation_end();
    } else if (i->image_index < 0 && i->image_speed < 0) {
      i->image_index = frames + std::fmod(i->image_index, frames);
      detail::Asking asking(i);
      i->on_animation_end();
    }
  }
  for (Layer& l : layers) {
    l.x += l.hspeed;
    l.y += l.vspeed;
    for (LayerSprite& s : l.sprites) s.image_index += s.image_speed;
  }
}

}  // namespace rt
