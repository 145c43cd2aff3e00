// The playground tunnel, built from placed pieces. Each piece lays its roof over itself on the
// "Collisions" layer; the roofs of the two curves fade their top away while Rida crawls under
// them, the others are plain roofs. `oSpiderClaw` is the claw in the tunnel wall that keeps level
// with Rida, makes her light flicker and strikes on a fixed rhythm.
#pragma once

#include <string>

#include "runtime/object.h"

/// A tunnel piece: its frame (-1: the one it has) and the roof it lays.
class TunnelPiece : public rt::Instance {
 public:
  void on_create() override;

 protected:
  virtual int Frame() const { return -1; }
  virtual const rt::ObjectType& Roof() const = 0;
};

/// A plain roof: its lower frame and its top over it.
class TunnelRoof : public rt::Instance {
 public:
  void on_create() override;
  void on_draw() override;

 protected:
  virtual int LowerFrame() const { return 1; }
  virtual double TopAlpha() const { return 1; }
};

/// The two curves' roofs, whose top fades while Rida is under them.
class FadingRoof : public TunnelRoof {
 public:
  std::string state = "CLOSE";  // "CLOSE", "OPEN"
  double a = 1;
  void on_step() override;

 protected:
  double TopAlpha() const override { return a; }
};

#define TUNNEL_ROOF(Name, Base, Lower)                   \
  class Name : public Base {                             \
    RT_OBJECT(Name, Base)                                \
   protected:                                            \
    int LowerFrame() const override { return Lower; }    \
  };
TUNNEL_ROOF(oTunnelTop, TunnelRoof, 1)
TUNNEL_ROOF(oTunnelTop1, TunnelRoof, 1)
TUNNEL_ROOF(oTunnelCurveTop, FadingRoof, 1)
TUNNEL_ROOF(oTunnelCurveTop1, FadingRoof, 4)
TUNNEL_ROOF(oTunnelCurveTop2, TunnelRoof, 1)
TUNNEL_ROOF(oTunnelCurveTop3, TunnelRoof, 4)
TUNNEL_ROOF(oTunnelSideTop, TunnelRoof, 1)
TUNNEL_ROOF(oTunnelSideTop1, TunnelRoof, 4)
#undef TUNNEL_ROOF

#define TUNNEL_PIECE(Name, RoofName, FrameSet)                                     \
  class Name : public TunnelPiece {                                                \
    RT_OBJECT(Name, TunnelPiece)                                                   \
   protected:                                                                      \
    int Frame() const override { return FrameSet; }                                \
    const rt::ObjectType& Roof() const override { return RoofName::object_type(); } \
  };
TUNNEL_PIECE(oTunnel, oTunnelTop, -1)
TUNNEL_PIECE(oTunnel1, oTunnelTop1, -1)
TUNNEL_PIECE(oTunnelCurve, oTunnelCurveTop, -1)
TUNNEL_PIECE(oTunnelCurve1, oTunnelCurveTop1, 3)
TUNNEL_PIECE(oTunnelCurve2, oTunnelCurveTop2, 0)
TUNNEL_PIECE(oTunnelCurve3, oTunnelCurveTop3, 3)
TUNNEL_PIECE(oTunnelSide, oTunnelSideTop, -1)
TUNNEL_PIECE(oTunnelSide1, oTunnelSideTop1, 3)
#undef TUNNEL_PIECE

class oSpiderClaw : public rt::Instance {
  RT_OBJECT(oSpiderClaw, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE", "PREPARE", "DODGE", "CATCH"
  bool pos = false;            // tracking her row

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;
};
