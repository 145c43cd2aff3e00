// oYesNo: the yes/no box every question of the game ends in. It dims the world behind its own
// depth, slides two hands in, lets the player pick Yes (left) or No (right) and, on "interact",
// carries out the answer of the current room's row in the choice table. Nothing goes back to the
// question that opened it.
//
// It is a member of the dialogue family only so that a dialogue counts as open while it is up;
// it takes nothing else from the parent but the fields `timer` (its deaf time), `i` (the Yes
// hand's image) and `typist` (the label's typewriter).
//
// The entrance board's confirm screen (oBoardChoose.h) looks the same; both use YesNoLook below.
#pragma once

#include <memory>
#include <string>

#include "dialogue/oText.h"
#include "runtime/richtext.h"
#include "runtime/types.h"

namespace yesno {

inline constexpr rt::Colour kBackdropNight = 2951938;  // #020B2D, the usual world dimming
inline constexpr double kBackdropAlphaMax = 0.5;
inline constexpr double kBackdropAlphaStep = 0.1;
inline constexpr double kPanelAlphaStep = 0.06;
inline constexpr double kShadeAlphaMax = 0.6;  // black over the hand not selected
inline constexpr double kShadeAlphaStep = 0.15;
inline constexpr double kHandImageStep = 0.6;
inline constexpr double kHandImageLast = 4;
inline constexpr double kSlideFrames = 15;
inline constexpr double kNoHandFromX = 480, kNoHandSlidePx = 164;  // to 316
inline constexpr double kYesHandSlidePx = 95;                      // from 0
inline constexpr double kHandsY = 46;
inline constexpr double kYesLabelX = 46, kNoLabelX = 273, kLabelY = 140;
inline constexpr double kRumbleStrength = 0.1;
inline constexpr int kRumbleFrames = 3;

/// The selection and animation both yes/no screens share (the fields the box does not take
/// from its parent).
struct YesNoLook {
  int selection = 1;  // 1 Yes, 0 No
  double panelAlpha = 0;
  double a = 0;  // backdrop alpha
  rt::Colour c = kBackdropNight;
  double aa = 0;
  double i1 = 0;  // the No hand's image
  double percent = 0;
  double xx = 0, xx1 = 0;  // x of the No hand and of the Yes hand

  /// Left and right as pressed this frame; left then right, so both at once leave No.
  /// `yes_image` is the owner's Yes-hand image.
  void Select(double& yes_image);
  /// The hands' slide along curve1 over 15 frames.
  void Slide();
  /// Panel, hands, the shade and the label typed in by `typist`; advances the hand images.
  void DrawGui(double& yes_image, rt::RichText& typist);
  /// The world dimming: a rectangle over the whole room at the caller's depth.
  void DrawBackdrop() const;
};

}  // namespace yesno

class oYesNo : public oText {
  RT_OBJECT(oYesNo, oText)

 public:
  static constexpr double kDeafFrames = 30;

  yesno::YesNoLook look;
  int& selection = look.selection;
  rt::Colour& c = look.c;  // creators set 0 for a black backdrop
  double& a = look.a;
  double& aa = look.aa;
  double& i1 = look.i1;
  int choice = 0;  // which question of the room (1: the second one in two rooms)

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};
