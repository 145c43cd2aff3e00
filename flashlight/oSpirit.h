// The spirits of the strand's streets. Near Rida they force her flashlight on and make it fail:
// "BROKEN" within 130 px, "SCARED" within 60, released again a little further out. `oSpirit`
// vanishes with a dying sound when she comes within 40 px; `oSpiritLeave` (up or down) and its
// child `oSpiritLeaveSide` (sideways) walk off laughing when she comes within 20. `oSpiritTeleport`
// is the vanishing, `oHa` a laugh that rises from a leaving spirit, and `oSpiritCTS` the spirit
// that crosses the view in the yard's arrival scene.
#pragma once

#include "runtime/object.h"

class oSpirit : public rt::Instance {
  RT_OBJECT(oSpirit, rt::Instance)

 public:
  bool walk = false;

  void on_create() override;
  void on_step() override;
};

class oSpiritLeave : public rt::Instance {
  RT_OBJECT(oSpiritLeave, rt::Instance)

 public:
  bool walk = false;
  bool destroy = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;

 protected:
  virtual bool Sideways() const { return false; }
};

class oSpiritLeaveSide : public oSpiritLeave {
  RT_OBJECT(oSpiritLeaveSide, oSpiritLeave)

 protected:
  bool Sideways() const override { return true; }
};

class oSpiritTeleport : public rt::Instance {
  RT_OBJECT(oSpiritTeleport, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};

class oHa : public rt::Instance {
  RT_OBJECT(oHa, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

class oSpiritCTS : public rt::Instance {
  RT_OBJECT(oSpiritCTS, rt::Instance)

 public:
  bool walk = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
};

/// The spirit light of the arrival scene: a plain light of the "Lights" layer.
class oSpiritLight : public rt::Instance {
  RT_OBJECT(oSpiritLight, rt::Instance)

 public:
  void on_create() override;
};
