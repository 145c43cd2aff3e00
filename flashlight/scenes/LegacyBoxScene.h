// LegacyBoxScene: the form of the flashlight strand's scenes. A scene types its pages half a
// character a frame with its speaker's blip, in a box along the bottom of the view (or, for the
// narrations, as centred lines in the world or over the screen), drives the actors on screen while
// a page shows, and at its end hands the story back with one action: a director's timer, a new
// director, or Rida free to walk.
//
// A scene is a small class: its Form() (the pages' translation keys, the gate, the delay, where
// the text stands) and, where it needs them, OnCreate, Page(n) (what a page does on every frame it
// shows) and OnEnd (the hand-back). The pages are translation keys `keys`_0 .. `keys`_(pages-1),
// looked up once at creation.
//
// Every gate also takes a click or a tap (`global.mouseClickPressed`), so a player on a touch
// screen, whose on-screen buttons hide while a dialogue is open, can always turn the page. The
// opening delay holds no gate of its own: a press in it turns page 0 away unseen wherever the
// page's gate is open then (the free gate, the talk-held ones once their blip is silent).
#pragma once

#include <string>

#include "dialogue/oText.h"
#include "runtime/audio.h"
#include "runtime/types.h"

namespace strand {

enum class Gate {
  Free,            // a press turns the page, also while it types
  TalkHeld,        // a press turns it once no blip of the page is typing
  AcceptTalkHeld,  // as TalkHeld, and only once `accept` is set
  Typed,           // a press or a click turns it once it is fully shown
};

enum class TextPlace {
  Box,          // the box at the view's bottom, the text at (13, 140), the label at (13, 124)
  World,        // centred lines in the world, no box, no label
  ScreenBorder  // centred lines over the screen inside the border, with the page-done arrow
};

struct LegacyForm {
  const char* keys = "";
  int pages = 1;
  Gate gate = Gate::Free;
  double delay = 10;  // the opening delay: nothing types until `timer` is below -1
  TextPlace place = TextPlace::Box;
  double boxWidth = 280;
  double stringHeight = 11;
  double textY = 155;             // World and ScreenBorder: the top of the lines
  bool shadow = false;            // World: a purple copy under the trembling text
  bool keepDepth = false;         // keeps the depth it was made at (or its layer's)
  double depth = -1e22;           // set every frame otherwise
  const char* endSound = "aTextFinished";
  int endSoundPriority = 10;
  bool closeAnimation = true;     // leaves oTextBoxEnd behind
  bool closeAtDepth = false;      // ... at the scene's depth rather than on layer "Text"
  const char* box = "sTextboxShow";
};

}  // namespace strand

class LegacyBoxScene : public oText {
  RT_OBJECT(LegacyBoxScene, oText)

 public:
  double boxWidth = 280, stringHeight = 11;
  bool talk = false;            // a blip of this page has started and the page still types
  bool accept = true;           // the AcceptTalkHeld gate waits for it
  rt::Colour c = 16777215;      // the text's colour
  bool shake = false;           // the text trembles between x 13 and 14
  double ii = 0;                // the border's image (ScreenBorder)

  void on_create() override;
  void on_step() override;
  void on_draw_begin() override;
  void on_draw() override;
  void on_draw_gui() override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;

  const strand::LegacyForm& form() const { return form_; }
  /// Turns to the next page, or runs the end after the last.
  void Turn();

 protected:
  virtual strand::LegacyForm Form() const { return {}; }
  virtual void OnCreate() {}
  /// What the page shown does, on every frame it shows (before the gate).
  virtual void Page(int /*n*/) {}
  /// A page is turned away (the last one too, before the end).
  virtual void OnTurn(int /*from*/) {}
  /// The hand-back, run before the scene removes itself.
  virtual void OnEnd() {}
  /// Whether the gate lets this frame's press through.
  virtual bool GateOpen() const;

  /// The label and blip of Rida (her name in the player's language), or another speaker.
  void Rida();
  void Speaker(const char* label, rt::Sound blip);

 private:
  void TypeAndDraw(double x, double y, rt::HAlign align);

  strand::LegacyForm form_;
};

namespace strand {

/// Opens a strand scene by its class name at a depth (or on a layer when `layer` is given).
rt::Instance* OpenScene(const char* cls, double x, double y, double depth,
                        const char* layer = nullptr);

}  // namespace strand
