// The gardener's voice over the woods' death films: one subtitle per shot, each placed in the
// room of its shot. The first three cut straight to the next shot; the last ends by itself once
// her last line has been heard, with the shock that closes the films. Before them, the mad
// gardener's own speech in the garden by night, which ends in the Hand's transformation.
#include "dialogue/DialogueScene.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/scene_kit.h"
#include "core/Text.h"
#include "runtime/room.h"
#include "runtime/view.h"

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

// The mad gardener in the garden by night. Every line is voiced twice at once (two instances of
// the clip sound together, and a turn or the end silences both); pages 3 and 4 throw the picture
// of a shaking Handpal over the whole screen, and her laugh hands over to the Hand's death.
class oTextGardenerMad : public DialogueScene {
  RT_OBJECT(oTextGardenerMad, DialogueScene)

 public:
  // A room left before the scene's end takes its ambience along: nothing loops on unheard.
  void on_room_end() override { scenes::Stop(kAmbience); }

 protected:
  SceneForm Form() const override {
    SceneForm f = subtitle("textGardenerMad", kPages, "oGardenerMad",
                           {"sGardenRidaTalk_TextGardenerMad_0", "sGardenRidaTalk_TextGardenerMad_1",
                            "sGardenRidaTalk_TextGardenerMad_2", "", "",
                            "sGardenRidaTalk_TextGardenerMad_5"});
    f.boxWidth = kMadWidth;
    // The widest subtitle of the films: only from the screen's left margin does it end on it.
    f.textX = kMadTextX;
    return f;
  }
  void OnCreate() override {
    scenes::Gain(kAmbience, 0, 0);
    // A second looping instance over one already playing would only sound twice as loud, and
    // the end's stop takes every instance with it either way.
    if (!scenes::Playing(kAmbience)) scenes::LoopAt(kAmbience, scenes::kVoicePriority);
    scenes::Gain(kAmbience, 1, kAmbienceFadeMs);
  }
  void OnPage(int p) override {
    // The page's first instance is already playing (the scene's own clip); the previous page's
    // two are silenced together.
    if (p > 0) scenes::Stop(Clip(p - 1));
    scenes::Play(Clip(p));
    if (p == 5) scenes::Play("aFabricWhip1");
    auto* g = dynamic_cast<oGardenerMad*>(Talker());
    if (!g) return;
    switch (p) {
      case 3:
        g->bg = true;
        g->x = 0;
        g->y = 0;
        scenes::Picture(g, "sHandpalShaking", 0, 1);
        break;
      case 4:
        scenes::Picture(g, "sHandpalShaking", -2, 1);
        break;
      case 5:
        g->bg = false;
        g->x = g->xstart;
        g->y = g->ystart;
        g->image_speed = 1;
        break;
      default:
        break;
    }
  }
  void OnEnd() override {
    rt::view().x = 0;
    rt::view().y = 0;
    scenes::Stop(Clip(kPages - 1));
    scenes::Stop(kAmbience);
    scenes::Play("aGardenerLaugh4");
    scenes::MakeAtDepth("oHandDeath", 0, 0, kHandDeathDepth);
  }

 private:
  static constexpr int kPages = 6;
  static constexpr double kMadWidth = 310, kMadTextX = 6;
  static constexpr double kAmbienceFadeMs = 1500;
  static constexpr double kHandDeathDepth = -900;
  static constexpr const char* kAmbience = "aAmbienceScary1";
  static std::string Clip(int p) { return "aVO_TextGardenerMad_" + std::to_string(p); }
};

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

RT_DEFINE_OBJECT(oTextGardenerMad)
RT_DEFINE_OBJECT(oTextGardenerMad1)
RT_DEFINE_OBJECT(oTextGardenerMad2)
RT_DEFINE_OBJECT(oTextGardenerMad3)
RT_DEFINE_OBJECT(oTextGardenerMad4)
