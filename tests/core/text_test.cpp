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

// Columns go by the heading's language names: a file whose columns were moved still gives every
// language its own line, and a short row is reported (the data check fails on it).
TEST_F(Translations, ColumnsAreFoundByTheirHeadingsAndShortRowsAreReported) {
  const std::filesystem::path moved = save_dir() / "moved_locale.csv";
  std::ofstream(moved, std::ios::binary)
      << "key,Русский,English,Swedish,Español,Polish,Português Brasileiro,Korean,French,"
         "Japanese,Italian\n"
      << "hello,Привет,Hello,Hej,Hola,Cześć,Olá,안녕,Bonjour,こんにちは,Ciao\n"
      << "gap,ru,en,sv,es\n";
  InitTranslations(moved);
  struct Case {
    const char* key;
    int locale;
    const char* want;
  };
  const Case cases[] = {
      {"hello", 0, "Hello"},   {"hello", 1, "Hola"},   {"hello", 2, "Olá"},
      {"hello", 3, "Bonjour"}, {"hello", 4, "Ciao"},   {"hello", 5, "こんにちは"},
      {"hello", 6, "안녕"},    {"hello", 7, "Cześć"},  {"hello", 8, "Hej"},
      {"hello", 9, "Привет"},  {"key", 9, "Русский"},  {"gap", 1, "es"},
      {"gap", 4, "en"},  // past the short row's end: English
  };
  for (const Case& c : cases) {
    global.locale = c.locale;
    EXPECT_EQ(Text(c.key), c.want) << c.key << " in locale " << c.locale;
  }
  EXPECT_EQ(TranslationCell("hello", 3), "Bonjour");
  ASSERT_EQ(TranslationProblems().size(), 1u);
  EXPECT_NE(TranslationProblems()[0].find("1 rows are shorter than the heading of 11 cells (the "
                                          "row of \"gap\" (row 3) has 5 cells)"),
            std::string::npos)
      << TranslationProblems()[0];
  EXPECT_TRUE(logged("translations: " + moved.string()));
}

// A column lost in every row is one line naming the first rows, not a line per row.
TEST_F(Translations, ManyShortRowsAreOneLine) {
  const std::filesystem::path file = save_dir() / "short_rows.csv";
  std::ofstream out(file, std::ios::binary);
  out << "key,English,Español,Português Brasileiro,French,Italian,Japanese,Korean,Polish,Swedish,"
         "Русский\n";
  for (int i = 0; i < 493; ++i) out << "k" << i << ",en,es,pt,fr,it,ja,ko,pl,sv\n";
  out.close();
  rt::log_clear();
  InitTranslations(file);
  ASSERT_EQ(TranslationProblems().size(), 1u);
  EXPECT_NE(TranslationProblems()[0].find("493 rows are shorter than the heading of 11 cells (the "
                                          "row of \"k0\" (row 2) has 10 cells, the row of \"k1\" "
                                          "(row 3) has 10 cells, the row of \"k2\" (row 4) has 10 "
                                          "cells, ...)"),
            std::string::npos)
      << TranslationProblems()[0];
  int lines = 0;
  for (const std::string& l : rt::log_lines()) lines += l.find("translations:") != std::string::npos;
  EXPECT_EQ(lines, 1);
  global.locale = 9;
  EXPECT_EQ(Text("k7"), "en");
}

// A quoted cell that never closes keeps what was read before it; the rows after it still give
// their English line, and the one log line says how many rows each way.
TEST_F(Translations, AnUnterminatedQuoteKeepsTheRowsBeforeItAndEnglishAfter) {
  const std::filesystem::path file = save_dir() / "open_quote.csv";
  std::ofstream(file, std::ios::binary)
      << "key,English,Español,Português Brasileiro,French,Italian,Japanese,Korean,Polish,Swedish,"
         "Русский\n"
      << "hello,Hello,Hola,Olá,Bonjour,Ciao,こんにちは,안녕,Cześć,Hej,Привет\n"
      << "broken,\"Bro,Ro,Br,Ca,Ro,Ko,Ko,Ze,Tr,Сл\n"
      << "bye,Bye,Adiós,Tchau,Au revoir,Ciao,さよなら,안녕,Pa,Hej då,Пока\n";
  rt::log_clear();
  InitTranslations(file);
  global.locale = 1;
  EXPECT_EQ(Text("hello"), "Hola");
  EXPECT_EQ(Text("bye"), "Bye");
  EXPECT_EQ(Text("broken"), "broken");
  EXPECT_TRUE(logged("unterminated quoted cell starting on line 3; the 1 rows before it are read "
                     "whole, the 1 after it in English only"));
}

TEST_F(Translations, AHeadingWithoutALanguageIsReported) {
  const std::filesystem::path file = save_dir() / "no_swedish.csv";
  std::ofstream(file, std::ios::binary)
      << "key,English,Español,Português Brasileiro,French,Italian,Japanese,Korean,Polish,Svenska,"
         "Русский\n"
      << "hello,Hello,Hola,Olá,Bonjour,Ciao,こんにちは,안녕,Cześć,Hej,Привет\n";
  InitTranslations(file);
  global.locale = 8;
  EXPECT_EQ(Text("hello"), "Hej");  // its place in locale order
  ASSERT_EQ(TranslationProblems().size(), 1u);
  EXPECT_NE(TranslationProblems()[0].find("no column headed \"Swedish\""), std::string::npos);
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
