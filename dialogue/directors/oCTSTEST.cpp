// oCTSTEST: the developers' video test. This build plays no video, so it stands at (0, 0) and
// shows nothing; it says so once.
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/log.h"

class oCTSTEST : public CutsceneDirector {
  RT_OBJECT(oCTSTEST, CutsceneDirector)

 public:
  void on_create() override {
    x = 0;
    y = 0;
    rt::log_once("oCTSTEST: no video player in this build; test.avi is not played");
  }
};

RT_DEFINE_OBJECT(oCTSTEST)
