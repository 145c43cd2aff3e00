// oRunBar: the mash meter of the sink close-up and the legacy battle's run. Each "interact" press
// takes a bite out of a full bar that refills every frame; emptied, it plays its end sound and
// goes, and in the sink close-up it frees the key. oMashButton is its twin drawn over the screen
// that keeps the cursor; nothing makes it yet. Both run on the fights' MashMeter.
#pragma once

#include "minigames/fights/MashMeter.h"
#include "runtime/object.h"

class oRunBar : public rt::Instance {
  RT_OBJECT(oRunBar, rt::Instance)

 public:
  MashMeter meter = MashMeter::Make(60, 0.3, 180, 160);
  bool pressed = false;  // a press this frame: the bar flashes

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  void Draw() const;
};

class oMashButton : public oRunBar {
  RT_OBJECT(oMashButton, oRunBar)

 public:
  void on_create() override;
  void on_draw() override {}
  void on_draw_gui() override;
};
