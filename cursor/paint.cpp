/*
 * Turns the held or pressed paint cursor into dabs, and keeps their number bounded by drawing the
 * oldest into one room-sized surface. The cursor's OwnClicks drives it: it picks the colour, lays
 * paint through lay_dab or erases, and after that handles the clear, exit and tool cells. Erasing
 * is split in two: live dabs test their distance to the cursor in their own step, while OwnClicks
 * wipes the stamped paint in the canvas. The canvas instance and the record of the last dab are
 * the state shared between frames.
 */
#include "cursor/paint.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "cursor/oMouse.h"
#include "cursor/pc_common.h"
#include "minigames/spray/oSpray.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/input.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"

RT_DEFINE_OBJECT(oPaintDab)
RT_DEFINE_OBJECT(oPaintRed)
RT_DEFINE_OBJECT(oPaintOrange)
RT_DEFINE_OBJECT(oPaintYellow)
RT_DEFINE_OBJECT(oPaintGreen)
RT_DEFINE_OBJECT(oPaintBlue)
RT_DEFINE_OBJECT(oPaintPurple)
RT_DEFINE_OBJECT(oPaintBlack)
RT_DEFINE_OBJECT(oPaintRedBig)
RT_DEFINE_OBJECT(oPaintOrangeBig)
RT_DEFINE_OBJECT(oPaintYellowBig)
RT_DEFINE_OBJECT(oPaintGreenBig)
RT_DEFINE_OBJECT(oPaintBlueBig)
RT_DEFINE_OBJECT(oPaintPurpleBig)
RT_DEFINE_OBJECT(oPaintBlackBig)
RT_DEFINE_OBJECT(oPaintRainbow)
RT_DEFINE_OBJECT(oPaintCell)
RT_DEFINE_OBJECT(oPaintCanvas)

