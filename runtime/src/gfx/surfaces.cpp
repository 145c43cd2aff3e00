// Surfaces: off-screen images with ids, and the application surface the world is drawn into.
#include <memory>
#include <string>

#include "gfx/raster.h"
#include "runtime/log.h"
#include "runtime/view.h"

namespace rt::gfx {

namespace {

// Owns the off-screen images and hands them out by id, an index into a slot list that grows until
// a reset or release. Slot 0 points at the application image, which is stored outside the list.
// Setting a surface as target pushes a raw pointer onto the shared target stack, so freeing a
// surface still on it only moves the image aside until the stack empties. Unknown and freed ids
// look up as null, and the drawing calls then do nothing.
constexpr int kMaxSurfaceSide = 8192;

// owned stays null for slot 0, so clearing the slots does not delete the application image.
struct Slot {
  std::unique_ptr<Image> owned;
  Image* image = nullptr;  // null once freed
};

struct Surfaces {
  Image application{kScreenWidth, kScreenHeight};
  // Ids are never reused: code that kept a freed id must see it gone, not someone else's surface.
  std::vector<Slot> slots;
  // Freed while still a drawing target: kept alive until the target stack empties.
  std::vector<std::unique_ptr<Image>> graveyard;
  bool draw_enabled = true;
};

Surfaces& surfaces() {
  static Surfaces s;
  return s;
}

Image* lookup(SurfaceId id) {
  Surfaces& s = surfaces();
  if (id.index < 0 || id.index >= static_cast<int>(s.slots.size())) return nullptr;
  return s.slots[static_cast<size_t>(id.index)].image;
}

// Searches the whole stack, because a target lower down is drawn into again once those above it
// are popped.
bool is_target(const Image* img) {
  for (const Target& t : state().targets)
    if (t.image == img) return true;
  return false;
}

}  // namespace

// Numbering starts over, so an id from before the reset may name a new surface. The target stack
// must already be empty, as the images it points at are deleted here.
void surfaces_reset() {
  Surfaces& s = surfaces();
  s.slots.clear();
  s.graveyard.clear();
  // Assigned in place, so the address stored in slot 0 stays the same.
  s.application = Image(kScreenWidth, kScreenHeight);
  s.slots.push_back(Slot{nullptr, &s.application});
  s.draw_enabled = true;
}

// Unlike surfaces_reset, this leaves the application image's pixels and the draw flag alone.
void surfaces_release() {
  Surfaces& s = surfaces();
  s.slots.clear();
  s.graveyard.clear();
  s.slots.push_back(Slot{nullptr, &s.application});
}

// Adds slot 0 if it is missing, so the application surface can be used before init has run.
Image& application_image() {
  Surfaces& s = surfaces();
  if (s.slots.empty()) s.slots.push_back(Slot{nullptr, &s.application});
  return s.application;
}

void surfaces_target_stack_emptied() {
  surfaces().graveyard.clear();
}

}  // namespace rt::gfx

namespace rt {

using gfx::lookup;

SurfaceId surface_create(int w, int h) {
  if (w <= 0 || h <= 0 || w > gfx::kMaxSurfaceSide || h > gfx::kMaxSurfaceSide) {
    log("surface_create: size " + std::to_string(w) + "x" + std::to_string(h) +
        " is out of range (1.." + std::to_string(gfx::kMaxSurfaceSide) + ")");
    return SurfaceId{};
  }
  gfx::Surfaces& s = gfx::surfaces();
  gfx::application_image();  // the application surface keeps id 0
  auto img = std::make_unique<Image>(w, h);
  Image* raw = img.get();
  // The image lives on the heap, so raw and any target holding it stay valid when the slot vector
  // grows.
  s.slots.push_back(gfx::Slot{std::move(img), raw});
  // With slot 0 taken, the first surface created gets id 1.
  return SurfaceId{static_cast<int>(s.slots.size()) - 1};
}

bool surface_exists(SurfaceId s) {
  return lookup(s) != nullptr;
}

void surface_free(SurfaceId id) {
  gfx::Surfaces& s = gfx::surfaces();
  Image* img = lookup(id);
  if (!img) return;
  if (img == &s.application) {
    log_once("surface_free: the application surface cannot be freed");
    return;
  }
  gfx::Slot& slot = s.slots[static_cast<size_t>(id.index)];
  // The move leaves slot.owned null, so the reset below deletes the image only when no target uses
  // it.
  if (gfx::is_target(img)) s.graveyard.push_back(std::move(slot.owned));
  slot.owned.reset();
  slot.image = nullptr;
}

int surface_get_width(SurfaceId s) {
  const Image* img = lookup(s);
  return img ? img->width : 0;
}

int surface_get_height(SurfaceId s) {
  const Image* img = lookup(s);
  return img ? img->height : 0;
}

// The surface is drawn into in its own pixels, though current_transform still adds any world
// translation. On false nothing was pushed, so a matching surface_reset_target would pop an outer
// surface's target.
bool surface_set_target(SurfaceId s) {
  Image* img = lookup(s);
  if (!img) {
    log_once("surface_set_target: surface " + std::to_string(s.index) + " does not exist");
    return false;
  }
  gfx::cover_end();
  gfx::state().targets.push_back(gfx::Target{img, gfx::Affine{}, s.index});
  return true;
}

void surface_reset_target() {
  auto& targets = gfx::state().targets;
  // Only undo a surface_set_target: the frame's own targets are the frame loop's to pop.
  if (targets.empty() || targets.back().surface < 0) {
    log_once("surface_reset_target: no surface target is set");
    return;
  }
  gfx::cover_end();
  targets.pop_back();
  if (targets.empty()) gfx::surfaces_target_stack_emptied();
}

void draw_surface(SurfaceId s, double x, double y) {
  draw_surface_ext(s, x, y, 1, 1, 0, c_white, draw_get_alpha());
}

void draw_surface_ext(SurfaceId s, double x, double y, double xscale, double yscale, double angle,
                      Colour blend, double alpha) {
  const Image* img = lookup(s);
  if (!img) return;
  gfx::ImageDraw d;
  d.image = img;
  d.sw = img->width;
  d.sh = img->height;
  // There is no origin: the surface's top left corner goes to (x, y), and rotation turns about
  // that corner.
  d.place = gfx::compose(gfx::translation(x, y), gfx::rotate_scale(angle, xscale, yscale));
  d.tint = blend;
  d.alpha = alpha;
  gfx::draw_image(d);
}

void draw_surface_stretched(SurfaceId s, double x, double y, double w, double h) {
  const Image* img = lookup(s);
  if (!img) return;
  gfx::ImageDraw d;
  d.image = img;
  d.sw = img->width;
  d.sh = img->height;
  // The scale is the wanted size over the real one: a surface 200 wide drawn at w 50 gets 0.25.
  d.place =
      gfx::compose(gfx::translation(x, y), gfx::rotate_scale(0, w / img->width, h / img->height));
  d.alpha = draw_get_alpha();
  gfx::draw_image(d);
}

// The pointer is borrowed; fetch it again by id after anything that may free or reset surfaces.
const Image* surface_image(SurfaceId s) {
  return lookup(s);
}

SurfaceId application_surface() {
  gfx::application_image();
  return SurfaceId{0};
}

// Only stores the flag; the drawing calls above do not consult it, and surfaces_reset turns it
// back on.
void application_surface_draw_enable(bool enable) {
  gfx::surfaces().draw_enabled = enable;
}
bool application_surface_is_enabled() {
  return gfx::surfaces().draw_enabled;
}

}  // namespace rt
