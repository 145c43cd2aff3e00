// oControllerAudio: the gamepad loudspeaker manager. It looks for the listeners named
// "controller1-speaker" .. "controller4-speaker" and plays sounds on the pads that have one.
// Nothing creates it in this build and the runtime offers no speaker listeners, so it only ever
// searches; the pause keeps it awake if one exists.
#pragma once

#include <array>

#include "runtime/audio.h"
#include "runtime/object.h"

inline constexpr int kSpeakerPads = 4;

class oControllerAudio : public rt::Instance {
  RT_OBJECT(oControllerAudio, rt::Instance)

 public:
  std::array<bool, kSpeakerPads> controllerReady{};
  std::array<int, kSpeakerPads> masks{};
  std::array<rt::Emitter, kSpeakerPads> emit{};
  std::array<rt::Emitter, kSpeakerPads> vibrationEmit{};
  bool controller_audio_ready = false;
  bool controller_audio_initialized = false;
  int controller_index = 0;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_room_start() override;
  void on_draw() override {}
};

/// Plays a sound once on a pad's speaker, if that pad's speaker was found.
void playControllerAudio(oControllerAudio& manager, rt::Sound sound, int pad);
/// Plays a sound, and a vibration sound when given, on a pad through the speaker manager.
void playControllerAudioAndVibration(rt::Sound sound, rt::Sound vibration, int pad);
