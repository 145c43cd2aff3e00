// The per-pixel pipeline: tint, shader, blend. Integer math throughout; one instantiation per
// blend mode and feature set, so the common cases are straight loops the compiler can vectorise.
#include <algorithm>
#include <cmath>

#include "gfx/raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace rt::gfx {

namespace {

// round(t / 255) for t in 0..65025, exact.
inline std::uint32_t div255(std::uint32_t t) {
  t += 128;
  return (t + (t >> 8)) >> 8;
}

inline std::uint32_t ch(Pixel p, int i) {
  return (p >> (8 * i)) & 255u;
}
inline Pixel pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}

inline Pixel apply_tint(Pixel s, const Pipe& p) {
  return pack(div255(ch(s, 0) * p.tr), div255(ch(s, 1) * p.tg), div255(ch(s, 2) * p.tb),
              div255(ch(s, 3) * p.ta));
}

inline Pixel apply_shader(Pixel s, const Pipe& p) {
  switch (p.shader) {
    case Shader::Brightness:
      return pack(p.gamma_lut[ch(s, 0)], p.gamma_lut[ch(s, 1)], p.gamma_lut[ch(s, 2)], ch(s, 3));
    case Shader::FlatColour:
      return pack(p.ur, p.ug, p.ub, ch(s, 3));
    case Shader::Colourise: {
      auto mix = [&](std::uint32_t c, std::uint32_t u) {
        return static_cast<std::uint32_t>(
            static_cast<int>(c) +
            ((static_cast<int>(u) - static_cast<int>(c)) * static_cast<int>(p.intensity) + 128) /
                256);
      };
      return pack(mix(ch(s, 0), p.ur), mix(ch(s, 1), p.ug), mix(ch(s, 2), p.ub), ch(s, 3));
    }
    case Shader::None:
    case Shader::Outline:
      break;
  }
  return s;
}

template <BlendMode M>
inline Pixel blend_one(Pixel d, Pixel s) {
  const std::uint32_t sa = s >> 24;
  if constexpr (M == BlendMode::Normal) {
    if (sa == 0) return d;
    if (sa == 255) return s;
    const std::uint32_t inv = 255 - sa;
    return pack(div255(ch(s, 0) * sa + ch(d, 0) * inv), div255(ch(s, 1) * sa + ch(d, 1) * inv),
                div255(ch(s, 2) * sa + ch(d, 2) * inv), sa + div255(ch(d, 3) * inv));
  } else if constexpr (M == BlendMode::Add) {
    return pack(std::min(255u, ch(d, 0) + div255(ch(s, 0) * sa)),
                std::min(255u, ch(d, 1) + div255(ch(s, 1) * sa)),
                std::min(255u, ch(d, 2) + div255(ch(s, 2) * sa)),
                std::min(255u, ch(d, 3) + div255(sa * sa)));
  } else if constexpr (M == BlendMode::Subtract) {
    auto sub = [](std::uint32_t a, std::uint32_t b) { return a > b ? a - b : 0u; };
    return pack(sub(ch(d, 0), div255(ch(s, 0) * sa)), sub(ch(d, 1), div255(ch(s, 1) * sa)),
                sub(ch(d, 2), div255(ch(s, 2) * sa)), sub(ch(d, 3), div255(sa * sa)));
  } else if constexpr (M == BlendMode::Multiply) {
    return pack(div255(ch(d, 0) * ch(s, 0)), div255(ch(d, 1) * ch(s, 1)),
                div255(ch(d, 2) * ch(s, 2)), div255(ch(d, 3) * sa));
  } else {
    return pack(std::max(ch(d, 0), div255(ch(s, 0) * sa)),
                std::max(ch(d, 1), div255(ch(s, 1) * sa)),
                std::max(ch(d, 2), div255(ch(s, 2) * sa)), std::max(ch(d, 3), div255(sa * sa)));
  }
}

#if defined(__SSE2__)
// Four pixels at a time. The same integer formulas as blend_one, lane for lane, so the vector
// and scalar paths (loop tails, single pixels) give identical results.
// ((t + 128) * 257) >> 16 equals div255's rounding for every t up to 255 * 255.
inline __m128i div255_epu16(__m128i t) {
  return _mm_mulhi_epu16(_mm_add_epi16(t, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i alpha_lanes(__m128i px16) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xFF), 0xFF);
}

