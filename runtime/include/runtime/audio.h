// Sound: the sound table, playback voices, gains and fades, pitch, loop sections, the three audio
// groups, positional emitters and the listener.
//
// All of this is game-thread state, advanced once per frame: "is playing", gains in mid-fade and
// track positions are counted in frames (a frame is 1/60 s of sound), never read from the audio
// device, so a headless run gives the same answers as a run with speakers. The mixer on the audio
// thread only turns that state into samples.
//
// Times given in milliseconds (fades) are turned into frames when they are set; a fade shorter
// than one frame sets its value at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace rt {

/// The three audio groups; each has its own gain on top of the sounds' own.
enum class AudioGroup { Music = 0, Effects = 1, Voices = 2 };
inline constexpr int kAudioGroupCount = 3;

/// Voices that may sound at once; a play beyond this steals a voice or is refused (see below).
inline constexpr int kAudioMaxVoices = 64;

/// The longest sound a manifest may declare, in seconds (an hour): a typo such as 20000 would
/// otherwise ask for gigabytes of placeholder. A longer length or loop point is refused (logged).
inline constexpr double kSoundLongestSeconds = 3600;

struct SoundDef {
  std::string name;
  /// Ogg Vorbis or WAV file relative to an asset root; empty: a generated placeholder.
  std::string file;
  AudioGroup group = AudioGroup::Effects;
  /// Seconds of the placeholder (0: 10 s for music and loops, 1.5 s for voices, 0.5 s otherwise),
  /// stretched to reach loop_end. A sound with a file takes its length from the file.
  double length = 0;
  /// The repeat section in seconds; loop_end 0 means the end of the sound.
  double loop_start = 0, loop_end = 0;
  /// The sound is meant to loop (its placeholder is then a seamless loop: a phrase, moving noise).
  bool loop = false;
};

/// One playing instance of a sound; 0 is none (a refused or failed play).
struct Voice {
  std::uint32_t id = 0;
  constexpr bool valid() const { return id != 0; }
  friend constexpr bool operator==(Voice a, Voice b) { return a.id == b.id; }
};
inline constexpr Voice no_voice{};

/// A positional sound source; 0 is none.
struct Emitter {
  std::uint32_t id = 0;
  constexpr bool valid() const { return id != 0; }
  friend constexpr bool operator==(Emitter a, Emitter b) { return a.id == b.id; }
};

// --- The sound table -----------------------------------------------------------------------------

/// Adds a sound (a name already in the table is replaced and keeps its id). Nothing is read now:
/// the file is decoded on first play (or the first question that needs it), or, for music and
/// long loops in Ogg Vorbis, streamed. An unreadable or truncated file is logged once with the
/// reason and the sound gets a placeholder.
Sound sound_add(const SoundDef& def);
/// Loads a sound manifest (JSON object: name -> {file, group, length, loop_start, loop_end,
/// loop}); entries are added in name order, the order of the generated sound names. An entry
/// whose file lies outside the asset folders (absolute, or climbing out with "..") is refused.
bool sound_manifest_load(const std::filesystem::path& file);
/// The sound of that name; a name the manifests lack gives none and is logged once (rt::warn),
/// naming it and the object that asked.
Sound sound_find(std::string_view name);
/// Whether a sound of that name exists, saying nothing either way.
bool sound_exists(std::string_view name);
const std::string& sound_get_name(Sound s);
int sound_count();
/// The definition as loaded (loop points as declared, not as changed since).
const SoundDef* sound_get_def(Sound s);
/// True when the sound plays a generated tone instead of its file (or has no file).
bool audio_sound_is_placeholder(Sound s);
/// Length in seconds (of the decoded file or of the placeholder).
double audio_sound_length(Sound s);
AudioGroup audio_sound_get_group(Sound s);
/// True when the sound plays from its file through a stream: an Ogg Vorbis file of the music
/// group, or of a looping sound whose file is 512 KB or more.
bool audio_sound_is_streamed(Sound s);
/// True while the sound's decoded samples (or its placeholder's) are in the cache.
bool audio_sound_is_loaded(Sound s);

// --- The sample cache ----------------------------------------------------------------------------

/// Sample memory the sound cache keeps by default.
inline constexpr std::size_t kSoundCacheDefaultBytes = std::size_t{24} << 20;
/// The cache's budget in bytes of samples. Past it, the sound played longest ago lets its samples
/// go (voices playing them keep theirs) and is decoded again when next played.
void audio_cache_set_budget(std::size_t bytes);
std::size_t audio_cache_budget();
/// Bytes of samples held now, and how many sounds hold them.
std::size_t audio_cache_bytes();
int audio_cache_count();
/// Decodes the group's sounds now, in table order, as far as the budget holds (the rest decode on
/// first play), and answers as a background load does: an asynchronous "save_load" event with
/// "group" and "loaded" true, delivered at the start of the next frame.
void audio_group_load(AudioGroup g);
/// True once audio_group_load has run for the group.
bool audio_group_is_loaded(AudioGroup g);

// --- Playing and stopping ------------------------------------------------------------------------

/// Starts a voice of the sound at priority (higher wins), looping or once, with its own gain and
/// pitch (multiplying the sound's), offset seconds into the sound. At the voice limit the voice of
/// lowest priority, the oldest among equals, is stopped for it; when every playing voice has a
/// higher priority than this one, nothing starts and the result is no_voice.
Voice audio_play_sound(Sound s, int priority, bool loop, double gain = 1, double offset = 0,
                       double pitch = 1);
