// Rida's rage in her canoe, after her scream: seven subtitled pages, each over its own picture of
// her filling the view, two of them stamping hard enough to shake the pad. Its end lights the lake
// with a cold lantern and leaves the camera on a frightened Dazoro.
#include <string>

#include "core/globals.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/lake/lake_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/vibration.h"
#include "runtime/view.h"
#include "world/camera/oCamera.h"
#include "world/light/lights.h"

namespace {
constexpr int kPages = 7;
constexpr double kDepth = -1e22;
constexpr double kWidth = 250;
// The stamps: the picture, the frame it lands on, the sound.
struct Stomp {
  int picture;
  int frame;
  const char* sound;
};
constexpr Stomp kStomps[] = {{2, 13, "aStompHandyPal_0"}, {4, 3, "aStompHandyPal_1"}};
constexpr double kStompRumble = 0.6;
constexpr int kStompRumbleFrames = 10;
constexpr int kLoopingPicture = 5;
constexpr double kVignetteAlpha = 0.4;
// The lantern that lights the lake again.
constexpr double kLanternScaleX = 2.7, kLanternScaleY = 2.1, kLanternAlpha = 0.35;
constexpr rt::Colour kLanternCyan = 16776960;  // #00FFFF
constexpr double kLanternOffsetY = -55;
constexpr int kDazoroScaredFrames = 150;
constexpr double kCameraAboveDazoro = 10;

std::string picture(int page) {
  return "sCTSFishRidaRage_TextLake9_" + std::to_string(page);
}
}  // namespace

class oTextLake9 : public DialogueScene {
  RT_OBJECT(oTextLake9, DialogueScene)

 public:
  void on_step() override {
    depth = kDepth;
    timer -= 1;
    for (const Stomp& s : kStomps) {
      if (sprite_index != rt::sprite_find(picture(s.picture))) continue;
      if (static_cast<int>(image_index) != s.frame || scenes::Playing(s.sound)) continue;
      scenes::Play(s.sound, scenes::kEndPriority);
      if (global.vibration) rt::vibration_constant(kStompRumble, 0, kStompRumbleFrames);
    }
    if (dialogue::PageTurnPressed() && CanTurn()) NextPage();
  }
  void on_draw() override {
    if (!sprite_index.valid()) return;
    rt::draw_sprite(sprite_index, image_index, rt::view_x(), rt::view_y());
    if (const rt::Sprite v = rt::sprite_find("sVignetteGame"); v.valid())
      rt::draw_sprite_ext(v, 0, rt::view_x(), rt::view_y(), 1, 1, 0, rt::c_white, kVignetteAlpha);
  }
  void on_animation_end() override {
    if (page == kLoopingPicture || !sprite_index.valid()) return;
    image_index = rt::sprite_get_number(sprite_index) - 1;  // the rage holds its last pose
    image_speed = 0;
  }

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.variant = SceneVariant::Subtitle;
    f.keys = "textLake9";
    f.pages = kPages;
    f.boxWidth = kWidth;
    f.textX = 28;
    f.endSound = "";
    return f;
  }
  void OnPage(int n) override {
    if (const rt::Sprite s = rt::sprite_find(picture(n)); s.valid()) sprite_index = s;
    image_index = 0;
    image_speed = 1;
  }
  void OnEnd() override {
    scenes::Stop("aAmbienceScary3");
    scenes::MakeOnLayer("oLightLantern", x, y, "Lights");
    const oCamera* cam = rt::instance_first<oCamera>();
    rt::with<oLightLantern>([&](oLightLantern& l) {
      l.image_xscale = kLanternScaleX;
      l.image_yscale = kLanternScaleY;
      l.a = kLanternAlpha;
      l.c = kLanternCyan;
      l.follow = cam ? cam->handle() : rt::noone;
      l.offsety = kLanternOffsetY;
    });
    scenes::Play("aJumpscareLow2");
    scenes::Picture("oCanoeDazoro", "sCanoePlayerScared", 1, 0);
    scenes::SetAlarm("oCanoeDazoro", 0, kDazoroScaredFrames);
    if (rt::Instance* p = cts::NamedRole(lake_scenes::kDazoroPoint)) {
      cts::CameraOn(p);
      if (oCamera* c = rt::instance_first<oCamera>()) {
        c->x = p->x;
        c->y = p->y - kCameraAboveDazoro;
      }
    }
  }
};
RT_DEFINE_OBJECT(oTextLake9)
