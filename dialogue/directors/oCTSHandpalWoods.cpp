// oCTSHandpalWoods: the scared Handpal of the woods by the lake. Started by its trigger zone (which
// holds the camera on it), it jumps, runs off to the right under a black fade, and is gone; its
// end is counted by oCTSHandpalWoodsCheck.
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/directors/oCTSHandpalWoodsCheck.h"
#include "world/shared/still_to_come.h"

namespace {
constexpr int kRunAfterScare = 80, kBlackFrames = 60, kGoneFrames = 80;
constexpr double kWalkPx = 0.5;
constexpr double kScaredLoopFrame = 3;
}  // namespace

class oCTSHandpalWoods : public CutsceneDirector {
  RT_OBJECT(oCTSHandpalWoods, CutsceneDirector)

 public:
  bool start = false;  // the camera is held on the Handpal
  int move = -1;       // 0 while it walks right
  bool fade = false;
  double aa = 0;
  bool shown = true;  // the Handpal is there (the black outlives it)

  void on_create() override { image_speed = 0; }
  void on_step() override {
    if (start) cts::CameraOn(this);
    if (move == 0) x += kWalkPx;
    woods::StepBlack(fade, aa);
  }
  void on_alarm(int n) override {
    switch (n) {
      case 0:
        image_index = 0;
        image_speed = 1;
        sprite_index = sHandpalScared2;
        cts::Play(aScare2);
        alarm[1] = kRunAfterScare;
        break;
      case 1:
        sprite_index = sHandpalRight;
        image_speed = 1;
        move = 0;
        fade = true;
        alarm[2] = kBlackFrames;
        break;
      case 2:
        fade = false;
        cts::ReleaseHand();
        start = false;
        shown = false;
        alarm[3] = kGoneFrames;
        break;
      case 3:
        rt::instance_destroy(this);
        break;
      default:
        break;
    }
  }
  void on_animation_end() override {
    if (sprite_index == sHandpalScared2) image_index = kScaredLoopFrame;
  }
  void on_destroy() override { woods::HandpalSceneEnded(); }
  void on_draw() override {
    if (shown && sprite_index.valid()) draw_self();
  }
  void on_draw_gui() override { woods::DrawBlack(aa); }
  void dump_fields(nlohmann::json& out) const override {
    out["start"] = start;
    out["move"] = move;
    out["fade"] = fade;
    out["aa"] = aa;
  }
};

RT_DEFINE_OBJECT(oCTSHandpalWoods)

namespace {
const bool kFields = [] {
  ActorFieldSetters()[oCTSHandpalWoods::object_type().name()] =
      [](rt::Instance& i, std::string_view field, const ActorFieldValue& v) {
        auto* d = dynamic_cast<oCTSHandpalWoods*>(&i);
        const bool* b = std::get_if<bool>(&v);
        if (!d || !b || field != "start") return false;
        d->start = *b;
        return true;
      };
  return true;
}();
}  // namespace
