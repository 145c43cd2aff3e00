/*
 * Plays sounds through one emitter per gamepad and logs each request. The step handler and
 * playControllerAudio go by different flags: controller_audio_ready follows the connection of the
 * pad at controller_index, while controllerReady holds one speaker flag per pad. Both must be true
 * before a sound started by the step handler is heard.
 */
#include "core/oControllerAudio.h"

#include <string>

#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/verbs.h"

RT_DEFINE_OBJECT(oControllerAudio)

namespace {

// Pads count from 0 in the code and from 1 in the log, so pad 0 is written as "1".
std::string pad_label(int pad) {
  return std::to_string(pad + 1);
}

// A name with no sound behind it is skipped without a log line.
void play_named(oControllerAudio& m, const char* name, int pad) {
  const rt::Sound s = rt::sound_find(name);
  if (s.valid()) playControllerAudio(m, s, pad);
}

}  // namespace

void oControllerAudio::on_create() {
  persistent = true;  // keeps itself across room changes
  alarm[0] = 1;
}

void oControllerAudio::on_alarm(int n) {
  if (n != 0) return;
  // The runtime lists no speaker listeners, so no pad becomes ready; the search repeats every
  // frame as it would until a speaker turns up.
  bool any = false;
  for (bool r : controllerReady) any = any || r;
  if (!any) alarm[0] = 1;
}

void oControllerAudio::on_step() {
  // Runs once per room, at the first step that finds the pad connected; on_room_start clears both
  // flags, so the jingle is requested again in the next room.
  if (!controller_audio_ready && rt::gamepad_is_connected(controller_index)) {
    if (!controller_audio_initialized) play_named(*this, "aJingle", controller_index);
    controller_audio_ready = true;
    controller_audio_initialized = true;
  }
  if (controller_audio_ready && rt::verb_check("run"))
    play_named(*this, "aPortalOpenShort", controller_index);
}

void oControllerAudio::on_room_start() {
  controller_audio_ready = false;
  controller_audio_initialized = false;
  rt::log("Room restarted controller audio");
}

void playControllerAudio(oControllerAudio& m, rt::Sound sound, int pad) {
  // The range test must come first, as it keeps a pad of -1 or 4 from indexing the arrays.
  if (pad >= 0 && pad < kSpeakerPads && m.controllerReady[static_cast<size_t>(pad)]) {
    rt::audio_play_sound_on(m.emit[static_cast<size_t>(pad)], sound, 0, false);
    rt::log("Played " + rt::sound_get_name(sound) + " on controller " + pad_label(pad));
  } else {
    rt::log("Controller " + pad_label(pad) + " NOT READY YET!");
  }
}

void playControllerAudioAndVibration(rt::Sound sound, rt::Sound vibration, int pad) {
  oControllerAudio* m = rt::instance_first<oControllerAudio>();
  if (!m) {
    rt::log("Controller Audio Manager NOT FOUND!");
    return;
  }
  if (pad < 0 || pad >= kSpeakerPads) {
    rt::log("Invalid playerIndex: " + std::to_string(pad));
    return;
  }
  const size_t p = static_cast<size_t>(pad);
  // Here the emitter's existence decides, not controllerReady, and the log line is written either
  // way.
  if (rt::audio_emitter_exists(m->emit[p])) rt::audio_play_sound_on(m->emit[p], sound, 0, false);
  rt::log("Controller " + pad_label(pad) + " playing sound: " + rt::sound_get_name(sound));
  if (vibration.valid()) {
    if (rt::audio_emitter_exists(m->vibrationEmit[p]))
      rt::audio_play_sound_on(m->vibrationEmit[p], vibration, 0, false);
    rt::log("Controller " + pad_label(pad) + " playing vibration sound: " +
            rt::sound_get_name(vibration));
  }
}
