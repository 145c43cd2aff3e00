/*
 * Handles three papers that answer to the interact verb. Each starts deaf to it and has an alarm
 * set `accept` after ten frames, so an early press does nothing. An accepted press then turns a
 * leaf, leaves for another room or closes the note, and an alarm or the step itself destroys the
 * paper.
 */
#include "world/creatures/pages.h"

#include "cursor/oMouseQmr.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/still_to_come.h"

RT_DEFINE_OBJECT(oPage)
RT_DEFINE_OBJECT(oPage1)
RT_DEFINE_OBJECT(oPaperHandThing)

namespace {

constexpr int kTurnCooldownFrames = 10;
constexpr int kCloseAfterFrames = 20;
constexpr int kNoteCloseFrames = 10;
constexpr double kNoteDim = 0.5;

void Play(const char* name) {
  // A sound name that is not found is passed over silently.
  if (const rt::Sound s = rt::sound_find(name); s.valid()) rt::audio_play_sound(s, 0, false);
}

bool InteractPressed() { return rt::verb_check_pressed("interact"); }

}  // namespace

// --- A page of leaves ------------------------------------------------------------------------------

void oPage::on_create() {
  sprite_index = rt::sprite_find("sPage");
  // Leaves turn only by presses, so image_index stays a whole number and the equality test in
  // on_step can hit it.
  image_speed = 0;
  accept = false;
  alarm[1] = kTurnCooldownFrames;
}

void oPage::on_step() {
  if (!InteractPressed() || !accept) return;
  // From leaf 0 the first accepted press shows 1; the second reaches 2 and is moved on to 3 in the
  // same step, so 2 is never drawn.
  image_index += 1;
  accept = false;
  alarm[1] = kTurnCooldownFrames;
  // The third leaf is skipped: the last one comes with the cursor, and the page closes.
  if (image_index == 2) {
    image_index = 3;
    rt::instance_create_depth<oMouseQmr>(x, y, depth);
    alarm[0] = kCloseAfterFrames;
  }
}

void oPage::on_alarm(int n) {
  if (n == 1) accept = true;
  if (n == 0) rt::instance_destroy(this);
}

// --- The Watcher's page ----------------------------------------------------------------------------

void oPage1::on_create() {
  sprite_index = rt::sprite_find("sPage1");
  accept = false;
  alarm[1] = kTurnCooldownFrames;
}

void oPage1::on_step() {
  if (!InteractPressed() || !accept) return;
  // The lines below still run after the room change is requested, ending the ambience and this
  // page.
  rt::room_goto(rt::room_get_index("qmrTitle"));
  if (const rt::Sound s = rt::sound_find("aAmbience4"); s.valid()) rt::audio_stop_sound(s);
  rt::instance_destroy(this);
}

void oPage1::on_alarm(int n) {
  if (n == 1) accept = true;
}

// --- The paper note -------------------------------------------------------------------------------

void oPaperHandThing::on_create() {
  Play("aOpen");
  alarm[0] = kTurnCooldownFrames;
}

void oPaperHandThing::on_step() {
  // A jumpscare takes over: the note goes at once, and the Hand stays the jumpscare's.
  if (StepsToCome().jumpscareShowing()) {
    rt::instance_destroy(this);
    return;
  }
  if (!accept || !InteractPressed()) return;
  Play("aClose");
  accept = false;
  // Hides the note at once, while the instance lives ten more frames. The Hand is freed in this
  // same step, not when the alarm ends.
  destroy = true;
  alarm[1] = kNoteCloseFrames;
  if (oMousePlayer* hand = rt::instance_first<oMousePlayer>()) {
    hand->idle = false;
    hand->state = "MOVE";
  }
}

// The alarm numbers are the reverse of oPage's: here 0 opens the note to input and 1 destroys it.
void oPaperHandThing::on_alarm(int n) {
  if (n == 0) accept = true;
  if (n == 1) rt::instance_destroy(this);
}

void oPaperHandThing::on_draw_gui() {
  if (destroy) return;
  // Colour and alpha are shared drawing state; without restoring them, whatever is drawn next
  // would come out black and half transparent.
  const rt::Colour old_c = rt::draw_get_colour();
  const double old_a = rt::draw_get_alpha();
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(kNoteDim);
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_colour(old_c);
  rt::draw_set_alpha(old_a);
  // Drawn after the dimming rectangle, so the note and the button keep their full brightness.
  rt::draw_sprite_ext(rt::sprite_find("sPaperHandThing"), 0, 160, 180, 1, 1, 0, rt::c_white, 1);
  rt::draw_sprite_ext(rt::sprite_find("sHUDButton"), i, 0, 0, 1, 1, 0, rt::c_white, 1);
}
