// oLanguageMenuStart: the first run's language choice in room LANGUAGESETUP: the same two columns
// as the settings' list, without a title, a confirmation or a way back. The choice takes effect at
// once and is saved at once (a game quit before its first checkpoint keeps it); 40 frames later
// the game fades on to the start-up warning.
#pragma once

#include "runtime/object.h"
#include "settings/language_list.h"

class oLanguageMenuStart : public rt::Instance {
  RT_OBJECT(oLanguageMenuStart, rt::Instance)

 public:
  settings::LanguageCursor cursor;
  bool accept = false;
  int loadTime = 40;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};
