// libFuzzer target for the loaders of the three save files, which players can edit by hand:
// settings.txt (Base64 of JSON, and what a damaged one still holds, read member by member),
// save.txt (JSON) and controls.txt (the bindings export). The first byte picks the loader, the
// rest is the file's text. Loading must never crash, whatever the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/oSettings.h"
#include "core/save_progress.h"
#include "core/save_settings.h"
#include "runtime/codec.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/verbs.h"

namespace {

// One headless runtime for the whole run: the loaders look rooms up by name.
void ensure_runtime() {
  static std::unique_ptr<rt::Runtime> runtime = [] {
    rt::Config cfg;
    cfg.save_dir = std::filesystem::temp_directory_path() / "save-fuzz";
    cfg.seed = 1;
    auto r = std::make_unique<rt::Runtime>(cfg, rt::make_headless_backend());
    for (const char* name : {"rmStart", "PCINTRO", "lvGarden"}) {
      rt::RoomDef d;
      d.name = name;
      rt::room_add(d);
    }
    return r;
  }();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ensure_runtime();
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // A plain controller object, never entered into a room: the loaders only read and write fields.
  oSettings s;
  switch (data[0] % 3) {
    case 0: {
      const auto raw = rt::base64_decode(text);
      const rt::JsonResult j = raw ? rt::json_parse(*raw) : rt::JsonResult{};
      if (j.value && j.value->is_object()) {
        LoadSettings_oSettings(s, *j.value);
      } else {
        // A file that does not decode is read member by member, as the game reads it.
        const nlohmann::json kept = SettingsSalvage(text);
        if (!kept.is_object() || kept.size() > kSettingsMembers) std::abort();
        LoadSettings_oSettings(s, kept);
      }
      break;
    }
    case 1: {
      const rt::JsonResult j = rt::json_parse(text);
      if (j.value && j.value->is_object()) {
        (void)ProgressComplete(*j.value);
        (void)ProgressProblem(*j.value);
        Load_oSettings(s, *j.value);
      }
      break;
    }
    default:
      if (rt::bindings_verify(text)) rt::bindings_import(text);
      break;
  }
  // The debug log is kept in memory for the whole process; cleared after each input, it does not
  // grow with every warning of a run, which libFuzzer would take for a leak and scan the heap for.
  rt::log_clear();
  return 0;
}
