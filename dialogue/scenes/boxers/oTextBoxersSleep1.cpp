// The Boxers' long talk on the sleep floor: seventeen pages, and on two stretches of them a
// picture over the whole view, the second with the Hand drawn over it, slowly moving. Its end
// gives the camera back to the Hand and the director the thumbs up.
#include <nlohmann/json.hpp>
#include <array>
#include <string>

#include "dialogue/scenes/ClipTalkScene.h"
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/view.h"

namespace {

enum class Picture { None, Show, Keep, Hide, Second };

struct SleepPage {
  const char* talk;
  Picture picture;
};

constexpr std::array<SleepPage, 17> kPages{{
    {"sBoxersTalkDown1", Picture::None},
    {"sBoxersTalkDown1", Picture::None},
    {"sBoxersTalkDown", Picture::None},
    {"sBoxersTalkDownHeadRight", Picture::None},
    {"sBoxersTalkDownHeadRight", Picture::None},
    {"sBoxersTalkDown", Picture::None},
    {"sBoxersTalkDown1", Picture::Show},
    {"sBoxersTalkDown1", Picture::Keep},
    {"sBoxersTalkDown1", Picture::Keep},
    {"sBoxersTalkDown1", Picture::Keep},
    {"sBoxersTalkDown1", Picture::Keep},
    {"sBoxersTalkDown1", Picture::Hide},
    {"sBoxersTalkDownHeadRight", Picture::None},
    {"sBoxersTalkDown", Picture::Second},
    {"sBoxersTalkDown", Picture::Keep},
    {"sBoxersTalkDown2", Picture::Hide},
    {"sBoxersTalkDown", Picture::None},
}};

constexpr double kOverlayFramesPerStep = 0.02;  // one frame every 50 steps
constexpr double kOverlayX = 126, kOverlayY = 94;
constexpr int kThumbsUpFrames = 100;

}  // namespace

// The page's talk sprite and picture are applied every step before the turn, so a turn shows
// them from the frame after it.
class oTextBoxersSleep1 : public ClipTalkScene {
  RT_OBJECT(oTextBoxersSleep1, ClipTalkScene)

 public:
  bool show = false;
  rt::Sprite sprite;     // the picture over the view
  rt::Sprite spriteTop;  // the moving overlay, at its own place in the room
  double ii = 0;         // the overlay's frame

  void dump_fields(nlohmann::json& out) const override {
    ClipTalkScene::dump_fields(out);
    out["show"] = show;
    out["ii"] = ii;
  }
  void on_draw() override {
    ClipTalkScene::on_draw();
    if (!show) return;
    if (sprite.valid()) rt::draw_sprite(sprite, 0, rt::view_x(), rt::view_y());
    if (spriteTop.valid()) rt::draw_sprite(spriteTop, ii, kOverlayX, kOverlayY);
  }

 protected:
  SceneForm Form() const override {
    return boxers_scenes::WellTalk("textBoxersSleep1", static_cast<int>(kPages.size()),
                                   boxers_scenes::kSleepWidth);
  }
  void OnCreate() override {
    show = false;
    sprite = rt::sprite_find("sBoxersWell5BG");
    spriteTop = rt::sprite_find("sBlank");
    ii = 0;
    boxers_scenes::TakeTheBoxers();
    scenes::Picture(Talker(), "", 0);
  }
  std::string TalkSprite(int n) const override { return kPages[static_cast<size_t>(n)].talk; }
  void PageRule(int n) override {
    ii += kOverlayFramesPerStep;
    switch (kPages[static_cast<size_t>(n)].picture) {
      case Picture::None:
      case Picture::Keep:
        break;
      case Picture::Show:
        show = true;
        break;
      case Picture::Hide:
        show = false;
        break;
      case Picture::Second:
        show = true;
        sprite = rt::sprite_find("sBoxersWell5BG1");
        spriteTop = rt::sprite_find("sBoxersWell5BG1_Hand");
        break;
    }
  }
  void OnEnd() override {
    boxers_scenes::ActorStands();
    scenes::CameraOnHand();
    scenes::SetAlarm("oCTSWellSleep", 4, kThumbsUpFrames);
  }
};
RT_DEFINE_OBJECT(oTextBoxersSleep1)
