// Ziz's crying face over the film, ten subtitled lines; on three of them the film shows what he
// remembers and his face is gone. Its end hands the film its last picture and its footsteps.
#include <algorithm>
#include <array>
#include <string>

#include "core/Text.h"
#include "assets/names.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/directors/oCTSZizCries.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/view.h"

namespace {
constexpr double kOverFilmDepth = -1000;
constexpr double kFaceX = 160, kFaceY = -5;
constexpr double kSubtitleWidth = 290;
constexpr int kMemoryPage = 3, kFaceBackPage = 6, kQuietPage = 9;
constexpr double kCryOutMs = 1000;
constexpr int kBlackFrames = 230, kFootstepFrames = 1;
// Page n shows this face (nothing on the memory pages); the page keys skip 2 and 7.
constexpr std::array<const char*, 10> kFaces{
    "sZizTalk_TextZizCries_0", "sZizTalk_TextZizCries_1", "sZizTalk_TextZizCries_2", "sBlank",
    "sBlank", "sBlank", "sZizTalk_TextZizCries_3", "sZizTalk_TextZizCries_4",
    "sZizTalk_TextZizCries_5", "sZizTalk_TextZizCries_6"};
constexpr std::array<const char*, 10> kKeys{
    "textZizCries1_0", "textZizCries1_1", "textZizCries1_3",  "textZizCries1_4",
    "textZizCries1_5", "textZizCries1_6", "textZizCries1_8",  "textZizCries1_9",
    "textZizCries1_10", "textZizCries1_11"};
}  // namespace

class oTextZizCries1 : public DialogueScene {
  RT_OBJECT(oTextZizCries1, DialogueScene)

 public:
  void on_draw() override {
    DialogueScene::on_draw();
    if (face_.valid()) rt::draw_sprite(face_, image_index, rt::view_x() + kFaceX, rt::view_y() + kFaceY);
  }
  void on_animation_end() override {
    // Each face talks once and holds its last frame.
    image_index = std::max(0, rt::sprite_get_number(face_) - 1);
    image_speed = 0;
  }

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.variant = SceneVariant::Subtitle;
    for (const char* k : kKeys) f.lines.push_back(Text(k));
    f.boxWidth = kSubtitleWidth;
    f.voices = scenes::Numbered("aVO_TextZizCries_", 2, 11);
    f.keepDepth = true;
    f.endSound = "";
    return f;
  }
  void OnCreate() override { Film(sZizCries_BG); }
  void OnPage(int n) override {
    face_ = rt::sprite_find(kFaces[static_cast<size_t>(n)]);
    sprite_index = face_;
    image_index = 0;
    image_speed = 1;
    if (n == kFaceBackPage) Film(sZizCries_BG);
    if (n == kQuietPage) scenes::Gain("aZiz", 0, kCryOutMs);
  }
  void OnStep() override {
    depth = kOverFilmDepth;
    x = rt::view_x();
    y = rt::view_y();
    if (page == kMemoryPage) Film(sZizCries2);
  }
  void OnEnd() override {
    rt::with<oCTSZizCries>([](oCTSZizCries& film) {
      film.state = "END";
      scenes::Play("aZizJingleEnd");
      film.alarm[oCTSZizCries::kBlackTimer] = kBlackFrames;
      scenes::Play("aWhistle");
      film.alarm[oCTSZizCries::kFootstepTimer] = kFootstepFrames;
      film.Show(sZizCries3, 0, 1);
    });
  }

 private:
  static void Film(rt::Sprite picture) {
    rt::with<oCTSZizCries>([picture](oCTSZizCries& film) { film.Show(picture); });
  }

  rt::Sprite face_;
};
RT_DEFINE_OBJECT(oTextZizCries1)
