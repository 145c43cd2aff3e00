// UTF-8 for the text paths: strict decoding (overlong forms, surrogates and stray bytes become
// U+FFFD) and encoding. Free of the rest of the runtime, so the fuzz targets can use it alone.
#pragma once

#include <string>

namespace rt {

/// Decodes the next code point at p (advancing it); malformed bytes give U+FFFD.
char32_t utf8_decode(const char*& p, const char* end);
/// Appends a code point as UTF-8 (U+FFFD for one that cannot be encoded).
void utf8_append(std::string& out, char32_t cp);

}  // namespace rt
