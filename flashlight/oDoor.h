// oDoor: a door of Rida's house. It opens on "interact" once the controller's key count reaches
// its `kMax` (set by the room), and until then says that it is locked.
#pragma once

#include <string>
#include <vector>

#include "runtime/object.h"
#include "runtime/types.h"

class oDoor : public rt::Instance {
  RT_OBJECT(oDoor, rt::Instance)

 public:
  int kMax = 0;
  std::vector<std::string> myText{"The door's locked."};
  std::string myname;
  rt::Sound voice;
  rt::Handle MyTextbox = rt::noone;

  void on_create() override;
  void on_room_start() override;
  void on_begin_step() override;
  void on_step() override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void MakeBody();
};
