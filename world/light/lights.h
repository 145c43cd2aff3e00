// The lights of the layer "Lights": small objects whose only work is to choose, every frame, the
// colour c and alpha a at which they add their sprite to the light map (see oLight). An alpha
// below 0 adds nothing and one above 1 adds as 1: flickering lights draw a random alpha from a
// range reaching below 0, so they show only in some frames.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

/// What a light hangs on: one instance, or a class. A light given a class follows whichever
/// instance of it is current (the first in the room), so a Hand or a chaser made anew after a death
/// takes its light with it; one given an instance stays with that instance and is left where it
/// was once the instance is gone.
class LightFollow {
 public:
  LightFollow() = default;
  LightFollow(rt::Handle one) : one_(one) {}  // NOLINT: written like the handle it was
  LightFollow& operator=(rt::Handle one) {
    one_ = one;
    kind_ = nullptr;
    return *this;
  }
  /// Follows the current instance of `kind` from now on.
  void Kind(const rt::ObjectType& kind) {
    kind_ = &kind;
    one_ = rt::noone;
  }
  const rt::ObjectType* kind() const { return kind_; }
  /// The instance followed now, or null.
  rt::Instance* get() const;
  bool is_none() const { return get() == nullptr; }
  operator rt::Handle() const;  // NOLINT: reads like the handle it replaces

 private:
  rt::Handle one_ = rt::noone;
  const rt::ObjectType* kind_ = nullptr;
};

/// What every light shares: its colour and alpha.
class LightSprite : public rt::Instance {
 public:
  double a = 1;
  rt::Colour c = rt::c_white;
  /// Gives the light its own sprite unless the room's data chose one.
  void on_create() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  virtual const char* DefaultSprite() const = 0;
  /// Frame 0 (or the current frame) at the instance's scale and angle, in c at a.
  void DrawLight(bool first_frame, bool with_angle = true) const;
};

/// The alpha a light copies from: a light's a, else the instance's own alpha.
double LightAlphaOf(const rt::Instance& source);

class oLightPost : public LightSprite {
  RT_OBJECT(oLightPost, LightSprite)
 protected:
  const char* DefaultSprite() const override { return "sLightPost"; }

 public:
  int lightType = 0;  // the field `type` (type() is the class)
  bool broken = false;
  LightFollow follow;
  void on_step() override;
  void on_draw() override { DrawLight(true); }
};

class oLightBoard : public LightSprite {
  RT_OBJECT(oLightBoard, LightSprite)
 protected:
  const char* DefaultSprite() const override { return "sLightBoard"; }

 public:
  int lightType = 0;  // the field `type` (type() is the class)
  bool broken = false;
  void on_step() override;
  void on_draw() override { DrawLight(true); }
};

class oWellCompetitionLight : public LightSprite {
  RT_OBJECT(oWellCompetitionLight, LightSprite)
 protected:
  const char* DefaultSprite() const override { return "sWellCompetitionLight"; }

 public:
  int lightType = 0;  // the field `type` (type() is the class)
  bool broken = false;
  void on_step() override;
  void on_draw() override { DrawLight(true); }
};

class oLightPostBroken : public LightSprite {
  RT_OBJECT(oLightPostBroken, LightSprite)
 protected:
  const char* DefaultSprite() const override { return "sLightPostBroken"; }

 public:
  void on_step() override;
  void on_draw() override { DrawLight(true); }
};

class oLightPostColored : public LightSprite {
  RT_OBJECT(oLightPostColored, LightSprite)
 protected:
  const char* DefaultSprite() const override { return "sLightPostColored"; }

 public:
  bool broken = false;
  void on_step() override;
  void on_draw() override { DrawLight(true); }
};

class oLightGameOver : public LightSprite {
  RT_OBJECT(oLightGameOver, LightSprite)
 protected:
  const char* DefaultSprite() const override { return "sLightGameOver"; }

 public:
  int lightType = 0;  // the field `type` (type() is the class)
  bool broken = false;
  void on_create() override {
    LightSprite::on_create();
    a = 0;
  }
  void on_step() override;
  void on_draw() override { DrawLight(false, false); }
};

class oLightCabinOutside : public LightSprite {
  RT_OBJECT(oLightCabinOutside, LightSprite)
 protected:
  const char* DefaultSprite() const override { return "sLightCabinOutside"; }

 public:
  void on_create() override;
  void on_draw() override;
};

class oLightEyes : public LightSprite {
  RT_OBJECT(oLightEyes, LightSprite)
 protected:
  const char* DefaultSprite() const override { return "sLightEyes"; }

