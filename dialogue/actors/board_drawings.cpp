#include "dialogue/actors/board_drawings.h"

#include "runtime/assets.h"

// The board starts clean; the second drawing is there but empty until the lesson draws on it.
void oCTSBoardDrawing::on_create() {
  sprite_index = rt::sprite_find("sBoardDrawing");
  image_speed = 0;
}

void oCTSBoardDrawingTop::on_create() {
  sprite_index = rt::sprite_find("sBlank");
  image_speed = 0;
}

RT_DEFINE_OBJECT(oCTSBoardDrawing)
RT_DEFINE_OBJECT(oCTSBoardDrawingTop)