namespace {

constexpr int kToolBrush = 0, kToolEraser = 1, kToolBigBrush = 2;
// Colours 0 to 7 index the dab tables; 8 has no dab and is sprayed as oSpray instead.
constexpr int kColourRed = 0, kColourSpray = 8;
// The small dabs use frames 0 to 6 of the dab picture, and the big ones follow in the same colour
// order from 7.
constexpr int kBigFrameOffset = 7;
// Colour cells show their own value as the frame, 0 to 7, so the tools take 8 to 10, with clear
// and exit after them.
constexpr int kCellToolFrame = 8, kCellClearFrame = 11, kCellExitFrame = 12;
constexpr double kCanvasDepthBehind = 0.5;

// The paint cursor holds its brush down: "interact" or the primary pointer.
bool brush_held() {
  return rt::verb_check("interact") || rt::input_mouse_check(1);
}

// The table ends at colour 7, so callers must branch off kColourSpray before they index it.
const rt::ObjectType& small_dab(int colour) {
  static const std::array<const rt::ObjectType*, 8> t = {
      &oPaintRed::object_type(),  &oPaintOrange::object_type(), &oPaintYellow::object_type(),
      &oPaintGreen::object_type(), &oPaintBlue::object_type(),  &oPaintPurple::object_type(),
      &oPaintBlack::object_type(), &oPaintRainbow::object_type()};
  return *t[static_cast<size_t>(colour)];
}

// The order must match small_dab, since both take the same colour number. The rainbow has one size
// and fills the last place in both tables.
const rt::ObjectType& big_dab(int colour) {
  static const std::array<const rt::ObjectType*, 8> t = {
      &oPaintRedBig::object_type(),    &oPaintOrangeBig::object_type(),
      &oPaintYellowBig::object_type(), &oPaintGreenBig::object_type(),
      &oPaintBlueBig::object_type(),   &oPaintPurpleBig::object_type(),
      &oPaintBlackBig::object_type(),  &oPaintRainbow::object_type()};
  return *t[static_cast<size_t>(colour)];
}

// The last dab the brush laid, so that a brush held still lays no second copy on the first.
struct LastDab {
  // A handle and not a pointer, because the eraser, the clear cell or the cap may destroy the dab
  // between two calls.
  rt::Handle dab;
  const rt::ObjectType* type = nullptr;
  double x = 0, y = 0;
};
LastDab& last_dab() {
  static LastDab d;
  return d;
}

// Both brushes lay their dabs here, so the repeat test and the cap hold for either size.
void lay_dab(const rt::ObjectType& type, double x, double y) {
  LastDab& last = last_dab();
  // The match is exact: moving by a fraction of a pixel or changing colour or size lays a new dab.
  if (last.type == &type && last.x == x && last.y == y) {
    // The spot alone is not enough. If the last dab has been erased, the handle resolves to
    // nothing and the same spot can be painted again.
    const rt::Instance* same = rt::resolve(last.dab);
    if (same && &same->type() == &type) return;
  }
  // At the cap the oldest dab (the first in creation order) goes into the canvas.
  while (paint::LiveDabs() >= paint::kLiveDabCap) {
    // With 512 live dabs, one is stamped and removed, leaving 511, and the new dab below brings
    // the count back to 512. It must be drawn into the canvas before it is destroyed, as its
    // picture comes from the instance.
    rt::Instance* oldest = rt::instance_first<oPaintDab>();
    if (!oldest) break;
    paint::Canvas().Stamp(*oldest);
    rt::instance_destroy(oldest);
  }
  rt::Instance* d = rt::instance_create_depth(x, y, paint::kDabDepth, type);
  last = {d->handle(), &type, x, y};
}

oMousePaint* paint_cursor() {
  return rt::instance_first<oMousePaint>();
}

// The cells of one kind under the cursor, in the order of their values; the last match wins.
oPaintCell* cell_under(const rt::Instance& cursor, int kind) {
  oPaintCell* hit = nullptr;
  for (int v = 0; v <= kColourSpray; ++v)
    rt::with<oPaintCell>([&](oPaintCell& c) {
      if (c.kind == kind && c.value == v && rt::instance_overlaps(c, cursor)) hit = &c;
    });
  return hit;
}

// The room preset of the spray rooms gives the placed cursor its colour ("c").
const bool kPaintFields = [] {
  ActorFieldSetters()["oMousePaint"] = [](rt::Instance& i, std::string_view f,
                                          const ActorFieldValue& v) {
    auto* m = dynamic_cast<oMousePaint*>(&i);
    const double* n = std::get_if<double>(&v);
    // A false result means the field was not applied: wrong instance type, a value that is not a
    // number, or a name not listed below.
    if (!m || !n) return false;
    if (f == "c" || f == "color")
      m->color = static_cast<int>(*n);
    else if (f == "type")
      m->tool = static_cast<int>(*n);
    else
      return false;
    return true;
  };
  return true;
}();

}  // namespace

namespace paint {

// Asking for the canvas creates it, so code that only erases or clears looks it up with
// instance_first and leaves a room without stamped paint alone. Its depth is 200 + 0.5, just
// behind the dabs.
oPaintCanvas& Canvas() {
  if (oPaintCanvas* c = rt::instance_first<oPaintCanvas>()) return *c;
  return *rt::instance_create_depth<oPaintCanvas>(0, 0, kDabDepth + kCanvasDepthBehind);
}

int LiveDabs() {
  return rt::instance_number<oPaintDab>();
}

}  // namespace paint

// --- Dabs --------------------------------------------------------------------------------------

void oPaintDab::on_create() {
  sprite_index = sPaintDab;
  image_speed = 0;
}

void oPaintDab::Frame(int frame) {
  // The qualified call is needed: a plain on_create() would dispatch to the coloured class, which
  // calls Frame again, without end.
  oPaintDab::on_create();
  image_index = frame;
}

// Each dab decides for itself whether the eraser takes it, so OwnClicks has to deal with the
// canvas alone. The coloured dabs and the rainbow inherit this step.
void oPaintDab::on_step() {
  const oMousePaint* m = paint_cursor();
  if (!m || m->tool != kToolEraser || !brush_held()) return;
  if (rt::distance_to_object(*this, *m) < paint::kEraseReachPx) rt::instance_destroy(this);
}

