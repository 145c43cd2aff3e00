// oLight: the lighting pass of a dark room. The layer "Lights" is drawn into a light map that
// starts as the ambient colour global.color; every light on the layer adds its sprite to it; the
// map then multiplies the view under it. Layers nearer the viewer and the screen stay lit.
#pragma once

#include "runtime/draw.h"
#include "runtime/object.h"

class oLight : public rt::Instance {
  RT_OBJECT(oLight, rt::Instance)

 public:
  /// Index of the layer "Lights" in the room (-1 when the room has none).
  int lightLayer = -1;
  rt::SurfaceId lightSurface;

  void on_create() override;
  void on_clean_up() override;
  void on_draw() override {}
};

/// The begin and end scripts of the layer "Lights" (the runtime runs layer scripts in the world
/// pass only).
void lightBegin();
void lightEnd();
