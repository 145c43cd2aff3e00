// Generated stand-ins for sounds without a usable file, shaped by what the sound is.
#pragma once

#include <memory>
#include <string_view>

#include "runtime/audio.h"

namespace rt::audio {

struct Pcm;

/// What a placeholder sounds like, read from the manifest's group and loop flag and the name.
enum class PlaceholderKind {
  MusicMenu,    // major pentatonic, slow, a soft pad under a few notes
  MusicGarden,  // major and bright
  MusicFight,   // a pulse: a thump on every beat under a bass line
  MusicChase,   // minor and low, fast
  MusicHorror,  // a low drone that moves, sparse dissonant notes
  Ambience,     // filtered noise, slowly moving (wind, the ambience loops)
  Rain,         // brighter noise with drops
  Night,        // soft wind with far chirps
  Hum,          // a looping machine: a low hum in noise
  Texture,      // any other loop: moving noise with soft events
  Hit,          // a thump
  Whoosh,       // a noise sweep
  Tick,         // a short click
  Jingle,       // a short rising arpeggio
  Jumpscare,    // a loud dissonant burst
  Blip,         // any other effect: a soft enveloped chime
  Voice,        // a babble of syllables pitched by the speaker
};

/// The kind a definition's placeholder takes.
PlaceholderKind placeholder_kind(const SoundDef& def);
/// The kind's name, for logs and test rows ("MusicGarden", "Tick", ...).
const char* placeholder_kind_name(PlaceholderKind kind);
/// True for the kinds that loop (music and the noise textures): never one steady tone.
bool placeholder_kind_is_loop(PlaceholderKind kind);

/// The largest sample, as a fraction of full scale, each kind is made to: music quietest,
/// a jumpscare loudest, all well below full scale.
double placeholder_peak(PlaceholderKind kind);

/// The generated stand-in for a sound without a usable file (see placeholder_sound.cpp).
/// Mono 16-bit; `period` is the length of its repeating section (a music phrase, or the whole
/// sound), so a loop section snapped to it wraps without a click.
std::shared_ptr<const Pcm> make_placeholder(const SoundDef& def);

}  // namespace rt::audio
