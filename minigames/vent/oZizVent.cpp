/*
 * Runs the vent puzzle through a chain of alarms and cursor presses. on_create starts the piano
 * loops and arms the draw alarm; that alarm picks side and arms the raise alarm, which brings up
 * the loop on the good side. on_step turns side into two target handles, tests a press against
 * them and hands over to Pick, which starts the fade to the next room and removes the cursor.
 * DeadEndCounted and EndReached arm the draw alarm again. side, vent and gameOvers carry the
 * progress, so the instance has to outlive each room change.
 */
#include "minigames/vent/oZizVent.h"

#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/build_platform.h"
#include "core/globals.h"
#include "cursor/oMouse.h"
#include "minigames/minigame_util.h"
#include "minigames/vent/oZizVentTutorial.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/light/lights.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/oColButton.h"

namespace {

// Alarm slots and their delays in frames. Each timer needs a slot of its own, since arming a slot
// again replaces the count still running in it.
constexpr int kDrawTimer = 0, kFirstDrawFrames = 5, kReturnDrawFrames = 100;
constexpr int kRaiseTimer = 1, kRaiseFrames = 5;
constexpr int kWrongTimer = 2, kWrongFrames = 100;
constexpr int kEndTimer = 3, kEndFrames = 100;
constexpr double kMainFadeInMs = 1500, kGoodGain = 0.25, kSideFadeMs = 500;
constexpr double kWrongGain = 0.03, kWrongFadeMs = 1500, kEndMainGain = 0.25;
constexpr int kLastJunction = 3;  // a good pick at this count leads out
constexpr int kDoubleTapFrames = 15;
constexpr double kCountX = 160, kCountY = 94, kShadowX = 162, kShadowY = 93, kShadowAlpha = 0.3;
constexpr rt::Colour kCountNavy = 1639941;
constexpr int kLeftGood = 1;

bool in_room(const char* name) {
  return minigames::InRoom(name);
}

// Without the test, a fresh controller would lay a second looping voice over one that is still
// sounding. Paused voices count as playing too.
void loop_unless_playing(rt::Sound s) {
  if (!rt::audio_is_playing(s)) rt::audio_play_sound(s, 0, true);
}

// The choice's two vents: the left-hand zone and the right-hand one, by where they stand.
std::pair<oColButton*, oColButton*> vents() {
  oColButton* left = nullptr;
  oColButton* right = nullptr;
  // Zones at x 40 and 200 come back as {40, 200}. A single zone fills both places, and with no
  // zone both pointers are null, so the caller has to check them.
  rt::with<oColButton>([&](oColButton& z) {
    if (!left || z.x < left->x) left = &z;
    if (!right || z.x > right->x) right = &z;
  });
  return {left, right};
}

}  // namespace

void oZizVent::on_create() {
  // The choice is entered afresh on the first arrival and after a restart; a controller still on
  // its way through the puzzle stays the one.
  bool other = false;
  rt::with<oZizVent>([&](oZizVent& v) { other = other || &v != this; });
  if (other) {
    // The return must follow: the gains below belong to the sounds, not to this instance, so
    // running on would reset the music of the controller that stays.
    rt::instance_destroy(this);
    return;
  }
  persistent = true;
  if (!rt::instance_exists<oMouse>()) rt::instance_create_layer<oMouse>(x, y, "Instances");
  loop_unless_playing(aSadPiano);
  loop_unless_playing(aSadPianoL);
  loop_unless_playing(aSadPianoR);
  rt::audio_sound_gain(aSadPiano, 0, kMainFadeInMs);
  // A time of 0 silences the side loops at once. They keep running at gain 0, so a later gain
  // change alone brings one in.
  rt::audio_sound_gain(aSadPianoL, 0, 0);
  rt::audio_sound_gain(aSadPianoR, 0, 0);
  gameOvers = 0;
  vent = 0;
  // on_step reads side before the first alarm fires, so it needs a value now; the alarm five
  // frames on draws it again.
  side = static_cast<int>(rt::irandom(1));
  alarm[kDrawTimer] = kFirstDrawFrames;
}

