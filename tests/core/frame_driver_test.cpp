// The controller's step: the input snapshot, the pause gate, playtime, the achievement flags and
// the close-up rooms.
#include <gtest/gtest.h>

#include "core/platform.h"
#include "core/platform/services.h"
#include "core_fixture.h"
#include "cursor/oMouse.h"
#include "flashlight/oPlayer.h"
#include "frontend/oPause.h"
#include "minigames/fights/oBattleHUD.h"
#include "runtime/audio.h"
#include "runtime/codec.h"
#include "runtime/physics.h"
#include "world/light/oLight.h"
#include "world/transitions/oFadeOut.h"

namespace coretest {
namespace {

// An ordinary object: counts its steps, so freezing shows.
class oCoreWalker : public rt::Instance {
  RT_OBJECT(oCoreWalker, rt::Instance)
 public:
  int steps = 0;
  // What the snapshot said when this object stepped (it steps after the controller).
  bool sawLeft = false;
  void on_step() override {
    ++steps;
    sawLeft = global.keyLeft;
  }
};
RT_DEFINE_OBJECT(oCoreWalker)

// The world's lighting controller, which the pause keeps awake, with a count of its steps.
class oLightProbe : public oLight {
  RT_OBJECT(oLightProbe, oLight)
 public:
  int steps = 0;
  void on_step() override { ++steps; }
};
RT_DEFINE_OBJECT(oLightProbe)

class FrameDriver : public CoreTest {
 protected:
  oSettings* start_in_level() {
    oSettings* s =
        start_game("rmStart", {"PCINTRO", "lvCoreLevel", "MENU", "TITLE", "lvBed", "lvHouse", "lvSink",
                               "lvHouse1", "lvShoes", "lvStreet1", "lvBattle"});
    // A level with no room code, so only the controller acts on it.
    go("lvCoreLevel");
    return s;
  }
  void go(const char* room_name) {
    rt::room_goto(rt::room_get_index(room_name));
    step(1);
    ASSERT_EQ(rt::room_get_name(rt::room()), room_name);
  }
};

TEST_F(FrameDriver, SnapshotIsTakenBeforeOtherObjectsStep) {
  start_in_level();
  auto* w = rt::instance_create_layer<oCoreWalker>(0, 0, "Instances");
  press(rt::Key::Left);
  step(1);
  EXPECT_TRUE(global.keyLeft);
  EXPECT_TRUE(global.keyLeftPressed);
  EXPECT_TRUE(w->sawLeft);
  step(1);
  EXPECT_TRUE(global.keyLeft);
  EXPECT_FALSE(global.keyLeftPressed);
  release(rt::Key::Left);
  press(rt::Key::Z);
  step(1);
  EXPECT_FALSE(global.keyLeft);
  EXPECT_TRUE(global.keyInteract);
  EXPECT_TRUE(global.keyInteractHold);
  release(rt::Key::Z);
  mouse_button(1, true, 10, 10);
  step(1);
  EXPECT_TRUE(global.mouseClick);
  EXPECT_TRUE(global.mouseClickPressed);
  EXPECT_TRUE(global.keyInteract);  // the left button counts as interact
}

TEST_F(FrameDriver, PauseGateFreezesAllButTheKeptObjects) {
  oSettings* s = start_in_level();
  auto* w = rt::instance_create_layer<oCoreWalker>(0, 0, "Instances");
  auto* light = rt::instance_create_layer<oLightProbe>(0, 0, "Instances");
  load_asset_manifests();
  const rt::Sound music = rt::sound_find("aAmbience2");
  ASSERT_TRUE(music.valid());
  const rt::Voice v = rt::audio_play_sound(music, 0, true);
  step(1);

  tap(rt::Key::Escape);
  step(1);
  EXPECT_EQ(s->paused, 1);
  oPause* menu = rt::instance_first<oPause>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->depth, -999999999999999999.0);
  EXPECT_TRUE(rt::audio_is_paused(v));
  EXPECT_TRUE(rt::physics_paused());
  const int walker_steps = w->steps;
  const int light_steps = light->steps;
  step(3);
  EXPECT_FALSE(w->active());
  EXPECT_EQ(w->steps, walker_steps);
  EXPECT_TRUE(light->active());
  EXPECT_EQ(light->steps, light_steps + 3);
  EXPECT_TRUE(s->active());

