// oCTSDead8: Number 8. The Hand is walked right to him, the narrator speaks, the Hand takes his
// ring, and the sad gardener comes. The director keeps the Hand frozen every frame until the sad
// gardener's scene removes it.
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/oItemCollected.h"
#include "dialogue/scenes/narrator/narrator.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kGardenerX = 1088, kGardenerY = 1088;
constexpr double kSceneDepth = -1e62;  // in front of everything
}  // namespace

class oCTSDead8 : public CutsceneDirector {
  RT_OBJECT(oCTSDead8, CutsceneDirector)

 public:
  bool move = true;
  bool ring = false;  // the ring pop-up has been given
  bool sad = false;   // the sad gardener has come

  void on_create() override { alarm[0] = 24; }
  void on_step() override {
    cts::FreezeHand();
    if (move) {
      cts::CameraOn(cts::Role("dead8", 0));
      if (oMousePlayer* h = cts::Hand()) h->Shift(1, 0);
    }
    // Once the ring's pop-up has closed, the narrator's line about the ring; its end hands back
    // timer 5. Nothing else in the garden opens it, and without it the Hand would stay frozen.
    if (ring && !rt::instance_exists<oItemCollected>()) {
      ring = false;
      narrator::OpenFindEpilogue();
    }
  }
  void on_alarm(int n) override {
    oMousePlayer* h = cts::Hand();
    switch (n) {
      case 0:
        move = false;
        alarm[1] = 60;
        break;
      case 1:
        // Its end puts up the sparkle, the camera on the anchor, and hands back timer 2 in 100.
        cts::OpenScene("oTextHandpal4");
        break;
      case 2:
        move = true;
        // Facing right too, or the frozen Hand's own step would turn it back to its old facing.
        if (h) {
          h->face = 0;
          h->sprite_index = sHandRight;
        }
        alarm[6] = 25;
        break;
      case 6:
        move = false;
        alarm[3] = 60;
        break;
      case 3:
        if (h) {
          h->state = "IDLE";
          h->idle = true;
          h->sprite_index = sHandGrabRight;
          h->image_index = 0;
        }
        cts::DestroyAll("oShine");
        alarm[4] = 60;
        break;
      case 4:
        cts::GiveItem(sN8Ring, "ring");
        ring = true;
        if (h) {
          h->face = 0;
          h->sprite_index = sHandRight;
        }
        break;
      case 5:
        // Once only: a narrator line placed in the room may still hand back this timer later.
        if (sad) break;
        sad = true;
        // Its end removes the director, frees the Hand and arms the gardener's timer 0.
        cts::OpenSceneAt("oTextGardenerSad", kSceneDepth, kGardenerX, kGardenerY);
        cts::CreateAtDepth("oGardenerSad", kGardenerX, kGardenerY, 0);
        break;
      default:
        break;
    }
  }
  void dump_fields(nlohmann::json& out) const override {
    out["move"] = move;
    out["ring"] = ring;
  }
};

RT_DEFINE_OBJECT(oCTSDead8)
