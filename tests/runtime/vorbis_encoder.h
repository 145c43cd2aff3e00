// Ogg Vorbis files made in code (libvorbis), for the streaming tests and the bench's content: a
// steady chord with a little noise, mono or stereo. Not part of the game, which only decodes.
#pragma once

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace vorbis_test {

/// seconds of sound at rate Hz, encoded at the given quality (-0.1 .. 1).
inline std::string encode(int rate, int channels, double seconds, float quality = 0.1f,
                          std::uint32_t seed = 1) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  // The set-up runs in dependency order: the info is configured first, the analysis state is built
  // on it, and the block on that state.
  vorbis_encode_init_vbr(&vi, channels, rate, quality);
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The seed is also the serial number of the Ogg stream.
  ogg_stream_init(&os, static_cast<int>(seed));
  ogg_packet id, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &id, &comments, &codebooks);
  // A decoder needs these three headers first and in this order. Flushing them below puts them on
  // pages of their own, so audio begins on a fresh page.
  ogg_stream_packetin(&os, &id);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  std::string out;
  ogg_page page;
  // A page only points into the stream's own buffers, so its bytes are copied out before the next
  // libogg call.
  auto put = [&] {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
  };
  while (ogg_stream_flush(&os, &page)) put();
  const long total = static_cast<long>(seconds * rate);
  long done = 0;
  std::uint32_t noise = seed;
  // The seed picks one of seven pitches from 180 to 300 Hz; seed 1 gives 200 Hz, with a second
  // tone at 300 Hz.
  const double base = 180.0 + 20.0 * (seed % 7);
  bool eos = false;
  while (!eos) {
    // Half a second at 44100 Hz is 22050 samples: five blocks of 4096, one of 1570, then n is 0.
    const long n = std::min(4096L, total - done);
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(done + i) / rate;
        // Unsigned arithmetic wraps, so the same seed repeats the same noise.
        noise = noise * 1664525u + 1013904223u;
        // The parts add up to at most 0.41, well inside the -1 to 1 range.
        const double v = 0.25 * std::sin(2 * std::numbers::pi * base * t) +
                         0.15 * std::sin(2 * std::numbers::pi * base * 1.5 * t) +
                         0.02 * (static_cast<double>(noise >> 8) / 16777216.0 - 0.5);
        for (int c = 0; c < channels; ++c) buf[c][i] = static_cast<float>(c ? 0.8 * v : v);
      }
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      done += n;
    } else {
      // Zero samples tell libvorbis that the input has ended, which lets it mark the last packet.
      vorbis_analysis_wrote(&vd, 0);
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page)) {
          put();
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
    // If the end page did not come out above, this writes what is left and ends the loop.
    if (n <= 0 && !eos) {
      while (ogg_stream_flush(&os, &page)) put();
      eos = true;
    }
  }
  // Teardown reverses the set-up; the info goes last because the analysis state refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace vorbis_test
