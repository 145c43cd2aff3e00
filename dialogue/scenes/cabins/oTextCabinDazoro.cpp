#include "dialogue/scenes/cabins/oTextCabinDazoro.h"

#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr double kWidth = 270;
constexpr const char* kTheme = "aDazoro";
constexpr double kThemeRiseMs = 200;
constexpr double kWipeDepth = -1e29;
constexpr const char* kCabinInside = "lvGardenLakeCabinInside1";
}  // namespace

SceneForm oTextCabinDazoro::Form() const {
  SceneForm f;
  f.keys = "textCabinDazoro";
  f.pages = kPages;
  f.speaker = "nameDazoro";
  f.boxWidth = kWidth;
  // Each page's talk (sDazoroTalk_TextCabinDazoro_N) plays once at speed 1 and holds; the scene
  // never stops it while a page types.
  f.talker = "oDazoroTalk";
  f.animateTalker = false;
  f.freezeTalkerAtEnd = false;
  return f;
}

void oTextCabinDazoro::OnCreate() {
  if (rt::Instance* t = Talker()) {
    t->image_index = 0;
    t->image_speed = 1;
  }
  // His theme comes up from silence; a theme already playing is only brought up.
  if (!scenes::Playing(kTheme)) scenes::Loop(kTheme, 0);
  scenes::Gain(kTheme, 1, kThemeRiseMs);
}

void oTextCabinDazoro::OnEnd() {
  if (rt::Instance* t = Talker()) {
    t->image_index = 0;
    t->image_speed = 0;
  }
  cts::WipeToAtDepth(cts::RoomNamed(kCabinInside), kWipeDepth);
}

RT_DEFINE_OBJECT(oTextCabinDazoro)
