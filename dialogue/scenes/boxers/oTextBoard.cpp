// The rules of a fight at the Boxers' board: sixteen voiced pages, no one on screen; the two
// drawings change page by page, a page's drawings from the frame after its turn, its sound in the
// frame of the turn. Then straight back to the training room, the lesson's music still playing.
#include <array>

#include "dialogue/actors/board_drawings.h"
#include "dialogue/scenes/boxers/boxers_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/room.h"

namespace {

enum class Top { Same, Shown, Hidden };

struct BoardPage {
  const char* sound;   // beside the clip, on turning to the page
  const char* sound2;
  const char* main;    // the drawing's new picture (null: unchanged)
  Top top;
  const char* topSprite;
};

constexpr std::array<BoardPage, 16> kPages{{
    {nullptr, nullptr, nullptr, Top::Same, nullptr},
    {nullptr, nullptr, nullptr, Top::Same, nullptr},
    {"aHitRPC4", nullptr, nullptr, Top::Same, "sBoardDrawing1"},
    {nullptr, nullptr, nullptr, Top::Same, nullptr},
    {nullptr, nullptr, "sBoardDrawing2", Top::Hidden, nullptr},
    {"aScrollDown", nullptr, nullptr, Top::Shown, "sBoardDrawing4"},
    {"aScrollUp", nullptr, nullptr, Top::Same, "sBoardDrawing5"},
    {"aScrollDown", nullptr, "sBoardDrawing7", Top::Hidden, nullptr},
    {"aScrollUp", nullptr, nullptr, Top::Shown, "sBoardDrawing6"},
    {"aPunchEpic2", nullptr, "sBoardDrawing8", Top::Hidden, nullptr},
    {nullptr, nullptr, nullptr, Top::Same, nullptr},
    {"aPunch3", "aBodyHit", "sBoardDrawing9", Top::Same, nullptr},
    {nullptr, nullptr, nullptr, Top::Same, nullptr},
    {nullptr, nullptr, nullptr, Top::Same, nullptr},
    {"aPunchEpic", nullptr, "sBoardDrawing10", Top::Same, nullptr},
    {nullptr, nullptr, nullptr, Top::Same, nullptr},
}};

}  // namespace

class oTextBoard : public DialogueScene {
  RT_OBJECT(oTextBoard, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.keys = "textBoard";
    f.pages = static_cast<int>(kPages.size());
    f.speaker = "nameBoxers";
    f.boxWidth = boxers_scenes::kTrainingWidth;
    f.endSound = "";
    return f;
  }
  void OnPage(int n) override {
    if (n == 0) return;  // the first clip is the only sound of the first page
    const BoardPage& p = kPages[static_cast<size_t>(n)];
    if (p.sound) scenes::Play(p.sound);
    if (p.sound2) scenes::Play(p.sound2);
  }
  // The paging ran first this step, so a turned page's drawings wait for the next one.
  void on_step() override {
    ApplyDrawings();
    DialogueScene::on_step();
  }
  void OnEnd() override { rt::room_goto(scenes::RoomNamed("ctsWellTrainingRoom1")); }

 private:
  void ApplyDrawings() const {
    const BoardPage& p = kPages[static_cast<size_t>(page)];
    if (p.main) scenes::Picture("oCTSBoardDrawing", p.main);
    if (p.topSprite) scenes::Picture("oCTSBoardDrawingTop", p.topSprite);
    if (p.top != Top::Same)
      rt::with<oCTSBoardDrawingTop>([&](oCTSBoardDrawingTop& t) { t.visible = p.top == Top::Shown; });
  }
};
RT_DEFINE_OBJECT(oTextBoard)
