// Translations: "{a}", a duplicated key, the heading row, missing keys and a language switch.
#include "core/Text.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core_fixture.h"

namespace coretest {
namespace {

class Translations : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    file_ = save_dir() / "fixture_locale.csv";
    std::ofstream(file_, std::ios::binary)
        << "key,English,Español,Português Brasileiro,French,Italian,Japanese,Korean,Polish,"
           "Swedish,Русский\n"
        << "hello,Hello,Hola,Olá,Bonjour,Ciao,こんにちは,안녕,Cześć,Hej,Привет\n"
        << "greet,\"Hi, {a}!\",\"¡Hola, {a}!\",c2,c3,c4,{a}さん,c6,c7,c8,c9\n"
        << "twice,{a} and {a},b,c,d,e,f,g,h,i,j\n"
        << "hello,Second,Segundo,x,x,x,x,x,x,x,x\n"
        << "quoted,\"say \"\"boo\"\"\nthen run\",b,c,d,e,f,g,h,i,j\n"
        << "short,Only English\n";
    InitTranslations(file_);
  }
  std::filesystem::path file_;
};

TEST_F(Translations, LooksUpTheCurrentLanguage) {
  global.locale = 0;
  EXPECT_EQ(Text("hello"), "Hello");
  // A switch of language takes effect on the next lookup, without a reload.
  global.locale = 5;
  EXPECT_EQ(Text("hello"), "こんにちは");
  global.locale = 9;
  EXPECT_EQ(Text("hello"), "Привет");
}

TEST_F(Translations, PlaceholderCases) {
  struct Case {
    const char* key;
    std::optional<std::string> a;
    int locale;
    std::string want;
  };
  const Case cases[] = {
      {"greet", "Pinky", 0, "Hi, Pinky!"},
      {"greet", "Pinky", 1, "¡Hola, Pinky!"},
      {"greet", "ピンキー", 5, "ピンキーさん"},
      {"greet", std::nullopt, 0, "Hi, !"},     // no value: the placeholder goes
      {"twice", "x", 0, "x and x"},            // every placeholder
      {"twice", "{a}", 0, "{a} and {a}"},      // the value is not scanned again
      {"missing_{a}", "x", 0, "missing_{a}"},  // a missing key comes back as it is
      {"quoted", std::nullopt, 0, "say \"boo\"\nthen run"},
      {"short", std::nullopt, 6, "Only English"},  // a short row shows the English line
  };
  for (const Case& c : cases) {
    global.locale = c.locale;
    EXPECT_EQ(c.a ? Text(c.key, *c.a) : Text(c.key), c.want) << c.key;
  }
}

TEST_F(Translations, FirstRowOfADuplicatedKeyWinsAndTheHeadingIsARow) {
  EXPECT_EQ(Text("hello"), "Hello");
  EXPECT_EQ(Text("key"), "English");
  global.locale = 9;
  EXPECT_EQ(Text("key"), "Русский");
  EXPECT_EQ(TranslationRowCount(), 7);
}

TEST_F(Translations, RebuildingGivesTheSameLines) {
  for (int i = 0; i < 5; ++i) InitTranslations(file_);
  EXPECT_EQ(TranslationRowCount(), 7);
  EXPECT_EQ(Text("hello"), "Hello");
}

TEST_F(Translations, AMissingFileLeavesKeysShowing) {
  InitTranslations(save_dir() / "nowhere.csv");
  EXPECT_EQ(Text("hello"), "hello");
  EXPECT_TRUE(logged("translations: cannot read"));
  std::ofstream(save_dir() / "broken.csv") << "a,\"never closed\n";
  InitTranslations(save_dir() / "broken.csv");
  EXPECT_EQ(Text("a"), "a");
}

}  // namespace
}  // namespace coretest
