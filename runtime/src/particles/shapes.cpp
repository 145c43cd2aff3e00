// Procedural particle pictures. Every shape but the pixel is 64 pixels across, the size effects
// are tuned for at size 1; noise comes from a hash of the pixel, not the game's generator, so
// making them never shifts the random sequence.
#include "particles/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "runtime/math.h"

namespace rt::particles {
namespace {

constexpr int kSize = 64;
constexpr double kRadius = kSize / 2.0;

double hash_noise(int x, int y, std::uint32_t salt) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u + salt * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFF) / 65535.0;
}

// Smoothed noise on a coarse lattice, so clouds and smoke look lumpy rather than grainy.
double lumpy(double x, double y, std::uint32_t salt) {
  constexpr double kCell = 8;
  const double gx = x / kCell, gy = y / kCell;
  const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  const double fx = gx - ix, fy = gy - iy;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = lerp(hash_noise(ix, iy, salt), hash_noise(ix + 1, iy, salt), sx);
  const double b = lerp(hash_noise(ix, iy + 1, salt), hash_noise(ix + 1, iy + 1, salt), sx);
  return lerp(a, b, sy);
}

double alpha_at(ParticleShape s, double px, double py) {
  const double dx = px - kRadius, dy = py - kRadius;
  const double r = std::sqrt(dx * dx + dy * dy) / kRadius;  // 0 centre, 1 edge
  const double inside = std::clamp(1 - r, 0.0, 1.0);
  const double ax = std::fabs(dx) / kRadius, ay = std::fabs(dy) / kRadius;
  switch (s) {
    case ParticleShape::Pixel:
    case ParticleShape::Square:
      return 1;
    case ParticleShape::Disk:
      return std::clamp((1 - r) * kRadius, 0.0, 1.0);  // 1-pixel soft rim
    case ParticleShape::Line:
      return std::clamp(1 - ay * 8, 0.0, 1.0);
    case ParticleShape::Star: {
      // Four points along the axes, thinning toward their tips.
      const double arm = std::min(ax, ay) / std::max(0.05, 1 - std::max(ax, ay));
      return inside > 0 ? std::clamp(1.5 - arm * 4, 0.0, 1.0) : 0;
    }
    case ParticleShape::Sphere:
      return r < 1 ? std::sqrt(1 - r * r) : 0;
    case ParticleShape::Flare:
      return inside * inside + std::clamp(0.6 - std::min(ax, ay) * 20, 0.0, 1.0) * inside;
    case ParticleShape::Spark:
      return std::pow(inside, 3) * 1.5 + std::clamp(0.8 - std::min(ax, ay) * 30, 0.0, 1.0) * inside;
    case ParticleShape::Explosion:
      return inside * (0.55 + 0.45 * lumpy(px, py, 1)) * 1.4;
    case ParticleShape::Cloud:
      return std::pow(inside, 1.2) * (0.4 + 0.6 * lumpy(px, py, 2));
    case ParticleShape::Smoke:
      return std::pow(inside, 1.5) * lumpy(px, py, 3) * 0.9;
    case ParticleShape::Snow: {
      // Six arms, 60 degrees apart, inside a small disk.
      if (r > 0.9) return 0;
      const double ang = std::atan2(dy, dx);
      const double sector = std::fmod(std::fabs(ang), kPi / 3);
      const double off = std::min(sector, kPi / 3 - sector) * r * kRadius;  // pixels off the arm
      return std::clamp(1.5 - off, 0.0, 1.0) + (r < 0.15 ? 1 : 0);
    }
  }
  return 0;
}

Image make(ParticleShape s) {
  if (s == ParticleShape::Pixel) return Image(1, 1, make_pixel(c_white, 255));
  Image img(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const double a = std::clamp(alpha_at(s, x + 0.5, y + 0.5), 0.0, 1.0);
      img.at(x, y) = make_pixel(c_white, static_cast<int>(std::lround(a * 255)));
    }
  return img;
}

}  // namespace

const Image& shape_image(ParticleShape shape) {
  static std::array<Image, 12> cache;
  Image& img = cache[static_cast<size_t>(shape)];
  if (img.empty()) img = make(shape);
  return img;
}

}  // namespace rt::particles
