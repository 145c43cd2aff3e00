// oCTSBag: a bag lying on the ground; the Hand picks it up with interact.
#include "assets/names.h"
#include "core/globals.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/collision.h"
#include "world/avatar/oMousePlayer.h"

class oCTSBag : public CutsceneDirector {
  RT_OBJECT(oCTSBag, CutsceneDirector)

 public:
  void on_step() override {
    sprite_index = sBag;
    oMousePlayer* h = cts::Hand();
    if (!h) return;
    if (rt::instance_overlaps(*this, *h)) {
      h->question = true;
      if (global.keyInteract) {
        // The Hand would keep the bag in a field nothing reads; taking it is the bag going.
        h->question = false;
        rt::instance_destroy(this);
      }
    } else {
      h->question = false;
    }
  }
  void on_draw() override { draw_self(); }
};

RT_DEFINE_OBJECT(oCTSBag)
