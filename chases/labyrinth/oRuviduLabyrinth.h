// oRuviduLabyrinth: the hedge labyrinth's chaser, a GridChaser that never wakes by itself. It lands
// ("SPAWN", then "WAIT") and stands dormant until a searchlight sets it loose; its kill plays
// oJumpscareRuvidu, which makes it anew outside the maze.
#pragma once

#include "chases/GridChaser.h"

class oRuviduLabyrinth : public GridChaser {
  RT_OBJECT(oRuviduLabyrinth, GridChaser)

 public:
  bool move = false;  // running
  bool idle = true;   // still landing: no picture, eyes or glow by facing

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The name of the eye picture for the facing, or empty where there are no eyes.
  std::string EyeSprite() const;
  /// The name of the glow picture for the facing, or empty where there is none.
  std::string LightSprite() const;

 protected:
  const ChaserTuning& Tuning() const override;
  void StepWait(const oMousePlayer& hand) override;
  void OnHuntStart() override;
  bool MayKill(const oMousePlayer& hand) const override;
  void Kill(oMousePlayer& hand) override;
  void StepKill(oMousePlayer& hand) override;
  void ChooseSprite() override;
  void DrawShadow() override;
};
