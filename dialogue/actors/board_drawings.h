// The two drawings on the Boxers' rules board in BOARD: the drawing and, over it, a second one
// that comes and goes. They have no behaviour of their own: the board's talk changes their
// pictures page by page.
#pragma once

#include "runtime/object.h"

class oCTSBoardDrawing : public rt::Instance {
  RT_OBJECT(oCTSBoardDrawing, rt::Instance)

 public:
  void on_create() override;
};

class oCTSBoardDrawingTop : public rt::Instance {
  RT_OBJECT(oCTSBoardDrawingTop, rt::Instance)

 public:
  void on_create() override;
};
