// The paint program of the PC (PCPAINT): the fifteen paint dabs, the thirteen cells of the screen
// (eight colours, three tools, clear and exit) and the canvas that keeps what the live dabs would
// otherwise pile up. The paint cursor's own clicks are here too (oMousePaint::OwnClicks).
//
// Dabs are instances, one per frame while the brush is held, so the eraser can take each one
// whole. Left alone they would grow without bound (a brush held for minutes), so: a dab that would
// land exactly on the last one (same dab, same spot) is not made again, and past kLiveDabCap live
// dabs the oldest is stamped into the canvas surface and removed. The eraser clears the canvas
// under it as it removes the live dabs near it; the clear cell clears both.
#pragma once

#include "runtime/draw.h"
#include "runtime/object.h"

namespace paint {
/// Live dabs kept as instances at most; older paint lives on in the canvas.
inline constexpr int kLiveDabCap = 512;
/// Depth every dab is drawn at; the canvas sits just behind them.
inline constexpr double kDabDepth = 200;
/// The eraser takes a dab whose box is closer to its own than this.
inline constexpr double kEraseReachPx = 3;
/// The paint cursor's brush is down: "interact" or the primary pointer (a finger) held.
bool BrushHeld();
/// The eraser is the paint cursor's tool.
bool Erasing();
}  // namespace paint

/// The parent of the fifteen dabs: one fixed frame of the dab picture (the rainbow plays).
class oPaintDab : public rt::Instance {
  RT_OBJECT(oPaintDab, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;

 protected:
  void Frame(int frame);
};

#define PAINT_DAB_CLASS(Name)         \
  class Name : public oPaintDab {     \
    RT_OBJECT(Name, oPaintDab)        \
                                      \
   public:                            \
    void on_create() override;        \
  };
PAINT_DAB_CLASS(oPaintRed)
PAINT_DAB_CLASS(oPaintOrange)
PAINT_DAB_CLASS(oPaintYellow)
PAINT_DAB_CLASS(oPaintGreen)
PAINT_DAB_CLASS(oPaintBlue)
PAINT_DAB_CLASS(oPaintPurple)
PAINT_DAB_CLASS(oPaintBlack)
PAINT_DAB_CLASS(oPaintRedBig)
PAINT_DAB_CLASS(oPaintOrangeBig)
PAINT_DAB_CLASS(oPaintYellowBig)
PAINT_DAB_CLASS(oPaintGreenBig)
PAINT_DAB_CLASS(oPaintBlueBig)
PAINT_DAB_CLASS(oPaintPurpleBig)
PAINT_DAB_CLASS(oPaintBlackBig)
PAINT_DAB_CLASS(oPaintRainbow)
#undef PAINT_DAB_CLASS

/// A cell of the paint screen: a colour (0..7), a tool (0..2), clear or exit. Its room's presets
/// say which.
class oPaintCell : public rt::Instance {
  RT_OBJECT(oPaintCell, rt::Instance)

 public:
  enum Kind { kColour = 0, kTool = 1, kClear = 2, kExit = 3 };
  int kind = kColour;
  int value = 0;

  void on_create() override;
  void on_step() override;
  void dump_fields(nlohmann::json& out) const override;
};

/// The paint that outlived its dab: a surface the size of the room, drawn just behind the dabs.
class oPaintCanvas : public rt::Instance {
  RT_OBJECT(oPaintCanvas, rt::Instance)

 public:
  void on_create() override;
  void on_draw() override;
  void on_clean_up() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Draws the dab into the canvas (made on first use or when lost).
  void Stamp(const rt::Instance& dab);
  /// Clears the canvas inside the rectangle.
  void Erase(double x1, double y1, double x2, double y2);
  void Clear();
  /// Bytes the canvas holds (0 before its first stamp).
  long Bytes() const;
  /// The canvas's pixels (null before its first stamp).
  const rt::Image* Pixels() const;

 private:
  bool Ready();
  rt::SurfaceId surface_;
};

namespace paint {
/// The canvas of the room, made on first use.
oPaintCanvas& Canvas();
/// Live dabs in the room.
int LiveDabs();
}  // namespace paint
