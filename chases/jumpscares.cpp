#include "chases/jumpscares.h"

#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "chases/GridChaser.h"
#include "chases/basement/oHandCrawl.h"
#include "chases/lake/oEvilFish.h"
#include "chases/labyrinth/oLabyrinth.h"
#include "chases/oJumpscareEnd.h"
#include "collectibles/documents.h"
#include "core/rumble.h"
#include "dialogue/actors/oZizCrawl.h"
#include "dialogue/oText.h"
#include "flashlight/oPlayer.h"
#include "minigames/lake/oUnderwaterHUD.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeOut.h"

namespace {

constexpr double kScreenW = 320, kScreenH = 180;
constexpr double kVeilMax = 0.7, kVeilRise = 0.02;
constexpr double kScareShake = 10, kScareShakeFrames = 15;
constexpr double kScareRumble = 0.7;
constexpr int kScareRumbleFrames = 50;
constexpr int kStopRumbleTimer = 0;
constexpr int kStopRumbleFrames = 50;  // a scare that rumbles for 50 stops every rumble then
constexpr int kLastFrameHeld = 15;     // the labyrinth's and tunnel's pictures hold here

// Rule 2.
constexpr int kRespawnTimer = 0, kControlTimer = 1, kSecondTimer = 2;
constexpr int kRespawnFrames = 400, kControlFrames = 10;
constexpr double kChaserWaitX = 70, kChaserWaitY = 5000;  // outside the maze
constexpr int kPageShutFrames = 30;
constexpr double kRuviduRumble = 1;
constexpr int kRuviduRumbleFrames = 50, kRuviduStopRumbleFrames = 50;
constexpr double kGateRumble = 0.5;
constexpr int kGateRumbleFrames = 20, kGateLaughFrames = 100;

// Rule 3.
constexpr int kTunnelRespawnTimer = 0, kTunnelStopRumbleTimer = 1;
constexpr int kTunnelRespawnFrames = 400, kTunnelStopRumbleFrames = 50;
constexpr double kTunnelRumble = 0.8;
constexpr int kTunnelRumbleFrames = 50;

void play(const char* name) {
  if (const rt::Sound s = rt::sound_find(name); s.valid()) rt::audio_play_sound(s, 1, false);
}

void stop(const char* name) {
  if (const rt::Sound s = rt::sound_find(name); s.valid()) rt::audio_stop_sound(s);
}

void destroy_named(const char* object) {
  if (const rt::ObjectType* t = rt::object_find(object)) rt::instance_destroy_all(*t);
}

void black_screen(double alpha) {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(alpha);
  rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}

}  // namespace

namespace chases {
bool JumpscareShowing() {
  return rt::instance_exists<oJumpscare>();
}
void EndEveryJumpscare() {
  rt::instance_destroy_all<oJumpscare>();
}
}  // namespace chases

// --- oJumpscare ---------------------------------------------------------------------------------

void oJumpscare::on_create() {
  stop(chases::kChaseMusic);
}

void oJumpscare::dump_fields(nlohmann::json& out) const {
  out["a"] = a;
}

// --- Rule 1: the same room again ------------------------------------------------------------------

void SameRoomScare::on_create() {
  // A respawn already under way is not disturbed: no second scare, no second fade. Nor is a scare
  // made in the same moment: one stop of the piano can catch both crawlers in the same frame, and
  // two scares would each bring the room back. A scare removed just before (the woods creature
  // clears every jumpscare ahead of its own) no longer counts.
  bool scaring = false;
  rt::with<oJumpscare>([&](oJumpscare& j) {
    if (&j != this && j.alive() && dynamic_cast<SameRoomScare*>(&j)) scaring = true;
  });
  if (scaring || rt::instance_exists<oJumpscareEnd>()) {
    rt::instance_destroy(this);
    return;
  }
  rt::audio_stop_all();
  Effects();
  play(ScareSound());
  screenshake(kScareShake, kScareShakeFrames);
  RumbleConstant(kScareRumble, 0, kScareRumbleFrames);
  a = 0;
  alarm[kStopRumbleTimer] = kStopRumbleFrames;
  sprite_index = Picture();
  image_index = 0;
  image_speed = 1;
  depth = world::kTopDepth;
}

void SameRoomScare::on_step() {
  a = std::min(kVeilMax, a + kVeilRise);
  if (InRoomView()) depth = world::kTopDepth;
}

void SameRoomScare::on_alarm(int n) {
  if (n == kStopRumbleTimer) RumbleStop();
}

void SameRoomScare::on_animation_end() {
  rt::instance_create_depth<oJumpscareEnd>(0, 0, world::kTopDepth);
  rt::instance_destroy(this);
}

