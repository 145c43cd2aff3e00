/*
 * Plays a talk from a table of pages: Form turns the rows into lines and clips, and on_step
 * applies the current row on every frame. The page turn comes last in the frame, so a new page's
 * actor, label and picture are put in place one frame after the press. Derived scenes supply the
 * table through Pages and adjust the rest through Shape and the two hooks.
 */
#include "dialogue/scenes/lake/lake_talk.h"

#include "core/Text.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/lake/lake_scenes.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"

using lake_scenes::Camera;
using lake_scenes::LakePage;

namespace {
constexpr double kDepth = -1e22;
constexpr double kWidth = 250;
}  // namespace

const std::vector<LakePage>& LakeTalk::Pages() const {
  // Static because a reference to it is returned and must outlive the call.
  static const std::vector<LakePage> none;
  return none;
}

SceneForm LakeTalk::Form() const {
  SceneForm f;
  const std::vector<LakePage>& pages = Pages();
  for (const LakePage& p : pages) {
    f.lines.push_back(p.literal ? std::string(p.line) : Text(p.line));
    f.voices.push_back(p.clip);
  }
  f.pages = static_cast<int>(pages.size());
  f.speaker = pages.empty() ? "" : pages[0].label;
  f.boxWidth = kWidth;
  f.talkSprites.assign(pages.size(), "");  // the page work puts them on every frame
  f.animateTalker = false;
  f.freezeTalkerAtEnd = false;
  f.endSound = "";
  // Shape runs last so that a scene's changes win over the common form, as when oTextLake2 sets
  // its own end sound.
  Shape(f);
  return f;
}

bool LakeTalk::ClipPlaying() const { return voice.valid() && rt::audio_is_playing(voice); }

void LakeTalk::Still(const char* actor) {
  if (rt::Instance* a = world::first_named(actor)) {
    a->image_index = 0;
    a->image_speed = 0;
  }
}

void LakeTalk::CameraXTo(const char* role) {
  const rt::Instance* p = cts::NamedRole(role);
  if (oCamera* c = cts::Camera(); c && p) c->x = p->x;
}

void LakeTalk::on_step() {
  depth = kDepth;
  BeforePageWork();
  timer -= 1;
  PageWork();
  AfterPageWork();
  if (dialogue::PageTurnPressed() && CanTurn()) {
    NextPage();
    // NextPage can end the scene, so skip is written only if the instance is still alive.
    if (alive()) skip = false;
  }
}

void LakeTalk::PageWork() {
  const std::vector<LakePage>& pages = Pages();
  if (page < 0 || page >= static_cast<int>(pages.size())) return;
  const LakePage& p = pages[page];
  // If the actor isn't found, character keeps its earlier handle, and the picture below goes to
  // that one.
  if (rt::Instance* a = world::first_named(p.actor)) character = a->handle();
  name = Text(p.label);
  const char* point = p.camera == Camera::OnDazoro ? lake_scenes::kDazoroPoint
                      : p.camera == Camera::OnRida ? lake_scenes::kRidaPoint
                                                   : nullptr;
  // Unchanged gives no point, so the camera stays where an earlier page put it.
  if (point)
    if (rt::Instance* at = cts::NamedRole(point)) cts::CameraOn(at);
  rt::Instance* a = rt::resolve(character);
  if (!a || p.talk[0] == '\0') return;
  if (const rt::Sprite s = rt::sprite_find(p.talk); s.valid()) a->sprite_index = s;
  // Once the grunt is over, the page goes on to the else branch below and stills the actor.
  if (p.grunt && ClipPlaying()) return;
  if (ClipPlaying() && !p.grunt) {
    a->image_speed = 1;
  } else {
    a->image_speed = 0;
    a->image_index = 0;
  }
}

RT_DEFINE_OBJECT(LakeTalk)