inline __m128i tint4(__m128i s, __m128i tint16) {
  const __m128i z = _mm_setzero_si128();
  const __m128i lo = div255_epu16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, z), tint16));
  const __m128i hi = div255_epu16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, z), tint16));
  return _mm_packus_epi16(lo, hi);
}

// src * src_alpha in every channel (alpha too), as Add, Subtract and Max use it.
inline __m128i premultiplied4(__m128i s) {
  const __m128i z = _mm_setzero_si128();
  const __m128i slo = _mm_unpacklo_epi8(s, z), shi = _mm_unpackhi_epi8(s, z);
  const __m128i lo = div255_epu16(_mm_mullo_epi16(slo, alpha_lanes(slo)));
  const __m128i hi = div255_epu16(_mm_mullo_epi16(shi, alpha_lanes(shi)));
  return _mm_packus_epi16(lo, hi);
}

template <BlendMode M>
inline __m128i blend4(__m128i d, __m128i s) {
  const __m128i z = _mm_setzero_si128();
  if constexpr (M == BlendMode::Normal) {
    // Colour: (s * sa + d * (255 - sa)) / 255. Alpha: the same with 255 for sa on the source
    // side, which is sa + da * (255 - sa) / 255 exactly.
    const __m128i rgb_mask = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i a255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i k255 = _mm_set1_epi16(255);
    auto half = [&](__m128i s16, __m128i d16) {
      const __m128i sa = alpha_lanes(s16);
      const __m128i f = _mm_or_si128(_mm_and_si128(sa, rgb_mask), a255);
      const __m128i inv = _mm_sub_epi16(k255, sa);
      return div255_epu16(_mm_add_epi16(_mm_mullo_epi16(s16, f), _mm_mullo_epi16(d16, inv)));
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(s, z), _mm_unpacklo_epi8(d, z)),
                            half(_mm_unpackhi_epi8(s, z), _mm_unpackhi_epi8(d, z)));
  } else if constexpr (M == BlendMode::Add) {
    return _mm_adds_epu8(d, premultiplied4(s));
  } else if constexpr (M == BlendMode::Subtract) {
    return _mm_subs_epu8(d, premultiplied4(s));
  } else if constexpr (M == BlendMode::Max) {
    return _mm_max_epu8(d, premultiplied4(s));
  } else {
    const __m128i lo =
        div255_epu16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, z), _mm_unpacklo_epi8(s, z)));
    const __m128i hi =
        div255_epu16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, z), _mm_unpackhi_epi8(s, z)));
    return _mm_packus_epi16(lo, hi);
  }
}
#endif

template <BlendMode M, bool Tint, bool Shade, bool Indexed>
void span_t(Pixel* dst, const Pixel* src, const int* cols, int n, const Pipe& p) {
  int i = 0;
#if defined(__SSE2__)
  if constexpr (!Shade) {
    const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i tint16 =
        _mm_set_epi16(static_cast<short>(p.ta), static_cast<short>(p.tb), static_cast<short>(p.tg),
                      static_cast<short>(p.tr), static_cast<short>(p.ta), static_cast<short>(p.tb),
                      static_cast<short>(p.tg), static_cast<short>(p.tr));
    for (; i + 4 <= n; i += 4) {
      __m128i s;
      if constexpr (Indexed)
        s = _mm_set_epi32(static_cast<int>(src[cols[i + 3]]), static_cast<int>(src[cols[i + 2]]),
                          static_cast<int>(src[cols[i + 1]]), static_cast<int>(src[cols[i]]));
      else
        s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      if constexpr (M == BlendMode::Normal) {
        // Sprites are mostly fully clear or fully solid texels; those need no arithmetic.
        const __m128i a = _mm_and_si128(s, alpha_mask);
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128()));
        if (clear == 0xFFFF) continue;
        if (!Tint && clear == 0 && _mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha_mask)) == 0xFFFF) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
          continue;
        }
      }
      if constexpr (Tint) s = tint4(s, tint16);
      __m128i* out = reinterpret_cast<__m128i*>(dst + i);
      _mm_storeu_si128(out, blend4<M>(_mm_loadu_si128(out), s));
    }
  }
