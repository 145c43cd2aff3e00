/*
 * Tells the PC screens where the small cursor is and whether it is clicking, and wraps the sound
 * and room calls they share. ClickOn combines PressNow with CursorOver, which looks the cursor up
 * afresh through SmallCursor, so no pointer is kept between frames. An invalid sound is skipped
 * silently, and an unknown room leaves the player where they are.
 */
#include "cursor/pc_common.h"

#include <string>

#include "cursor/oMouse.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/verbs.h"

namespace pc {

oMouseSmall* SmallCursor() {
  // The paint cursor is a small cursor's kin but serves only its own screen.
  oMouseSmall* found = nullptr;
  // The loop also visits classes derived from oMouseSmall, so the exact type name is compared to
  // leave the paint cursor out.
  rt::with<oMouseSmall>([&](oMouseSmall& m) {
    if (!found && m.type().name() == std::string_view("oMouseSmall")) found = &m;
  });
  return found;
}

bool CursorOver(const rt::Instance& self) {
  const oMouseSmall* m = SmallCursor();
  return m && rt::instance_overlaps(self, *m);
}

bool PressNow() {
  return rt::verb_check_pressed("interact") || rt::input_mouse_check_pressed(1);
}

bool ClickOn(const rt::Instance& self) {
  return PressNow() && CursorOver(self);
}

void RemoveSmallCursor() {
  if (oMouseSmall* m = SmallCursor()) rt::instance_destroy(m);
}

void PlayCopies(rt::Sound s, int copies, double gain) {
  if (!s.valid()) return;
  for (int n = 0; n < copies; ++n) rt::audio_play_sound(s, 0, false, gain);
}

void LoopCopies(rt::Sound s, int copies, double gain) {
  if (!s.valid()) return;
  for (int n = 0; n < copies; ++n) rt::audio_play_sound(s, 0, true, gain);
}

void Stop(rt::Sound s) {
  if (s.valid()) rt::audio_stop_sound(s);
}

void GoTo(const char* room) {
  const rt::Room r = rt::room_get_index(room);
  if (r.valid())
    rt::room_goto(r);
  else
    rt::log_once(std::string("the PC: no room ") + room + " to go to");
}

}  // namespace pc
