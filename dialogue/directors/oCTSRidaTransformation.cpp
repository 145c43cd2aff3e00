// oCTSRidaTransformation: the mad gardener turns into Ruvidu, in five films over black. At its
// end Ruvidu stands where the gardener stood, laughs, and speaks (oTextLabyrinthEntrance5).
// Made by the gate's director; it removes itself once the scene is open.
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "chases/labyrinth/oRuvidu.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/view.h"

namespace {
constexpr double kFilmDepth = -9500;
constexpr double kBehindTheBoxDepth = -950;  // the fourth stage stands behind the scene's box
constexpr int kTransformationPriority = 50;
constexpr double kRuviduY = 480;
constexpr double kRuviduTalkSpeed = 0.6;
constexpr double kWindGain = 0.1, kWindInMs = 1500;
constexpr double kGrabFrame = 13;  // Ruvidu's hand closes on this frame of the film

// Where each stage's film plays on from once it has run through.
struct Stage {
  rt::Sprite film;
  double again;
};
// Stage1 to Stage5 pick rows by position, so the rows must stay in the order of the films;
// on_animation_end searches by sprite instead.
const std::array<Stage, 5>& stages() {
  static const std::array<Stage, 5> s{{{sRidaTransformation1, 5},
                                       {sRidaTransformation2, 16},
                                       {sRidaTransformation3, 24},
                                       {sRidaTransformation4, 9},
                                       {sRidaTransformation5, 7}}};
  return s;
}
}  // namespace

class oCTSRidaTransformation : public CutsceneDirector {
  RT_OBJECT(oCTSRidaTransformation, CutsceneDirector)

 public:
  bool show = true;  // the black backdrop and the film are drawn

  // The kBeats row for kAtCreation runs Begin and sets alarms 8 and 0; from alarm 0 on, the rows
  // hand over from alarm to alarm through on_alarm. Adding up the waits, Stage1 comes at frame
  // 260, Stage2 at 460, Stage3 at 730, Stage4 at 990, Stage5 at 1190, Risen at 1540 and Speaks at
  // 1990.
  void on_create() override { cts::RunBeats(*this, kBeats, cts::kAtCreation); }
  void on_step() override {
    // image_index can hold a fraction, so 13.0 and 13.9 both count as the grab picture and the
    // test can pass on several steps; the Playing check keeps the sound from starting over itself.
    if (sprite_index == sCTSRuviduLabyrinth && std::floor(image_index) == kGrabFrame &&
        !cts::Playing(aRuviduGrab))
      cts::Play(aRuviduGrab);
  }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }
  void on_animation_end() override {
    for (const Stage& s : stages())
      if (sprite_index == s.film) {
        // Stage 1, for example, runs to its end, then repeats from picture 5 until alarm 1 brings
        // the second film.
        image_index = s.again;
        return;
      }
    // Ruvidu's two films hold their last frame.
    if (sprite_index == sCTSRuviduLabyrinth || sprite_index == sCTSRuviduLabyrinth1) {
      image_index = -1;
      // With the speed left running, the picture would move on from the held one.
      image_speed = 0;
    }
  }
  void on_draw() override {
    if (!show) return;
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
    rt::draw_set_colour(rt::c_white);
    // Drawn at the view's corner so the film stays on screen wherever the camera is; with no valid
    // sprite just the black shows.
    if (sprite_index.valid()) rt::draw_sprite(sprite_index, image_index, rt::view_x(), rt::view_y());
  }
  void dump_fields(nlohmann::json& out) const override { out["show"] = show; }

 private:
  using Beat = cts::Beat<oCTSRidaTransformation>;
  void Film(rt::Sprite s, double speed = 1) {
    sprite_index = s;
    image_index = 0;
    image_speed = speed;
  }
  static void Begin(oCTSRidaTransformation& d) {
    d.depth = kFilmDepth;
    cts::FreezeHand();
    rt::audio_play_sound(aGardenerTransformation, kTransformationPriority, false);
  }
  static void SoundAgain(oCTSRidaTransformation&) {
    if (cts::Playing(aGardenerTransformation)) return;
    rt::log("REPLAYING SKYETRANSFORM AUDIO");
    rt::audio_play_sound(aGardenerTransformation, kTransformationPriority, false);
  }
  static void Stage1(oCTSRidaTransformation& d) { d.Film(stages()[0].film); }
  static void Stage2(oCTSRidaTransformation& d) { d.Film(stages()[1].film); }
  static void Stage3(oCTSRidaTransformation& d) { d.Film(stages()[2].film); }
  static void Stage4(oCTSRidaTransformation& d) {
    // A higher depth draws further back, so for this stage the film goes behind the box; Stage5
    // has to put kFilmDepth back.
    d.depth = kBehindTheBoxDepth;
    d.Film(stages()[3].film);
  }
  static void Stage5(oCTSRidaTransformation& d) {
    d.depth = kFilmDepth;
    d.Film(stages()[4].film);
  }
  static void Risen(oCTSRidaTransformation& d) {
    cts::Stop(aWind);
    if (oGardenerMadLabyrinth* g = rt::instance_first<oGardenerMadLabyrinth>()) {
      // Made before the gardener is destroyed because it takes its x and depth from her; with no
      // gardener in the room none is made here.
      rt::instance_create_depth<oRuvidu>(g->x, kRuviduY, g->depth);
      rt::instance_destroy(g);
    }
    // Speed 0 keeps the first picture up for 150 frames, until Laughs sets the speed to 1.
    d.Film(sCTSRuviduLabyrinth, 0);
    // The gain goes to 0 before the play so that the wind starts silent, then climbs to 0.1 over
    // 1.5 seconds.
    cts::Gain(aWind, 0);
    cts::Play(aWind, true);
    cts::Gain(aWind, kWindGain, kWindInMs);
    if (oRuvidu* r = rt::instance_first<oRuvidu>()) {
      r->sprite_index = sRuviduTalkUp;
      r->image_index = 0;
      r->image_speed = kRuviduTalkSpeed;
    }
  }
  static void Laughs(oCTSRidaTransformation& d) {
    d.image_speed = 1;
    cts::Play(aRuviduLaugh);
  }
  static void Turns(oCTSRidaTransformation& d) {
    d.Film(sCTSRuviduLabyrinth1);
    cts::Play(aCinematicWoosh);
    cts::Play(aReversePiano, true);
  }
  static void Speaks(oCTSRidaTransformation& d) {
    // Its end makes Ruvidu's laugh (oCTSRuviduLaugh).
    cts::OpenSceneAt("oTextLabyrinthEntrance5", d.depth);
    rt::instance_destroy(&d);
  }

  static constexpr std::array<Beat, 12> kBeats{{
      {cts::kAtCreation, Begin, {{8, 2}, {0, 260}}},
      {8, SoundAgain},
      {0, Stage1, {{1, 200}}},
      {1, Stage2, {{2, 270}}},
      {2, Stage3, {{3, 260}}},
      {3, Stage4, {{4, 200}}},
      {4, Stage5, {{5, 200}}},
      {5, nullptr, {{6, 150}}},
      {6, Risen, {{7, 150}}},
      {7, Laughs, {{9, 200}}},
      {9, Turns, {{10, 100}}},
      {10, Speaks},
  }};
};

RT_DEFINE_OBJECT(oCTSRidaTransformation)
