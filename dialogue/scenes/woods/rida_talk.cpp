/*
 * Common ground for Rida's talks: subclasses build their form with Talk and call Pose or
 * CameraOnWoodsPoint from their own hooks, while on_create runs the base scene's setup before it
 * turns the Hand.
 */
#include "dialogue/scenes/woods/rida_talk.h"

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/avatar/oMousePlayer.h"

RT_DEFINE_OBJECT(RidaTalk)

SceneForm RidaTalk::Talk(std::string keys, int pages, std::vector<std::string> clips,
                         std::string speaker) {
  SceneForm f = Voiced(std::move(keys), pages, std::move(speaker), rida_talk::kRida,
                       rida_talk::kWidth);
  // These clips replace the form's list even when the caller passes none.
  f.voices = std::move(clips);
  return f;
}

void RidaTalk::on_create() {
  ClipTalkScene::on_create();
  if (oMousePlayer* h = cts::Hand()) {
    h->state = "IDLE";
    h->sprite_index = sHandUp;
  }
}

void RidaTalk::Pose(std::string_view sprite) {
  scenes::Picture(Talker(), sprite, 0);
}

void RidaTalk::CameraOnWoodsPoint() {
  if (rt::Instance* p = cts::Role(rida_talk::kWoodsPoint, 0)) cts::CameraOn(p);
}
