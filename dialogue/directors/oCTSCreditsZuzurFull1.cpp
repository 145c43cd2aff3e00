// oCTSCreditsZuzurFull1: the end of the secret scene. The scene's end shows it and starts it;
// it hits, unlocks the secret scene's achievement and saves it, goes black and ends at the main
// menu.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/platform.h"
#include "core/save_settings.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/room.h"

namespace {
constexpr int kBlackFrames = 90, kExitFrames = 200;
constexpr double kBlackPerFrame = 0.01;
constexpr double kArmHoldFrame = 5;
constexpr double kScreenW = 320, kScreenH = 180;
}  // namespace

class oCTSCreditsZuzurFull1 : public CutsceneDirector {
  RT_OBJECT(oCTSCreditsZuzurFull1, CutsceneDirector)

 public:
  bool fade = false;
  double a = 0;

  void on_create() override {
    sprite_index = sZuzurArm_CloseUp;
    image_speed = 0;
    fade = false;
  }
  void on_step() override {
    if (fade) a += kBlackPerFrame;
  }
  void on_alarm(int n) override {
    switch (n) {
      case 0:
        cts::Play(aCinematicHit2);
        cts::Stop(aWind);
        cts::Stop(aReversePiano);
        AchievementUnlock("CH1SECRETSCENE");
        // Kept at once: a player who quits before the menu keeps the secret scene's unlock.
        SaveSettings();
        alarm[1] = kBlackFrames;
        break;
      case 1:
        fade = true;
        alarm[2] = kExitFrames;
        break;
      case 2:
        rt::room_goto(rt::room_get_index("EXIT"));
        break;
      default:
        break;
    }
  }
  void on_animation_end() override {
    if (sprite_index != sZuzurArm_CloseUp) return;
    image_index = kArmHoldFrame;
    image_speed = 0;
  }
  void on_draw() override { draw_self(); }
  void on_draw_gui() override {
    if (!fade) return;
    rt::draw_set_alpha(std::min(1.0, a));
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
    rt::draw_set_alpha(1);
  }
  void dump_fields(nlohmann::json& out) const override {
    out["fade"] = fade;
    out["a"] = a;
  }
};

RT_DEFINE_OBJECT(oCTSCreditsZuzurFull1)
