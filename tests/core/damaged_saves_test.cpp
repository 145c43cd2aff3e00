// A save file that is read but damaged (a flipped bit, a bad number, a member lost, a checkpoint
// the game never writes) must cost the player no more than it has to: settings.txt, which holds
// the whole collection, is read member by member for what it still holds; save.txt falls back to
// its backup. Either way the damaged file is moved aside before anything is written, said once in
// a warning and once on the screen, and no readable progress or collectible is written over.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/save_progress.h"
#include "core/save_settings.h"
#include "core/save_system.h"
#include "core_fixture.h"
#include "frontend/notices.h"
#include "runtime/codec.h"
#include "support/param_name.h"
#include "world/rooms/checkpoints.h"

namespace coretest {
namespace {

// A collection worth keeping: coins, seven clues, nine achievements with five claims, figurines.
void fill_collection(oSettings& s) {
  s.coins = 5845;
  for (int i = 0; i < 7; ++i) s.c[static_cast<size_t>(i)] = true;
  for (int i = 0; i < 9; ++i) s.ach[static_cast<size_t>(i)] = true;
  for (int i = 0; i < 5; ++i) s.achClaim[static_cast<size_t>(i)] = true;
  s.f[3] = 2;
  s.f[40] = 1;
  s.currentAct = 6;
  s.beatChapter1 = true;
  s.startGame = true;
  s.language = "French";
  s.playtimeHours = 3;
}

// Members that differ between two settings objects (missing on either side counts).
std::vector<std::string> differing(const nlohmann::json& a, const nlohmann::json& b) {
  std::vector<std::string> out;
  for (auto it = a.begin(); it != a.end(); ++it)
    if (!b.contains(it.key()) || b[it.key()] != it.value()) out.push_back(it.key());
  for (auto it = b.begin(); it != b.end(); ++it)
    if (!a.contains(it.key())) out.push_back(it.key());
  return out;
}

const oWarningFileDamaged* notice() {
  return rt::instance_first<oWarningFileDamaged>();
}

bool notice_says(const char* key) {
  const oWarningFileDamaged* n = notice();
  if (!n) return false;
  for (const std::string& k : n->keys)
    if (k == key) return true;
  return false;
}

// --- settings.txt, read member by member -------------------------------------------------------

class DamagedSettingsSalvage : public CoreTest {};

// Every bit of every byte of a real settings file, flipped one at a time: what still reads is at
// most the member the bit falls in short (two, where a character that is no longer Base64 spans
// the end of one member and the start of the next), and never a member elsewhere in the file.
TEST_F(DamagedSettingsSalvage, OneFlippedBitCostsNoMoreThanTheMemberItFallsIn) {
  oSettings* s = start_game();
  step(12);
  fill_collection(*s);
  const nlohmann::json written = nlohmann::json::parse(SettingsToJson(*s).dump());
  const std::string file = rt::base64_encode(written.dump());
  ASSERT_EQ(differing(SettingsSalvage(file), written), std::vector<std::string>{});

  int worst = 0, flips = 0, costing_two = 0;
  for (size_t i = 0; i < file.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = file;
      damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
      const std::vector<std::string> lost = differing(SettingsSalvage(damaged), written);
      ++flips;
      if (lost.size() == 2) ++costing_two;
      if (static_cast<int>(lost.size()) > worst) worst = static_cast<int>(lost.size());
      ASSERT_LE(lost.size(), 2u) << "byte " << i << " bit " << bit << " cost "
                                 << nlohmann::json(lost).dump();
    }
  }
  EXPECT_EQ(flips, static_cast<int>(file.size()) * 8);
  EXPECT_GE(worst, 1);
  // Most flips cost one member or none; two only where a character spans two members.
  EXPECT_LT(costing_two * 10, flips);
}

struct SettingsDamage {
  const char* what;
  // Makes the damaged file from the good JSON text.
  std::string (*damage)(const std::string& json);
  const char* reason;    // in the warning
  const char* lostKey;   // the member the damage costs ("" for none of the collection's)
};
std::string RowName(const SettingsDamage& c) {
  return c.what;
}
void PrintTo(const SettingsDamage& c, std::ostream* os) {
  *os << RowName(c);
}

// A flipped high bit in the Base64 character that carries the top of a byte of the member's value
// (a character that holds no other byte's bits): the character is no Base64 any more, so the file
// as a whole does not decode, and the value is no number or word either.
std::string flip_in_member(const std::string& json, const std::string& key) {
  size_t at = json.find("\"" + key + "\":") + key.size() + 3;
  while (at % 3 != 0) ++at;
  std::string b64 = rt::base64_encode(json);
  b64[at / 3 * 4] = static_cast<char>(b64[at / 3 * 4] ^ 0x80);
  return b64;
}

const SettingsDamage kSettingsDamages[] = {
    {"flipped bit in the sensitivity",
     [](const std::string& j) { return flip_in_member(j, "sensitivity"); },
     "not Base64", "sensitivity"},
    {"flipped bit in a clue",
     [](const std::string& j) { return flip_in_member(j, "c03"); }, "not Base64",
     "c03"},
    {"invalid UTF-8 in the language",
     [](const std::string& j) {
       std::string t = j;
       t.replace(t.find("French"), 6, "Fr\xff" "ench");
       return rt::base64_encode(t);
     },
     "not JSON", "language"},
    {"a number no double holds",
     [](const std::string& j) {
       std::string t = j;
       const size_t at = t.find("\"windowX\":") + 10;
       t.replace(at, t.find(',', at) - at, "1e999");
       return rt::base64_encode(t);
     },
     "not JSON", "windowX"},
};

class DamagedSettings : public CoreTest, public ::testing::WithParamInterface<SettingsDamage> {};

TEST_P(DamagedSettings, KeepsTheCollectionAndTheFileAside) {
  const SettingsDamage& c = GetParam();
  // The file a controller with the collection writes (one never entered into a room).
  oSettings probe;
  fill_collection(probe);
  const std::string damaged = c.damage(SettingsToJson(probe).dump());
  // The game starts over the damaged file, as a player's next run does.
  write_save_file(kSettingsFile, damaged);
  oSettings* s = start_game();
  step(12);  // the controller's load at frame 10

  EXPECT_EQ(s->coins, 5845);
  EXPECT_TRUE(s->c[6]);
  EXPECT_TRUE(s->ach[8]);
  EXPECT_TRUE(s->achClaim[4]);
  EXPECT_EQ(s->f[3], 2);
  EXPECT_EQ(s->f[40], 1);
  EXPECT_EQ(s->currentAct, 6);
  EXPECT_TRUE(s->beatChapter1);
  EXPECT_EQ(s->playtimeHours, 3);
  if (std::string(c.lostKey) != "language") {
    EXPECT_EQ(s->language, "French");
  }
  if (std::string(c.lostKey) != "c03") {
    EXPECT_TRUE(s->c[3]);
  }
  EXPECT_EQ(rt::file_text_read_all("settings.txt.damaged").value_or(""), damaged);
  EXPECT_FALSE(rt::file_exists(kSettingsFile)) << "moved, not copied";
  EXPECT_TRUE(logged(std::string("settings.txt is damaged (") + c.reason +
                     "); kept as settings.txt.damaged; what could be read of it is kept (179 of "
                     "180 members)"));
  EXPECT_TRUE(notice_says("noticeSettingsDamaged"));

  // The next save writes what was kept; the damaged file stays as it was.
  ASSERT_TRUE(SaveSettings());
  const std::optional<std::string> decoded =
      rt::base64_decode(rt::file_text_read_all(kSettingsFile).value_or(""));
  ASSERT_TRUE(decoded);
  const nlohmann::json saved = nlohmann::json::parse(*decoded);
  EXPECT_EQ(saved["coins"], 5845);
  EXPECT_EQ(saved["a08"], 1);
  EXPECT_EQ(saved["a04_claim"], 1);
  EXPECT_EQ(saved["f40"], 1);
  EXPECT_EQ(rt::file_text_read_all("settings.txt.damaged").value_or(""), damaged);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSettings, ::testing::ValuesIn(kSettingsDamages),
                         test::NameRows());

// --- save.txt, which falls back to its backup ---------------------------------------------------

struct ProgressDamage {
  const char* what;
  std::string (*damage)(nlohmann::json progress);
  bool backup;         // a good save_bu.txt lies beside it
  const char* reason;  // in the warning
};
std::string RowName(const ProgressDamage& c) {
  return c.what;
}
void PrintTo(const ProgressDamage& c, std::ostream* os) {
  *os << RowName(c);
}

std::string resume_in(nlohmann::json p, const char* room) {
  p["deathRoom"] = room;
  return p.dump();
}

const ProgressDamage kProgressDamages[] = {
    {"flipped bit",
     [](nlohmann::json p) {
       std::string t = p.dump();
       t[t.find("\"handFish\"")] ^= 0x01;  // the quote becomes '#'
       return t;
     },
     true, "not JSON"},
    {"member lost",
     [](nlohmann::json p) {
       p.erase("q07");
       return p.dump();
     },
     true, "no q07"},
    {"resumes at the exit", [](nlohmann::json p) { return resume_in(p, "EXIT"); }, true,
     "deathRoom \"EXIT\" is no checkpoint"},
    {"resumes at the game over", [](nlohmann::json p) { return resume_in(p, "GAMEOVER"); }, true,
     "deathRoom \"GAMEOVER\" is no checkpoint"},
    {"resumes at the room restart", [](nlohmann::json p) { return resume_in(p, "ROOMRESTART"); },
     true, "deathRoom \"ROOMRESTART\" is no checkpoint"},
    {"resumes at the test menu", [](nlohmann::json p) { return resume_in(p, "TESTMENU"); }, true,
     "deathRoom \"TESTMENU\" is no checkpoint"},
    {"resumes at the credits", [](nlohmann::json p) { return resume_in(p, "CREDITSCH1"); }, true,
     "deathRoom \"CREDITSCH1\" is no checkpoint"},
    {"resumes at the loading room", [](nlohmann::json p) { return resume_in(p, "LOADCH1"); }, true,
     "deathRoom \"LOADCH1\" is no checkpoint"},
    {"resumes nowhere", [](nlohmann::json p) { return resume_in(p, "noSuch\x01Room"); }, true,
     "deathRoom \"noSuch?Room\" is no checkpoint"},
    {"flipped bit without a backup",
     [](nlohmann::json p) {
       std::string t = p.dump();
       t[t.find("\"handFish\"")] ^= 0x01;
       return t;
     },
     false, "not JSON"},
};

class ProgressFiles : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    s = start_game("rmStart", {"PCINTRO", "lvGarden", "lvBoxersWell2"});
    step(12);
  }
  // A complete progress object of the controller as it stands, with these values.
  nlohmann::json progress(const char* room, int fish) const {
    nlohmann::json o = nlohmann::json::parse(ProgressToJson(*s).dump());
    o["deathRoom"] = room;
    o["handFish"] = fish;
    return o;
  }
  oSettings* s = nullptr;
};

