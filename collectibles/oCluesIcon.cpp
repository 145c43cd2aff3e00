#include "collectibles/oCluesIcon.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "collectibles/menu_common.h"
#include "core/oSaveGame.h"
#include "core/oSettings.h"
#include "core/save_settings.h"
#include "runtime/draw.h"
#include "runtime/log.h"

RT_DEFINE_OBJECT(oCluesIcon)

namespace {

constexpr int kShowFrames = 120;
constexpr double kFadePerFrame = 0.03;  // in and out over 34 frames
constexpr double kCornerX = 320, kCornerY = 180;

}  // namespace

bool GrantClue(int clue, double x, double y) {
  oSettings* s = Controller();
  if (!s || clue < 0 || clue >= kCluesInPlay) return false;
  int& flag = s->c[static_cast<size_t>(clue)];
  if (flag != 0) return false;
  flag = 1;
  rt::log("CluesCollect: clue " + std::to_string(clue) + " found");
  rt::instance_create_depth<oCluesIcon>(x, y, collect::kFrontDepth);
  return true;
}

void oCluesIcon::on_create() {
  sprite_index = sCluesIcon;
  image_speed = 0;
  // A document's close sound would talk over the jingle; the find is what should be heard.
  collect::Stop(aClose);
  collect::Play(aJingleCollectible);
  alarm[0] = kShowFrames;
  SaveSettings();
}

void oCluesIcon::on_alarm(int n) {
  if (n != 0) return;
  state = "HIDE";
  image_index = 0;
  a = 1;
}

void oCluesIcon::on_step() {
  // The toast stands where the save icon would: its own save, and any other in these frames,
  // shows no icon.
  rt::instance_destroy_all(oSaveGame::object_type());
  if (state == "START") {
    a += kFadePerFrame;
  } else if (state == "HIDE") {
    a -= kFadePerFrame;
    if (a < 0) rt::instance_destroy(this);
  }
}

void oCluesIcon::on_draw_gui() {
  rt::draw_sprite_ext(sprite_index, image_index, kCornerX, kCornerY, 1, 1, 0, rt::c_white,
                      a > 1 ? 1 : a);
}

void oCluesIcon::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["a"] = a;
}
