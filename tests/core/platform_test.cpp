// The local store layer and the achievements: unlocks reach Google Play once, the flag is set
// and saved, answers come a frame later, the absent stores stay quiet, and cloud data is checked
// before it touches the controller or the save area.
#include <gtest/gtest.h>

#include "core/oDiscord.h"
#include "core/platform.h"
#include "core/platform/achievements.h"
#include "core/platform/services.h"
#include "core/save_progress.h"
#include "core/save_settings.h"
#include "core_fixture.h"
#include "runtime/async.h"
#include "runtime/codec.h"
#include "runtime/files.h"

namespace coretest {
namespace {

// Runs the controller against the local store layer and compares what the store recorded, what was
// logged and what was written to disk. Requests are made directly, while answers travel as async
// events posted to the controller, so the tests step a frame between posting and checking. Sign-in
// state decides whether an unlock is accepted at once or held for later. Tests that expect
// acceptance therefore begin with start_signed_in.
class Platform : public CoreTest {
 protected:
  oSettings* start_signed_in() {
    oSettings* s = start_game("rmStart", {"PCINTRO", "lvGarden"});
    step(21);  // the sign-in is made at frame 20, answered at 21
    return s;
  }
  // Undoes the file's two layers, base64 and then JSON. A missing file or a failed decode gives a
  // null value, on which value() throws instead of returning its default, so an absent file cannot
  // pass for a stored 0.
  static nlohmann::json settings_file() {
    const auto text = rt::file_text_read_all(kSettingsFile);
    if (!text) return {};
    const auto decoded = rt::base64_decode(*text);
    if (!decoded) return {};
    const rt::JsonResult j = rt::json_parse(*decoded);
    return j ? *j.value : nlohmann::json{};
  }
};

TEST_F(Platform, SignsInAtStartUpAndAnswersOnALaterFrame) {
  start_game();
  step(15);
  EXPECT_FALSE(platform::GooglePlaySignedIn());
  // Stops on the very frame the state turns true. A fixed count of steps could run past the one
  // frame on which the sign-in holds but its log line is not yet written. The loop gives up at
  // frame 25.
  for (int i = 0; i < 10 && !platform::GooglePlaySignedIn(); ++i) step(1);
  ASSERT_TRUE(platform::GooglePlaySignedIn());
  EXPECT_FALSE(logged("Google Play signed in"));
  step(1);
  EXPECT_TRUE(logged("Google Play signed in"));
}

TEST_F(Platform, AnUnlockReachesTheLocalLayerOnceAndItsFlagIsSaved) {
  oSettings* s = start_signed_in();
  AchievementUnlock("CH1FISH");
  EXPECT_EQ(s->ach[12], 1);
  EXPECT_EQ(platform::GooglePlayUnlockCount("gp_ach_ch1fish"), 1);
  // The request's own result is logged at once; the store's answer is an event that the controller
  // handles on the next frame.
  EXPECT_TRUE(logged("OK_result0"));
  EXPECT_FALSE(logged("Achievement unlocked"));
  step(1);
  EXPECT_TRUE(logged("Achievement unlocked"));
  EXPECT_TRUE(logged("_status0"));
  // Thirty more frames with the flag set must not add a second entry to the store's record.
  step(30);
  EXPECT_EQ(platform::GooglePlayUnlocks().size(), 1u);
  ASSERT_TRUE(SaveSettings());
  EXPECT_EQ(settings_file().value("a12", 0), 1);
}

TEST_F(Platform, SitesThatSaveAtOnceStoreTheFlagWithoutAnotherSave) {
  start_signed_in();
  for (const char* name : {"CH1BEAT", "CH1LABYRINTH", "CH1FIGHT4"}) {
    // With the old file gone, the flag read back below can come only from a save made by this
    // unlock.
    rt::file_delete(kSettingsFile);
    AchievementUnlock(name);
    const AchievementRow* row = AchievementFind(name);
    ASSERT_NE(row, nullptr);
    char key[8];
    // The flag is padded to two digits, so flag 5 gives a05 and flag 12 gives a12.
    std::snprintf(key, sizeof key, "a%02d", row->flag);
    EXPECT_EQ(settings_file().value(key, 0), 1) << name;
  }
  // The counter-case: this unlock does not save by itself, so the deleted file stays absent.
  rt::file_delete(kSettingsFile);
  AchievementUnlock("CH1HOOPS");
  EXPECT_FALSE(rt::file_exists(kSettingsFile));
}

TEST_F(Platform, WithoutSignInTheUnlockIsRefusedButTheFlagIsSet) {
  oSettings* s = start_signed_in();
  platform::GooglePlaySignOut();
  AchievementUnlock("CH1PC");
  EXPECT_TRUE(logged("NotAuthenticated_result-1"));
  EXPECT_EQ(s->ach[0], 1);
  EXPECT_TRUE(platform::GooglePlayUnlocks().empty());
}

// What counts is what the store took (its record of accepted unlocks), not how often it was asked.
TEST_F(Platform, UnlocksRefusedBeforeASignInReachTheStoreAfterIt) {
  oSettings* s = start_game("rmStart", {"PCINTRO"});
  step(5);
  AchievementUnlock("CH1FISH");  // frame 5: nobody is signed in yet
  EXPECT_EQ(s->ach[12], 1);
  EXPECT_EQ(platform::GooglePlayUnlockCount("gp_ach_ch1fish"), 0);
  // 5 + 16 reaches frame 21. AchievementUnlock is not called again, so the sign-in itself must
  // send what was refused at frame 5.
  step(16);  // the sign-in at frame 20, its answer at 21
  EXPECT_EQ(platform::GooglePlayUnlockCount("gp_ach_ch1fish"), 1);
  EXPECT_EQ(AchievementsDelivered(), 1);

  // Signed out, a site that unlocks every frame asks once, not every frame.
  platform::GooglePlaySignOut();
  // The 60 calls below add one request: the first for CH1HOOPS, which is refused and then held.
  // The sign-in after the loop adds the second, hence before + 2.
  const int before = AchievementUnlockRequests();
  for (int i = 0; i < 30; ++i) {
    AchievementUnlock("CH1HOOPS");
    AchievementUnlock("CH1FISH");  // taken already: never asked again
    step(1);
  }
  EXPECT_EQ(AchievementUnlockRequests(), before + 1);
  EXPECT_EQ(platform::GooglePlayUnlockCount("gp_ach_ch1hoops"), 0);
  // The next sign-in sends it.
  platform::GooglePlaySignIn();
  step(1);
  EXPECT_EQ(platform::GooglePlayUnlockCount("gp_ach_ch1hoops"), 1);
  EXPECT_EQ(platform::GooglePlayUnlockCount("gp_ach_ch1fish"), 1);
  EXPECT_EQ(AchievementUnlockRequests(), before + 2);

  // A later answer that reports a failure makes it go out again after the next sign-in.
  rt::async_post(s->handle(), {"social",
                               {{"type", "GooglePlay_AchievementUnlock"},
                                {"achievement_id", "gp_ach_ch1hoops"},
                                {"success", false},
                                {"error", "network"}}});
  step(1);
  AchievementUnlock("CH1HOOPS");  // same sign-in: not yet
  EXPECT_EQ(platform::GooglePlayUnlockCount("gp_ach_ch1hoops"), 1);
  // A new sign-in releases the failed unlock even without a sign-out before it. The count becomes
  // 2 because the first acceptance stays on the record.
  platform::GooglePlaySignIn();
  step(1);
  EXPECT_EQ(platform::GooglePlayUnlockCount("gp_ach_ch1hoops"), 2);
}

TEST_F(Platform, TheTableHoldsTwentyRowsInFlagOrder) {
  const auto& t = AchievementTable();
  // Row i carries flag i. The flag also numbers the key in the settings file, so renumbering a row
  // would tie flags already saved to another achievement.
  for (int i = 0; i < kAchievementCount; ++i) EXPECT_EQ(t[static_cast<size_t>(i)].flag, i);
  EXPECT_EQ(AchievementFind("CH1SECRETSCENE")->trophy, -1);
  EXPECT_EQ(AchievementFind("CH1BEAT")->trophy, 0);
  EXPECT_EQ(AchievementFind("CH1ZIZ_LIE")->coins, 0);
  EXPECT_EQ(AchievementFind("CH1FIGHTTRAIN")->coins, 5000);
  EXPECT_EQ(AchievementFind("nope"), nullptr);
}

TEST_F(Platform, AbsentStoresAnswerNotAvailable) {
  EXPECT_FALSE(platform::DesktopStoreAvailable());
  EXPECT_FALSE(platform::DesktopAchievementIsSet("CH1PC"));
  EXPECT_FALSE(AchievementStoreIsSet("CH1PC"));
  EXPECT_FALSE(platform::PlayStationTrophyUnlock(0, 2));
}

TEST_F(Platform, TheCreditsActivityEndLogsItsPostAndTheAbsentDiscordIdles) {
  start_game();
  activity_end_QMR_BEAT();
  const int posted = log_index("QMR_BEAT activityEnd event posted!");
  const int ended = log_index("QMR_BEAT activity has ended");
  // Rules out a missing post before the comparisons, since a found line would beat a negative
  // index. The result and the end must both follow the post, but their order between themselves is
  // left open.
  ASSERT_GE(posted, 0);
  EXPECT_GT(log_index("QMR_BEAT activityEnd result: not available"), posted);
  EXPECT_GT(ended, posted);

  auto* d = rt::instance_create_depth<oDiscord>(0, 0, 0);
  EXPECT_FALSE(d->connected);
  EXPECT_TRUE(logged("Discord: not available"));
  // Even an event that reports readiness must leave the flags off, and the object must outlive the
  // 301 frames.
  rt::async_post(d->handle(), {"social", {{"event_type", "DiscordReady"}}});
  step(301);
  EXPECT_TRUE(rt::instance_exists(d->handle()));
  EXPECT_FALSE(d->ready);
  EXPECT_FALSE(global.discord_initialized);
}

TEST_F(Platform, TheVoiceGroupsLoadingAnswerIsLoggedOnlyForThatGroup) {
  oSettings* s = start_game();
  // Both events report loaded as true and differ only in the group number, so the number alone
  // decides whether the line is logged.
  rt::async_post(s->handle(), {"save_load", {{"group", global.voice_group + 1}, {"loaded", true}}});
  step(2);
  EXPECT_FALSE(logged("VOICES SUCCESSFULLY LOADED!"));
  rt::async_post(s->handle(), {"save_load", {{"group", global.voice_group}, {"loaded", true}}});
  step(2);
  EXPECT_TRUE(logged("VOICES SUCCESSFULLY LOADED!"));
}

TEST_F(Platform, LinksAreRecordedNotOpenedInHeadlessRuns) {
  start_game();
  EXPECT_TRUE(platform::OpenURL("https://example.org/store"));
  ASSERT_EQ(platform::OpenedURLs().size(), 1u);
  EXPECT_EQ(platform::OpenedURLs()[0], "https://example.org/store");
}

TEST_F(Platform, GameEndShutsTheStoreDownOnlyWithoutASoftRestart) {
  start_game();
  global.gameRestart = true;
  Controller()->on_game_end();
  EXPECT_FALSE(logged("Steam has been shut down"));
  // The first game end uses up the restart flag, so the second call, with nothing else changed,
  // takes the shutdown path.
  EXPECT_FALSE(global.gameRestart);
  Controller()->on_game_end();
  EXPECT_TRUE(logged("Steam has been shut down"));
}

// A cloud answer as the platform would deliver it to the controller.
void post_cloud(const std::string& text) {
  // The text is passed on as it is: the progress test sends plain JSON and the settings test sends
  // base64. Step a frame afterwards before checking the effect.
  rt::async_post(Controller()->handle(), {"social",
                                          {{"type", "GameCenter_SavedGames_GetData"},
                                           {"success", true},
                                           {"data", text}}});
}

// Starts from the controller's own state, so the keys and types are those the game writes. The
// cutscene value 2 is the mark that shows whether the data was loaded.
nlohmann::json full_progress(const std::string& room) {
  nlohmann::json p = ProgressToJson(*Controller());
  p["deathRoom"] = room;
  p["cutscene"] = 2;
  return p;
}

TEST_F(Platform, CloudProgressIsCheckedBeforeItIsLoadedOrWritten) {
  struct Case {
    const char* what;
    // A function rather than a ready value, because the JSON is built from the live controller,
    // which each pass of the loop starts anew.
    std::function<nlohmann::json()> make;
    bool accepted;
  };
  const Case cases[] = {
      {"complete", [] { return full_progress("lvGarden"); }, true},
      {"missing key", [] { auto p = full_progress("lvGarden"); p.erase("q05"); return p; }, false},
      {"unknown key", [] { auto p = full_progress("lvGarden"); p["evil"] = 1; return p; }, false},
      {"wrong type", [] { auto p = full_progress("lvGarden"); p["handName"] = 3; return p; }, false},
      {"unknown room", [] { return full_progress("lvNowhere"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    oSettings* s = start_signed_in();
    rt::file_delete(kProgressFile);
    // Sets a known start: 2 afterwards means the data was loaded, 0 that it was refused.
    s->cutscene = 0;
    post_cloud(c.make().dump());
    step(1);
    EXPECT_EQ(s->cutscene, c.accepted ? 2 : 0);
    EXPECT_EQ(rt::file_exists(kProgressFile), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(logged("Synced iCloud save to local save.txt"));
    }
    // Gives the next case a fresh fixture. The SetUp after the last case is matched by the
    // TearDown that the test framework runs itself.
    TearDown();
    SetUp();
  }
}

TEST_F(Platform, CloudSettingsAreCheckedAndWrittenAsTheGameEncodesThem) {
  oSettings* s = start_signed_in();
  rt::file_delete(kSettingsFile);
  // One unknown key rejects the whole object: coins stays 0 although its own entry is valid.
  post_cloud(rt::base64_encode(nlohmann::json{{"coins", 40}, {"hacked", true}}.dump()));
  step(1);
  EXPECT_EQ(s->coins, 0);
  EXPECT_FALSE(rt::file_exists(kSettingsFile));
  post_cloud(rt::base64_encode(nlohmann::json{{"coins", 40}, {"sfxVol", 7}}.dump()));
  step(1);
  EXPECT_EQ(s->coins, 40);
  EXPECT_EQ(s->sfxVol, 1);  // kept in range as the file loader keeps it
  EXPECT_EQ(settings_file().value("coins", 0), 40);
  // The file holds the limited value too, 1 rather than the 7 that was sent.
  EXPECT_EQ(settings_file().value("sfxVol", 0.0), 1.0);
  // Text that is neither form changes nothing, so coins keeps the 40 from the accepted data.
  post_cloud("not json, not base64 !!");
  step(1);
  EXPECT_EQ(s->coins, 40);
}

}  // namespace
}  // namespace coretest
