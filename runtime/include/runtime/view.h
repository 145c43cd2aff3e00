// The view: the part of the room shown on the application surface.
#pragma once

namespace rt {

/// Size of the screen space the game is laid out in.
inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 180;

struct View {
  double x = 0, y = 0;    // top-left corner in the room
  double w = 320, h = 180;  // size in room pixels (smaller zooms in)
  double angle = 0;       // degrees, counter-clockwise
  bool enabled = true;
};

/// The view of the current room (set from the room's data at entry).
View& view();
inline double view_x() { return view().x; }
inline double view_y() { return view().y; }
inline double view_w() { return view().w; }
inline double view_h() { return view().h; }
inline double view_centre_x() { return view().x + view().w / 2; }
inline double view_centre_y() { return view().y + view().h / 2; }

/// Converts a point of the 320x180 screen space to room coordinates through the view.
void screen_to_room(double sx, double sy, double& rx, double& ry);
/// Converts a room point to the 320x180 screen space.
void room_to_screen(double rx, double ry, double& sx, double& sy);

}  // namespace rt
