// Act 1 on the PC: the walk to it, the desktop hub (the act's checkpoint) and its apps, the maze
// screens, the restart after a shut-down, the rift's screen, the cursor's pop-out and the
// in-fiction title shown on the PC.
#include <string>

#include "assets/names.h"
#include "core/oSettings.h"
#include "cursor/maze.h"
#include "cursor/oMouse.h"
#include "cursor/paint.h"
#include "cursor/pc_common.h"
#include "cursor/pc_desktop.h"
#include "frontend/frontend_common.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/room_common.h"
#include "world/shared/world_util.h"

namespace {

// The middle of the first screen, for a title room without a camera.
constexpr double kTitleCursorX = 160, kTitleCursorY = 90;

void walk_start() {
  EnsureController();
  frontend::SetPauseGate(true);
  if (oSettings* s = Controller()) s->PCBunnyIcon = 0;
}

void desktop_start() {
  EnsureController();
  WriteCheckpoint("PCINTRO");
}

Preset app(int which) {
  return [which](rt::Instance& i) { static_cast<oPCApps&>(i).app = which; };
}

Preset cell(int kind, int value) {
  return [kind, value](rt::Instance& i) {
    auto& c = static_cast<oPaintCell&>(i);
    c.kind = kind;
    c.value = value;
  };
}

// The butterflies of two screens wear the blue picture while they wait.
void blue(rt::Instance& i) {
  i.sprite_index = sButterfly8BitBlue;
}

const rt::RoomCodeRegistrar walk("PCWALK", {walk_start, {}});

const rt::RoomCodeRegistrar desktop("PCINTRO", {desktop_start,
                                                {{"paint", app(0)},
                                                 {"internet", app(1)},
                                                 {"heartbeat", app(2)}}});

const rt::RoomCodeRegistrar paint_room(
    "PCPAINT", {nullptr,
                {{"colour0", cell(oPaintCell::kColour, 0)},
                 {"colour1", cell(oPaintCell::kColour, 1)},
                 {"colour2", cell(oPaintCell::kColour, 2)},
                 {"colour3", cell(oPaintCell::kColour, 3)},
                 {"colour4", cell(oPaintCell::kColour, 4)},
                 {"colour5", cell(oPaintCell::kColour, 5)},
                 {"colour6", cell(oPaintCell::kColour, 6)},
                 {"colour7", cell(oPaintCell::kColour, 7)},
                 {"brush", cell(oPaintCell::kTool, 0)},
                 {"eraser", cell(oPaintCell::kTool, 1)},
                 {"bigbrush", cell(oPaintCell::kTool, 2)},
                 {"clear", cell(oPaintCell::kClear, 0)},
                 {"exit", cell(oPaintCell::kExit, 0)}}});

// The heartbeat app's switches; its close button keeps the number 0.
const rt::RoomCodeRegistrar heartbeat("PCHEARTBEAT",
                                      {nullptr, {{"show", ZoneNumber(1)}, {"hide", ZoneNumber(2)}}});

// The desktop's cursor does not come along into the maze.
const rt::RoomCodeRegistrar maze("PCINTROMAZE", {[] { pc::RemoveSmallCursor(); }, {}});

const rt::RoomCodeRegistrar maze1("PCINTROMAZE1",
                                  {nullptr,
                                   {{"butterfly", [](rt::Instance& i) {
                                       static_cast<oMazeButterfly&>(i).t = 10;
                                     }}}});
const rt::RoomCodeRegistrar maze3("PCINTROMAZE3", {nullptr, {{"blue", blue}}});
const rt::RoomCodeRegistrar maze4("PCINTROMAZE4", {nullptr, {{"blue", blue}}});

const rt::RoomCodeRegistrar shutdown("PCSHUTDOWN", {[] {
                                                      if (oSettings* s = Controller())
                                                        s->PCshutdown = true;
                                                    },
                                                    {}});

void title_start() {
  EnsureController();
  // The title's view opens on the lower half of the room, where the logo and the start button
  // stand: the cursor comes up in the middle of that view, where the placed camera stands (the
  // view itself is put there only after this start code).
  double cx = kTitleCursorX, cy = kTitleCursorY;
  if (const oCamera* cam = rt::instance_first<oCamera>()) {
    cx = cam->x;
    cy = cam->y;
  }
  if (!rt::instance_exists<oMouse>()) rt::instance_create_depth<oMouse>(cx, cy, world::kTopDepth);
  rt::with<oMouse>([](oMouse& m) { m.visible = true; });
}

const rt::RoomCodeRegistrar title("qmrTitle", {title_start, {}});

}  // namespace
