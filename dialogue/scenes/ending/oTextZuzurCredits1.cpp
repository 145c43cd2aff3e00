// The secret scene after the credits: Zuzur speaks over fifteen pictures of his own while the view
// jumps between the room's four places; its end shows the last shot (oCTSCreditsZuzurFull1),
// which unlocks the secret scene's achievement and leads to the main menu.
#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "core/Text.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/camera/oCamera.h"

namespace {
constexpr int kPages = 15;
constexpr double kWidth = 250;
constexpr double kLastShotX = 1272;
constexpr double kSceneDepth = -1e22;  // its picture in front of every other instance
constexpr int kLastShotFrames = 40;
constexpr rt::Colour kTint = 229 * 65536 + 159 * 256 + 199;  // red 199, green 159, blue 229

struct Page {
  const char* key;  // nullptr: the page is the line "..." in every language
  double cameraX;
  double loopFrom;  // where its picture plays on from after its end
};
// The keys of the two families interleave in this order.
constexpr std::array<Page, kPages> kPageTable{{
    {"textCH1PostCredits_0", 706, 0},   {"textCH1PostCredits_1", 706, 0},
    {"textCH1PostCredits1_0", 706, 0},  {"textCH1PostCredits1_1", 706, 0},
    {"textCH1PostCredits_2", 1200, 0},  {"textCH1PostCredits_3", 1200, 0},
    {"textCH1PostCredits_5", 1200, 0},  {nullptr, 706, 0},
    {"textCH1PostCredits1_2", 346, 0},  {"textCH1PostCredits1_3", 346, 0},
    {"textCH1PostCredits1_4", -36, 0},  {"textCH1PostCredits1_5", -36, 0},
    {"textCH1PostCredits_4", -36, 4},   {"textCH1PostCredits_6", -36, 12},
    {"textCH1PostCredits_7", -36, 27},
}};

std::string picture_of(int page) { return "sCTSCreditsZuzur_" + std::to_string(page); }
}  // namespace

class oTextZuzurCredits1 : public DialogueScene {
  RT_OBJECT(oTextZuzurCredits1, DialogueScene)

 public:
  double cameraX = kPageTable[0].cameraX;  // held every step while the page shows

  void on_step() override {
    depth = kSceneDepth;
    if (oCamera* c = cts::Camera()) c->x = cameraX;
    DialogueScene::on_step();
    if (!alive()) return;
    talk = !skip;
  }
  void on_draw() override {
    if (sprite_index.valid())
      rt::draw_sprite_ext(sprite_index, image_index, rt::view_x(), rt::view_y(), 1, 1, 0, kTint, 1);
  }
  void on_animation_end() override {
    if (page >= 0 && page < kPages) image_index = kPageTable[static_cast<size_t>(page)].loopFrom;
  }
  void dump_fields(nlohmann::json& out) const override {
    DialogueScene::dump_fields(out);
    out["cameraX"] = cameraX;
    out["talk"] = talk;
  }

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.variant = SceneVariant::Subtitle;
    for (const Page& p : kPageTable) f.lines.push_back(p.key ? Text(p.key) : "...");
    f.pages = kPages;
    f.voices = scenes_clips();
    f.boxWidth = kWidth;
    f.textX = 28;
    f.endSound = "";
    return f;
  }
  void OnCreate() override { talk = false; }
  void OnPage(int n) override {
    // The picture and the view jump with the page; they never pan.
    cameraX = kPageTable[static_cast<size_t>(n)].cameraX;
    if (oCamera* c = cts::Camera()) c->x = cameraX;
    if (const rt::Sprite s = rt::sprite_find(picture_of(n)); s.valid()) sprite_index = s;
    image_index = 0;
    image_speed = 1;
  }
  void OnEnd() override {
    rt::layer_set_visible("Border", true);
    rt::layer_set_visible("BGGrass", true);
    if (rt::Instance* last = cts::First("oCTSCreditsZuzurFull1")) {
      last->visible = true;
      last->image_index = 0;
      last->image_speed = 1;
      last->alarm[0] = kLastShotFrames;
    }
    if (oCamera* c = cts::Camera()) c->x = kLastShotX;
  }

 private:
  static std::vector<std::string> scenes_clips() {
    std::vector<std::string> clips;
    for (int n = 0; n < kPages; ++n) clips.push_back("aVO_TextZuzurCredits_" + std::to_string(n));
    return clips;
  }
};

RT_DEFINE_OBJECT(oTextZuzurCredits1)