void oZizVent::on_alarm(int n) {
  switch (n) {
    case kDrawTimer:
      side = static_cast<int>(rt::irandom(1));
      // The sound follows the draw by five frames, so the raise alarm always reads the new side.
      alarm[kRaiseTimer] = kRaiseFrames;
      break;
    case kRaiseTimer:
      // With side 1, aSadPianoL rises to 0.25 while aSadPianoR falls to 0 over the same 500 ms.
      // aSadPiano keeps its gain here.
      rt::audio_sound_gain(side == kLeftGood ? aSadPianoL : aSadPianoR, kGoodGain, kSideFadeMs);
      rt::audio_sound_gain(side == kLeftGood ? aSadPianoR : aSadPianoL, 0, kSideFadeMs);
      break;
    case kWrongTimer:
      rt::audio_sound_gain(aSadPianoL, kWrongGain, kWrongFadeMs);
      rt::audio_sound_gain(aSadPianoR, kWrongGain, kWrongFadeMs);
      rt::audio_sound_gain(aSadPiano, kWrongGain, kWrongFadeMs);
      break;
    case kEndTimer:
      rt::audio_sound_gain(aSadPianoL, 0, kSideFadeMs);
      rt::audio_sound_gain(aSadPianoR, 0, kSideFadeMs);
      rt::audio_sound_gain(aSadPiano, kEndMainGain, kSideFadeMs);
      break;
    default:
      break;
  }
}

// Only the dead ends are counted here; vent is left as it is. The new side comes after 100 frames
// and its piano after 105.
void oZizVent::DeadEndCounted() {
  ++gameOvers;
  alarm[kDrawTimer] = kReturnDrawFrames;
}

void oZizVent::EndReached() {
  alarm[kDrawTimer] = kReturnDrawFrames;
}

// Must run on every step, pressed or not, because it also counts the double-tap window down.
// on_step therefore calls it before looking at the room or the zones.
bool oZizVent::Triggered(rt::Instance& cursor) {
  // One press a frame, however it came: a tap is both "interact" and the pointer's press.
  const bool press = global.keyInteract || global.mouseClickPressed;
  if (Platform() != BuildPlatform::Mobile) return press;
  // A half-finished double tap must not carry over to another cursor, so a changed handle clears
  // it.
  if (tapCursor != cursor.handle()) {
    tapCursor = cursor.handle();
    double_click_timer = 0;
    mobile_clicked_once = false;
  }
  if (double_click_timer > 0)
    --double_click_timer;
  else
    mobile_clicked_once = false;
  if (!press) return false;
  // The countdown has already run this frame, so a second tap counts up to 14 frames after the
  // first. At 15 the timer has reached 0 and the tap arms a new pair instead.
  if (mobile_clicked_once && double_click_timer > 0) {
    mobile_clicked_once = false;
    double_click_timer = 0;
    return true;
  }
  mobile_clicked_once = true;
  double_click_timer = kDoubleTapFrames;
  return false;
}

void oZizVent::Pick(rt::Instance& cursor, const char* room, const char* word) {
  rt::log(word);
  minigames::Play(aVentCrawl);
  auto* fade = rt::instance_create_depth<oFadeIn>(cursor.x, cursor.y, world::kTopDepth);
  fade->rm = rt::room_get_index(room);
  // Comes last because the fade takes the cursor's position. With no cursor on_step returns early,
  // so a second pick cannot start during the fade.
  rt::instance_destroy(&cursor);
}

