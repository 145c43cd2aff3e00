/*
 * Builds the forms the garden scenes give to their dialogue boxes and handles the host puppet
 * around them. Voiced and Legacy each fill a fresh SceneForm, and Storm then changes one already
 * built. The host is looked up again at each use, so a scene that finds none gets null.
 */
#include "dialogue/scenes/garden_show/garden_show.h"

#include "core/Text.h"
#include "dialogue/actors/oGardenRida.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/shared/world_util.h"

namespace garden_show {

rt::Instance* Host() {
  return world::first_named(kHost);
}

rt::Instance* MakeHost(double x, double y) {
  return scenes::MakeOnLayer(kHost, x, y, "Instances");
}

double* HostTurn() {
  // The pointer leads into the live instance: a caller can change the count in place, but must not
  // keep it beyond the host's life.
  oGardenRida* h = rt::instance_first<oGardenRida>();
  return h ? &h->turn : nullptr;
}

std::vector<std::string> Lines(const std::vector<std::string>& keys) {
  std::vector<std::string> out;
  for (const std::string& k : keys) out.push_back(Text(k));
  return out;
}

SceneForm Voiced(const std::vector<std::string>& keys, std::vector<std::string> clips,
                 std::vector<std::string> talk, const char* talker) {
  SceneForm f;
  f.variant = SceneVariant::Voiced;
  f.lines = Lines(keys);
  f.speaker = "nameRida";
  f.talker = talker ? talker : "";
  f.boxWidth = kBoxWidthVoiced;
  f.voices = std::move(clips);
  f.talkSprites = std::move(talk);
  // Without talk sprites each page gets an empty name, so four keys give four blanks.
  if (f.talkSprites.empty()) f.talkSprites.assign(f.lines.size(), "");
  return f;
}

SceneForm Legacy(std::vector<std::string> lines, std::vector<std::string> poses) {
  SceneForm f;
  f.variant = SceneVariant::Legacy;
  f.lines = std::move(lines);
  f.speaker = "nameRida";
  f.talker = kHost;
  f.talkSprites = std::move(poses);
  f.boxWidth = kBoxWidthLegacy;
  f.blip = "aTextGarden";
  f.voiced = false;
  f.freezeTalkerAtEnd = false;
  return f;
}

SceneForm Storm(SceneForm f) {
  f.animateTalker = false;
  f.freezeTalkerAtEnd = false;
  f.endSound = "";
  return f;
}

void RestartHostPicture(rt::Instance* host) {
  if (!host) return;
  host->image_index = 0;
  host->image_speed = 1;
}

void LegacyStep(DialogueScene& scene) {
  scene.depth = kBoxDepth;
  // At exactly -1 the talker still moves; it stops once the timer is lower.
  if (rt::Instance* t = scene.Talker(); t && scene.skip && scene.timer < -1) {
    t->image_index = 0;
    t->image_speed = 0;
  }
}

void HostStill() {
  if (rt::Instance* h = Host()) {
    h->image_index = 0;
    h->image_speed = 0;
  }
}

void RestartGardenMusic() {
  scenes::Restart("aGarden1", 1);
}

void StormScene::on_create() {
  RestartHostPicture(Host());
  DialogueScene::on_create();
}

SceneForm StormScene::Form() const {
  // Keys count from 0 but clips from first_clip_: with last_ 4 and first_clip_ 6, keys 0 to 4 pair
  // with clips 6 to 10.
  const int last_clip = first_clip_ + last_;
  return Storm(
      Voiced(scenes::Numbered(prefix_, 0, last_),
             scenes::Numbered("aVO_TextGardenRida3_", first_clip_, last_clip),
             scenes::Numbered("sGardenRidaTalk_TextGardenRida3_", first_clip_, last_clip)));
}

}  // namespace garden_show
