// oCTSZizCries: Ziz cries at the woods' end, once the Hand has told him the truth. The director
// shows the crying film over a black room; its two subtitled scenes drive its state and pictures
// and, at the end, arm the fade to black (timer 3) and Ziz's footsteps going away (timer 5).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "dialogue/directors/CutsceneDirector.h"

class oCTSZizCries : public CutsceneDirector {
  RT_OBJECT(oCTSZizCries, CutsceneDirector)

 public:
  static constexpr int kBlackTimer = 3, kFootstepTimer = 5;

  std::string state = "1";  // "1", "2", "3", "5", "FADE", "FADEOUT", "END"
  double a = 0;             // alpha of the black cover
  double s = 0.01;          // its change per frame
  double v = 0.6;           // gain of the footsteps going away

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The film's picture from `frame` (below 0: the frame it is on) at `speed`.
  void Show(rt::Sprite sprite, double frame = -1, double speed = -1);
};
