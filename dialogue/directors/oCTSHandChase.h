// oCTSHandChase: the creature comes for the Hand in the night woods. It walks down out of the
// dark, stops, comes on, and the Hand runs for it downhill.
#pragma once

#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/directors/oCTSHandThing.h"
#include "runtime/object.h"

class oCTSHandChase : public CutsceneDirector {
  RT_OBJECT(oCTSHandChase, CutsceneDirector)

 public:
  rt::Ref<oCTSHandThing> thing;

  void on_create() override;
  void on_alarm(int n) override;
};