void oPaintRed::on_create() { Frame(0); }
void oPaintOrange::on_create() { Frame(1); }
void oPaintYellow::on_create() { Frame(2); }
void oPaintGreen::on_create() { Frame(3); }
void oPaintBlue::on_create() { Frame(4); }
void oPaintPurple::on_create() { Frame(5); }
void oPaintBlack::on_create() { Frame(6); }
// Big dabs add the offset to the small dab's frame: red is 7 + 0 = 7 and black is 7 + 6 = 13.
void oPaintRedBig::on_create() { Frame(kBigFrameOffset + 0); }
void oPaintOrangeBig::on_create() { Frame(kBigFrameOffset + 1); }
void oPaintYellowBig::on_create() { Frame(kBigFrameOffset + 2); }
void oPaintGreenBig::on_create() { Frame(kBigFrameOffset + 3); }
void oPaintBlueBig::on_create() { Frame(kBigFrameOffset + 4); }
void oPaintPurpleBig::on_create() { Frame(kBigFrameOffset + 5); }
void oPaintBlackBig::on_create() { Frame(kBigFrameOffset + 6); }

// Does not go through Frame, which would set the still dab picture and stop the animation.
void oPaintRainbow::on_create() {
  sprite_index = sPaintRainbow;
  image_speed = 1;
}

// --- Cells -------------------------------------------------------------------------------------

void oPaintCell::on_create() {
  sprite_index = sPaintCell;
  image_speed = 0;
}

void oPaintCell::on_step() {
  // The frame is worked out anew in each step, so a kind or value set after creation still shows.
  // Tool 2, for example, gives 8 + 2 = 10.
  switch (kind) {
    case kTool:
      image_index = kCellToolFrame + value;
      break;
    case kClear:
      image_index = kCellClearFrame;
      break;
    case kExit:
      image_index = kCellExitFrame;
      break;
    default:
      image_index = value;
  }
}

void oPaintCell::dump_fields(nlohmann::json& out) const {
  out["kind"] = kind;
  out["value"] = value;
}

// --- Canvas ------------------------------------------------------------------------------------

void oPaintCanvas::on_create() {
  visible = true;
}

// Must succeed before anything is drawn into the surface. A surface that no longer exists is
// replaced by an empty one, so paint stamped into the old one does not come back.
bool oPaintCanvas::Ready() {
  if (rt::surface_exists(surface_)) return true;
  surface_ = rt::surface_create(rt::room_width(), rt::room_height());
  if (!rt::surface_exists(surface_)) return false;
  rt::surface_set_target(surface_);
  // Starts fully transparent, so that the room behind shows wherever nothing has been stamped.
  rt::draw_clear_alpha(rt::c_black, 0);
  rt::surface_reset_target();
  return true;
}

// The surface covers the room from its origin, so the dab's room position is also its place in the
// surface and needs no shift.
void oPaintCanvas::Stamp(const rt::Instance& dab) {
  if (!Ready()) return;
  rt::surface_set_target(surface_);
  dab.draw_self();
  rt::surface_reset_target();
}

void oPaintCanvas::Erase(double x1, double y1, double x2, double y2) {
  // No surface means no stamped paint, so there is nothing to erase and no reason to create one.
  if (!rt::surface_exists(surface_)) return;
  // Subtracting opaque white takes every channel, alpha too, to nothing.
  rt::surface_set_target(surface_);
  rt::gpu_set_blendmode(rt::BlendMode::Subtract);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
  rt::draw_rectangle(x1, y1, x2, y2, false);
  // The blend mode stays in force until it is changed, so without this line later drawing would
  // subtract as well.
  rt::gpu_set_blendmode(rt::BlendMode::Normal);
  rt::surface_reset_target();
}

void oPaintCanvas::Clear() {
  if (!rt::surface_exists(surface_)) return;
  rt::surface_set_target(surface_);
  rt::draw_clear_alpha(rt::c_black, 0);
  rt::surface_reset_target();
}

long oPaintCanvas::Bytes() const {
  if (!rt::surface_exists(surface_)) return 0;
  // Counts four bytes to a pixel: a surface of 320 by 180 gives 230400.
  return 4L * rt::surface_get_width(surface_) * rt::surface_get_height(surface_);
}

const rt::Image* oPaintCanvas::Pixels() const {
  return rt::surface_exists(surface_) ? rt::surface_image(surface_) : nullptr;
}

void oPaintCanvas::on_draw() {
  if (rt::surface_exists(surface_)) rt::draw_surface(surface_, 0, 0);
}

