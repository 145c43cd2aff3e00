// Base64 (RFC 4648 vectors, strict decoding), CSV grids (quotes, line breaks, BOM, CRLF, errors)
// and the non-throwing JSON parse.
#include "runtime/codec.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/files.h"
#include "support/harness.h"

namespace {

using Grid = rt::CsvGrid;

// --- Base64 --------------------------------------------------------------------------------------

TEST(CodecBase64, EncodesAndDecodesTheRfcVectors) {
  struct Case {
    std::string plain, encoded;
  };
  // Worked example: "f" is 0x66, bits 01100110. The first six give 25, which is Z; the last two,
  // filled with zeros, give 100000 = 32, which is g; two = signs complete the quartet.
  const std::vector<Case> cases = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\x00\xff\xfe", 3), "AP/+"},  // the two characters beyond the letters and digits
      {"{\"coins\":5}", "eyJjb2lucyI6NX0="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoded);
    EXPECT_EQ(rt::base64_encode(c.plain), c.encoded);
    // The decoder returns an optional, and an empty optional equals no string. The first row
    // therefore asks for a present but empty string, so decoding "" must count as success.
    EXPECT_EQ(rt::base64_decode(c.encoded), c.plain);
  }
}

TEST(CodecBase64, EveryByteValueRoundTrips) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  // The three lengths cover the three padding forms: 255 = 3 * 85 needs none, 256 leaves one byte
  // over and ends in ==, 254 leaves two over and ends in =.
  for (size_t len : {255u, 256u, 254u}) {
    const std::string part = all.substr(0, len);
    const std::string enc = rt::base64_encode(part);
    // The encoded text is 340 or 344 characters long, enough to show up an encoder that wraps its
    // lines. The strict decoder would refuse such text.
    EXPECT_EQ(enc.find('\n'), std::string::npos);
    EXPECT_EQ(rt::base64_decode(enc), part);
  }
}

TEST(CodecBase64, RejectsInvalidText) {
  // Several entries are four characters long on purpose, so that the length check cannot be what
  // rejects them. In "Zh==" the h is 33 = 100001, whose low four bits belong to no byte and must
  // be zero; in "Zm9=" the 9 is 61 = 111101, with the low two bits left over. The entry with a NUL
  // passes its length explicitly, because a plain literal would stop at the NUL and test a
  // three-character text instead.
  const std::vector<std::string> invalid = {
      "Zg=",       // length not a multiple of 4
      "Zg",        // unpadded
      "Zm9vY",     // stray character
      "Z===",      // too much padding
      "====",      // padding only
      "=Zm9",      // padding first
      "Zg==Zm9v",  // padding inside
      "Zm=v",      // padding before data in the last quartet
      "Zh==",      // non-zero bits after the last byte
      "Zm9=",      // likewise for two bytes
      "Zm9v\n",    // line break
      "Zm9v\r\nYmFy",
      "Zm 9",  // space
      "Zm9-",  // URL-safe alphabet is not ours
      "Zm9_",         std::string("Zm9\0", 4),
      "Zm9\xc3",  // a non-ASCII byte
  };
  for (const std::string& s : invalid) {
    SCOPED_TRACE(s);
    // Asks has_value() rather than comparing with "", since an empty string is a valid result.
    EXPECT_FALSE(rt::base64_decode(s).has_value());
  }
}

// --- CSV -----------------------------------------------------------------------------------------