 public:
  bool start = false;
  void on_create() override {
    LightSprite::on_create();
    a = 0;
  }
  void on_step() override;
  void on_draw() override { DrawLight(false, false); }
};

class oLightLantern : public LightSprite {
  RT_OBJECT(oLightLantern, LightSprite)
 protected:
  const char* DefaultSprite() const override { return "sLightLantern"; }

 public:
  LightFollow follow;
  double aMax = 1, aMin = 0.6;
  double offsetx = 0, offsety = 0;
  bool fade = false;
  void on_create() override;
  void on_step() override;
  void on_draw() override { DrawLight(false, false); }
  void dump_fields(nlohmann::json& out) const override;
};

class oLightMouse : public LightSprite {
  RT_OBJECT(oLightMouse, LightSprite)
 protected:
  const char* DefaultSprite() const override { return "sLightMouse"; }

 public:
  LightFollow follow;
  void on_create() override;
  void on_step() override;
};

class oLightSpot : public LightSprite {
  RT_OBJECT(oLightSpot, LightSprite)
 protected:
  const char* DefaultSprite() const override { return "sLightSpot"; }

 public:
};

class oLightVent : public LightSprite {
  RT_OBJECT(oLightVent, LightSprite)
 protected:
  const char* DefaultSprite() const override { return "sLightVent"; }

 public:
  int state = 0;
  int side = 0;
  int fade = 0;
  void on_create() override {
    LightSprite::on_create();
    a = -0.5;
  }
  /// Lights (`state` 1) or darkens (0) the vent. A vent that lights up starts its breath at its
  /// brightest, so the hint shows as soon as the choice does.
  void SetLit(bool lit);
  void on_step() override;
  void on_draw() override;
};

/// The light pools under trees: alpha by the distance to their target, in 4-pixel bands.
class TreeLightPool : public LightSprite {
 public:
  LightFollow follow;
  void on_create() override;
  void on_step() override;
  void on_draw() override;

 protected:
  virtual bool Frozen() const { return false; }
  virtual const rt::Instance* Target() const { return follow.get(); }
  /// Draws in c (true) or as placed (false).
  virtual bool Tinted() const { return true; }
};

class oTreeLight : public TreeLightPool {
  RT_OBJECT(oTreeLight, TreeLightPool)
 protected:
  const char* DefaultSprite() const override { return "sTreeLight"; }

 public:
  bool stop = false;
  void on_create() override;

 protected:
  bool Frozen() const override { return stop; }
};

class oTreeLight1 : public oTreeLight {
  RT_OBJECT(oTreeLight1, oTreeLight)
 protected:
  const char* DefaultSprite() const override { return "sTreeLight1"; }

 public:
  void on_create() override;
};

class oTreeLightWater : public TreeLightPool {
  RT_OBJECT(oTreeLightWater, TreeLightPool)
 protected:
  const char* DefaultSprite() const override { return "sTreeLightWater"; }

 public:
  void on_create() override;

 protected:
  const rt::Instance* Target() const override;
  bool Tinted() const override { return false; }
};

class oTreeLightWoods : public TreeLightPool {
  RT_OBJECT(oTreeLightWoods, TreeLightPool)
 protected:
  const char* DefaultSprite() const override { return "sTreeLightWoods"; }

 public:
  void on_create() override;
};

/// The alpha of a pool at distance d from its target, or a negative value where no band applies
/// (exactly on a band's edge): the pool then keeps the alpha it had.
double TreeLightBandAlpha(double d);

/// Lampposts: each makes one light on the layer "Lights" 70 pixels above itself, a broken one
/// when `broken` (which room set-up gives, so the light is made after it).
class oLamppost : public rt::Instance {
  RT_OBJECT(oLamppost, rt::Instance)
 public:
  bool broken = false;
  rt::Handle light = rt::noone;
  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
};

class oLamppostSide : public rt::Instance {
  RT_OBJECT(oLamppostSide, rt::Instance)
 public:
  bool broken = false;
  rt::Handle light = rt::noone;
  void on_create() override;
  void on_room_start() override;
  void on_begin_step() override;
  void on_step() override;

 private:
  void MakeLight();
};

/// Makes the lamppost's light 70 pixels above (x, y).
rt::Handle MakeLamppostLight(double x, double y, bool broken);
/// The lantern is the Hand's now: every oLightLantern follows the Hand, whichever one is current.
void LanternToHand();
