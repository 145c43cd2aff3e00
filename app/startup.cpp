#include "app/startup.h"

#include <string>

#include "assets/names.h"
#include "core/input_verbs.h"
#include "runtime/assets.h"
#include "runtime/async.h"
#include "runtime/audio.h"
#include "runtime/curves.h"
#include "runtime/paths.h"
#include "runtime/log.h"
#include "runtime/room.h"

namespace app {
namespace {

// Compares the generated table of one asset kind with what the run-time lookup gives.
template <size_t N, class Find>
int check_kind(const char* kind, const std::array<const char*, N>& names, Find find) {
  int bad = 0;
  for (size_t i = 0; i < N; ++i) {
    const int got = find(names[i]);
    if (got != static_cast<int>(i)) {
      rt::log(std::string("asset names: ") + kind + " " + names[i] + " is " + std::to_string(i) +
              " in the generated header but " +
              (got < 0 ? std::string("missing") : std::to_string(got)) + " at run time");
      ++bad;
    }
  }
  return bad;
}

}  // namespace

std::vector<std::filesystem::path> game_asset_roots(
    const std::vector<std::filesystem::path>& extra_roots) {
  std::vector<std::filesystem::path> roots = extra_roots;
  roots.emplace_back(GAME_ASSET_DIR);
  roots.emplace_back(GAME_GENERATED_ASSET_DIR);
  return roots;
}

int check_generated_names() {
  int bad = 0;
  bad += check_kind("sprite", asset_names::kSprites,
                    [](const char* n) { return rt::sprite_find(n).index; });
  bad +=
      check_kind("font", asset_names::kFonts, [](const char* n) { return rt::font_find(n).index; });
  bad += check_kind("room", asset_names::kRooms,
                    [](const char* n) { return rt::room_get_index(n).index; });
  bad += check_kind("sound", asset_names::kSounds,
                    [](const char* n) { return rt::sound_find(n).index; });
  bad += check_kind("path", asset_names::kPaths, [](const char* n) { return rt::path_find(n).index; });
  bad += check_kind("curve", asset_names::kCurves,
                    [](const char* n) { return rt::animcurve_find(n).index; });
  return bad;
}

bool load_game_assets(const std::vector<std::filesystem::path>& extra_roots) {
  rt::asset_roots_set(game_asset_roots(extra_roots));
  bool ok = true;
  // Manifests are found through the roots like any asset, so an --assets folder can replace one.
  auto manifest = [&](const char* name) {
    std::filesystem::path p = rt::asset_path(name);
    if (p.empty()) {
      rt::log(std::string("start-up: no ") + name + " in any asset root");
      ok = false;
    }
    return p;
  };
  if (const auto p = manifest("sprites.json"); !p.empty()) ok = rt::sprite_manifest_load(p) && ok;
  if (const auto p = manifest("fonts.json"); !p.empty()) ok = rt::font_manifest_load(p) && ok;
  if (const auto p = manifest("sounds.json"); !p.empty()) {
    ok = rt::sound_manifest_load(p) && ok;
    // Every sound plays at once (decoded on first play), so every group is ready now; the game
    // hears of its voice group the way it would of a group loaded in the background.
    rt::async_broadcast(
        {"save_load", {{"group", static_cast<int>(rt::AudioGroup::Voices)}, {"loaded", true}}});
  }
  if (const auto p = manifest("paths.json"); !p.empty()) ok = rt::path_manifest_load(p) && ok;
  if (const auto p = manifest("curves.json"); !p.empty()) ok = rt::curve_manifest_load(p) && ok;
  if (const auto p = manifest("rooms.json"); !p.empty())
    rt::rooms_manifest_load(p, p.parent_path() / "rooms");
  if (check_generated_names() != 0) ok = false;
  // The input verbs exist before any room does: a run started straight in a room creates its
  // objects, which read them, before the controller.
  DefineInputVerbs();
  return ok;
}

}  // namespace app