void SameRoomScare::DrawPicture(double px, double py) const {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(a);
  rt::draw_rectangle(px, py, px + kScreenW, py + kScreenH, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_sprite(sprite_index, image_index, px, py);
}

void SameRoomScare::on_draw() {
  if (InRoomView()) DrawPicture(rt::view_x(), rt::view_y());
}

void SameRoomScare::on_draw_gui() {
  if (!InRoomView()) DrawPicture(0, 0);
}

rt::Sprite oJumpscareHand::Picture() const {
  return sJumpscareHand;
}

rt::Sprite oJumpscareGardener::Picture() const {
  return sJumpscareGardener;
}

void oJumpscareGardener::Effects() {
  rt::with<oZizCrawl>([](oZizCrawl& z) { z.state.clear(); });
  rt::with<oHandCrawl>([](oHandCrawl& c) { c.state.clear(); });
}

rt::Sprite oJumpscareFish::Picture() const {
  return sJumpscareFish;
}

void oJumpscareFish::Effects() {
  destroy_named("oVignetteGame");
  rt::with<oLakeEvilFish>([](oLakeEvilFish& f) { f.Freeze(); });
  rt::with<oLakeEvilFish3>([](oLakeEvilFish3& f) { f.Freeze(); });
  // No result comes while the scare plays.
  rt::with<oUnderwaterHUD>([](oUnderwaterHUD& hud) { hud.time = 999; });
}

rt::Sprite oJumpscareFish1::Picture() const {
  return sJumpscareFish1;
}

// --- Rule 2: the labyrinth's respawn point ---------------------------------------------------------

void LabyrinthScare::on_create() {
  // The point that holds now: a post touched during the scare does not move this respawn.
  if (const oLabyrinth* lab = rt::instance_first<oLabyrinth>()) {
    spawnx = lab->spawnx;
    spawny = lab->spawny;
  } else {
    spawnx = chases::kFirstPostX;
    spawny = chases::kFirstPostY;
  }
  depth = world::kTopDepth;
  Effects();
  alarm[kRespawnTimer] = kRespawnFrames;
}

void LabyrinthScare::on_alarm(int n) {
  if (n == kSecondTimer) {
    OnSecondTimer();
    return;
  }
  if (n == kControlTimer) {
    if (oMousePlayer* h = chases::Hand()) {
      h->state = "MOVE";
      h->idle = false;
    }
    rt::audio_resume_all();
    rt::instance_destroy(this);
    return;
  }
  if (n != kRespawnTimer) return;
  // A new chaser waits outside the maze.
  if (const rt::ObjectType* chaser = rt::object_find("oRuviduLabyrinth")) {
    rt::instance_destroy_all(*chaser);
    rt::Instance* c = rt::instance_create_layer(kChaserWaitX, kChaserWaitY, "Instances", *chaser);
    world::set_field(*c, "state", std::string("WAIT"));
  }
  // A new Hand, with the lantern, at the respawn point's post, standing where it is seen. The
  // lanterns hang on whichever Hand and chaser are current, so they go with the new ones.
  rt::instance_destroy_all<oMousePlayer>();
  const double standx = spawnx, standy = spawny + chases::kStandBelowPostPx;
  auto* hand = rt::instance_create_layer<oMousePlayer>(standx, standy, "Instances");
  hand->lantern = true;
  hand->state = "IDLE";
  hand->idle = true;
  hand->Place(standx, standy);
  if (oCamera* cam = rt::instance_first<oCamera>()) {
    cam->x = standx;
    cam->y = standy;
    cam->follow = hand;
  }
  BeforeReveal();
  rt::instance_create_depth<oFadeOut>(0, 0, world::kOverTopDepth);
  visible = false;
  alarm[kControlTimer] = kControlFrames;
}

void LabyrinthScare::dump_fields(nlohmann::json& out) const {
  oJumpscare::dump_fields(out);
  out["spawnx"] = spawnx;
  out["spawny"] = spawny;
}

void oJumpscareRuvidu::Effects() {
  sprite_index = sJumpscareRuvidu;
  image_index = 0;
  image_speed = 1;
  RumbleConstant(kRuviduRumble, 0, kRuviduRumbleFrames);
  rt::audio_pause_all();
  stop(chases::kChaseMusic);
  play("aJumpscareHand");
  rt::instance_destroy_all<oText>();
  alarm[kSecondTimer] = kRuviduStopRumbleFrames;
}

void oJumpscareRuvidu::OnSecondTimer() {
  RumbleStop();
}

// No page opens in the first frames of the new Hand.
void oJumpscareRuvidu::BeforeReveal() {
  rt::with<oCPage>([](oCPage& p) {
    p.accept = false;
    p.alarm[0] = kPageShutFrames;
  });
}

void oJumpscareRuvidu::on_animation_end() {
  image_index = kLastFrameHeld;
  image_speed = 0;
}

void oJumpscareRuvidu::on_draw_gui() {
  rt::draw_sprite(sprite_index, image_index, 0, 0);
}

void oJumpscareLabyrinth::Effects() {
  a = 1;
  RumbleConstant(kGateRumble, 0, kGateRumbleFrames);
  destroy_named("oRuviduLabyrinth");
  stop(chases::kChaseMusic);
  rt::audio_pause_all();
  play("aJumpscareLow");
  play("aGateClose");
  alarm[kSecondTimer] = kGateLaughFrames;
}

void oJumpscareLabyrinth::OnSecondTimer() {
  play("aLaugh");
}

void oJumpscareLabyrinth::on_draw_gui() {
  black_screen(a);
}

// --- Rule 3: the first tunnel room ---------------------------------------------------------------

void oJumpscareRuviduTunnel::on_create() {
  sprite_index = sJumpscareRuviduTunnel;
  image_index = 0;
  image_speed = 1;
  rt::audio_pause_all();
  play("aJumpscareHand");
  RumbleConstant(kTunnelRumble, 0, kTunnelRumbleFrames);
  alarm[kTunnelStopRumbleTimer] = kTunnelStopRumbleFrames;
  alarm[kTunnelRespawnTimer] = kTunnelRespawnFrames;
}

void oJumpscareRuviduTunnel::on_step() {
  if (respawn) rt::room_goto(rt::room_get_index("qmrLabyrinth1"));
}

void oJumpscareRuviduTunnel::on_alarm(int n) {
  if (n == kTunnelStopRumbleTimer) RumbleStop();
  if (n == kTunnelRespawnTimer) respawn = true;
}

void oJumpscareRuviduTunnel::on_animation_end() {
  image_index = kLastFrameHeld;
  image_speed = 0;
}

void oJumpscareRuviduTunnel::on_draw_gui() {
  rt::draw_sprite(sprite_index, image_index, 0, 0);
}

// The voices it paused are never resumed; left paused they would wait for ever, so they go with
// the room.
void oJumpscareRuviduTunnel::on_clean_up() {
  if (respawn) rt::audio_stop_all();
}

void oJumpscareRuviduTunnel::dump_fields(nlohmann::json& out) const {
  oJumpscare::dump_fields(out);
  out["respawn"] = respawn;
}

// --- Rule 4: the game-over screen ----------------------------------------------------------------

void oJumpscareGhabbit::on_create() {
  sprite_index = sJumpscareGhabbit;
  image_index = 0;
  image_speed = 1;
  play("aJumpscare");
  stop("aRainInside");
  stop("aFlashlightFlicker1");
  if (rt::Instance* light = world::first_named("oFlashlight"))
    world::set_field(*light, "state", std::string("NORMAL"));
}

// The room change comes at the end of the frame, so this clean-up happens in the street.
void oJumpscareGhabbit::on_animation_end() {
  rt::room_goto(rt::room_get_index("GAMEOVER"));
  if (rt::room_get_name(rt::room()) == "lvStreet2") {
    destroy_named("oGhabittDown");
    if (oPlayer* rida = rt::instance_first<oPlayer>()) rida->idle = false;
  }
  // Centring the window is for desktop builds; this one has none to centre.
  rt::instance_destroy(this);
}

void oJumpscareGhabbit::on_draw_gui() {
  rt::draw_sprite(sprite_index, image_index, 0, 0);
}

// --- The Watcher's catch -----------------------------------------------------------------------

void oJumpscareWatcher::on_create() {
  sprite_index = sJumpscareWatcher;
  image_index = 0;
  image_speed = 1;
  play("aJumpscareHand");
  screenshake(kScareShake, kScareShakeFrames);
  RumbleConstant(kScareRumble, 0, kScareRumbleFrames);
}

void oJumpscareWatcher::on_animation_end() {
  rt::instance_destroy(this);
}

void oJumpscareWatcher::on_draw_gui() {
  rt::draw_sprite(sprite_index, image_index, kScreenW / 2, kScreenH / 2);
}

RT_DEFINE_OBJECT(oJumpscare)
RT_DEFINE_OBJECT(oJumpscareHand)
RT_DEFINE_OBJECT(oJumpscareGardener)
RT_DEFINE_OBJECT(oJumpscareFish)
RT_DEFINE_OBJECT(oJumpscareFish1)
RT_DEFINE_OBJECT(oJumpscareRuvidu)
RT_DEFINE_OBJECT(oJumpscareLabyrinth)
RT_DEFINE_OBJECT(oJumpscareRuviduTunnel)
RT_DEFINE_OBJECT(oJumpscareGhabbit)
RT_DEFINE_OBJECT(oJumpscareWatcher)
