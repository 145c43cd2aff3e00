// One flipped bit in settings.txt once cost the player the whole collection within 1,500 frames of
// a normal start: the defaults were kept and the next save wrote them over the file. Started the
// way a player's next run starts, the game keeps what the file still holds, moves the damaged file
// aside and shows the notice that says so.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/save_settings.h"
#include "frontend/notices.h"
#include "frontend_fixture.h"
#include "runtime/codec.h"
#include "runtime/files.h"

namespace fetest {
namespace {

class DamagedSettingsStart : public FrontendTest {};

TEST_F(DamagedSettingsStart, AFlippedBitCostsOneSettingNotTheCollection) {
  // The file of a player well into the chapter.
  oSettings probe;
  probe.startGame = true;
  probe.coins = 5845;
  for (int i = 0; i < 7; ++i) probe.c[static_cast<size_t>(i)] = true;
  for (int i = 0; i < 9; ++i) probe.ach[static_cast<size_t>(i)] = true;
  for (int i = 0; i < 9; ++i) probe.achClaim[static_cast<size_t>(i)] = true;
  probe.f[12] = 3;
  probe.currentAct = 5;
  const std::string json = SettingsToJson(probe).dump();
  std::string file = rt::base64_encode(json);
  // The bit flipped lies in the cursor speed, far from the collection.
  size_t at = json.find("\"sensitivity\":") + 14;
  while (at % 3 != 0) ++at;  // a character that carries only this byte's bits
  file[at / 3 * 4] = static_cast<char>(file[at / 3 * 4] ^ 0x80);
  ASSERT_FALSE(rt::base64_decode(file));
  ASSERT_TRUE(rt::file_text_write_all(kSettingsFile, file));

  oSettings* s = boot(false);
  step(12);
  const oWarningFileDamaged* n = rt::instance_first<oWarningFileDamaged>();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->keys, std::vector<std::string>{"noticeSettingsDamaged"});
  step(1500);

  EXPECT_EQ(s->coins, 5845);
  EXPECT_TRUE(s->c[6]);
  EXPECT_TRUE(s->ach[8]);
  EXPECT_TRUE(s->achClaim[8]);
  EXPECT_EQ(s->f[12], 3);
  EXPECT_EQ(s->currentAct, 5);
  EXPECT_EQ(rt::file_text_read_all("settings.txt.damaged").value_or(""), file);
  // The run saves over no collection: what settings.txt holds now, if anything, is the player's.
  SaveSettings();
  const std::optional<std::string> saved =
      rt::base64_decode(rt::file_text_read_all(kSettingsFile).value_or(""));
  ASSERT_TRUE(saved);
  const nlohmann::json now = nlohmann::json::parse(*saved);
  EXPECT_EQ(now["coins"], 5845);
  EXPECT_EQ(now["c06"], 1);
  EXPECT_EQ(now["a08"], 1);
  EXPECT_EQ(now["a08_claim"], 1);
  EXPECT_EQ(now["f12"], 3);
  EXPECT_EQ(now["startGame"], true);
  // Said once, however many saves the run made.
  int said = 0;
  for (const std::string& l : rt::log_lines())
    said += l.find("settings.txt is damaged (not Base64)") != std::string::npos;
  EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace fetest