#endif
  for (; i < n; ++i) {
    Pixel s = Indexed ? src[cols[i]] : src[i];
    if constexpr (M == BlendMode::Normal) {
      // Most sprite texels are fully clear; skip them before any arithmetic.
      if ((s >> 24) == 0) continue;
    }
    if constexpr (Tint) s = apply_tint(s, p);
    if constexpr (Shade) s = apply_shader(s, p);
    dst[i] = blend_one<M>(dst[i], s);
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels at a time where the processor has AVX2 (picked at run time; the build targets
// plain x86-64). Same formulas again; 256-bit unpacks and packs work per 128-bit half, which is
// harmless because every operation is per pixel.
#define RT_AVX2 __attribute__((target("avx2")))

RT_AVX2 inline __m256i div255_x8(__m256i t) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(t, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

RT_AVX2 inline __m256i alpha_lanes_x8(__m256i px16) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(px16, 0xFF), 0xFF);
}

RT_AVX2 inline __m256i tint_x8(__m256i s, __m256i tint16) {
  const __m256i z = _mm256_setzero_si256();
  const __m256i lo = div255_x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, z), tint16));
  const __m256i hi = div255_x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, z), tint16));
  return _mm256_packus_epi16(lo, hi);
}

RT_AVX2 inline __m256i premultiplied_x8(__m256i s) {
  const __m256i z = _mm256_setzero_si256();
  const __m256i slo = _mm256_unpacklo_epi8(s, z), shi = _mm256_unpackhi_epi8(s, z);
  const __m256i lo = div255_x8(_mm256_mullo_epi16(slo, alpha_lanes_x8(slo)));
  const __m256i hi = div255_x8(_mm256_mullo_epi16(shi, alpha_lanes_x8(shi)));
  return _mm256_packus_epi16(lo, hi);
}

template <BlendMode M>
RT_AVX2 inline __m256i blend_x8(__m256i d, __m256i s) {
  const __m256i z = _mm256_setzero_si256();
  if constexpr (M == BlendMode::Normal) {
    const __m256i rgb_mask =
        _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
    const __m256i a255 = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    const __m256i k255 = _mm256_set1_epi16(255);
    auto half = [&](__m256i s16, __m256i d16) RT_AVX2 {
      const __m256i sa = alpha_lanes_x8(s16);
      const __m256i f = _mm256_or_si256(_mm256_and_si256(sa, rgb_mask), a255);
      const __m256i inv = _mm256_sub_epi16(k255, sa);
      return div255_x8(_mm256_add_epi16(_mm256_mullo_epi16(s16, f), _mm256_mullo_epi16(d16, inv)));
    };
    return _mm256_packus_epi16(half(_mm256_unpacklo_epi8(s, z), _mm256_unpacklo_epi8(d, z)),
                               half(_mm256_unpackhi_epi8(s, z), _mm256_unpackhi_epi8(d, z)));
  } else if constexpr (M == BlendMode::Add) {
    return _mm256_adds_epu8(d, premultiplied_x8(s));
  } else if constexpr (M == BlendMode::Subtract) {
    return _mm256_subs_epu8(d, premultiplied_x8(s));
  } else if constexpr (M == BlendMode::Max) {
    return _mm256_max_epu8(d, premultiplied_x8(s));
  } else {
    const __m256i lo =
        div255_x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, z), _mm256_unpacklo_epi8(s, z)));
    const __m256i hi =
        div255_x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, z), _mm256_unpackhi_epi8(s, z)));
    return _mm256_packus_epi16(lo, hi);
  }
}

// The first n (0 < n < 8) of eight lanes.
RT_AVX2 inline __m256i tail_mask(int n) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

