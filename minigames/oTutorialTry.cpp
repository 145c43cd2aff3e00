/*
 * Teaches the three keys of the timing ring before the first try. The chooser on its first step
 * starts the helper's alarm, creates the panel and removes itself; the alarm later brings the
 * first ring button. That button asks the panel which prompt is current, and a press is judged by
 * the ring's picture number. A miss turns the button into a fail pop, and the end of that pop
 * brings a new button for the same prompt. After a fade at prompt 3, or at once when tries is not
 * 0, the panel goes and its on_destroy creates oGardenStart.
 */
#include "minigames/oTutorialTry.h"

#include <algorithm>

#include "assets/names.h"
#include "core/CheckKeyImage.h"
#include "core/Text.h"
#include "core/globals.h"
#include "minigames/minigame_util.h"
#include "minigames/oButton.h"
#include "minigames/oCTSGardening.h"
#include "minigames/oGardenStart.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/rng.h"
#include "runtime/room.h"

namespace {

constexpr int kPromptDone = 3;
constexpr double kFadePerFrame = 0.04;
constexpr double kMusicFadeMs = 1000;
constexpr double kItalianTextX = 30;
constexpr double kJoystickPerFrame = 0.05, kJoystickWrap = 4;
constexpr double kQuestionPerFrame = 0.1, kQuestionLast = 6;
constexpr int kQuestionRestFrames = 200;
constexpr double kTypeSpeed = 0.6;
constexpr int kTypeSmoothness = 80;
constexpr double kVeilBelowAlpha = 0.3;
constexpr double kJoystickX = 246, kJoystickY = 131, kKeyX = 258, kKeyY = 147;
constexpr int kFirstButtonFrames = 60;
constexpr double kButtonX = 162, kFirstButtonY = 160, kNextButtonY = 120, kButtonHeldY = 100;
constexpr double kSpeedMin = 0.8, kSpeedMax = 2.0;
constexpr double kRumble = 0.2;
constexpr int kRumbleFrames = 5;

int Tries() {
  const oCTSGardening* c = GardeningController();
  // Zero without a controller as well, which is why the drawing code checks for the controller
  // too.
  return c ? c->tries : 0;
}

void HidePanelLayers() {
  rt::layer_set_visible("Blur", false);
  rt::layer_set_visible("BG", false);
}

// The key of a prompt as a timing-button state: up, "interact", down.
int PromptKeyState(int prompt) {
  switch (prompt) {
    case 0:
      return 1;
    case 2:
      return 2;
    default:
      return 0;
  }
}

void TutorialMiss(oButtonTutorial& b) {
  b.done = 1;
  rt::instance_create_layer<oFailTutorial>(b.x, b.y, "Text");
  rt::instance_destroy(&b);
}

}  // namespace

// --- The panel ---------------------------------------------------------------------------------

void oTutorialTry::on_create() {
  image_index = 0;
  // image_index carries the panel's progress from 0 to 3, so it must not animate by itself.
  image_speed = 0;
  image_alpha = 1;
  // Comes before the wrap below, which is derived from it: at 30 the wrap is 320 - 60, or 260.
  if (global.locale == 4) x1 = kItalianTextX;
  typist = std::make_unique<rt::RichText>(Text("gardeningTutorial_0"));
  typist->set_font(global.fontMenu);
  // Kept inside the border: as far from the right edge as the text starts from the left.
  typist->set_wrap(320 - 2 * x1);
  typist->set_speed(kTypeSpeed, kTypeSmoothness);
  rt::TypeEntrance e;
  e.ease = static_cast<int>(rt::TypeEase::Elastic);
  e.dy = 1;
  typist->set_entrance(e);
}

void oTutorialTry::AdvancePrompt() {
  image_index = std::min(kPromptDone, prompt() + 1);
  switch (prompt()) {
    case 1:
      minigames::Play(aCatch1);
      break;
    case 2:
      minigames::Play(aCatch2);
      break;
    case 3:
      minigames::Play(aCatch3);
      break;
    default:
      break;
  }
}

void oTutorialTry::on_step() {
  moveI += kJoystickPerFrame;
  if (moveI >= kJoystickWrap) moveI = 0;
  // The question picture plays for about 60 steps, then rests on its first frame for 200.
  if (questionState == 0) {
    question += kQuestionPerFrame;
    if (question >= kQuestionLast) {
      question = 0;
      questionState = 1;
      questionRest = kQuestionRestFrames;
    }
  } else if (--questionRest <= 0) {
    questionState = 0;
  }
  if (typist) typist->tick();
  if (Tries() == 0) {
    if (prompt() == kPromptDone) {
      // The fade takes about 25 steps, while the text and its border vanish on the first of them.
      image_alpha -= kFadePerFrame;
      showText = 0;
      HidePanelLayers();
      rt::audio_sound_gain(aGardeningStart, 0, kMusicFadeMs);
      if (image_alpha < 0) {
        // Its tune goes with the panel, and the next time it plays it plays at full gain.
        minigames::Stop(aGardeningStart);
        rt::audio_sound_gain(aGardeningStart, 1, 0);
        rt::instance_destroy(this);
      }
    }
  } else {
    image_index = kPromptDone;
    HidePanelLayers();
    rt::instance_destroy(this);
  }
}

void oTutorialTry::on_destroy() {
  // Both ways out, the fade and the retry, end here, so the start follows in either case.
  rt::instance_create_depth<oGardenStart>(160, 90, 0);
}