void oPaintCanvas::on_clean_up() {
  // The surface is a separate resource that does not go away with the instance, so it is released
  // here.
  if (rt::surface_exists(surface_)) rt::surface_free(surface_);
}

void oPaintCanvas::dump_fields(nlohmann::json& out) const {
  out["bytes"] = Bytes();
}

bool paint::BrushHeld() { return brush_held(); }

bool paint::Erasing() {
  const oMousePaint* m = paint_cursor();
  return m && m->tool == kToolEraser;
}

// --- The paint cursor's clicks -----------------------------------------------------------------

void oMousePaint::BeforeMove() {
  // Outside the qmrSpray room the paint cursor gets nothing extra here.
  if (rt::room_get_name(rt::room()) != "qmrSpray") return;
  sprite_index = sMousePaint;
  // Once the cursor touches no oCollisionB, the spray is removed and those objects all go back to
  // IDLE. While it touches one, both are left as they are.
  if (rt::place_meeting<oCollisionB>(*this, x, y)) return;
  rt::instance_destroy_all<oSpray>();
  rt::with<oCollisionB>([](oCollisionB& b) { b.state = "IDLE"; });
}

// The order matters: a colour is picked before painting, so this press already uses it, while
// clear, exit and the tool cells come after painting and act on its result.
void oMousePaint::OwnClicks(bool press) {
  image_index = tool;
  // The press frame counts as held even if brush_held does not report it, so a short tap still
  // paints.
  const bool hold = press || brush_held();
  // The press that picks a colour is a hold too, so the new colour lands on its cell at once.
  if (press && tool != kToolEraser)
    if (oPaintCell* c = cell_under(*this, oPaintCell::kColour)) color = c->value;
  if (hold) {
    if (tool == kToolBrush) {
      if (color == kColourSpray) {
        // A room without a spray layer gets its dabs where the paint lies.
        if (rt::layer_exists("Spray"))
          rt::instance_create_layer<oSpray>(x, y, "Spray");
        else
          rt::instance_create_depth<oSpray>(x, y, paint::kDabDepth);
      } else if (color != kColourRed || clickSound) {
        // Red, the colour at the start, waits for the click sound: a finger still down from
        // opening the app leaves no mark.
        lay_dab(small_dab(color), x, y);
      }
    } else if (tool == kToolBigBrush && color < kColourSpray) {
      // With the spray colour selected the big brush lays nothing, which also keeps index 8 out of
      // the table.
      lay_dab(big_dab(color), x, y);
    } else if (tool == kToolEraser) {
      // The stamped paint under the eraser goes as a dab within reach would.
      const double reach = paint::kEraseReachPx + rt::sprite_get_width(sPaintDab);
      // The box is widened on all four sides by the eraser's reach plus one dab width; with a dab
      // 8 pixels wide that would be 3 + 8 = 11 pixels.
      if (oPaintCanvas* c = rt::instance_first<oPaintCanvas>())
        c->Erase(bbox_left() - reach, bbox_top() - reach, bbox_right() + reach,
                 bbox_bottom() + reach);
    }
  }
  // Everything below runs once per press; a brush dragged over these cells while held does not
  // trigger them.
  if (!press) return;
  if (cell_under(*this, oPaintCell::kClear)) {
    // Comes after the painting above, so a dab laid by this same press on the clear cell goes too.
    rt::instance_destroy_all<oPaintDab>();
    if (oPaintCanvas* c = rt::instance_first<oPaintCanvas>()) c->Clear();
  }
  if (cell_under(*this, oPaintCell::kExit)) {
    pc::GoTo("PCINTRO");
    rt::instance_destroy(this);
    // The cursor has just been destroyed, so the tool test and the frame update below must not
    // run.
    return;
  }
  // The press that picks a tool has already acted with the old one; OwnClicks uses the new tool
  // from its next call.
  if (oPaintCell* c = cell_under(*this, oPaintCell::kTool)) tool = c->value;
  image_index = tool;
}

void oMousePaint::dump_fields(nlohmann::json& out) const {
  oMouse::dump_fields(out);
  // The tool goes out under the name the room preset uses for it.
  out["type"] = tool;
  out["color"] = color;
  out["clickSound"] = clickSound;
}