template <BlendMode M, bool Tint, bool Indexed>
RT_AVX2 void span_x8(Pixel* dst, const Pixel* src, const int* cols, int n, const Pipe& p) {
  const __m256i alpha_mask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const short tr = static_cast<short>(p.tr), tg = static_cast<short>(p.tg),
              tb = static_cast<short>(p.tb), ta = static_cast<short>(p.ta);
  const __m256i tint16 =
      _mm256_set_epi16(ta, tb, tg, tr, ta, tb, tg, tr, ta, tb, tg, tr, ta, tb, tg, tr);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i s;
    if constexpr (Indexed)
      // Eight plain loads: a vector gather is slower than these on many processors.
      s = _mm256_setr_epi32(static_cast<int>(src[cols[i]]), static_cast<int>(src[cols[i + 1]]),
                            static_cast<int>(src[cols[i + 2]]), static_cast<int>(src[cols[i + 3]]),
                            static_cast<int>(src[cols[i + 4]]), static_cast<int>(src[cols[i + 5]]),
                            static_cast<int>(src[cols[i + 6]]), static_cast<int>(src[cols[i + 7]]));
    else
      s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    if constexpr (M == BlendMode::Normal) {
      const __m256i a = _mm256_and_si256(s, alpha_mask);
      const int clear = _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, _mm256_setzero_si256()));
      if (clear == -1) continue;
      if (!Tint && clear == 0 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alpha_mask)) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
        continue;
      }
    }
    if constexpr (Tint) s = tint_x8(s, tint16);
    __m256i* out = reinterpret_cast<__m256i*>(dst + i);
    _mm256_storeu_si256(out, blend_x8<M>(_mm256_loadu_si256(out), s));
  }
  if (i < n) {
    if constexpr (Indexed) {
      span_t<M, Tint, false, true>(dst + i, src, cols + i, n - i, p);
    } else {
      // The row's last few pixels go through the same eight-wide formulas, loaded and stored
      // under a mask (every pixel is blended on its own, so the lanes left out change nothing,
      // and no memory past the row is touched): rows end at every width.
      const __m256i lanes = tail_mask(n - i);
      __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), lanes);
      if constexpr (M == BlendMode::Normal) {
        // Lanes past the row load as clear.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alpha_mask),
                                                    _mm256_setzero_si256())) == -1)
          return;
      }
      if constexpr (Tint) s = tint_x8(s, tint16);
      int* out = reinterpret_cast<int*>(dst + i);
      _mm256_maskstore_epi32(out, lanes, blend_x8<M>(_mm256_maskload_epi32(out, lanes), s));
    }
  }
}

bool& wide_allowed() {
  static bool allowed = true;
  return allowed;
}

bool has_avx2() {
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes && wide_allowed();
}
#define RT_HAVE_WIDE 1
#endif

template <BlendMode M>
SpanFn pick(bool tint, bool shade, bool indexed) {
#if defined(RT_HAVE_WIDE)
  if (!shade && has_avx2()) {
    if (tint) return indexed ? span_x8<M, true, true> : span_x8<M, true, false>;
    return indexed ? span_x8<M, false, true> : span_x8<M, false, false>;
  }
#endif
  const int k = (tint ? 4 : 0) | (shade ? 2 : 0) | (indexed ? 1 : 0);
  switch (k) {
    case 0:
      return span_t<M, false, false, false>;
    case 1:
      return span_t<M, false, false, true>;
    case 2:
      return span_t<M, false, true, false>;
    case 3:
      return span_t<M, false, true, true>;
    case 4:
      return span_t<M, true, false, false>;
    case 5:
      return span_t<M, true, false, true>;
    case 6:
      return span_t<M, true, true, false>;
    default:
      return span_t<M, true, true, true>;
  }
}

}  // namespace

bool set_wide_vectors(bool allowed) {
#if defined(RT_HAVE_WIDE)
  wide_allowed() = allowed;
  return has_avx2();
#else
  (void)allowed;
  return false;
#endif
}

bool pipe_changes_nothing(const Pipe& p) {
  // Shaders keep the source's alpha, so a clear tint stays clear through them. Multiply darkens
  // by the source's colour whatever its alpha.
  return p.tint && p.ta == 0 && p.mode != BlendMode::Multiply;
}

bool wide_vectors() {
#if defined(RT_HAVE_WIDE)
  return has_avx2();
#else
  return false;
#endif
}

