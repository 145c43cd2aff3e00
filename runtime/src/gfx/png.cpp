// PNG files through stb (the implementations live in Debian's libstb).
#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "runtime/log.h"
#include "runtime/surface.h"

namespace rt {

namespace {

// stb hands the encoded file over in one or more pieces through this callback, and context is the
// vector that image_save_png passes, so each piece goes on its end.
void append_bytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool image_save_png(const Image& img, const std::filesystem::path& file) {
  const std::string name = file.string();
  // The encoder reads width * height pixels straight from the buffer, so the sizes must agree
  // before it runs. The cast to size_t keeps the product from overflowing int.
  if (img.width <= 0 || img.height <= 0 ||
      img.pixels.size() != static_cast<size_t>(img.width) * img.height) {
    log("image_save_png " + name + ": the image is empty or inconsistent (" +
        std::to_string(img.width) + "x" + std::to_string(img.height) + ")");
    return false;
  }
  // Encode in memory first so a write error can be told apart from an encoding error.
  std::vector<unsigned char> png;
  if (!stbi_write_png_to_func(append_bytes, &png, img.width, img.height, 4, img.pixels.data(),
                              img.width * 4)) {
    log("image_save_png " + name + ": PNG encoding failed");
    return false;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    log("image_save_png " + name + ": cannot open for writing (" + std::strerror(errno) + ")");
    return false;
  }
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Closing flushes what the stream still buffers, so a late failure such as a full disk shows in
  // the test below rather than being lost.
  out.close();
  if (!out) {
    log("image_save_png " + name + ": write failed");
    return false;
  }
  return true;
}

// Returns false with the reason logged on each failure, and out is assigned only at the end, so a
// failed load leaves the caller's image as it was.
bool image_load_png(const std::filesystem::path& file, Image& out) {
  const std::string name = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log("image_load_png " + name + ": cannot open (" + std::strerror(errno) + ")");
    return false;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  if (bytes.empty()) {
    log("image_load_png " + name + ": the file is empty");
    return false;
  }
  // stb takes the length as an int, so the size must fit before the cast.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    log("image_load_png " + name + ": the file is too large");
    return false;
  }
  int w = 0, h = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, which is why the copy below
  // counts 4 bytes a pixel. The buffer belongs to stb and must go back through stbi_image_free.
  stbi_uc* data =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    const char* why = stbi_failure_reason();
    warn("image_load_png " + name + ": not a readable image (" + (why ? why : "unknown") + ")");
    return false;
  }
  Image img(w, h);
  std::memcpy(img.pixels.data(), data, static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  out = std::move(img);
  return true;
}

}  // namespace rt
