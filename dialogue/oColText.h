// oColText: a talk zone. Signs, things to examine and people to talk to are marked by these; the
// room's set-up code gives each the box to open and its lines. Standing in the zone (or pointing
// the close-up cursor at it) and pressing "interact" while no dialogue is open opens the box.
#pragma once

#include <string>
#include <vector>

#include "collectibles/clues.h"
#include "runtime/object.h"
#include "runtime/types.h"

class oColText : public rt::Instance {
  RT_OBJECT(oColText, rt::Instance)

 public:
  const rt::ObjectType* box = nullptr;  // default oTextBox
  std::vector<std::string> myText{""};
  std::string myname;
  rt::Sound voice;
  int clue = kNoClue;
  rt::Handle point = rt::noone;
  bool cts = false;  // the zone stands for a scene: `box` is created and handed nothing
  rt::Handle MyTextbox = rt::noone;

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void dump_fields(nlohmann::json& out) const override;

 private:
  rt::Instance* Open(bool avatar_path);
};
