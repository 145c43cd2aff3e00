// oGameOverText: the question of the GAMEOVER screen, placed by the room. It is the same line in
// every language.
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "chases/oGameOver.h"
#include "runtime/draw.h"

namespace {
constexpr double kQuestionX = 160, kQuestionY = 20;
constexpr const char* kQuestion = "Try again?";
}  // namespace

class oGameOverText : public rt::Instance {
  RT_OBJECT(oGameOverText, rt::Instance)

 public:
  void on_draw() override {
    oGameOver* over = rt::instance_first<oGameOver>();
    if (!over) return;
    rt::draw_set_font(fntBattle);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_colour(rt::c_white);
    rt::draw_set_alpha(over->aa);
    rt::draw_text(kQuestionX, kQuestionY, kQuestion);
    rt::draw_set_alpha(1);
    rt::draw_set_halign(rt::HAlign::Left);
    // Gone from the frame after the press on.
    if (over->sprite_index == sGameOverEnd) over->aa = 0;
  }
};

RT_DEFINE_OBJECT(oGameOverText)
