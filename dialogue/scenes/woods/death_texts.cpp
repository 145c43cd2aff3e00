// The gardener's voice over the woods' death films: one subtitle per shot, each placed in the
// room of its shot. The first three cut straight to the next shot; the last ends by itself once
// her last line has been heard, with the shock that closes the films.
#include "dialogue/DialogueScene.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/scene_kit.h"
#include "core/Text.h"
#include "runtime/room.h"

namespace {

constexpr double kWidth = 270;
constexpr double kShockX = 32, kShockY = 11;
constexpr int kCameraTimer = 1, kCameraFrames = 1;
constexpr const char* kCameraRole = "deathView";

// The shared shape: a subtitle at its placement's depth that no typing animates, with no end
// sound and no closing animation.
SceneForm subtitle(const char* keys, int pages, const char* talker,
                   std::vector<std::string> talk_sprites) {
  SceneForm f;
  f.variant = SceneVariant::Subtitle;
  f.keys = keys;
  f.pages = pages;
  f.boxWidth = kWidth;
  f.talker = talker ? talker : "";
  f.talkSprites = std::move(talk_sprites);
  f.animateTalker = false;
  f.freezeTalkerAtEnd = false;
  f.endSound = "";
  f.keepDepth = true;
  return f;
}

// A cut, not a fade: the next shot is there at once.
void cut_to(const char* room) {
  const rt::Room r = scenes::RoomNamed(room);
  if (r.valid()) rt::room_goto(r);
}

}  // namespace

// The first shot: her voice alone, in the dark.
class oTextGardenerMad1 : public DialogueScene {
  RT_OBJECT(oTextGardenerMad1, DialogueScene)

 protected:
  SceneForm Form() const override { return subtitle("textGardenerMad1", 1, nullptr, {}); }
  void OnCreate() override { text[0] = Text("textGardenerMad1"); }  // a key of one page, no suffix
  void OnEnd() override { cut_to("ctsWoodsDeath1"); }
};

// The second: she is seen, and moves only while she speaks.
class oTextGardenerMad2 : public DialogueScene {
  RT_OBJECT(oTextGardenerMad2, DialogueScene)

 protected:
  SceneForm Form() const override {
    return subtitle("textGardenerMad2", 1, "oCTSWoodsDeathRida", {""});
  }
  void OnCreate() override { text[0] = Text("textGardenerMad2"); }
  void OnStep() override { scenes::ClipTalk(Talker(), voice, ""); }
  void OnEnd() override {
    scenes::Stop("aAmbienceScary3");
    scenes::Play("aJumpscareLow2");
    cut_to("ctsWoodsDeath2");
  }
};

// The aftermath: two looks of hers, then the Hand as it was left.
class oTextGardenerMad3 : public DialogueScene {
  RT_OBJECT(oTextGardenerMad3, DialogueScene)

 protected:
  SceneForm Form() const override {
    return subtitle("textGardenerMad3", 3, "oCTSWoodsDeathRida1",
                    {"sGardener_TextGardenerMad3_0", "sGardener_TextGardenerMad3_1",
                     "sHandDeathAftermath"});
  }
  void OnPage(int p) override {
    rt::Instance* t = Talker();
    if (t && p == 2) {
      t->x = 0;
      t->y = 0;
    }
  }
  void OnEnd() override { cut_to("ctsWoodsDeath5"); }
};

// The last shot: she steps in close; when her last line has been heard she is shocked.
class oTextGardenerMad4 : public DialogueScene {
  RT_OBJECT(oTextGardenerMad4, DialogueScene)

 public:
  void on_alarm(int n) override {
    if (n != kCameraTimer) return;
    if (rt::Instance* view = cts::NamedRole(kCameraRole)) cts::CameraOn(view);
  }
  void on_step() override {
    if (page == 2) {
      if (!voice.valid() || !rt::audio_is_playing(voice)) {
        Shock();
        return;
      }
      // Turning the last page only cuts her line short; the shock follows on the next step.
      if (dialogue::PageTurnPressed(form().clickTurns) && CanTurn()) {
        rt::audio_stop_sound(voice);
        return;
      }
    }
    super::on_step();
  }

 protected:
  SceneForm Form() const override {
    return subtitle("textGardenerMad4", 3, "oCTSWoodsDeathRida2",
                    {"sGardener_TextGardenerMad4_0", "sGardener_TextGardenerMad4_1",
                     "sGardener_TextGardenerMad4_2"});
  }
  void OnCreate() override { alarm[kCameraTimer] = kCameraFrames; }

 private:
  void Shock() {
    scenes::MakeOnLayer("oCTSWoodsDeathRidaShocked", kShockX, kShockY, "Shock");
    scenes::Play("aCinematicHit1");
    scenes::Play("aJumpscareLow2");
    scenes::Stop("aAmbienceScary3");
    rt::instance_destroy(this);
  }
};

RT_DEFINE_OBJECT(oTextGardenerMad1)
RT_DEFINE_OBJECT(oTextGardenerMad2)
RT_DEFINE_OBJECT(oTextGardenerMad3)
RT_DEFINE_OBJECT(oTextGardenerMad4)
