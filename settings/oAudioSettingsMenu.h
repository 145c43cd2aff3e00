// oAudioSettingsMenu: the three volumes (music, effects, voices) in 21 levels each, with a test
// sound at every change. Each change reaches its audio group at once; leaving saves the settings
// and gives the hub the input back two frames later.
#pragma once

#include <array>
#include <string>

#include "runtime/object.h"

class oAudioSettingsMenu : public rt::Instance {
  RT_OBJECT(oAudioSettingsMenu, rt::Instance)

 public:
  std::array<std::string, 4> option;
  int menu_index = 0;
  int maxMenu = 3;
  bool accept = false;
  std::string title;
  /// The bar frame each volume row shows (20: empty), kept when a volume matches no level.
  std::array<int, 3> bar{20, 20, 20};

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Builds a volume row's text with the bar of its current volume.
  void BuildRow(int row);
  /// Plays the leave sound, saves, shows the save icon and closes two frames later.
  void Leave();
};

/// The bar frame of a volume: 0 for 1 (full) to 20 for 0 (empty), -1 when it matches no level.
int VolumeBarFrame(double volume);
