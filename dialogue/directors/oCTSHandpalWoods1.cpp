// oCTSHandpalWoods1: the Handpal who leads the Hand through the woods by the lake. It walks a
// stretch of its way, waits until the Hand comes up to it, walks the next, and at the last one
// is frightened off under a black fade. Its end is counted by oCTSHandpalWoodsCheck.
#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/directors/oCTSHandpalWoodsCheck.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/paths.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/still_to_come.h"

namespace {
constexpr double kReachPx = 20;  // the Hand is with it
constexpr int kFirstWaitFrames = 100, kNextWaitFrames = 80;
constexpr int kScaredFrames = 140, kBlackFrames = 80, kGoneFrames = 80;
constexpr double kScaredLoopFrame = 3;

// The stretches after the first, each walked once the Hand has caught up: its path, its picture,
// and the timer that makes it wait for the Hand again.
struct Stretch {
  const char* waitingIn;
  rt::Path (*path)();
  rt::Sprite (*sprite)();
  int timer;
};
const std::array<Stretch, 3> kStretches{{
    {"PATH_1", [] { return pHandpalWoods1; }, [] { return sHandpalUpRight; }, 2},
    {"PATH_2", [] { return pHandpalWoods2; }, [] { return sHandpalUpLeft; }, 3},
    {"PATH_3", [] { return pHandpalWoods3; }, [] { return sHandpalUpRight; }, 4},
}};
}  // namespace

class oCTSHandpalWoods1 : public CutsceneDirector {
  RT_OBJECT(oCTSHandpalWoods1, CutsceneDirector)

 public:
  std::string state;  // "PATH_1" .. "PATH_4", "PATH_END", or waiting
  double spd = 3;     // px per frame along its paths
  bool fade = false;
  double aa = 0;
  bool shown = true;

  void on_create() override { sprite_index = sHandpalUp; }
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override {
    if (sprite_index == sHandpalScared3) image_index = kScaredLoopFrame;
  }
  void on_destroy() override { woods::HandpalSceneEnded(); }
  void on_draw() override {
    if (!shown) return;
    rt::draw_sprite(sHandShadow, image_index, x, y);
    if (sprite_index.valid()) draw_self();
  }
  void on_draw_gui() override { woods::DrawBlack(aa); }
  void dump_fields(nlohmann::json& out) const override {
    out["state"] = state;
    out["spd"] = spd;
    out["fade"] = fade;
    out["aa"] = aa;
  }

 private:
  bool HandWithMe() const {
    const oMousePlayer* h = cts::Hand();
    return h && rt::point_distance(x, y, h->x, h->y) < kReachPx;
  }
};

void oCTSHandpalWoods1::on_step() {
  woods::StepBlack(fade, aa);
  for (const Stretch& s : kStretches) {
    if (state != s.waitingIn || !HandWithMe()) continue;
    rt::path_start(*this, s.path(), spd, rt::PathEnd::Stop, true);
    sprite_index = s.sprite();
    state.clear();
    alarm[s.timer] = kNextWaitFrames;
    return;
  }
  if (state == "PATH_4" && HandWithMe()) {
    rt::path_start(*this, pHandpalWoods4, spd, rt::PathEnd::Stop, true);
    alarm[6] = kScaredFrames;
    sprite_index = sHandpalUpLeft;
    state = "PATH_END";
    cts::CameraOn(this);
    if (oMousePlayer* h = cts::Hand()) {
      h->state.clear();
      h->idle = true;
    }
  } else if (state == "PATH_END" && rt::path_at_end(*this)) {
    cts::Play(aScare2);
    if (oMousePlayer* h = cts::Hand()) h->sprite_index = sHandUp;
    image_index = 0;
    sprite_index = sHandpalScared3;
    state.clear();
  }
}

void oCTSHandpalWoods1::on_alarm(int n) {
  switch (n) {
    case 0:
      rt::path_start(*this, pHandpalWoods, spd, rt::PathEnd::Stop, true);
      alarm[1] = kFirstWaitFrames;
      break;
    case 1:
      state = "PATH_1";
      break;
    case 2:
      state = "PATH_2";
      break;
    case 3:
      state = "PATH_3";
      break;
    case 4:
      state = "PATH_4";
      break;
    case 6:
      fade = true;
      alarm[7] = kBlackFrames;
      break;
    case 7:
      fade = false;
      cts::ReleaseHand();
      shown = false;
      alarm[8] = kGoneFrames;
      break;
    case 8:
      rt::instance_destroy(this);
      break;
    default:
      break;
  }
}

RT_DEFINE_OBJECT(oCTSHandpalWoods1)

namespace {
const bool kFields = [] {
  ActorFieldSetters()[oCTSHandpalWoods1::object_type().name()] =
      [](rt::Instance& i, std::string_view field, const ActorFieldValue& v) {
        auto* d = dynamic_cast<oCTSHandpalWoods1*>(&i);
        const std::string* s = std::get_if<std::string>(&v);
        if (!d || !s || field != "state") return false;
        d->state = *s;
        return true;
      };
  return true;
}();
}  // namespace