SpanFn span_function(const Pipe& p, bool indexed) {
  const bool shade = p.shader != Shader::None && p.shader != Shader::Outline;
  switch (p.mode) {
    case BlendMode::Normal:
      return pick<BlendMode::Normal>(p.tint, shade, indexed);
    case BlendMode::Add:
      return pick<BlendMode::Add>(p.tint, shade, indexed);
    case BlendMode::Subtract:
      return pick<BlendMode::Subtract>(p.tint, shade, indexed);
    case BlendMode::Multiply:
      return pick<BlendMode::Multiply>(p.tint, shade, indexed);
    case BlendMode::Max:
      return pick<BlendMode::Max>(p.tint, shade, indexed);
  }
  return pick<BlendMode::Normal>(p.tint, shade, indexed);
}

namespace {

#if defined(RT_HAVE_WIDE)
// The normal blend of one source pixel over eight: its own share of every channel (s * sa, and
// sa * 255 for alpha) is the same for every pixel, so only the destination's is multiplied. The
// sums are blend_x8's, term for term.
struct ConstantOver {
  __m256i share, inv;
};

RT_AVX2 inline ConstantOver constant_over(Pixel s) {
  const __m256i s16 =
      _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(s)), _mm256_setzero_si256());
  const __m256i rgb_mask =
      _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
  const __m256i a255 = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
  const __m256i sa = alpha_lanes_x8(s16);
  const __m256i f = _mm256_or_si256(_mm256_and_si256(sa, rgb_mask), a255);
  return {_mm256_mullo_epi16(s16, f), _mm256_sub_epi16(_mm256_set1_epi16(255), sa)};
}

RT_AVX2 inline __m256i over_x8(__m256i d, const ConstantOver& c) {
  const __m256i z = _mm256_setzero_si256();
  const __m256i lo =
      div255_x8(_mm256_add_epi16(c.share, _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, z), c.inv)));
  const __m256i hi =
      div255_x8(_mm256_add_epi16(c.share, _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, z), c.inv)));
  return _mm256_packus_epi16(lo, hi);
}

// All n pixels: the last few under a mask, as in span_x8.
template <BlendMode M>
RT_AVX2 int fill_x8(Pixel* dst, Pixel s, int n) {
  if constexpr (M == BlendMode::Normal) {
    const ConstantOver c = constant_over(s);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
      __m256i* out = reinterpret_cast<__m256i*>(dst + i);
      _mm256_storeu_si256(out, over_x8(_mm256_loadu_si256(out), c));
    }
    if (i < n) {
      const __m256i lanes = tail_mask(n - i);
      int* out = reinterpret_cast<int*>(dst + i);
      _mm256_maskstore_epi32(out, lanes, over_x8(_mm256_maskload_epi32(out, lanes), c));
    }
    return n;
  }
  const __m256i src = _mm256_set1_epi32(static_cast<int>(s));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i* out = reinterpret_cast<__m256i*>(dst + i);
    _mm256_storeu_si256(out, blend_x8<M>(_mm256_loadu_si256(out), src));
  }
  if (i < n) {
    const __m256i lanes = tail_mask(n - i);
    int* out = reinterpret_cast<int*>(dst + i);
    _mm256_maskstore_epi32(out, lanes, blend_x8<M>(_mm256_maskload_epi32(out, lanes), src));
  }
  return n;
}
#endif

// A translucent rectangle or a full-view colour layer lands here once per row: the vector
// blends give the same bytes as blend_one, lane for lane, so only the tail goes one by one.
template <BlendMode M>
void fill_t(Pixel* dst, Pixel s, int n) {
  if constexpr (M == BlendMode::Normal) {
    if ((s >> 24) == 255) {
      std::fill(dst, dst + n, s);
      return;
    }
    if ((s >> 24) == 0) return;
  }
  int i = 0;
#if defined(RT_HAVE_WIDE)
  if (has_avx2()) i = fill_x8<M>(dst, s, n);
#endif
#if defined(__SSE2__)
  const __m128i src = _mm_set1_epi32(static_cast<int>(s));
  for (; i + 4 <= n; i += 4) {
    __m128i* out = reinterpret_cast<__m128i*>(dst + i);
    _mm_storeu_si128(out, blend4<M>(_mm_loadu_si128(out), src));
  }
#endif
  for (; i < n; ++i) dst[i] = blend_one<M>(dst[i], s);
}

}  // namespace

