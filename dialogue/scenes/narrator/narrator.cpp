/*
 * Builds the two box forms that narrator scenes return from Form(), and holds the steps they share
 * for pointing the camera and opening the yes/no box. The forms are returned by value, so a scene
 * can adjust its copy before handing it on. Nothing is remembered between calls: the other
 * functions look up or create what they need in the running game each time.
 */
#include "dialogue/scenes/narrator/narrator.h"

#include "core/Text.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/oYesNo.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/avatar/oMousePlayer.h"

namespace narrator {

SceneForm Box(std::vector<std::string> keys, const char* end_sound) {
  SceneForm f;
  f.variant = SceneVariant::Narrator;
  f.speaker = "";
  f.boxWidth = kBoxWidth;
  f.voiced = false;
  f.endSound = end_sound ? end_sound : "";
  // Keys are translated here, as the form is built. An empty list gives no lines, which lets
  // oTextHandpalDay2 fill in its own afterwards.
  for (const std::string& k : keys) f.lines.push_back(Text(k));
  return f;
}

SceneForm LegacyBox(std::vector<std::string> lines, const char* end_sound) {
  SceneForm f;
  f.variant = SceneVariant::Legacy;
  f.lines = std::move(lines);
  f.speaker = "";
  f.box = "sTextboxShowSimple1";
  f.boxWidth = 280;
  f.blip = "aTextSimple";
  f.voiced = false;
  f.legacyNarrator = true;
  f.endSound = end_sound ? end_sound : "";
  return f;
}

void OpenYesNoAtDepth(double depth, int backdrop) {
  auto* b = rt::instance_create_depth<oYesNo>(0, 0, depth);
  // Zero is a real colour, so the test is >= 0: oTextHandpalBox passes 0 for black, while -1
  // leaves b->c untouched.
  if (backdrop >= 0) b->c = static_cast<rt::Colour>(backdrop);
}

void OpenYesNoOnLayer(const char* layer, int backdrop) {
  auto* b = rt::instance_create_layer<oYesNo>(0, 0, layer);
  if (backdrop >= 0) b->c = static_cast<rt::Colour>(backdrop);
}

// Looks the point up afresh on every call, so a scene calling it from OnStep picks up a point that
// appears later.
void CameraOnPoint(std::string_view role) {
  const std::string room = rt::room_get_name(rt::room());
  rt::Instance* p = cts::NamedRole(role);
  if (!p) {
    rt::log_once("narrator: no camera point \"" + std::string(role) + "\" in " + room + " yet");
    return;
  }
  rt::with<oCamera>([&](oCamera& cam) { cam.follow = CameraTarget(p); });
}

}  // namespace narrator

namespace narrator {

// A layer wins over the depth when both are set. With freeze false the state is ignored too; with
// freeze true and a null state the Hand is held but keeps its state.
void EndPrompt(const PromptEnd& end) {
  if (end.layer)
    OpenYesNoOnLayer(end.layer, end.backdrop);
  else
    OpenYesNoAtDepth(end.depth, end.backdrop);
  if (end.freeze) {
    dialogue::FreezeHand();
    if (end.state)
      if (auto* h = rt::instance_first<oMousePlayer>()) h->state = end.state;
  }
}

}  // namespace narrator

namespace narrator {

void OpenFindEpilogue() {
  if (const rt::ObjectType* t = rt::object_find("oTextHandpalNightmare"))
    if (!rt::instance_find(*t, 0)) rt::instance_create_layer(0, 0, "Text", *t);
}

}  // namespace narrator