/// As audio_play_sound, heard from the emitter: it follows the emitter's position every frame.
Voice audio_play_sound_on(Emitter e, Sound s, int priority, bool loop, double gain = 1,
                          double offset = 0, double pitch = 1);
/// Stops every voice of the sound.
void audio_stop_sound(Sound s);
void audio_stop_sound(Voice v);
void audio_stop_all();
/// Stops every voice of the sounds of a group.
void audio_group_stop_all(AudioGroup g);
/// True while some voice of the sound exists, paused ones included.
bool audio_is_playing(Sound s);
/// True from the play until the voice ends or is stopped (paused included).
bool audio_is_playing(Voice v);
/// True when some voice of the sound is paused.
bool audio_is_paused(Sound s);
bool audio_is_paused(Voice v);
/// Number of voices that exist now (paused ones included).
int audio_voice_count();
/// Number of voices of the sound that exist now (a clip started twice at once has two).
int audio_voice_count(Sound s);

/// Pauses every voice of the sound where it is.
void audio_pause_sound(Sound s);
void audio_pause_sound(Voice v);
/// Resumes the voices of the sound, whether paused by themselves or by audio_pause_all.
void audio_resume_sound(Sound s);
void audio_resume_sound(Voice v);
/// Pauses every voice that is playing now. Sounds started afterwards play normally.
void audio_pause_all();
/// Resumes exactly the voices that audio_pause_all paused; voices paused on their own
/// (audio_pause_sound), before or after, stay paused.
void audio_resume_all();

// --- Gain, pitch, position -----------------------------------------------------------------------

/// Sets the sound's gain (0..), reaching it linearly over ms milliseconds; applies to its voices
/// playing now and to later ones. A new fade starts from the current value and replaces the old.
void audio_sound_gain(Sound s, double gain, double ms);
/// Sets one voice's own gain the same way (it multiplies the sound's gain).
void audio_sound_gain(Voice v, double gain, double ms);
/// The gain now (mid-fade: the value reached so far).
double audio_sound_get_gain(Sound s);
double audio_sound_get_gain(Voice v);
/// Pitch as a playback-speed factor (2: an octave up and twice as fast); sound and voice multiply.
void audio_sound_pitch(Sound s, double pitch);
void audio_sound_pitch(Voice v, double pitch);
double audio_sound_get_pitch(Sound s);
double audio_sound_get_pitch(Voice v);
/// Seconds into the sound where the voice is now.
double audio_sound_get_track_position(Voice v);
void audio_sound_set_track_position(Voice v, double seconds);
/// Switches a voice between looping and playing to its end.
void audio_sound_loop(Voice v, bool loop);
/// Sets where the sound's repeat section starts and ends (seconds; an end of 0 is the sound's end);
/// its voices playing now follow. Looping runs 0 .. end once, then start .. end over and over.
void audio_sound_loop_start(Sound s, double seconds);
void audio_sound_loop_end(Sound s, double seconds);
double audio_sound_get_loop_start(Sound s);
double audio_sound_get_loop_end(Sound s);

/// Sets the gain of an audio group (0..), reached linearly over ms milliseconds.
void audio_group_set_gain(AudioGroup g, double gain, double ms);
double audio_group_get_gain(AudioGroup g);
/// Gain over everything (set at once).
void audio_master_gain(double gain);
double audio_get_master_gain();

// --- Listener and emitters -----------------------------------------------------------------------
//
// A voice on an emitter is panned by where the emitter lies from the listener: with p the
// component along the listener's right of the unit vector toward the emitter (-1 full left, 1 full
// right, 0 straight ahead or on the listener), the far ear hears 1 - |p| and the near ear 1. An
// emitter beside the listener in the room's plane is thus heard by one ear only; lifting the
// listener (z) softens that.

/// Where the listener is, in room pixels (z lifts it off the room's plane).
void audio_listener_position(double x, double y, double z = 0);
/// Which way the listener faces: the right ear points along look x up. The default, look (0, 1, 0)
/// with up (0, 0, 1), puts +x on the right.
void audio_listener_orientation(double look_x, double look_y, double look_z, double up_x,
                                double up_y, double up_z);
double audio_listener_x();
double audio_listener_y();

/// One listener the platform offers: its number, its name and the mask of the emitters it hears.
struct ListenerInfo {
  int index = 0;
  std::string name;
  int mask = 0;
};
/// The listeners the platform offers. The mixer has the one listener above ("default", mask 1);
/// no gamepad loudspeaker is offered as a listener of its own on this machine.
std::vector<ListenerInfo> audio_listeners();

/// A new emitter at (0, 0, 0), gain 1, without fall-off until audio_emitter_falloff is set.
Emitter audio_emitter_create();
bool audio_emitter_exists(Emitter e);
/// Frees the emitter and stops the voices playing on it.
void audio_emitter_free(Emitter e);
void audio_emitter_position(Emitter e, double x, double y, double z = 0);
/// Linear fall-off. With d the distance to the listener clamped to [ref, max], the emitter's
/// voices play at gain max(0, 1 - factor * (d - ref) / (max - ref)): 1 up to ref, falling in a
/// straight line to 1 - factor at max (silence at max for factor 1) and staying there beyond.
/// When max <= ref the gain is 1 up to ref and 0 beyond.
void audio_emitter_falloff(Emitter e, double ref, double max, double factor);
/// The emitter's own gain, multiplying its voices' gains.
void audio_emitter_gain(Emitter e, double gain);

}  // namespace rt
