// oCTSRuviduRevives: Ruvidu gets up again behind the Boxers, laughing, over the view; then his
// threat (oTextLabyrinthEntrance11), whose end fades into the hedges. Made by
// oTextLabyrinthEntrance10.
#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/view.h"

namespace {
constexpr double kFilmDepth = -9500;
constexpr double kLaughFrame = 6;
}  // namespace

// kBeats drives it by alarms: Lies at creation, Rises after 160 frames, Strikes at 360 and Threat
// at 560, which opens the next scene and removes the director.
class oCTSRuviduRevives : public CutsceneDirector {
  RT_OBJECT(oCTSRuviduRevives, CutsceneDirector)

 public:
  bool sound = false;  // the laugh has been started

  void on_create() override { cts::RunBeats(*this, kBeats, cts::kAtCreation); }
  void on_step() override {
    depth = kFilmDepth;
    // The index can stay above 6 for many steps, so the flag limits the laugh to one start; the
    // sprite test keeps the second film from setting it off.
    if (!sound && sprite_index == sCTSRuviduLabyrinthRevive && image_index > kLaughFrame) {
      sound = true;
      cts::Play(aRuviduLaugh1);
    }
  }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }
  void on_animation_end() override {
    image_index = -1;  // either film holds its last frame
    // Strikes has to set both index and speed again, or the second film would stay frozen.
    image_speed = 0;
  }
  void on_draw() override { rt::draw_sprite(sprite_index, image_index, rt::view_x(), rt::view_y()); }
  void dump_fields(nlohmann::json& out) const override { out["sound"] = sound; }

 private:
  using Beat = cts::Beat<oCTSRuviduRevives>;
  static void Lies(oCTSRuviduRevives& d) {
    d.sprite_index = sCTSRuviduLabyrinthRevive;
    d.image_index = 0;
    // Holds the first picture until Rises sets the speed to 1.
    d.image_speed = 0;
  }
  static void Rises(oCTSRuviduRevives& d) {
    d.image_speed = 1;
    cts::Play(aRuviduRevives);
  }
  static void Strikes(oCTSRuviduRevives& d) {
    d.sprite_index = sCTSRuviduLabyrinthRevive1;
    d.image_index = 0;
    d.image_speed = 1;
    cts::Play(aRuviduPunch);
  }
  static void Threat(oCTSRuviduRevives& d) {
    // Reads the depth and position before the destroy below; the depth is the kFilmDepth that
    // on_step set.
    cts::OpenSceneAt("oTextLabyrinthEntrance11", d.depth, d.x, d.y);
    rt::instance_destroy(&d);
  }

  static constexpr std::array<Beat, 4> kBeats{{
      {cts::kAtCreation, Lies, {{0, 160}}},
      {0, Rises, {{1, 200}}},
      {1, Strikes, {{2, 200}}},
      {2, Threat},
  }};
};

RT_DEFINE_OBJECT(oCTSRuviduRevives)
