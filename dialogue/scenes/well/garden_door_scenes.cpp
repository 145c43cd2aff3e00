#include "dialogue/scenes/well/garden_door_scenes.h"

#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/well/oWellDoor.h"
#include "minigames/password/oHandPassword.h"
#include "world/avatar/oMousePlayer.h"

namespace {

constexpr double kVoiceWidth = 270;
constexpr int kHandBackFrames = 5;  // the password hand gives a new Hand back after this

SceneForm door_voice(const char* keys, int pages) {
  SceneForm f;
  f.keys = keys;
  f.pages = pages;
  f.speaker = "???";
  f.boxWidth = kVoiceWidth;
  f.voiced = false;
  f.endSound = "";  // the voice just falls silent behind the door
  return f;
}

void hand_back() {
  rt::with<oHandPassword>([](oHandPassword& p) { p.alarm[1] = kHandBackFrames; });
}

}  // namespace

SceneForm oTextGardenDoor::Form() const {
  return door_voice("textGardenDoor", 3);
}

// The Hand steps up to give the signs: the password hand takes its place.
void oTextGardenDoor::OnEnd() {
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  if (!h) return;
  rt::instance_create_depth<oHandPassword>(h->x, h->y, h->depth);
  rt::instance_destroy(h);
}

SceneForm oTextGardenDoorRight::Form() const {
  return door_voice("textGardenDoorRight", 3);
}

void oTextGardenDoorRight::OnPage(int page) {
  if (page == 1) scenes::Play("aBoxersHehe");
}

void oTextGardenDoorRight::OnEnd() {
  hand_back();
  rt::with<oWellDoor>([](oWellDoor& d) { d.Open(); });
}

SceneForm oTextGardenDoorWrong::Form() const {
  return door_voice("textGardenDoorWrong", 2);
}

void oTextGardenDoorWrong::OnEnd() {
  hand_back();
  rt::with<oWellDoor>([](oWellDoor& d) { d.Shut(); });
  scenes::Play("aBoxersHehe1");
}

RT_DEFINE_OBJECT(oTextGardenDoor)
RT_DEFINE_OBJECT(oTextGardenDoorRight)
RT_DEFINE_OBJECT(oTextGardenDoorWrong)