  step(30);  // the menu takes a closing press from its 30th frame on
  tap(rt::Key::Escape);
  step(1);
  EXPECT_EQ(s->paused, 0);
  EXPECT_FALSE(rt::instance_exists<oPause>());
  EXPECT_TRUE(w->active());
  EXPECT_FALSE(rt::audio_is_paused(v));
  EXPECT_FALSE(rt::physics_paused());
}

TEST_F(FrameDriver, PauseNeedsTheGateAndTheMenusAccept) {
  oSettings* s = start_in_level();
  // A gate switched off opens nothing.
  s->pausing = false;
  tap(rt::Key::Escape);
  step(2);
  EXPECT_EQ(s->paused, 0);
  EXPECT_FALSE(rt::instance_exists<oPause>());

  s->pausing = true;
  tap(rt::Key::Escape);
  step(1);
  ASSERT_EQ(s->paused, 1);
  // Until the menu accepts, a second press leaves it open.
  rt::instance_first<oPause>()->pauseAccept = false;
  s->pausing = true;
  tap(rt::Key::Escape);
  step(1);
  rt::instance_first<oPause>()->pauseAccept = false;
  EXPECT_EQ(s->paused, 1);
  EXPECT_TRUE(rt::instance_exists<oPause>());
  // The back key closes it once accepted.
  rt::instance_first<oPause>()->pauseAccept = true;
  tap(rt::Key::X);
  step(1);
  EXPECT_EQ(s->paused, 0);
  EXPECT_FALSE(rt::instance_exists<oPause>());
}

TEST_F(FrameDriver, PlaytimeCountsOutsideTheMenuRoomsAndCarries) {
  oSettings* s = start_in_level();
  s->playtimeMiliseconds = s->playtimeSeconds = s->playtimeMinutes = s->playtimeHours = 0;
  step(59);
  EXPECT_EQ(s->playtimeSeconds, 0);
  EXPECT_EQ(s->playtimeMiliseconds, 59);
  step(1);
  EXPECT_EQ(s->playtimeSeconds, 1);
  EXPECT_EQ(s->playtimeMiliseconds, 0);

  s->playtimeMinutes = 59;
  s->playtimeSeconds = 59;
  s->playtimeMiliseconds = 59;
  step(1);
  EXPECT_EQ(s->playtimeHours, 1);
  EXPECT_EQ(s->playtimeMinutes, 0);
  EXPECT_EQ(s->playtimeSeconds, 0);
  EXPECT_EQ(s->playtimeMiliseconds, 0);

  // The pause menu open in a level still counts.
  tap(rt::Key::Escape);
  step(10);
  ASSERT_EQ(s->paused, 1);
  EXPECT_EQ(s->playtimeMiliseconds, 10);

  for (const char* menu_room : {"MENU", "TITLE"}) {
    go(menu_room);
    const int ms = s->playtimeMiliseconds, sec = s->playtimeSeconds;
    step(120);
    EXPECT_EQ(s->playtimeMiliseconds, ms) << menu_room;
    EXPECT_EQ(s->playtimeSeconds, sec) << menu_room;
  }
}

TEST_F(FrameDriver, ClueAndShovelFlagsReachTheStoreOnceThoughCheckedEveryFrame) {
  oSettings* s = start_in_level();
  step(22);  // past the start-up timers and the sign-in's answer
  const int before = AchievementUnlockRequests();
  for (int i = 0; i < kCluesInPlay; ++i) s->c[static_cast<size_t>(i)] = 1;
  step(30);
  EXPECT_EQ(s->ach[18], 1);
  EXPECT_EQ(s->ach[4], 1);  // c00 set too
  EXPECT_EQ(platform::GooglePlayUnlockCount("gp_ach_ch1clues"), 1);
  EXPECT_EQ(platform::GooglePlayUnlockCount("gp_ach_ch1shovel"), 1);
  EXPECT_EQ(AchievementUnlockRequests(), before + 2);
  EXPECT_TRUE(logged("achievement unlock requested: CH1CLUES"));
  EXPECT_TRUE(logged("achievement unlock requested: CH1SHOVEL"));
  // Cleared by hand, the flag is set again the next frame; the store already has it.
  s->ach[18] = 0;
  step(1);
  EXPECT_EQ(s->ach[18], 1);
  EXPECT_EQ(AchievementUnlockRequests(), before + 2);
}

TEST_F(FrameDriver, AllCluesAtStartUpAreClaimedAtFrameTenAndReachTheStoreAfterTheSignIn) {
  nlohmann::json file;
  for (int i = 0; i < kCluesInPlay; ++i) {
    char k[8];
    std::snprintf(k, sizeof k, "c%02d", i);
    file[k] = 1;
  }
  ASSERT_TRUE(rt::file_text_write_all("settings.txt", rt::base64_encode(file.dump())));
  const int before = AchievementUnlockRequests();
  oSettings* s = start_game();
  step(9);
  EXPECT_EQ(AchievementUnlockRequests(), before);
  step(1);
  EXPECT_EQ(s->ach[18], 1);
  EXPECT_TRUE(logged("achievement unlock requested: CH1CLUES"));
  EXPECT_TRUE(logged("NotAuthenticated_result-1"));  // the sign-in comes at frame 20
  EXPECT_EQ(platform::GooglePlayUnlocks().size(), 0u);
  step(50);
  EXPECT_EQ(platform::GooglePlayUnlockCount("gp_ach_ch1clues"), 1);
  EXPECT_EQ(platform::GooglePlayUnlockCount("gp_ach_ch1shovel"), 1);
  // Refused once each before the sign-in, taken once each after it; never every frame.
  EXPECT_EQ(AchievementUnlockRequests(), before + 4);
}

TEST_F(FrameDriver, CloseUpRoomsMakeTheCursorAndLeaveOnTheExitRequest) {
  oSettings* s = start_in_level();
  load_asset_manifests();
  go("lvSink");
  step(1);
  EXPECT_EQ(s->hud, 1);
  EXPECT_TRUE(rt::instance_exists<oMouse>());
  const rt::Sound tap_sound = rt::sound_find("aFaucet");
  const rt::Voice v = rt::audio_play_sound(tap_sound, 0, true);
  global.exitRoom = true;
  step(1);
  EXPECT_TRUE(rt::audio_is_paused(v));
  EXPECT_EQ(rt::room_get_name(rt::room()), "lvHouse1");
  EXPECT_EQ(s->hud, 0);
  EXPECT_FALSE(global.exitRoom);
  EXPECT_FALSE(rt::instance_exists<oMouse>());

  go("lvShoes");
  step(1);
  EXPECT_EQ(s->hud, 1);
  EXPECT_FALSE(rt::instance_exists<oMouse>());
  global.exitRoom = true;
  step(1);
  EXPECT_EQ(rt::room_get_name(rt::room()), "lvStreet1");

  // Outside the close-ups an exit request is ignored.
  global.exitRoom = true;
  step(1);
  EXPECT_EQ(rt::room_get_name(rt::room()), "lvStreet1");
}

TEST_F(FrameDriver, BattleHudWithoutAnEnemyIsEnded) {
  start_in_level();
  go("lvBattle");
  auto* hud = rt::instance_create_layer<oBattleHUD>(0, 0, "Instances");
  step(1);
  EXPECT_TRUE(rt::instance_exists<oBattleHUD>());
  hud->enemy = false;
  step(1);
  // Ended by the controller, the HUD leaves its end screen in the same frame and goes.
  EXPECT_FALSE(rt::instance_exists<oBattleHUD>());
  EXPECT_TRUE(rt::instance_exists<oBattleEnd>());
}

TEST_F(FrameDriver, TheYardBringsRidaBackAfterTheStreetScenes) {
  oSettings* s = start_game("rmStart", {"PCINTRO", "lvHouseOutside"});
  rt::room_goto(rt::room_get_index("lvHouseOutside"));
  step(2);
  EXPECT_FALSE(rt::instance_exists<oPlayer>());
  s->cutscene = 1;
  step(1);
  ASSERT_TRUE(rt::instance_exists<oPlayer>());
  EXPECT_EQ(rt::instance_first<oPlayer>()->x, 1722);
  EXPECT_EQ(rt::instance_first<oPlayer>()->y, 1383);
  EXPECT_EQ(rt::instance_number<oFadeOut>(), 1);
  step(3);
  EXPECT_EQ(rt::instance_number<oPlayer>(), 1);
}

TEST_F(FrameDriver, QuestRoomsRaiseTheQuestFlag) {
  oSettings* s = start_game("rmStart", {"PCINTRO", "qmrHoopin", "lvGarden"});
  rt::room_goto(rt::room_get_index("qmrHoopin"));
  step(2);
  EXPECT_EQ(s->quest, 1);
  rt::room_goto(rt::room_get_index("lvGarden"));
  step(2);
  EXPECT_EQ(s->quest, 0);
}

TEST_F(FrameDriver, F11TogglesFullscreenAndRestoresTheWindowSize) {
  oSettings* s = start_in_level();
  s->windowWidth = 1000;
  s->windowHeight = 600;
  tap(rt::Key::F11);
  step(1);
  EXPECT_TRUE(rt::window_get_fullscreen());
  EXPECT_TRUE(s->fullscreen);
  step(1);
  tap(rt::Key::F11);
  step(1);
  EXPECT_FALSE(rt::window_get_fullscreen());
  EXPECT_FALSE(s->fullscreen);
  EXPECT_EQ(rt::window_get_width(), 1000);
  EXPECT_EQ(rt::window_get_height(), 600);
}

TEST_F(FrameDriver, RecoveryCountsDownAndSetsLeave) {
  oSettings* s = start_in_level();
  s->recovery = 2;
  step(1);
  EXPECT_EQ(s->recovery, 1);
  EXPECT_TRUE(s->leave);
  step(2);
  EXPECT_EQ(s->recovery, -1);
  EXPECT_FALSE(s->leave);
}

}  // namespace
}  // namespace coretest
