/*
 * Paints the darkness of a room by running as the begin and end scripts of its layer "Lights".
 * Creating an oLight hooks both scripts to the layer; from then on lightBegin redirects drawing
 * into a view-sized map filled with the ambient colour, the layer's own instances add to it, and
 * lightEnd multiplies the map over what is already drawn. The scripts share the map and the blend
 * mode, so they have to run as a pair, in that order.
 */
#include "world/light/oLight.h"

#include <cmath>

#include "core/globals.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/view.h"

RT_DEFINE_OBJECT(oLight)

namespace {

// The blue byte is the high one: 9467766 is 0x907776, so red 76, green 77, blue 90.
constexpr rt::Colour kDefaultAmbient = 9467766;  // #767790
constexpr const char* kLightsLayer = "Lights";

// At least 1, since a view that rounds to 0 would ask for an empty surface.
int ViewWidth() { return std::max(1, static_cast<int>(std::lround(rt::view_w()))); }
int ViewHeight() { return std::max(1, static_cast<int>(std::lround(rt::view_h()))); }

}  // namespace

void oLight::on_create() {
  visible = true;
  lightLayer = rt::layer_get_index(kLightsLayer);
  lightSurface = rt::surface_create(ViewWidth(), ViewHeight());
  if (rt::Layer* l = rt::layer_get(kLightsLayer)) {
    l->begin_script = lightBegin;
    l->end_script = lightEnd;
  } else {
    rt::log_once("oLight: the room has no layer \"Lights\"; nothing is lit");
  }
  // Each new oLight overwrites the shared ambient, so a room's own colour has to be set after
  // this.
  global.color = kDefaultAmbient;
}

void oLight::on_clean_up() {
  if (rt::surface_exists(lightSurface)) rt::surface_free(lightSurface);
  lightSurface = {};
}

void lightBegin() {
  oLight* light = rt::instance_first<oLight>();
  if (!light) return;
  const int w = ViewWidth(), h = ViewHeight();
  // Made again when lost, and also when a zoom changed the view's size: a map of the old size
  // would leave part of the view unlit.
  if (!rt::surface_exists(light->lightSurface) ||
      rt::surface_get_width(light->lightSurface) != w ||
      rt::surface_get_height(light->lightSurface) != h) {
    if (rt::surface_exists(light->lightSurface)) rt::surface_free(light->lightSurface);
    light->lightSurface = rt::surface_create(w, h);
  }
  rt::surface_set_target(light->lightSurface);
  rt::draw_clear_alpha(rt::c_black, 0);
  const rt::Colour old_colour = rt::draw_get_colour();
  const double old_alpha = rt::draw_get_alpha();
  rt::draw_set_colour(global.color);
  rt::draw_set_alpha(1);
  rt::draw_rectangle(0, 0, w, h, false);
  rt::draw_set_colour(old_colour);
  rt::draw_set_alpha(old_alpha);
  rt::gpu_set_blendmode(rt::BlendMode::Add);
  // The lights draw at their room positions; this lands them in the view-sized map.
  rt::matrix_set_world_translation(-rt::view_x(), -rt::view_y());
}

void lightEnd() {
  oLight* light = rt::instance_first<oLight>();
  if (!light) return;
  // Undone before the map is drawn, or the view offset would count twice. With the view at 100, a
  // light at 130 lands at 30 in the map, and drawing the map at 100 brings it back to 130.
  rt::matrix_reset_world();
  rt::surface_reset_target();
  rt::gpu_set_blendmode(rt::BlendMode::Multiply);
  const double old_alpha = rt::draw_get_alpha();
  rt::draw_set_alpha(1);
  rt::draw_surface(light->lightSurface, rt::view_x(), rt::view_y());
  rt::draw_set_alpha(old_alpha);
  rt::gpu_set_blendmode(rt::BlendMode::Normal);
}
