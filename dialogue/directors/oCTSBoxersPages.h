// oCTSBoxersPages: the Boxers' pages after the three paper quests (its Handpal, oCTSHandpal2,
// moves its camera target).
#pragma once

#include "dialogue/directors/CutsceneDirector.h"

class oCTSBoxersPages : public CutsceneDirector {
  RT_OBJECT(oCTSBoxersPages, CutsceneDirector)

 public:
  rt::Handle point = rt::noone;  // the camera's target while the pages fade out
  bool fade = false;
  double a = 0.5;  // alpha of the black backdrop

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

/// Every quest marker oQuest takes quests (true) or not.
void QuestAccept(bool accept);
