// oCTSDunmere: the town after the portal, in three rooms. In the street the landing Hand arms it:
// the camera goes to the house and the narrator speaks; the yes at the door knocks twice and
// leads into the film of the opened door; the last room pans down the street, shows the end
// film, goes black on Rida's scream and, 201 frames later, rolls the credits.
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/rumble.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/camera/oCamera.h"

namespace {
constexpr int kJingleFrames = 60, kHouseTalkFrames = 260;
constexpr int kDoorFilmFrames = 40, kNextFilmFrames = 260;
constexpr double kDoorRumble = 0.3;
constexpr int kDoorRumblePulses = 2, kDoorRumblePeriod = 12;
constexpr int kPanFrames = 60, kShineFrames = 180, kEndFilmFrames = 300, kDarkFrames = 100,
              kScreamFrames = 60;
constexpr double kPanEase = 0.03;
constexpr double kEndFilmDepth = -400;
constexpr double kRoomCover = 1e5;  // black over any room
}  // namespace

class oCTSDunmere : public CutsceneDirector {
  RT_OBJECT(oCTSDunmere, CutsceneDirector)

 public:
  bool draw = false;     // its film at the camera's top-left
  bool dark = false;     // black over the whole room
  bool credits = false;  // counting `t` down toward the credits
  double t = 200;        // frames from the scream to the credits

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override {
    out["draw"] = draw;
    out["dark"] = dark;
    out["credits"] = credits;
    out["t"] = t;
  }
};

void oCTSDunmere::on_create() {
  const std::string room = cts::Here();
  if (room == "ctsDunmere") {
    image_speed = 0;
    alarm[1] = kDoorFilmFrames;
  } else if (room == "ctsDunmere1") {
    cts::CameraOn(nullptr);
    alarm[2] = kPanFrames;
    alarm[5] = kEndFilmFrames;
  }
}

// The count to the credits runs in the step, a frame at a time, so it reaches the credits on a
// frame that draws nothing too (a minimised window, a headless run).
void oCTSDunmere::on_step() {
  if (!credits) return;
  t -= 1;
  if (t < 0) {
    credits = false;
    rt::room_goto(rt::room_get_index("CREDITSCH1"));
  }
}

void oCTSDunmere::on_alarm(int n) {
  switch (n) {
    // The street.
    case 7:
      cts::CameraOn(cts::Role("house", 0));
      alarm[9] = kJingleFrames;
      alarm[8] = kHouseTalkFrames;
      break;
    case 9:
      cts::Play(aJingleSlow);
      break;
    case 8:
      cts::OpenScene("oTextHandpalHouse");
      break;
    case 0:
      cts::Play(aHit);
      break;
    case 6:
      rt::room_goto(rt::room_get_index("ctsDunmere"));
      break;
    // The door opens.
    case 1:
      draw = true;
      sprite_index = sCTSStreet;
      image_index = 0;
      image_speed = 1;
      RumblePulse(kDoorRumble, 0, kDoorRumblePulses, kDoorRumblePeriod);
      cts::Play(aDoorOpen1);
      alarm[4] = kNextFilmFrames;
      break;
    case 4:
      cts::Play(aReverseCymbal3);
      cts::Play(aClick);
      rt::room_goto(rt::room_get_index("ctsDunmere1"));
      break;
    // The end film.
    case 2:
      if (oCamera* c = cts::Camera()) c->a = kPanEase;
      cts::CameraOn(rt::instance_first<oPoint>());
      alarm[3] = kShineFrames;
      break;
    case 3:
      cts::Play(aShine);
      if (rt::Instance* e = cts::First("oCTSStreetEyepatch")) {
        e->image_index = 0;
        e->image_speed = 1;
      }
      break;
    case 5:
      draw = true;
      visible = true;
      depth = kEndFilmDepth;
      sprite_index = sCTSStreet3;
      image_index = 0;
      image_speed = 1;
      alarm[10] = kDarkFrames;
      break;
    case 10:
      cts::Stop(aRainInside);
      cts::Stop(aThunderRumble);
      dark = true;
      alarm[11] = kScreamFrames;
      break;
    case 11:
      cts::Play(aRidaScream);
      credits = true;
      break;
    default:
      break;
  }
}

void oCTSDunmere::on_animation_end() {
  if (sprite_index == sCTSStreet) {
    sprite_index = sCTSStreet1;
    image_index = 0;
  } else if (sprite_index == sCTSStreet3) {
    image_index = rt::sprite_get_number(sCTSStreet3) - 1;
    image_speed = 0;
  }
}

void oCTSDunmere::on_draw() {
  if (draw && sprite_index.valid())
    rt::draw_sprite(sprite_index, image_index, rt::view_x(), rt::view_y());
  if (dark) {
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(-kRoomCover, -kRoomCover, kRoomCover, kRoomCover, false);
  }
}

RT_DEFINE_OBJECT(oCTSDunmere)
