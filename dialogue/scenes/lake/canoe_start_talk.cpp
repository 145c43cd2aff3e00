/*
 * Works the canoes' mouths from two values kept between frames, the speaker's name and
 * currentAudio. BeforePageWork reads them before the page work renews the name, and AfterPageWork
 * then picks the clip for the next frame. A scene that overrides OnCreate or either hook must call
 * the version here as well, or the flags lose their clip.
 */
#include "dialogue/scenes/lake/canoe_start_talk.h"

#include <nlohmann/json.hpp>

#include "core/Text.h"
#include "dialogue/actors/oCanoeDazoro.h"
#include "dialogue/actors/oCanoeRida.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
const char* watched(const lake_scenes::LakePage& p) { return p.watch[0] ? p.watch : p.clip; }
}  // namespace

void CanoeStartTalk::OnCreate() {
  // The first BeforePageWork runs before any AfterPageWork, so the clip needs a starting value.
  if (!Pages().empty()) currentAudio = watched(Pages()[0]);
}

void CanoeStartTalk::BeforePageWork() {
  const bool heard = scenes::Playing(currentAudio);
  // A canoe's mouth is shut only while it is the speaker and its line has been heard out.
  rt::with<oCanoeRida>([&](oCanoeRida& r) { r.talk = !(name == Text("nameRida") && !heard); });
  rt::with<oCanoeDazoro>([&](oCanoeDazoro& d) { d.talk = !(name == Text("nameDazoro") && !heard); });
}

void CanoeStartTalk::AfterPageWork() {
  if (page >= 0 && page < static_cast<int>(Pages().size())) currentAudio = watched(Pages()[page]);
}

void CanoeStartTalk::FadeOutTo(const char* room) {
  scenes::Stop("aDazoro1");
  scenes::FadeToOnLayer(room, "Text");
}

void CanoeStartTalk::dump_fields(nlohmann::json& out) const {
  LakeTalk::dump_fields(out);
  out["currentAudio"] = currentAudio;
}

RT_DEFINE_OBJECT(CanoeStartTalk)
