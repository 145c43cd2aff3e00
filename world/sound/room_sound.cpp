/*
 * Keeps one table that maps room names to short lists of sound steps, and plays the matching list
 * when a room is freshly entered. A hook registered at program start calls RunForCurrentRoom,
 * which looks up the room's steps and hands them one by one to Run. Run is a plain interpreter: it
 * finds the sound by name, checks whether it is playing, and does what the step's op asks. Nothing
 * is remembered here between rooms; what still plays from the room before is asked of the audio
 * runtime, so the same row can act differently depending on where the player came from.
 */
#include "world/sound/room_sound.h"

#include <string>

#include "core/rumble.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "dialogue/actors/oGardenRida.h"

namespace roomsound {

namespace {

constexpr int kPriority = 0;
constexpr double kFadeInMs = 1000;
// Seconds, not milliseconds like the fade times: the menu music repeats from 0 to 45.16 and what
// follows in the sound is not reached while it loops.
constexpr double kMenuLoopEndS = 45.16;

// These helpers fill Step by position (op, sound, gain, ms), so reordering the fields of Step
// would silently put values in the wrong place. Fields not named keep their defaults.
Step Loop(const char* s) { return {Op::Loop, s}; }
// Left at -1, the gain means "don't touch it": the loop then starts at whatever gain the sound was
// last given. A gain of 0 is a real value and is applied.
Step LoopIfSilent(const char* s, double gain = -1) { return {Op::LoopIfSilent, s, gain}; }
Step Once(const char* s) { return {Op::Once, s}; }
Step Stop(const char* s) { return {Op::Stop, s}; }
Step Restart(const char* s) { return {Op::Restart, s}; }
Step Gain(const char* s, double g, double ms = 0) { return {Op::Gain, s, g, ms}; }
Step FadeIn(const char* s) { return {Op::FadeIn, s}; }
Step LoopTimesIfSilent(const char* s, int n) {
  Step st{Op::LoopTimesIfSilent, s};
  st.count = n;
  return st;
}
// Both bounds are in seconds.
Step LoopSectionIfSilent(const char* s, double from, double to) {
  Step st{Op::LoopSectionIfSilent, s};
  st.from = from;
  st.to = to;
  return st;
}
// g and ms serve only a sound that is already playing, start_gain only one that has to be started.
// With aWind at (0.1, 2000, 0.1), a silent wind starts at 0.1 at once, while one carried over at
// 0.4 glides down to 0.1 in two seconds.
Step LoopIfSilentElseGain(const char* s, double g, double ms, double start_gain = -1) {
  Step st{Op::LoopIfSilentElseGain, s, g, ms};
  st.start_gain = start_gain;
  return st;
}
Step IfSilentRiseTo(const char* s, double g, double ms) { return {Op::IfSilentRiseTo, s, g, ms}; }

// clang-format off
const std::vector<RoomSound>& Rows() {
  // Built on the first call and kept until the program ends, which is why the spans handed out by
  // Table and StepsFor stay valid. Steps in a row run from left to right, and the order counts: a
  // Stop placed after a Loop of the same sound would silence what was just started.
  static const std::vector<RoomSound> rows = {
    {{"MENU", "CHAPTERSELECT"}, {LoopSectionIfSilent("aMenu", 0, kMenuLoopEndS)}},
    {{"TITLE"}, {Loop("aWind")}},
    {{"CONTROLS", "CURSORSETUP"}, {Once("aOpen")}},
    {{"qmrIntro_TITLE"}, {Once("aIntro")}},
    // Three instances of the same loop, as the desktop's hum has always been.
    {{"PCINTRO"}, {LoopTimesIfSilent("aPC", 3), Stop("aLoading"), Stop("aStop")}},
    {{"PCINTROMAZE"}, {LoopIfSilent("aAmbienceScary")}},
    {{"PCSHUTDOWN"}, {Stop("aPC"), Once("aShutDown")}},
    {{"qmrGlitch"}, {Once("aGlitch")}},
    {{"qmrHome"}, {Stop("aGlitch"), Loop("aAmbience4")}},
    {{"qmrTitle"}, {Once("aZoomIn"), Loop("aGardenTitle"), Loop("aGardenTitle"), Gain("aGardenTitle", 1)}},
    {{"DAY1"}, {Once("aEntrance")}},
    {{"DAY2"}, {Once("aEntrance"), Stop("aAmbienceSlow")}},
    {{"DAY3"}, {Once("aJumpscareLow4"), Stop("aNight")}},
    {{"lvGarden"}, {LoopIfSilent("aGardenBG"), Gain("aGardenBG", 1)}},
    {{"lvGardenDay1"}, {LoopIfSilent("aGardenBG", 0.28), LoopIfSilent("aGardenEnd", 0.39),
                        Stop("aGardeningQuest"), Stop("aAmbienceSlow")}},
    {{"lvGardenDay1Night"}, {Loop("aNight"), Gain("aNight", 0.09, 100), Stop("aLamppostBroken")}},
    {{"lvGardenNightSky"}, {Loop("aNight")}},
    {{"lvCabin"}, {Stop("aNight")}},
    {{"lvCabinNight"}, {Stop("aNight"), Stop("aAmbienceSlow"), FadeIn("aAmbienceSlow"),
                        Loop("aLamppostBroken")}},
    {{"lvGardenDay2", "qmrRida3"}, {LoopIfSilent("aThunderRumble", 0.8)}},
    {{"lvGardenDay2Start"}, {Loop("aThunderRumble")}},
    {{"lvCabinDay2"}, {Stop("aRainInside"), LoopIfSilent("aRain")}},
    {{"ctsGardenWalkDay2"}, {Stop("aRain")}},
    {{"qmrEntrance"}, {Once("aGardenBG")}},
    {{"qmrRida"}, {Gain("aGardenBG", 0, 1500)}},
    {{"qmrRida1"}, {Loop("aGarden1"), Gain("aGarden1", 1)}},
    {{"qmrRida2"}, {Stop("aGardenBG"), Stop("aGarden1"), Loop("aGardenBG"), Gain("aGardenBG", 1)}},
    {{"qmrRida5"}, {Loop("aAmbience4"), Gain("aRainInside", 0, 1000)}},
    {{"qmrTask1"}, {Stop("aGardeningStart"), Gain("aGardeningStart", 1),
                    {Op::LoopUnlessFarHost, "aGardeningStart"}}},
    {{"qmrTask2"}, {LoopIfSilent("aRainInside")}},
    {{"qmrTask3"}, {Stop("aAmbience4")}},
    {{"qmrHoopin"}, {Stop("aGardenEnd"), Stop("aGardenBG")}},
    {{"qmrHideSeek"}, {Stop("aGardeningQuest"), Stop("aGardenEnd"), Stop("aGardenBG"),
                       Stop("aAmbienceSlow")}},
    {{"qmrRockPaperScissors"}, {LoopIfSilent("aGardeningQuest"), Stop("aGardenEnd"), Stop("aGardenBG")}},
    {{"qmrCabinOutside"}, {Stop("aGardeningQuest"), Stop("aGardenEnd"), Stop("aAmbienceSlow"),
                           Stop("aNight"), Gain("aNight", 0.09, 100), Loop("aNight")}},
    {{"qmrBoxers"}, {Stop("aBoxers"), Gain("aBoxers", 1), Loop("aBoxers")}},
    {{"lvGardenWell"}, {LoopIfSilent("aAmbienceSlow", 1)}},
    {{"lvGardenWell1", "lvGardenWellHallway"}, {LoopIfSilent("aAmbienceSlow")}},
    {{"lvGardenWellHallway1"}, {Stop("aLamppostBroken"), LoopIfSilent("aAmbienceSlow")}},
    {{"lvGardenWell2", "lvWellTrainingRoom", "lvWellTrainingRoom1", "lvBoxersWell2"},
     {LoopIfSilent("aExplain", 1)}},
    {{"ctsGardenWell2Intro"}, {Stop("aThink")}},
    // Started silent; a later scene brings it up.
    {{"lvElevatorStart"}, {Gain("aElevator", 0), Loop("aElevator")}},
    {{"ctsWellTrainingRoom1"}, {Once("aHandShake1")}},
    {{"BOARD", "qmrBoxers1"}, {Loop("aExplain")}},
    {{"lvFightChoose"}, {LoopIfSilent("aFightPrepare")}},
    {{"lvBoxersElevatorDown", "lvBoxersElevatorUp", "lvBoxersElevatorSleep"}, {FadeIn("aElevator")}},
    {{"lvBoxersWell1"}, {LoopIfSilent("aBoxers", 1)}},
    {{"lvBoxersWell3"}, {Gain("aExplain", 0, 2000)}},
    {{"lvBoxersWell4"}, {LoopIfSilentElseGain("aThink", 1, 1000)}},
    {{"ctsBoxersWell3"}, {Stop("aExplain"), Stop("aElevator"), Stop("aAmbienceSlow"),
                          Stop("aAmbienceSlow1"), Stop("aBoxers")}},
    {{"lvWoodsLake"}, {Loop("aRainInside"), Gain("aRainInside", 0.4, 1500)}},
    {{"lvGardenLake", "lvGardenLakeCabin1"}, {LoopIfSilent("aRainInside")}},
    {{"lvGardenLakeCabin"}, {LoopIfSilent("aRainInside"), Gain("aRainInside", 0.4, 1500)}},
    {{"lvGardenLake2", "lvGardenLake3", "lvGardenLakeStart1"}, {LoopIfSilent("aWind")}},
    {{"lvGardenLakeStart"}, {Loop("aDazoro1"), LoopIfSilent("aRainInside")}},
    {{"lvGardenLakeBelowStart"}, {Loop("aUnderwater"), Stop("aRainInside")}},
    {{"lvGardenLakeBelow"}, {Restart("aUnderwater")}},
    {{"lvGardenLakeBelow1"}, {Restart("aUnderwater"), Stop("aRainInside")}},
    {{"lvGardenLakeBelow2"}, {Restart("aUnderwater"), Stop("aRainInside"), Stop("aWind")}},
    {{"lvGardenLakeCabinInside"}, {Stop("aRainInside"), LoopIfSilent("aRain")}},
    {{"lvGardenLakeCabinInside1"}, {Stop("aRainInside"), LoopIfSilent("aRain"), LoopIfSilent("aDazoro")}},
    {{"qmrDazoro"}, {LoopIfSilent("aRain")}},
    {{"lvGardenLakeCabin2"}, {LoopIfSilent("aNight"), LoopIfSilent("aAmbienceSlow")}},
    {{"lvWoodsLakeStart", "lvWoodsLake1", "lvWoodsLake2"}, {Gain("aAmbienceSlow", 0.5),
                                                            LoopIfSilent("aAmbienceSlow")}},
    {{"lvWoodsLake3"}, {LoopIfSilent("aNight")}},
    {{"ctsWoodsDeath"}, {Stop("aNight")}},
    {{"lvRidaCabin"}, {Once("aDoorClose"), LoopIfSilent("aNight"), Gain("aNight", 0.05, 2000)}},
    {{"lvRidaBasement"}, {Once("aCellDoorLock"), Loop("aVentFan")}},
    {{"lvRidaBasement1", "qmrZiz"}, {LoopIfSilent("aVentFan")}},
    {{"qmrZiz1"}, {Stop("aAmbienceScary1Low"), LoopIfSilent("aVentFan")}},
    {{"ctsRidaBasement"}, {Stop("aVentFan")}},
    {{"ctsZizStory7"}, {Once("aJumpscareLow2")}},
    {{"ctsZizStory8"}, {Once("aCinematicWoosh1"), Once("aJumpscareLow3"), {Op::ScareRumble}}},
    {{"lvRidaBasementSneak"}, {Gain("aSadPiano", 0.5, 1500), Stop("aSadPianoL"), Stop("aSadPianoR")}},
    {{"ctsWoodsEndStart"}, {LoopIfSilent("aNight"), Gain("aNight", 0.05, 2000)}},
    {{"ctsWoodsEnd"}, {LoopIfSilent("aNight"), Stop("aSadPiano")}},
    {{"lvWoods1"}, {Loop("aAmbienceScary"), Loop("aRainInside")}},
    {{"lvNightmareHand"}, {LoopIfSilent("aAmbienceScary2")}},
    {{"lvWoods"}, {LoopIfSilent("aWind", 0.1)}},
    {{"lvGardenDay2Night"}, {LoopIfSilent("aThunderRumble", 0.8), LoopIfSilent("aWind", 0.1),
                             Stop("aNight")}},
    {{"lvGardenLabyrinth"}, {Stop("aAmbienceScary1"),
                             LoopIfSilentElseGain("aThunderRumble", 0.1, 2000, 0.1),
                             LoopIfSilentElseGain("aWind", 0.1, 2000, 0.1)}},
    {{"lvGardenLabyrinth1"}, {Stop("aAmbienceScary1"), Gain("aWind", 0.15), LoopIfSilent("aWind")}},
    {{"lvLabyrinth"}, {Gain("aAmbienceLabyrinth", 0.5), LoopIfSilent("aAmbienceLabyrinth")}},
    {{"qmrLabyrinth"}, {Stop("aCaughtFish"), Stop("aAmbienceLabyrinth"),
                        IfSilentRiseTo("aAmbience4", 0.3, 1500)}},
    {{"qmrLabyrinth1"}, {IfSilentRiseTo("aAmbience4", 0.3, 1500)}},
    {{"qmrLabyrinthEnd"}, {Loop("aAmbience2")}},
    {{"lvGardenLabyrinth2"}, {Stop("aBreathL"), Stop("aBreathR"), Gain("aWind", 0.1),
                              LoopIfSilent("aWind")}},
    {{"lvLabyrinthEnd"}, {Loop("aAmbience2"), Stop("aAmbience4"), Stop("aBreathL"), Stop("aBreathR"),
                          Gain("aWind", 0.1), LoopIfSilent("aWind")}},
    {{"lvLabyrinthEnd1"}, {Stop("aWind"), Loop("aTension"), Loop("aWind"), Gain("aWind", 0.4, 1000)}},
    {{"lvLabyrinthEnd2"}, {Stop("aWind"), Stop("aAmbience4"), Stop("aTension"), Once("aCinematicHit"),
                           Once("aCinematicHit2")}},
    {{"ctsLabyrinthEnd"}, {LoopIfSilent("aTension")}},
    {{"ctsLabyrinthEnd1"}, {LoopIfSilent("aTension"), LoopIfSilent("aWind"), Gain("aWind", 0.4, 1500)}},
    {{"lvDunmere"}, {Restart("aRainInside"), Restart("aThunderRumble")}},
    {{"ctsZuzurCredits"}, {Loop("aReversePiano"), Loop("aWind")}},
    {{"ctsZuzurCredits1"}, {LoopIfSilent("aReversePiano"), LoopIfSilent("aWind")}},
  };
  return rows;
}
// clang-format on

rt::Sound Find(const char* name) {
  return rt::sound_find(name);  // a name no manifest holds is logged by the lookup
}

// Adds an instance even when the sound already plays; callers that want a single one must check
// for silence or stop the sound first.
void LoopNow(rt::Sound s) { rt::audio_play_sound(s, kPriority, true); }

// The constant exists for its initialiser, which registers the hook before any room is entered.
// Entries that aren't fresh run no steps, so the sounds playing then are left as they are.
const bool installed = [] {
  rt::room_add_entry_hook([](bool fresh) {
    if (fresh) RunForCurrentRoom();
  });
  return true;
}();

}  // namespace

std::span<const RoomSound> Table() { return Rows(); }

// The first row naming the room wins, so a room listed in two rows would get only the steps of the
// earlier one. Names must match exactly, including case.
std::span<const Step> StepsFor(std::string_view room) {
  for (const RoomSound& r : Rows())
    for (const char* name : r.rooms)
      if (room == name) return r.steps;
  return {};
}

void Run(const Step& st) {
  // Handled before the lookup because this step carries no sound: its name is null, and there is
  // nothing to find.
  if (st.op == Op::ScareRumble) {
    RumbleEnvelope(0.7, 0.2, 0, 0, 30, 60, 160);
    return;
  }
  const rt::Sound s = Find(st.sound);
  // An unknown sound skips just this step; the rest of the row still runs.
  if (!s.valid()) return;
  // Read once, before the step changes anything. LoopTimesIfSilent depends on that: its first loop
  // ends the silence, yet the remaining ones must still start.
  const bool silent = !rt::audio_is_playing(s);
  switch (st.op) {
    // Doesn't look at silent, so instances pile up: the qmrTitle row loops aGardenTitle twice and
    // gets two more instances on top of any that still play.
    case Op::Loop:
      LoopNow(s);
      break;
    case Op::LoopIfSilent:
      if (silent) {
        LoopNow(s);
        // The gain belongs to the start: a loop carried over keeps the gain it has.
        if (st.gain >= 0) rt::audio_sound_gain(s, st.gain, 0);
      }
      break;
    case Op::LoopTimesIfSilent:
      if (silent)
        for (int k = 0; k < st.count; ++k) LoopNow(s);
      break;
    case Op::LoopSectionIfSilent:
      if (silent) {
        // The section is set before the loop starts, so that it holds from the first pass.
        rt::audio_sound_loop_start(s, st.from);
        rt::audio_sound_loop_end(s, st.to);
        LoopNow(s);
      }
      break;
    case Op::Once:
      rt::audio_play_sound(s, kPriority, false);
      break;
    case Op::Stop:
      rt::audio_stop_sound(s);
      break;
    // Leaves exactly one instance, playing from its beginning, however many were running before.
    // The gain isn't touched.
    case Op::Restart:
      rt::audio_stop_sound(s);
      LoopNow(s);
      break;
    case Op::Gain:
      rt::audio_sound_gain(s, st.gain, st.ms);
      break;
    case Op::FadeIn:
      // Gain 0 comes before the start, so the loop isn't heard at an earlier gain before the rise
      // begins. There is no test for silence: a sound already playing is cut to 0 too and gets a
      // second instance, which is why lvCabinNight stops aAmbienceSlow first.
      rt::audio_sound_gain(s, 0, 0);
      LoopNow(s);
      rt::audio_sound_gain(s, 1, kFadeInMs);
      break;
    case Op::LoopIfSilentElseGain:
      if (silent) {
        LoopNow(s);
        if (st.start_gain >= 0) rt::audio_sound_gain(s, st.start_gain, 0);
      } else {
        rt::audio_sound_gain(s, st.gain, st.ms);
      }
      break;
    // A sound already playing is left wholly alone, its gain included. Going from qmrLabyrinth to
    // qmrLabyrinth1 with aAmbience4 still on therefore doesn't start the rise to 0.3 again.
    case Op::IfSilentRiseTo:
      if (silent) {
        rt::audio_sound_gain(s, 0, 0);
        LoopNow(s);
        rt::audio_sound_gain(s, st.gain, st.ms);
      }
      break;
    // When the host exists nothing is started, and in the qmrTask1 row the Stop before this step
    // has already ended the sound, so the room is left without it.
    case Op::LoopUnlessFarHost:
      if (!rt::instance_exists<oGardenRidaFar>())
        LoopNow(s);
      break;
    // Already dealt with above; the case is here so that the switch names every Op.
    case Op::ScareRumble:
      break;
  }
}

// Runs the row in order, and does nothing for a room without one. In lvLabyrinthEnd1 the old wind
// is stopped, tension and a new wind start, and only then does the wind move to 0.4 over a second.
// A second call in the same room would stack another instance for each plain Loop that no Stop
// precedes.
void RunForCurrentRoom() {
  for (const Step& st : StepsFor(rt::room_get_name(rt::room()))) Run(st);
}

}  // namespace roomsound