TEST(CodecCsv, ParsesTheDialectTable) {
  struct Case {
    const char* what;
    std::string text;
    Grid rows;
  };
  // A final line break ends the last row without adding another, while a blank line in the middle
  // is a row with one empty cell. In the "only a quote" row the outer two of the four quotes
  // delimit the cell and the inner two read as one. A hex escape takes in every hex digit that
  // follows, so text placed straight after \xBF must not begin with 0-9 or a-f; "key" is fine.
  const std::vector<Case> cases = {
      {"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
      {"no final newline", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"CRLF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"BOM skipped", "\xEF\xBB\xBFkey,en\nk,v\n", {{"key", "en"}, {"k", "v"}}},
      {"quoted comma", "\"a,b\",c\n", {{"a,b", "c"}}},
      {"doubled quotes", "k,\"say \"\"hi\"\"\"\n", {{"k", "say \"hi\""}}},
      {"only a quote", "k,\"\"\"\"\n", {{"k", "\""}}},
      {"multi-line cell",
       "k,\"line 1\nline 2\",x\nk2,v\n",
       {{"k", "line 1\nline 2", "x"}, {"k2", "v"}}},
      {"CRLF inside a cell reads as LF",
       "k,\"one\r\ntwo\"\r\nk2,v\r\n",
       {{"k", "one\ntwo"}, {"k2", "v"}}},
      {"empty quoted cell", "\"\",b\n", {{"", "b"}}},
      {"empty cells", ",,\n", {{"", "", ""}}},
      {"ragged rows kept", "a\nb,c,d\n\ne,f\n", {{"a"}, {"b", "c", "d"}, {""}, {"e", "f"}}},
      {"spaces kept", " a , b \n", {{" a ", " b "}}},
      {"UTF-8 cells", "nameRida,Рида,リダ,리다\n", {{"nameRida", "Рида", "リダ", "리다"}}},
      {"placeholder text", "k,\"{a}, {a}!\"\n", {{"k", "{a}, {a}!"}}},
      {"empty text", "", {}},
      {"BOM only", "\xEF\xBB\xBF", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const rt::CsvResult r = rt::csv_parse(c.text);
    // ASSERT leaves the whole test at the first text that fails to parse, so the later rows of the
    // table are not tried then.
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.rows, c.rows);
  }
}

TEST(CodecCsv, AnUnterminatedQuoteIsAnErrorWithItsLineAndNoGrid) {
  struct Case {
    std::string text;
    int line;
  };
  const std::vector<Case> cases = {
      {"a,\"open\nb,c\n", 1},
      {"x\ny\nz,\"bad", 3},
      {"k,\"fine\"\r\nk2,\"multi\r\nline\"\r\nk3,\"never closed\r\nmore\r\n", 4},
      {"\"", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const rt::CsvResult r = rt::csv_parse(c.text);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(static_cast<bool>(r));
    // Rows finished before the error are dropped as well: the second text has two good rows ahead
    // of its bad one.
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.error_line, c.line);
    EXPECT_NE(r.error.find("line " + std::to_string(c.line)), std::string::npos) << r.error;
  }
}

class CodecCsvFile : public test::RuntimeTest {};

TEST_F(CodecCsvFile, LoadsByAbsolutePathOrSaveAreaName) {
  // The file is written through a temporary stream that closes at the end of its statement, so the
  // text is on disk before csv_load reads it. Binary mode keeps the CRLFs as written.
  const std::filesystem::path abs = save_dir() / "locale.csv";
  { std::ofstream(abs, std::ios::binary) << "\xEF\xBB\xBFkey,English\r\nhello,\"Hello, {a}\"\r\n"; }
  const Grid expected = {{"key", "English"}, {"hello", "Hello, {a}"}};

  const rt::CsvResult by_path = rt::csv_load(abs);
  ASSERT_TRUE(by_path.ok) << by_path.error;
  EXPECT_EQ(by_path.rows, expected);
  const rt::CsvResult by_name = rt::csv_load("locale.csv");
  ASSERT_TRUE(by_name.ok) << by_name.error;
  EXPECT_EQ(by_name.rows, expected);

  const rt::CsvResult missing = rt::csv_load(save_dir() / "nope.csv");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("nope.csv"), std::string::npos);

  // Written and loaded by bare name, so both calls have to resolve it to the same place in the
  // save area.
  ASSERT_TRUE(rt::file_text_write_all("broken.csv", "a,b\nc,\"d\n"));
  const rt::CsvResult broken = rt::csv_load("broken.csv");
  EXPECT_FALSE(broken.ok);
  EXPECT_EQ(broken.error_line, 2);
  // A parse error met while loading also names the file, which csv_parse alone has no way to know.
  EXPECT_NE(broken.error.find("broken.csv"), std::string::npos);
}

// --- JSON ----------------------------------------------------------------------------------------

TEST(CodecJson, ParseGivesTheValueOrTheErrorWithoutThrowing) {
  const rt::JsonResult ok = rt::json_parse("{\"deathRoom\":\"lvGarden\",\"key\":2}");
  // ASSERT, because the next line dereferences the optional value.
  ASSERT_TRUE(ok);
  EXPECT_EQ((*ok.value)["key"], 2);
  EXPECT_TRUE(ok.error.empty());

  for (const std::string& bad :
       std::vector<std::string>{"", "{\"a\":", "{} trailing", "{\"a\":1,}", "[1 2]", "nul",
                                std::string("\"\xff\""), std::string("{\"a\":1}\n{\"b\":2}")}) {
    SCOPED_TRACE(bad);
    const rt::JsonResult r = rt::json_parse(bad);
    // A failure shows in three ways that must agree: the result tests false, it holds no value,
    // and it carries a message.
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.value.has_value());
    EXPECT_FALSE(r.error.empty());
  }
  // Not an object is still valid JSON: the "complete object" check is the caller's.
  EXPECT_TRUE(rt::json_parse("42"));
}

// Found by the fuzz target: 200000 nested brackets parsed, then overflowed the stack when printed.
TEST(CodecJson, DeepNestingIsRefusedBeforeItCanOverflowTheStack) {
  const rt::JsonResult deep = rt::json_parse(std::string(200000, '[') + std::string(200000, ']'));
  EXPECT_FALSE(deep);
  // Checks the reason too: the brackets are balanced, so the depth has to be what refuses this
  // text.
  EXPECT_NE(deep.error.find("nested deeper"), std::string::npos);
  EXPECT_FALSE(rt::json_parse(std::string(100000, '{') + "\"a\":1" + std::string(100000, '}')));

  // At the limit it parses and prints; brackets inside strings do not count.
  const std::string ok = std::string(512, '[') + "\"[[[[{{{{\\\"[[\"" + std::string(512, ']');
  // The string inside holds an escaped quote followed by two more brackets. A depth count that
  // took that quote for the end of the string would reach 514 and refuse the text.
  const rt::JsonResult at_limit = rt::json_parse(ok);
  ASSERT_TRUE(at_limit) << at_limit.error;
  EXPECT_EQ(rt::json_stringify(*at_limit.value), ok);
  // One more pair makes 513 levels, the first depth refused.
  EXPECT_FALSE(rt::json_parse("[" + ok + "]"));
}

TEST(CodecJson, StringifyWritesOneLineAndSurvivesBadUtf8) {
  // nlohmann reads a list of pairs that start with a string as an object; {1, 2} starts with a
  // number and stays an array.
  nlohmann::json j = {{"handName", "???"}, {"list", {1, 2}}};
  const std::string s = rt::json_stringify(j);
  EXPECT_EQ(s.find('\n'), std::string::npos);
  EXPECT_EQ(rt::json_parse(s).value, j);
  // The byte 0xff never occurs in UTF-8, and nlohmann's dump() throws on it by default, so
  // json_stringify has to ask for another way of handling it or catch the error.
  nlohmann::json bad = std::string("a\xff");
  EXPECT_NO_THROW(rt::json_stringify(bad));
}

}  // namespace