class DamagedProgress : public ProgressFiles, public ::testing::WithParamInterface<ProgressDamage> {};

TEST_P(DamagedProgress, PlaysTheBackupAndKeepsTheDamagedFileAside) {
  const ProgressDamage& c = GetParam();
  // The newer progress is in the damaged file, the older in the backup.
  const std::string damaged = c.damage(progress("lvBoxersWell2", 7));
  const std::string backup = progress("lvGarden", 3).dump();
  write_save_file(kProgressFile, damaged);
  if (c.backup) write_save_file(kProgressBackupFile, backup);
  s->handFish = 11;
  rt::log_clear();

  LoadGame();
  if (c.backup) {
    EXPECT_EQ(s->CheckpointName(), "lvGarden");
    EXPECT_EQ(s->handFish, 3);
    EXPECT_TRUE(logged("Loaded save_bu.txt (Main was corrupted)"));
    EXPECT_TRUE(logged(std::string("save.txt is damaged (") + c.reason +
                       "); kept as save.txt.damaged; playing from save_bu.txt"));
    EXPECT_TRUE(notice_says("noticeProgressDamaged"));
  } else {
    EXPECT_EQ(s->CheckpointName(), "PCINTRO");
    EXPECT_TRUE(std::holds_alternative<rt::Room>(s->deathRoom)) << "a new game, not a name";
    EXPECT_TRUE(logged("Save corrupted and backup failed."));
    EXPECT_TRUE(logged(std::string("save.txt is damaged (") + c.reason +
                       "); kept as save.txt.damaged; no usable backup; a new game"));
    EXPECT_TRUE(notice_says("noticeProgressDamagedNew"));
  }
  EXPECT_EQ(rt::file_text_read_all("save.txt.damaged").value_or(""), damaged);
  EXPECT_FALSE(rt::file_exists(kProgressFile));

  // The first save writes a fresh save.txt and leaves the backup as it was; only the second,
  // which finds a good save.txt, makes that the backup.
  s->handFish = 4;
  ASSERT_TRUE(SaveGame());
  EXPECT_EQ(nlohmann::json::parse(*rt::file_text_read_all(kProgressFile))["handFish"], 4);
  if (c.backup) {
    EXPECT_EQ(rt::file_text_read_all(kProgressBackupFile).value_or(""), backup);
  } else {
    EXPECT_FALSE(rt::file_exists(kProgressBackupFile));
  }
  s->handFish = 5;
  ASSERT_TRUE(SaveGame());
  EXPECT_EQ(nlohmann::json::parse(*rt::file_text_read_all(kProgressBackupFile))["handFish"], 4);
  EXPECT_EQ(rt::file_text_read_all("save.txt.damaged").value_or(""), damaged);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedProgress, ::testing::ValuesIn(kProgressDamages),
                         test::NameRows());

