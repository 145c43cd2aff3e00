// The slide, the playground and its tunnel, the flashback and the victims' film.
#include "assets/names.h"
#include "flashlight/rooms/strand_rooms.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/zones/markers.h"

namespace {

using namespace strand;

constexpr double kTunnelShake = 6, kTunnelShakeFrames = 30;

const Preset kController = [](rt::Instance&) { EnsureController(); };

// The creature's legs wait unseen until it shows itself.
const Preset kHidden = [](rt::Instance& i) { i.visible = false; };

// The handle is copied into the closure when the registrar below is built, at program start, and
// reaches the cue later, when the preset runs on the placed instance. An instance that is not an
// oAudioCue is left as it is.
Preset Cue(rt::Sound sound) {
  return [sound](rt::Instance& i) {
    if (auto* c = dynamic_cast<oAudioCue*>(&i)) c->sound = sound;
  };
}

const rt::RoomCodeRegistrar slide("ctsSlide", {[] {
                                                 StopSound("aRainInside");
                                                 // The `true` is `once`, which IfSilent turns into a
                                                 // loop flag of false: the slide's sound runs through
                                                 // a single time, and not at all if it is already
                                                 // playing.
                                                 IfSilent("aSlide", 10, true);
                                               },
                                               {{"camera", kController}}});

void playground_start() {
  // One check covers both starts below, so coming in while the ambience still sounds adds nothing.
  // The last argument is false, so neither start loops.
  if (aAmbienceSlow.valid() && !rt::audio_is_playing(aAmbienceSlow)) {
    rt::audio_play_sound(aAmbienceSlow, 10, false);
    rt::audio_play_sound(aAmbienceSlow, 10, false);
  }
  RoomLight(kWellNight);
}

const rt::RoomCodeRegistrar playground("lvPlayground", {playground_start,
                                                        {{"camera", kController},
                                                         {"encounter", Button(0)},
                                                         {"footsteps", Button(1)},
                                                         {"flashlightZone", Button(2)},
                                                         {"steps1", Cue(aZuzurFootsteps1)},
                                                         {"steps", Cue(aZuzurFootsteps)},
                                                         {"light", Light(true, kWhite)}}});

const rt::RoomCodeRegistrar flashback("lvFlashback", {[] {
                                                        // Here `true` is the loop flag itself, the opposite
                                                        // sense of IfSilent's `once`, so both sounds of this
                                                        // room repeat.
                                                        if (aLamppostBroken.valid())
                                                          rt::audio_play_sound(aLamppostBroken, 1,
                                                                               true);
                                                        if (aEarthquake.valid())
                                                          rt::audio_play_sound(aEarthquake, 1, true);
                                                      },
                                                      {{"camera", kController}}});

void tunnel_start() {
  RoomLight(kWellNight);
  rt::layer_set_visible("Blur", false);
  screenshake(kTunnelShake, kTunnelShakeFrames);
}

// The presets' names must match those given to the placed instances. Of the three lights, light2
// passes 0.7, which is not negative and so replaces its alpha; light1 and light3 fall back on -1
// and keep theirs. Both pairs of legs start with `visible` off, and nothing in this table turns it
// on again.
const rt::RoomCodeRegistrar tunnel(
    "lvPlaygroundTunnel",
    {tunnel_start,
     {{"camera", kController},
      {"spider", Cue(aSpiderMoving)},
      {"legs1", kHidden},
      {"legs2", kHidden},
      {"light1", Light(false, kPaleBlue)},
      {"light2", Light(false, kPaleBlue, 0.7)},
      {"light3", Light(false, kPaleBlue)}}});

const rt::RoomCodeRegistrar victims("lvVictims", {[] { IfSilent("aVictims", 1, true); },
                                                  {{"camera", kController}}});


}  // namespace
