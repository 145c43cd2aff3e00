// oSilhoutte: shows the labyrinth chaser as a dark violet shape wherever scenery drawn after it
// covers it. Its draw clears the view's alpha (colour untouched); what is drawn after that makes
// the alpha opaque again; at the frame's end the followed figure is filled flat in violet through
// that alpha, so it shows only where something was drawn over it. The alpha is then made whole.
#include <nlohmann/json.hpp>

#include "chases/labyrinth/oRuviduLabyrinth.h"
#include "runtime/draw.h"
#include "runtime/view.h"
#include "world/shared/still_to_come.h"

namespace {
constexpr rt::Colour kSilhouette = 5049119;  // red 31, green 11, blue 77
// Just in front of the chaser's front-most depth (-150): after it, before what hides it.
constexpr double kDepth = -151;
}  // namespace

class oSilhoutte : public rt::Instance {
  RT_OBJECT(oSilhoutte, rt::Instance)

 public:
  rt::Handle follow;  // none: the labyrinth chaser
  rt::Colour c = kSilhouette;

  void on_create() override { depth = kDepth; }

  const rt::Instance* Followed() const {
    if (const rt::Instance* f = rt::resolve(follow)) return f;
    return rt::instance_first<oRuviduLabyrinth>();
  }

  void on_draw() override {
    rt::draw_rectangle_alpha_only(rt::view_x(), rt::view_y(), rt::view_x() + rt::view_w(),
                                  rt::view_y() + rt::view_h(), 0);
  }
  void on_draw_end() override {
    if (const rt::Instance* f = Followed(); f && f->sprite_index.valid())
      rt::draw_sprite_flat_by_target_alpha(f->sprite_index, f->image_index, f->x, f->y,
                                           f->image_xscale, f->image_yscale, f->image_angle, c);
    rt::draw_rectangle_alpha_only(rt::view_x(), rt::view_y(), rt::view_x() + rt::view_w(),
                                  rt::view_y() + rt::view_h(), 1);
  }
  void dump_fields(nlohmann::json& out) const override {
    out["c"] = c;
    const rt::Instance* f = Followed();
    out["follow"] = f ? f->type().name() : "";
  }
};

RT_DEFINE_OBJECT(oSilhoutte)

// A room may have it follow another figure, named by class.
namespace {
const bool kSilhoutteFields = [] {
  ActorFieldSetters()[oSilhoutte::object_type().name()] =
      [](rt::Instance& i, std::string_view field, const ActorFieldValue& v) {
        const std::string* s = std::get_if<std::string>(&v);
        if (field != "follow" || !s) return false;
        const rt::ObjectType* t = s->empty() ? nullptr : rt::object_find(*s);
        const rt::Instance* f = t ? rt::instance_find(*t, 0) : nullptr;
        static_cast<oSilhoutte&>(i).follow = f ? f->handle() : rt::Handle{};
        return true;
      };
  return true;
}();
}  // namespace