// Without its save.txt the backup is still the last good save: continuing plays it, and the saves
// after never rotate a new game over it.
TEST_F(ProgressFiles, AMissingSaveBesideAGoodBackupPlaysTheBackup) {
  write_save_file(kProgressBackupFile, progress("lvBoxersWell2", 9).dump());
  rt::log_clear();
  LoadGame();
  EXPECT_EQ(s->CheckpointName(), "lvBoxersWell2");
  EXPECT_EQ(s->handFish, 9);
  EXPECT_TRUE(logged("Loaded save_bu.txt (Main was missing)"));
  ASSERT_TRUE(SaveGame());
  ASSERT_TRUE(SaveGame());
  const nlohmann::json kept = nlohmann::json::parse(*rt::file_text_read_all(kProgressBackupFile));
  EXPECT_EQ(kept["deathRoom"], "lvBoxersWell2");
  EXPECT_EQ(kept["handFish"], 9);
}

// A backup that resumes in a room the game never writes is no backup: a new game.
TEST_F(ProgressFiles, ABackupThatResumesInNoCheckpointIsNotUsed) {
  write_save_file(kProgressFile, "{\"deathRoom\":");
  write_save_file(kProgressBackupFile, progress("LOADCH1", 9).dump());
  LoadGame();
  EXPECT_EQ(s->CheckpointName(), "PCINTRO");
  EXPECT_NE(s->handFish, 9);
  EXPECT_TRUE(logged("save_bu.txt: deathRoom \"LOADCH1\" is no checkpoint; the backup is not used"));
  EXPECT_TRUE(notice_says("noticeProgressDamagedNew"));
}

