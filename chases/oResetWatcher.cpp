// oResetWatcher and oResetWatcher1: a restart behind a black screen, placed in a room (nothing
// makes them). The first starts the planting task again in place, the second sends the player back
// to the first tunnel room.
#include "minigames/oGardenStart.h"
#include "minigames/oWatcherStalk.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeOut.h"

namespace {
// Counted in frames from the watcher's creation; the alarm then does the restart while the black
// cover is still up.
constexpr int kBlackFrames = 200;
constexpr double kScreenW = 320, kScreenH = 180;
constexpr double kBannerX = 160, kBannerDepth = 0;
constexpr double kStalkerDepth = -500;
// Looked up by name at run time; a name that no object type bears is skipped.
constexpr const char* kTaskPieces[] = {"oSeed",   "oHole",        "oHoleDone", "oHoleFilled",
                                       "oShovel", "oWateringCan", "oHands"};

// Leaves the draw colour white, so that whatever draws next isn't painted black.
void black_screen() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
  rt::draw_set_colour(rt::c_white);
}
}  // namespace

class oResetWatcher : public rt::Instance {
  RT_OBJECT(oResetWatcher, rt::Instance)

 public:
  void on_create() override { alarm[0] = kBlackFrames; }
  void on_draw() override {}
  void on_draw_gui() override { black_screen(); }
  void on_alarm(int n) override {
    if (n != 0) return;
    // The old stalker must go before the new one is made below; the other way round, this sweep
    // would take both.
    rt::instance_destroy_all<oWatcherStalk>();
    if (oCamera* cam = rt::instance_first<oCamera>()) cam->x = 0;
    rt::instance_create_depth<oFadeOut>(0, 0, world::kOverTopDepth);
    rt::instance_create_depth<oGardenStart>(kBannerX, rt::room_height() / 2.0, kBannerDepth);
    rt::instance_create_depth<oWatcherStalk>(0, 0, kStalkerDepth);
    for (const char* piece : kTaskPieces)
      if (const rt::ObjectType* t = rt::object_find(piece)) rt::instance_destroy_all(*t);
    // The room is not left here, so the black stays until this instance, which draws it every
    // frame, is gone.
    rt::instance_destroy(this);
  }
};

// Same wait and cover as oResetWatcher, but it rebuilds nothing by hand, because it changes rooms.
class oResetWatcher1 : public rt::Instance {
  RT_OBJECT(oResetWatcher1, rt::Instance)

 public:
  void on_create() override { alarm[0] = kBlackFrames; }
  void on_draw() override {}
  void on_draw_gui() override { black_screen(); }
  void on_alarm(int n) override {
    if (n != 0) return;
    rt::room_goto(rt::room_get_index("qmrLabyrinth1"));
    rt::instance_destroy(this);
  }
};

RT_DEFINE_OBJECT(oResetWatcher)
RT_DEFINE_OBJECT(oResetWatcher1)