Pixel blend_pixel(Pixel dst, Pixel src, const Pipe& p) {
  if (p.tint) src = apply_tint(src, p);
  src = apply_shader(src, p);
  switch (p.mode) {
    case BlendMode::Normal:
      return blend_one<BlendMode::Normal>(dst, src);
    case BlendMode::Add:
      return blend_one<BlendMode::Add>(dst, src);
    case BlendMode::Subtract:
      return blend_one<BlendMode::Subtract>(dst, src);
    case BlendMode::Multiply:
      return blend_one<BlendMode::Multiply>(dst, src);
    case BlendMode::Max:
      return blend_one<BlendMode::Max>(dst, src);
  }
  return dst;
}

Pixel shaded_pixel(Pixel src, const Pipe& p) {
  if (p.tint) src = apply_tint(src, p);
  return apply_shader(src, p);
}

Pipe blend_only(const Pipe& p) {
  Pipe b;
  b.mode = p.mode;
  return b;
}

void blend_span(Pixel* dst, const Pixel* src, const int* cols, int n, const Pipe& p) {
  if (n <= 0) return;
  span_function(p, cols != nullptr)(dst, src, cols, n, p);
}

void fill_span(Pixel* dst, Pixel src, int n, const Pipe& p) {
  if (n <= 0) return;
  // A constant source: tint and shade it once.
  if (p.tint) src = apply_tint(src, p);
  src = apply_shader(src, p);
  switch (p.mode) {
    case BlendMode::Normal:
      fill_t<BlendMode::Normal>(dst, src, n);
      break;
    case BlendMode::Add:
      fill_t<BlendMode::Add>(dst, src, n);
      break;
    case BlendMode::Subtract:
      fill_t<BlendMode::Subtract>(dst, src, n);
      break;
    case BlendMode::Multiply:
      fill_t<BlendMode::Multiply>(dst, src, n);
      break;
    case BlendMode::Max:
      fill_t<BlendMode::Max>(dst, src, n);
      break;
  }
}

Pipe make_pipe(Colour tint, double alpha) {
  DrawState& st = state();
  Pipe p;
  p.mode = st.blend;
  p.tr = tint & 255u;
  p.tg = (tint >> 8) & 255u;
  p.tb = (tint >> 16) & 255u;
  p.ta = static_cast<std::uint32_t>(alpha_byte(alpha));
  p.tint = (tint & 0xFFFFFFu) != 0xFFFFFFu || p.ta != 255;
  p.shader = st.shader;
  if (st.shader != Shader::None) {
    const ShaderUniforms& u = st.uniforms[static_cast<int>(st.shader)];
    p.ur = u.colour & 255u;
    p.ug = (u.colour >> 8) & 255u;
    p.ub = (u.colour >> 16) & 255u;
    p.intensity = static_cast<std::uint32_t>(std::lround(std::clamp(u.intensity, 0.0, 1.0) * 256));
    if (st.shader == Shader::Brightness) {
      if (st.gamma_lut_for != u.gamma) {
        // c^(1/gamma): 1 leaves the picture alone, above 1 lifts the darks more than the lights.
        const double g = u.gamma > 0.01 ? u.gamma : 0.01;
        st.gamma_lut_identity = true;
        for (int i = 0; i < 256; ++i) {
          st.gamma_lut[i] =
              static_cast<std::uint8_t>(std::lround(std::pow(i / 255.0, 1.0 / g) * 255.0));
          st.gamma_lut_identity = st.gamma_lut_identity && st.gamma_lut[i] == i;
        }
        st.gamma_lut_for = u.gamma;
      }
      p.gamma_lut = st.gamma_lut;
      // The screen goes through this every frame at the player's gamma, most often 1: a table
      // that changes nothing takes the plain (vector) loops instead.
      if (st.gamma_lut_identity) {
        p.shader = Shader::None;
        p.gamma_lut = nullptr;
      }
    }
  }
  return p;
}

}  // namespace rt::gfx