// A save before any load (a new game's road) that finds a damaged save.txt moves it aside rather
// than writing over it, and leaves the backup alone.
TEST_F(ProgressFiles, ASaveBeforeAnyLoadKeepsADamagedSaveAside) {
  const std::string damaged = progress("lvBoxersWell2", 7).dump().substr(0, 200);
  const std::string backup = progress("lvGarden", 3).dump();
  write_save_file(kProgressFile, damaged);
  write_save_file(kProgressBackupFile, backup);
  ASSERT_TRUE(SaveGame());
  EXPECT_EQ(rt::file_text_read_all("save.txt.damaged").value_or(""), damaged);
  EXPECT_EQ(rt::file_text_read_all(kProgressBackupFile).value_or(""), backup);
  EXPECT_TRUE(logged("save.txt is damaged (not JSON); kept as save.txt.damaged"));
  EXPECT_TRUE(notice_says("noticeProgressDamagedNew"));
}

// Every room the game writes as a checkpoint reads back as one.
TEST_F(ProgressFiles, EveryCheckpointTheGameWritesLoadsBack) {
  std::vector<std::string> rooms = {"PCINTRO", "lvBoxersWell2", "lvHouseOutside", "lvStreetSave"};
  for (const Checkpoint& c : CheckpointTable()) rooms.emplace_back(c.resume);
  for (const std::string& room : rooms) {
    SCOPED_TRACE(room);
    write_save_file(kProgressFile, progress(room.c_str(), 2).dump());
    LoadGame();
    EXPECT_EQ(s->CheckpointName(), room);
    EXPECT_TRUE(rt::file_exists(kProgressFile));
  }
  EXPECT_FALSE(logged("is no checkpoint"));
}

}  // namespace
}  // namespace coretest
