// On the lake shore Rida and Dazoro talk while the Hand stands by. Page 3 turns by itself once it
// is typed and its line has been heard; the same line then goes round three speakers, the camera
// jumping to whoever says it. The end fades to the lake.
#include <string>

#include "dialogue/DialogueScene.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/lake/lake_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "core/Text.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"

namespace {
constexpr int kPages = 10;
constexpr double kWidth = 250;
constexpr double kDepth = -1e22;
constexpr int kSelfTurningPage = 3;
constexpr double kCowbellShake = 8, kCowbellShakeFrames = 8;
constexpr int kFadeFrames = 100;
constexpr const char* kRida = "oFishRidaWoods";
constexpr const char* kDazoro = "oDazoro";

struct Row {
  const char* key;
  const char* label;  // a name key, or "???" as it stands
  const char* clip;   // "" for none
  const char* actor;  // the actor the page's picture goes on
  const char* talk;   // "" leaves the actors as they are
};
constexpr Row kRows[kPages] = {
    {"textLake_0", "nameRida", "aVO_TextLake_0", kRida, "sFishRidaDownTalk"},
    {"textLake_1", "nameRida", "aVO_TextLake_1", kRida, "sFishRidaDownTalk"},
    {"textLake_2", "nameRida", "aVO_TextLake_2", kRida, "sFishRidaDownTalk2"},
    {"textLake_3", "nameRida", "aVO_TextLake_3", kRida, "sFishRidaDownTalk3"},
    {"textLake_4", "nameRida", "aVO_TextLake_4", kRida, "sFishRidaDownTalk4"},
    {"textLake_5", "???", "", kRida, ""},
    {"textLake_5", "nameRida", "", kRida, ""},
    {"textLake_5", "nameDazoro", "", kDazoro, ""},
    {"textLake_6", "nameDazoro", "aVO_TextLake_5", kDazoro, "sDazoroDownTalk"},
    {"textLake_7", "nameRida", "aVO_TextLake_6", kRida, "sFishRidaDownTalk4"},
};

void camera_jump(const rt::Instance* to) {
  oCamera* c = rt::instance_first<oCamera>();
  if (!c || !to) return;
  c->x = to->x;
  c->y = to->y;
}

void still(const char* object) {
  if (rt::Instance* i = world::first_named(object)) i->image_speed = 0;
}
}  // namespace

class oTextLake : public DialogueScene {
  RT_OBJECT(oTextLake, DialogueScene)

 public:
  void on_step() override {
    depth = kDepth;
    timer -= 1;
    PageWork();
    // One turn a frame at most, and a turn always starts its page untyped: a press in the frame
    // page 3 turns by itself never skips the next voiced page unseen.
    if (page == kSelfTurningPage && skip && !ClipPlaying()) {
      Turn();
      return;
    }
    if (dialogue::PageTurnPressed() && CanTurn()) Turn();
  }

 protected:
  SceneForm Form() const override {
    SceneForm f;
    for (const Row& r : kRows) {
      f.lines.push_back(Text(r.key));
      f.voices.push_back(r.clip);
    }
    f.pages = kPages;
    f.speaker = "nameRida";
    f.boxWidth = kWidth;
    f.talkSprites.assign(kPages, "");  // the page work puts them on every frame
    f.animateTalker = false;
    f.freezeTalkerAtEnd = false;
    f.endSound = "aTextFinished";
    return f;
  }
  void OnCreate() override { scenes::Restart("aGarden1", 1); }
  void OnPage(int n) override {
    switch (n) {
      case 4:
        screenshake(kCowbellShake, kCowbellShakeFrames);
        scenes::Play("aCowbell");
        break;
      case 5:
        cts::CameraOn(nullptr);
        camera_jump(rt::instance_first<oMousePlayer>());
        break;
      case 6: camera_jump(cts::NamedRole(lake_scenes::kRidaPoint)); break;
      case 7: camera_jump(world::first_named(kDazoro)); break;
      case 8:
        still(kRida);
        camera_jump(world::first_named(kDazoro));
        break;
      case 9:
        still(kDazoro);
        if (rt::Instance* p = cts::NamedRole(lake_scenes::kRidaPoint)) cts::CameraOn(p);
        break;
      default: break;
    }
  }
  void OnEnd() override {
    scenes::Stop("aGarden1");
    if (rt::Instance* r = world::first_named(kRida)) {
      r->image_index = 0;
      r->image_speed = 0;
    }
    scenes::FadeToOnLayer("lvGardenLake", "Text", kFadeFrames);
  }

 private:
  bool ClipPlaying() const { return voice.valid() && rt::audio_is_playing(voice); }
  void Turn() {
    NextPage();
    skip = false;
  }
  // Every frame of a page: its speaker and label, its talk picture, the mouth with the clip.
  void PageWork() {
    const Row& r = kRows[page];
    rt::Instance* a = world::first_named(r.actor);
    character = a ? a->handle() : rt::noone;
    name = std::string(r.label) == "???" ? std::string("???") : Text(r.label);
    if (!a || r.talk[0] == '\0') return;
    if (const rt::Sprite s = rt::sprite_find(r.talk); s.valid()) a->sprite_index = s;
    if (ClipPlaying()) {
      a->image_speed = 1;
    } else {
      a->image_speed = 0;
      a->image_index = 0;
    }
  }
};
RT_DEFINE_OBJECT(oTextLake)
