// Generated stand-ins for sprites without a usable strip, drawn as what the name says they are.
#pragma once

#include "runtime/assets.h"
#include "runtime/surface.h"

#include <string_view>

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
  Floor,     // a room's ground (its "pattern": stones, planks, earth, grass), seamless when tiled
  // Drawn by the kind the manifest gives (see docs/ASSETS.md):
  Button,    // a raised button with its caption, pressed on its later frames
  Key,       // a keycap with its key's letter (a key picture, a press prompt)
  Choice,    // a card with its sign (rock, paper, scissors) and caption
  Target,    // rings round a bull's eye
  Ring,      // a ring closing on its mark round a key
  Hoop,      // a board, a rim and a net
  Swatch,    // a cell of its frame's colour (a frame with no colour: a button)
  Dab,       // a round blob of its frame's colour
  Meter,     // a bar with its owner's name, filling over its frames when it has several
  Word,      // a word the game says to the player (a verdict pop): a badge in its colour
  Icon,      // a tile with its sign
  Light,     // a cone of light from its origin, or a pool round its middle
  Cursor,    // a pointer whose tip is the sprite's origin
};

SpriteLook sprite_look(const SpriteDef& def);
/// True for a "kind" the placeholders draw.
bool kind_known(std::string_view kind);
/// True for a sign (pictogram) the placeholders draw.
bool sign_known(std::string_view sign);
/// True for a ground's pattern the placeholders draw ("stones", "planks", "earth", "grass").
bool pattern_known(std::string_view pattern);
/// True for a figure's pose the placeholders draw ("asleep", "awake", "bed"; "" stands).
bool pose_known(std::string_view pose);
/// True for a kind a player reads or aims at: its placeholder must say what it is.
bool kind_player_facing(std::string_view kind);
const char* sprite_look_name(SpriteLook look);

/// One frame of a sprite's placeholder at the definition's size. (The developer option --labels
/// writes names beside the sprites on the screen, never into these pixels.)
Image make_sprite_frame(const SpriteDef& def, int frame);

}  // namespace rt::placeholder
