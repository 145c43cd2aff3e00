// Inside the portal Ruvidu and the Boxers have it out; the two shots of the room are swapped by
// its layers, and the talk ends with a straight cut out of the portal.
#include "core/globals.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/assets.h"
#include "runtime/room.h"
#include "runtime/vibration.h"
#include "world/shared/world_util.h"

namespace {
constexpr int kPages = 16;
// The envelope as the talk ends: peak, sustain level, pan, attack, decay, sustain, release.
constexpr double kPeak = 0.4, kSustainLevel = 0.2;
constexpr int kAttack = 0, kDecay = 30, kSustain = 60, kRelease = 80;

void ruvidu_shot() {
  for (const char* l : {"GrassBG", "Trees", "Ring"}) rt::layer_set_visible(l, true);
  rt::layer_set_visible("Ring_1", false);
}
void boxers_shot() {
  for (const char* l : {"GrassBG", "Trees", "Ring"}) rt::layer_set_visible(l, false);
  rt::layer_set_visible("Ring_1", true);
}
}  // namespace

class oTextLabyrinthEnd3 : public LabyrinthFilm {
  RT_OBJECT(oTextLabyrinthEnd3, LabyrinthFilm)

 public:
  void on_draw() override {}  // the room is the picture

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.variant = SceneVariant::Subtitle;
    f.keys = "textLabyrinthEnd3";
    f.pages = kPages;
    f.boxWidth = labyrinth_scenes::kWidth;
    f.textX = 28;
    f.freezeTalkerAtEnd = false;
    f.endSound = "";
    // The talk poses its figure itself, page by page (OnPage, PageRule).
    f.talkSprites.assign(kPages, "");
    return f;
  }
  void OnCreate() override {
    // The portal's figure belongs to the portal fall; the talk poses it wherever it stands.
    if (rt::Instance* t = world::first_named("oPortalTalk")) character = t->handle();
    Pose("sPortalRuviduTalk1_0");
  }
  void PageRule(int p) override {
    const char* boxers_talk = nullptr;
    switch (p) {
      case 2: case 7: boxers_talk = "sPortalBoxersTalk"; break;
      case 11: case 14: boxers_talk = "sPortalBoxersTalk1"; break;
      case 4: case 9: case 12: ruvidu_shot(); return;
      default: return;
    }
    boxers_shot();
    if (rt::Instance* t = Talker())
      if (const rt::Sprite s = rt::sprite_find(skip ? "sPortalBoxers" : boxers_talk); s.valid())
        t->sprite_index = s;
  }
  void OnPage(int n) override {
    switch (n) {
      case 1: case 4: case 5: case 6: case 9: case 10: case 12: case 13:
        Pose("sPortalRuviduTalk1_" + std::to_string(n));
        break;
      default: break;
    }
  }
  void OnEnd() override {
    if (global.vibration)
      rt::vibration_envelope(kPeak, kSustainLevel, 0, kAttack, kDecay, kSustain, kRelease);
    rt::room_goto(scenes::RoomNamed("lvLabyrinthEnd2"));
  }

 private:
  void Pose(const std::string& sprite) {
    rt::Instance* t = Talker();
    if (!t) return;
    if (const rt::Sprite s = rt::sprite_find(sprite); s.valid()) t->sprite_index = s;
    t->image_index = 0;
    t->image_speed = 1;
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEnd3)