void oTutorialTry::on_draw() {
  if (Tries() != 0 || !GardeningController()) return;
  rt::draw_set_colour(rt::c_black);
  // The veil is 0.7 at full panel and reaches zero when the panel still has 0.3 left, so the room
  // clears first.
  rt::draw_set_alpha(std::max(0.0, image_alpha - kVeilBelowAlpha));
  rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}

void oTutorialTry::on_draw_gui() {
  if (Tries() != 0 || !GardeningController()) return;
  const double al = std::clamp(image_alpha, 0.0, 1.0);
  if (showText == 1) {
    rt::draw_sprite_ext(sTutorialBorder, 1, 0, 0, 1, 1, 0, rt::c_white, al);
    if (typist) typist->draw(x1, 0, al);
  }
  switch (prompt()) {
    case 0:
      rt::draw_sprite_ext(sJoystickMoveUp, moveI, kJoystickX, kJoystickY, 1, 1, 0, rt::c_white, al);
      break;
    case 1: {
      KeyImageFrames f;
      CheckKeyImage(f);
      rt::draw_sprite_ext(global.keyboardControls, KeyPicturesOfPad() ? f.gInteractF : f.interactF,
                          kKeyX, kKeyY, 1, 1, 0, rt::c_white, al);
      break;
    }
    case 2:
      rt::draw_sprite_ext(sJoystickMoveDown, moveI, kJoystickX, kJoystickY, 1, 1, 0, rt::c_white,
                          al);
      break;
    default:
      break;
  }
  rt::draw_sprite_ext(sQuestionTutorial, question, 0, 0, 1, 1, 0, rt::c_white, al);
}

// --- The chooser and the room's helper
// ------------------------------------------------------------

void oTutorialTry_Motion::on_step() {
  // The choice between buttons and motion is never offered on this build: passed over at once.
  rt::with<oGardenTutorial>([](oGardenTutorial& g) { g.alarm[0] = kFirstButtonFrames; });
  if (oCTSGardening* c = GardeningController()) c->motion = false;
  rt::instance_create_depth<oTutorialTry>(0, 0, depth);
  rt::instance_destroy(this);
}

void oGardenTutorial::on_alarm(int n) {
  if (n != 0) return;
  const oCTSGardening* c = GardeningController();
  // A button is made only on the first try, and not while another exists or the chooser is still
  // there.
  if (c && c->tries == 0 && !rt::instance_exists<oButtonTutorial>() &&
      !rt::instance_exists<oTutorialTry_Motion>())
    rt::instance_create_layer<oButtonTutorial>(kButtonX, kFirstButtonY, "Text");
}

void oGardenTutorial::on_step() {
  if (const oCTSGardening* c = GardeningController(); c && c->tries != 0)
    minigames::Stop(aGardeningStart);
}

// --- The tutorial's button and its miss ---------------------------------------------------------

void oButtonTutorial::on_create() {
  sprite = sButton;
  sprite_index = sButton;
  // A ring runs at its own speed, up to 2.5 times the slowest, so the rhythm of the last one does
  // not help.
  speed = rt::random_range(kSpeedMin, kSpeedMax);
  image_speed = speed;
}

void oButtonTutorial::on_step() {
  const oTutorialTry* tut = rt::instance_first<oTutorialTry>();
  // Overrides the height it was created at, 160 or 120, from the first step on.
  y = kButtonHeldY;
  if (!tut || done == 2) return;
  const int state = PromptKeyState(tut->prompt());
  // sprite_index takes the ring chosen in the step before and sprite the one for now. When they
  // differ, the ring has just changed and a press in that step is not judged.
  sprite_index = sprite;
  sprite = RingSprite(state);
  key = ButtonKeyPressed(state);
  if (sprite_index != sprite || !key) return;
  // Read before the hit branch resets image_index. Both hit bounds are exclusive, and a press
  // exactly on kRingHitFrom is neither hit nor miss.
  const double pos = image_index;
  if (pos > kRingHitFrom && pos < kRingHitTo) {
    sprite_index = sButtonFlash;
    image_index = 0;
    minigames::RumbleConstant(kRumble, kRumbleFrames);
    rt::instance_create_layer<oNice>(x, y, "Text");
    rt::log("HIT");
    // From here presses are ignored while the flash plays out.
    done = 2;
  } else if (pos >= kRingHitTo || pos < kRingHitFrom) {
    minigames::RumbleConstant(kRumble, kRumbleFrames);
    TutorialMiss(*this);
  }
}

void oButtonTutorial::on_animation_end() {
  // The ring plays once: left alone it counts as a miss.
  if (!rt::instance_exists<oNice>()) {
    TutorialMiss(*this);
    return;
  }
  // The flash of a hit has ended while NICE still shows, so the button goes without a miss.
  rt::instance_destroy(this);
}

void oButtonTutorial::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, color, image_alpha);
}

void oFailTutorial::on_create() {
  sprite_index = FailSprite();
  image_index = 0;
}

void oFailTutorial::on_step() {
  sprite_index = FailSprite();
}

void oFailTutorial::on_animation_end() {
  const oTutorialTry* tut = rt::instance_first<oTutorialTry>();
  // A miss does not advance the prompt, so the new button asks for the same key; past prompt 2
  // none is made.
  if (tut && tut->prompt() <= 2 && !rt::instance_exists<oButtonTutorial>() &&
      !rt::instance_exists<oTutorialTry_Motion>())
    rt::instance_create_layer<oButtonTutorial>(kButtonX, kNextButtonY, "Text");
  rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oTutorialTry)
RT_DEFINE_OBJECT(oTutorialTry_Motion)
RT_DEFINE_OBJECT(oGardenTutorial)
RT_DEFINE_OBJECT(oButtonTutorial)
RT_DEFINE_OBJECT(oFailTutorial)
