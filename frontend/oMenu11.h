// oMenu11: an older, list-style main menu (five entries and the all-chapters icon beside them)
// with its notice oAllChaptersDLC. No room of this build places it; it is kept working. The
// screens it opens were made for the main menu oMenu and hand back to that one, so the older menu
// takes its input back itself once the screen it opened is gone.
#pragma once

#include "frontend/frontend_common.h"
#include "runtime/object.h"
#include "runtime/types.h"

class oMenu11 : public rt::Instance {
  RT_OBJECT(oMenu11, rt::Instance)

 public:
  int menu_index = 0;  // 0 play, 1 collections, 2 settings, 3 exit, 4 the maker's menu; -1 the icon
  bool accept = true;
  rt::Font font{};

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_draw_gui() override;
  void on_clean_up() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Choose();
  void Opened(rt::Instance* screen);
  rt::Handle child_ = rt::noone;  // the screen it opened and waits for
};

class oAllChaptersDLC : public rt::Instance {
  RT_OBJECT(oAllChaptersDLC, rt::Instance)

 public:
  frontend::PromptPulse pulse;  // `state` and `a`
  bool accept = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};
