// The older key-picture rows of the remapping screen: oControlKey ("interact"), oControlKey1
// ("action") and oControlKey2 ("run") show the key or button bound to their verb, looked up in
// the legacy table of codes; rooms place them (no code makes them).
#pragma once

#include <optional>
#include <string>

#include "runtime/object.h"

/// The frame of the row sheet for a code: a keyboard code among the keyboard rows, a gamepad code
/// among the gamepad rows (and -4, no binding, in both); nullopt for a code outside them.
std::optional<int> LegacyKeyFrame(int code, bool gamepad);

class oControlKey : public rt::Instance {
  RT_OBJECT(oControlKey, rt::Instance)

 public:
  int rowType = 0;  // `type`: 0 "interact", 1 "action", 2 "run"
  std::string key;  // given by CONTROLTEST's presets; the row reads the controller's fields

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  virtual int DefaultType() const { return 0; }
};

class oControlKey1 : public oControlKey {
  RT_OBJECT(oControlKey1, oControlKey)

 protected:
  int DefaultType() const override { return 1; }
};

class oControlKey2 : public oControlKey {
  RT_OBJECT(oControlKey2, oControlKey)

 protected:
  int DefaultType() const override { return 2; }
};
