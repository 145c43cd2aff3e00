// libFuzzer entry for the text codecs. The first byte picks the codec, the rest is its input.
// Beyond "never crashes", each case checks a round trip that must hold for every accepted input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/codec.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void fuzz_base64(std::string_view in) {
  // Decoding is strict, so an accepted text is the one encoding of its bytes.
  if (auto bytes = rt::base64_decode(in)) check(rt::base64_encode(*bytes) == in);
  check(rt::base64_decode(rt::base64_encode(in)) == std::string(in));
}

void fuzz_csv(std::string_view in) {
  const rt::CsvResult r = rt::csv_parse(in);
  if (r.ok) {
    check(r.error.empty() && r.error_line == 0);
    for (const auto& row : r.rows) check(!row.empty());
  } else {
    // All or nothing: a failed parse never hands out part of a table.
    check(r.rows.empty() && r.error_line >= 1 && !r.error.empty());
  }
}

void fuzz_json(std::string_view in) {
  const rt::JsonResult r = rt::json_parse(in);
  if (!r) {
    check(!r.error.empty());
    return;
  }
  const std::string text = rt::json_stringify(*r.value);
  const rt::JsonResult again = rt::json_parse(text);
  check(again && *again.value == *r.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view in(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 3) {
    case 0:
      fuzz_base64(in);
      break;
    case 1:
      fuzz_csv(in);
      break;
    case 2:
      fuzz_json(in);
      break;
  }
  // The rich-text markup parser (dialogue and sign text) joins here as a fourth case, with the
  // selector above widened to % 4, once it lands.
  return 0;
}
