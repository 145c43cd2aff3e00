/*
 * Runs the iron door from CLOSED through the punch to OPENED, and draws it. Punch is called from
 * outside and starts two chained alarms; the second frees the Hand, records the door as opened and
 * saves. The ironPunchDoor setting carries that result into later visits, where CLOSED passes
 * straight to OPENED. The marker and the locked remark are found by their room roles, and each may
 * be absent.
 */
#include "dialogue/scenes/well/oWellDoorFight.h"

#include <nlohmann/json.hpp>

#include "core/oSettings.h"
#include "core/platform.h"
#include "core/save_progress.h"
#include "core/save_settings.h"
#include "core/globals.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/oText.h"
#include "world/camera/oCamera.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/effects/overlays.h"
#include "world/zones/markers.h"

namespace {

constexpr double kMarkerX = 329, kMarkerY = 274;  // in front of the door, once it may be asked
constexpr int kKeyClue = 4;                       // c04: the key of the hallway's box
constexpr int kJingleFrames = 100, kReleaseFrames = 180, kRearmFrames = 10;
constexpr double kShakeMagnitude = 4, kShakeFrames = 10;
constexpr int kCheckpointAct = 5;
constexpr const char* kCheckpointRoom = "lvBoxersWell2";
// The room names them: the door's marker, and the remark on the locked door, there only while
// the key is missing.
constexpr const char* kMarkerRole = "ironDoor";
constexpr const char* kWhileLocked = "ironDoorLocked";
// The darkness over the fight room beyond the door: once open, the door and the fight room's
// picture take its opacity, so both lift as the Hand steps through.
constexpr const char* kOpacityLender = "fightRoomDark";
constexpr const char* kFightRoomPicture = "assetfightroom";

// Gives null when the role is unfilled or is not an oColQuestion, so park and on_step check it.
oColQuestion* marker() {
  return dynamic_cast<oColQuestion*>(cts::NamedRole(kMarkerRole));
}

void remove_locked_remark() {
  if (rt::Instance* i = cts::NamedRole(kWhileLocked)) rt::instance_destroy(i);
}

void park(oColQuestion* m, double px, double py) {
  if (!m) return;
  m->x = px;
  m->y = py;
}

}  // namespace

void oWellDoorFight::on_create() {
  sprite_index = rt::sprite_find("sWellDoorFight");
  image_speed = 0;
  xstart = x;
  ystart = y;
  rt::PhysicsBodyDef def;
  def.kind = rt::BodyKind::Static;
  def.friction = 0;
  rt::physics_body_create(*this, def);
}

void oWellDoorFight::on_step() {
  // Copied before the states run, so the picture takes the opacity that the OPENED branch set on
  // the step before.
  if (rt::Layer* bg = rt::layer_get("BG1"))
    for (rt::LayerSprite& s : bg->sprites)
      if (s.name == kFightRoomPicture) s.alpha = a;
  oSettings* settings = Controller();
  oColQuestion* m = marker();
  if (state == "CLOSED") {
    image_index = 0;
    // Parked at 0, 0 each step and brought back below only while the key clue is held and the door
    // is unopened.
    park(m, 0, 0);
    if (settings && !settings->ironPunchDoor && settings->c[kKeyClue] != 0) {
      remove_locked_remark();
      park(m, kMarkerX, kMarkerY);
      if (m && m->meet && global.keyInteract && accept) {
        scenes::MakeOnLayer("oTextHandpalIronPunchKey", x, y, "Text");
        // Stops the next step from making a second prompt; alarm 2 sets it again.
        accept = false;
      }
    }
    // Covers a door opened on an earlier visit: it skips the punch, its sounds and its saves.
    if (settings && settings->ironPunchDoor) state = "OPENED";
  } else if (state == "OPEN") {
    park(m, 0, 0);
  } else if (state == "OPENED") {
    park(m, 0, 0);
    remove_locked_remark();
    // Without a lender the door keeps the opacity it had.
    if (const auto* lender = dynamic_cast<const oBlack*>(cts::NamedRole(kOpacityLender)))
      a = lender->a;
    // Only the body moves to x 0, which clears the doorway; on_draw uses xstart and ystart, so the
    // picture stays in place.
    if (rt::physics_body_exists(*this)) rt::phy_position_set(*this, 0, rt::phy_position_y(*this));
    image_index = 1;
  }
}

// The jingle comes 100 frames after the punch and the release 180 later, so the Hand is held for
// 280 frames in all.
void oWellDoorFight::Punch() {
  // Leaving CLOSED matters here, as that branch would set the frame back to 0 on the next step.
  state = "OPEN";
  image_index = 1;
  rt::audio_pause_all();  // before the chest sound, which must be heard
  scenes::Play("aOpenChest");
  dialogue::FreezeHand();
  screenshake(kShakeMagnitude, kShakeFrames);
  alarm[0] = kJingleFrames;
}

void oWellDoorFight::on_alarm(int n) {
  switch (n) {
    case 0:
      scenes::Play("aJingleSlow");
      alarm[1] = kReleaseFrames;
      break;
    case 1: {
      rt::audio_resume_all();
      scenes::HandIdle(false, "MOVE");
      scenes::CameraOnHand();
      oSettings* s = Controller();
      // Set before either save is made, so both run with the door already marked as opened.
      if (s) s->ironPunchDoor = true;
      state = "OPENED";
      AchievementUnlock("CH1FIGHT4");
      SaveSettings();
      if (s) {
        // The checkpoint room and act are written before SaveGame for the same reason; without
        // settings they are skipped, but the saves still run.
        s->deathRoom = scenes::RoomNamed(kCheckpointRoom);
        s->currentAct = kCheckpointAct;
      }
      SaveGame();
      break;
    }
    case 2:
      accept = true;
      break;
    default:
      break;
  }
}

void oWellDoorFight::on_draw() {
  if (sprite_index.valid())
    rt::draw_sprite_ext(sprite_index, image_index, xstart, ystart, 1, 1, 0, rt::c_white, a);
}

void oWellDoorFight::dump_fields(nlohmann::json& out) const {
  rt::Instance::dump_fields(out);
  out["state"] = state;
  out["a"] = a;
  out["accept"] = accept;
}

RT_DEFINE_OBJECT(oWellDoorFight)