void oZizVent::on_step() {
  const bool at_choice = in_room("lvZizVentStart");
  if (at_choice) {
    // From the second dead end on. Only a hidden button is changed, so one already touched or
    // opened keeps its state.
    if (gameOvers > 1)
      rt::with<oZizVentTutorial>([](oZizVentTutorial& b) {
        if (b.state == -1) b.state = 0;
      });
    auto [left, right] = vents();
    // Worked out on each step, so a new draw moves the targets by the next one. Side 1 makes the
    // left zone enter and the right one deadend; a missing zone gives noone, which cannot be
    // picked.
    enter = (side == kLeftGood ? left : right) ? (side == kLeftGood ? left : right)->handle()
                                               : rt::noone;
    deadend = (side == kLeftGood ? right : left) ? (side == kLeftGood ? right : left)->handle()
                                                 : rt::noone;
    rt::with<oLightVent>([this](oLightVent& l) { l.SetLit(l.side == side); });
  }
  oMouse* cursor = rt::instance_first<oMouse>();
  if (!cursor) return;
  cursor->detect = true;
  if (!Triggered(*cursor)) return;
  if (at_choice) {
    if (rt::Instance* z = rt::resolve(enter); z && rt::instance_overlaps(*cursor, *z)) {
      // At vent 0, 1 and 2 a good pick leads to lvZizVentEnter, where the count goes up; at 3 the
      // fourth good pick goes to lvZizVentEnd.
      if (vent < kLastJunction) {
        Pick(*cursor, "lvZizVentEnter", "RIGHT");
      } else {
        alarm[kEndTimer] = kEndFrames;
        Pick(*cursor, "lvZizVentEnd", "RIGHT");
      }
    } else if (rt::Instance* d = rt::resolve(deadend); d && rt::instance_overlaps(*cursor, *d)) {
      // Armed before the room changes and fired by this same instance 100 frames later, when all
      // three loops sink to 0.03.
      alarm[kWrongTimer] = kWrongFrames;
      Pick(*cursor, "lvZizVentDeadEnd", "WRONG");
    }
  } else if (in_room("lvZizVentEnter")) {
    if (const oColButton* way = rt::instance_first<oColButton>();
        way && rt::instance_overlaps(*cursor, *way)) {
      // Until this alarm fires, side still holds the draw just solved.
      alarm[kDrawTimer] = kReturnDrawFrames;
      ++vent;
      Pick(*cursor, "lvZizVentStart", "ENTER");
    }
  }
}

void oZizVent::on_draw_gui() {
  if (!in_room("lvZizVentStart")) return;
  // The zero is fixed text: vent 2 reads "| 02 |".
  const std::string count = "| 0" + std::to_string(vent) + " |";
  rt::draw_set_font(rt::font_find("fntMonospace"));
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Middle);
  rt::draw_set_colour(kCountNavy);
  // The faint copy goes first, 2 right and 1 up, so the full-strength text lies over it. Alpha
  // must return to 1 in between.
  rt::draw_set_alpha(kShadowAlpha);
  rt::draw_text(kShadowX, kShadowY, count);
  rt::draw_set_alpha(1);
  rt::draw_text(kCountX, kCountY, count);
  // Drawing settings are shared, so alignment and colour are put back for whatever draws next.
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
}

void oZizVent::dump_fields(nlohmann::json& out) const {
  out["side"] = side;
  out["vent"] = vent;
  out["gameOvers"] = gameOvers;
}

namespace {

// The vent rooms' scenes and rooms write the count and the dead ends by name.
const bool kFields = [] {
  // Runs once during static initialisation; kFields exists only to trigger it. Numbers arrive as
  // doubles and lose their fraction, so 2.9 is stored as 2. Another type, class or field name
  // gives false and changes nothing.
  ActorFieldSetters()["oZizVent"] = [](rt::Instance& i, std::string_view f,
                                       const ActorFieldValue& v) {
    auto* z = dynamic_cast<oZizVent*>(&i);
    const double* d = std::get_if<double>(&v);
    if (!z || !d) return false;
    if (f == "vent")
      z->vent = static_cast<int>(*d);
    else if (f == "gameOvers")
      z->gameOvers = static_cast<int>(*d);
    else if (f == "side")
      z->side = static_cast<int>(*d);
    else
      return false;
    return true;
  };
  // Hands the same three fields back as doubles, the type the setter accepts.
  ActorFieldGetters()["oZizVent"] = [](const rt::Instance& i,
                                       std::string_view f) -> std::optional<ActorFieldValue> {
    const auto* z = dynamic_cast<const oZizVent*>(&i);
    if (!z) return std::nullopt;
    if (f == "vent") return double(z->vent);
    if (f == "gameOvers") return double(z->gameOvers);
    if (f == "side") return double(z->side);
    return std::nullopt;
  };
  return true;
}();

}  // namespace

RT_DEFINE_OBJECT(oZizVent)
