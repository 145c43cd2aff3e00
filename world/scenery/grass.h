// Grass: tall tufts that sort themselves in front of or behind the walker, and the grass field, a
// patch of blades built once into a frozen vertex buffer and drawn in one call.
#pragma once

#include "runtime/object.h"
#include "runtime/vertex.h"

class oTallGrass : public rt::Instance {
  RT_OBJECT(oTallGrass, rt::Instance)
 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
};

/// Draws its frame, speed and flip a second time after the same creation.
class oTallGrass1 : public oTallGrass {
  RT_OBJECT(oTallGrass1, oTallGrass)
 public:
  void on_create() override;
};

/// The playground's third kind of tuft: tall grass of its own picture.
class oTallGrass2 : public oTallGrass {
  RT_OBJECT(oTallGrass2, oTallGrass)
 public:
  void on_create() override;
};

class oGrassArea : public rt::Instance {
  RT_OBJECT(oGrassArea, rt::Instance)
 public:
  rt::Sprite blade;
  int frames = 0;
  rt::Texture texture;
  int bladeWidth = 0, bladeHeight = 0;
  int blades = 0;
  rt::Colour colour = rt::c_white;
  double alpha = 1;
  rt::VertexFormat format;
  rt::VertexBuffer buffer;
  void on_create() override;
  /// The patch is shaped by the room's data after its creation, so the blades are laid then.
  void on_room_start() override;
  void on_begin_step() override;
  void on_draw() override;
  void on_clean_up() override;

  /// Lays the blades over the patch's box now (once).
  void Build();
};

/// Blades in a patch of the given area in pixels: one per 40, rounded down.
int GrassBladeCount(double area);
