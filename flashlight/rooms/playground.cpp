// The slide, the playground and its tunnel, the flashback and the victims' film.
#include "assets/names.h"
#include "flashlight/oPlayer.h"
#include "flashlight/rooms/strand_rooms.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/shared/still_to_come.h"
#include "world/transitions/oWarpPlayer.h"
#include "world/zones/markers.h"

namespace {

using namespace strand;

constexpr double kTunnelShake = 6, kTunnelShakeFrames = 30;
// Until the playground's directors bring Rida in (out of the ball pit, into the tunnel's crawl),
// she is put down where their scenes would leave her.
constexpr double kPitX = 290, kPitY = 2200;
constexpr double kTunnelX = 60, kTunnelY = 240;

const Preset kController = [](rt::Instance&) { EnsureController(); };

Preset Cue(rt::Sound sound) {
  return [sound](rt::Instance& i) {
    if (auto* c = dynamic_cast<oAudioCue*>(&i)) c->sound = sound;
  };
}

const rt::RoomCodeRegistrar slide("ctsSlide", {[] {
                                                 StopSound("aRainInside");
                                                 IfSilent("aSlide", 10, true);
                                               },
                                               {{"camera", kController}}});

void playground_start() {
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

const rt::RoomCodeRegistrar tunnel(
    "lvPlaygroundTunnel",
    {tunnel_start,
     {{"camera", kController},
      {"spider", Cue(aSpiderMoving)},
      {"light1", Light(false, kPaleBlue)},
      {"light2", Light(false, kPaleBlue, 0.7)},
      {"light3", Light(false, kPaleBlue)}}});

const rt::RoomCodeRegistrar victims("lvVictims", {[] { IfSilent("aVictims", 1, true); },
                                                  {{"camera", kController}}});

const bool kDirectorsStandIns = [] {
  rt::room_add_entry_hook([](bool) {
    const std::string_view here = rt::room_get_name(rt::room());
    if (rt::instance_exists<oPlayer>() || rt::instance_exists<oWarpPlayer>()) return;
    // Only in the game's own maps, whose pit and tunnel she is put down in.
    if (here == "lvPlayground" && !rt::object_find("oCTSBallPit") && RoomPlaces("oBalls")) {
      later::Skipped("oCTSBallPit", "the ball-pit scene (Rida is put down in the pit)");
      rt::instance_create_layer<oPlayer>(kPitX, kPitY, "Instances");
    } else if (here == "lvPlaygroundTunnel" && !rt::object_find("oCTSTunnel") &&
               RoomPlaces("oTunnel")) {
      later::Skipped("oCTSTunnel", "the crawl (Rida is put down in the tunnel)");
      rt::instance_create_layer<oPlayer>(kTunnelX, kTunnelY, "Instances");
    }
  });
  return true;
}();

}  // namespace
