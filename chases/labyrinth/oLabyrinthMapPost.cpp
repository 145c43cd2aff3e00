// oLabyrinthMapPost: one of the hedge labyrinth's eight map posts. Interact at a post shows the
// labyrinth's map with the post marked, makes the post the respawn point, marks it touched and
// saves; all eight touched is the labyrinth's achievement. Entering the labyrinth from a save puts
// the Hand at the last post touched.
#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "chases/GridChaser.h"
#include "chases/labyrinth/oLabyrinth.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/platform.h"
#include "core/save_progress.h"
#include "core/save_settings.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/still_to_come.h"
#include "world/shared/walker_depth.h"
#include "world/transitions/oFadeIn.h"

namespace {

constexpr int kAcceptTimer = 0, kReturnTimer = 1;
constexpr int kAcceptFrames = 5;  // one press per screen
constexpr int kReturnFrames = 2;
constexpr double kBehindHandDepth = 90, kBeforeHandDepth = -191;
constexpr double kMarkerStep = 0.03, kMarkerWrap = 50;
constexpr int kPosts = 8;
constexpr int kLabyrinthAct = 8;

struct PostRow {
  double x, y;    // the post's place and respawn point, room pixels
  double mx, my;  // its marker on the map, screen pixels
};
// By post number 1 to 8.
constexpr std::array<PostRow, kPosts> kPostRows{{{1648, 4592, 105, 116},
                                                 {911, 3568, 77, 71},
                                                 {1358, 3359, 93, 61},
                                                 {3370, 3734, 179, 75},
                                                 {4626, 3568, 230, 74},
                                                 {3369, 2766, 179, 36},
                                                 {2283, 3017, 133, 49},
                                                 {4222, 4315, 214, 107}}};

const PostRow* row_of(int point) {
  return point >= 1 && point <= kPosts ? &kPostRows[static_cast<size_t>(point - 1)] : nullptr;
}

void play(rt::Sound s) {
  if (s.valid()) rt::audio_play_sound(s, 10, false);
}
void stop(rt::Sound s) {
  if (s.valid()) rt::audio_stop_sound(s);
}

}  // namespace

class oLabyrinthMapPost : public rt::Instance {
  RT_OBJECT(oLabyrinthMapPost, rt::Instance)

 public:
  int point = 0;
  std::string state = "IDLE";
  bool accept = true;
  double xx = 0, yy = 0;
  double i = 0;

  void on_create() override {
    sprite_index = sLabyrinthMapPost;
    alarm[kReturnTimer] = kReturnFrames;
  }

  void on_step() override {
    oMousePlayer* hand = chases::Hand();
    if (hand) world::SortByWalker(*this, *hand, kBehindHandDepth, kBeforeHandDepth);
    if (const PostRow* r = row_of(point)) {
      xx = r->mx;
      yy = r->my;
    }
    if (!hand || !accept || !global.keyInteract) return;
    if (state == "IDLE" && rt::instance_overlaps(*this, *hand)) {
      play(aOpen);
      stop(aClose);
      hand->state = "IDLE";
      state = "MAP";
      HoldPresses();
      Touch();
    } else if (state == "MAP") {
      play(aClose);
      stop(aOpen);
      hand->state = "MOVE";
      state = "IDLE";
      HoldPresses();
    }
  }

  void on_alarm(int n) override {
    if (n == kAcceptTimer) accept = true;
    if (n == kReturnTimer) ReturnToTheLastPost();
  }

  void on_draw_gui() override {
    i += kMarkerStep;
    if (i > kMarkerWrap) i = 0;
    if (state == "MAP") {
      rt::draw_sprite(sLabyrinthMap, 0, 0, 0);
      rt::draw_sprite(sLabyrinthMapPoint, i, xx, yy);
    }
    // A save in progress stays visible over the map.
    DrawSaveIconOverFade();
  }

  void dump_fields(nlohmann::json& out) const override {
    out["point"] = point;
    out["state"] = state;
    out["accept"] = accept;
    out["xx"] = xx;
    out["yy"] = yy;
  }

 private:
  void HoldPresses() {
    accept = false;
    alarm[kAcceptTimer] = kAcceptFrames;
  }

  // The post becomes the respawn point and is marked touched; the progress is saved.
  void Touch() {
    oLabyrinth* lab = rt::instance_first<oLabyrinth>();
    oSettings* s = Controller();
    const PostRow* r = row_of(point);
    if (!lab || !s || !r) return;
    lab->spawnx = r->x;
    lab->spawny = r->y;
    s->handLabyrinthMap = point;
    s->handLMap[static_cast<size_t>(point)] = 1;
    bool all = true;
    for (int n = 1; n <= kPosts; ++n) all = all && s->handLMap[static_cast<size_t>(n)] == 1;
    if (all) {
      AchievementUnlock("CH1LABYRINTH");
      SaveSettings();
    }
    s->currentAct = kLabyrinthAct;
    SaveGame();
  }

  // Entering from a save starts the player at the last post touched; the camera jumps onto the
  // Hand in every case.
  void ReturnToTheLastPost() {
    oMousePlayer* hand = chases::Hand();
    const oSettings* s = Controller();
    if (hand && s) {
      if (const PostRow* r = row_of(s->handLabyrinthMap)) {
        hand->Place(r->x, r->y + chases::kStandBelowPostPx);
        if (oLabyrinth* lab = rt::instance_first<oLabyrinth>()) {
          lab->spawnx = r->x;
          lab->spawny = r->y;
        }
      }
    }
    if (oCamera* cam = rt::instance_first<oCamera>(); cam && hand) {
      cam->x = hand->x;
      cam->y = hand->y;
    }
  }
};

RT_DEFINE_OBJECT(oLabyrinthMapPost)

// The labyrinth's map gives each post its number.
namespace {
const bool kPostFields = [] {
  ActorFieldSetters()[oLabyrinthMapPost::object_type().name()] =
      [](rt::Instance& inst, std::string_view field, const ActorFieldValue& v) {
        const double* d = std::get_if<double>(&v);
        if (field != "point" || !d) return false;
        static_cast<oLabyrinthMapPost&>(inst).point = static_cast<int>(*d);
        return true;
      };
  return true;
}();
}  // namespace
