// Generated stand-ins for sprites without a usable strip, drawn as what the name says they are.
#pragma once

#include "runtime/assets.h"
#include "runtime/surface.h"

namespace rt::placeholder {

/// What a placeholder sprite is drawn as, read from its name and size.
enum class SpriteLook {
  Hand,      // the Hand: a small hand facing the name's direction, fingers moving by frame
  Figure,    // a character: a body and a head with eyes, in the character's own colour
  Tree,      // a trunk and a crown (a crown alone for the "Top" pieces)
  Post,      // a lamppost, a pole, a pillar
  Sign,      // a board on a post
  Door,      // a door in its frame, opening over the frames
  Grass,     // blades swaying by frame; flowers on stems
  Page,      // a sheet with lines of writing
  Coin,      // a coin turning over the frames
  Drop,      // rain, splashes, bubbles
  Shadow,    // a soft dark ellipse
  Prop,      // any other object: a rounded outlined shape
  Panel,     // boxes, buttons, frames and markers of the interface: a bordered box
  Backdrop,  // backgrounds and room-sized pictures: a soft gradient with noise
  Overlay,   // fades, vignettes, flashes and transitions: see-through washes
};

SpriteLook sprite_look(const SpriteDef& def);
const char* sprite_look_name(SpriteLook look);

/// One frame of a sprite's placeholder at the definition's size. (The developer option --labels
/// writes names beside the sprites on the screen, never into these pixels.)
Image make_sprite_frame(const SpriteDef& def, int frame);

}  // namespace rt::placeholder
