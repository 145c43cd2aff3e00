/*
 * Runs the dig as a state machine in on_step whose waits are alarms: a state of "" or "DIG_END"
 * matches no branch, so the object idles until on_alarm sets the next one. The zone found at room
 * start opens the dig, the timing button's oNice or oFail decides each press, and image_index
 * doubles as the count of good digs. After the third dig the alarms chain through achievement,
 * sparkle and pop-up to "END", which frees the Hand. Progress that outlasts the room sits in the
 * controller's handShovel: 1 opens the dig zone, 2 means dug.
 */
#include "minigames/dig/oDirtHole.h"

#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "collectibles/documents.h"
#include "collectibles/oCluesIcon.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/platform.h"
#include "dialogue/oColText.h"
#include "dialogue/oItemCollected.h"
#include "minigames/minigame_util.h"
#include "minigames/oButton.h"
#include "runtime/collision.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/effects/overlays.h"
#include "world/zones/markers.h"

namespace {

// Offsets from the hole, in pixels.
constexpr double kPromptDX = -43, kPromptDY = -5;
constexpr double kHandDX = 29, kHandDY = 18;
constexpr double kPageDX = 21, kPageDY = 10;
constexpr double kShineDX = 22, kShineDY = 7;
constexpr double kEndDX = 3, kEndDY = -2;
constexpr double kDigZoneDX = -15, kDigZoneDY = -15;  // the zone is 30 px square

constexpr double kDepth = 20;
constexpr int kDigs = 3;
constexpr int kDugFrame = 3;
constexpr int kPageNumber = 15;
constexpr int kClue = 0;
constexpr int kPromptAfterFrames = 60;
constexpr int kBetweenDigsFrames = 60;
constexpr int kPromptAgainFrames = 30;
constexpr int kAchievementFrames = 60;
constexpr int kSparkleFrames = 40;
constexpr int kPopupFrames = 120;
constexpr int kReadableFrames = 10;
constexpr int kClueFrames = 10;
constexpr double kDigRumble = 0.2, kPoseRumble = 0.1;
constexpr int kDigRumbleFrames = 7, kPoseRumbleFrames = 3;
constexpr std::array<rt::Sound, 3> kCatch{aCatch, aCatch1, aCatch2};

// Alarm slots. A dig that is not the last loops Pose, then Prompt; the last runs Achievement,
// Sparkle, Popup, so the pop-up comes 60 + 40 + 120 = 220 frames after the good press.
enum Timer {
  kTimerPrompt = 0,
  kTimerPose = 1,
  kTimerAchievement = 2,
  kTimerSparkle = 3,
  kTimerPopup = 4,
  kTimerClue = 5
};

void CameraOn(rt::Instance* target) {
  rt::with<oCamera>([target](oCamera& c) { c.follow = CameraTarget(target); });
}

// Moves the zone to the room's origin instead of destroying it, so its handle still resolves
// later; a null is ignored.
void PutAway(rt::Instance* i) {
  if (!i) return;
  i->x = 0;
  i->y = 0;
}

}  // namespace

void oDirtHole::on_create() {
  sprite_index = sDirtHole;
  image_index = 0;
  image_speed = 0;
  depth = kDepth;
  bx = x + kPromptDX;
  by = y + kPromptDY;
}

// Runs after on_create and looks the pieces up once; on_step works only from these handles.
void oDirtHole::on_room_start() {
  // The room's pieces of the spot: the examine zone nearest the hole, the anchors by it, and the
  // dig zone, which the room keeps at its origin until the shovel is carried. The room's other
  // question zones stand by what they ask about (the shed's door, the flowers): taken for the dig
  // zone, the shed's would start a dig across the garden at the press that asks for the shovel.
  if (oColQuestion* q = rt::instance_nearest<oColQuestion>(0, 0)) zone = q->handle();
  if (oColText* t = rt::instance_nearest<oColText>(x, y)) second = t->handle();
  if (oPoint* p = rt::instance_nearest<oPoint>(x, y)) cameraPoint = p->handle();
  // Both handles name the same oPoint: the camera target during the dig is the marker moved onto
  // the hole at the end.
  endMarker = cameraPoint;
  // On a return after the dig, the hole shows its last frame and the stuck shovel at once.
  if (oSettings* s = Controller(); s && s->handShovel == 2) {
    image_index = kDugFrame;
    if (rt::layer_exists("Shovel")) rt::layer_set_visible("Shovel", true);
  }
}

void oDirtHole::on_step() {
  // The local hides the member of the same name, hence this->zone. Without a zone no state
  // advances.
  auto* zone = dynamic_cast<oColQuestion*>(rt::resolve(this->zone));
  if (!zone) return;
  oSettings* s = Controller();
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (state == "IDLE") {
    // Repeated on each idle step, so the zone arrives as soon as handShovel becomes 1, even in the
    // middle of a visit.
    if (s && s->handShovel == 1) {
      zone->x = x + kDigZoneDX;
      zone->y = y + kDigZoneDY;
      PutAway(rt::resolve(second));
    }
    if (s && s->handShovel == 2) image_index = kDugFrame;
    // The !hand->idle test also matters between digs: kTimerPose returns to "IDLE" with the Hand
    // still held, and without it a press there would restart the opening instead of waiting for
    // the prompt alarm.
    if (hand && zone->meet && !hand->idle && global.keyInteract) {
      hand->shadow = false;
      hand->state = "IDLE";
      hand->idle = true;
      hand->Place(x + kHandDX, y + kHandDY);
      hand->sprite_index = sHandDigShovel;
      hand->image_index = 0;
      hand->image_speed = 0;
      if (rt::Instance* p = rt::resolve(cameraPoint)) CameraOn(p);
      minigames::Play(aShovel);
      alarm[kTimerPrompt] = kPromptAfterFrames;
      // Parks the machine until kTimerPrompt fires 60 frames later.
      state = "";
    }
  } else if (state == "START_DIG") {
    if (hand) hand->sprite_index = sHandDigShovel;
    if (global.keyInteract) state = "DIG";
  } else if (state == "DIG") {
    // Keeps one button or verdict on screen at a time. A miss leaves the state and image_index
    // alone, so once oFail is gone a new button appears for the same dig.
    if (!rt::instance_exists<oButton>() && !rt::instance_exists<oNice>() &&
        !rt::instance_exists<oFail>())
      rt::instance_create_layer<oButton>(bx, by, "Top");
    if (rt::instance_exists<oNice>()) {
      // Read before image_index is raised below: 0, 1 and 2 are the first, second and third good
      // dig. The same number picks the catch sound, and min keeps it inside the three entries.
      const int count = static_cast<int>(image_index);
      minigames::Play(kCatch[static_cast<size_t>(std::min(count, 2))]);
      if (hand) {
        hand->sprite_index = sHandDigOutShovel;
        hand->image_index = 0;
        hand->image_speed = 1;
      }
      minigames::Play(aShovelOut);
      minigames::RumbleConstant(kDigRumble, kDigRumbleFrames);
      rt::instance_create_layer<oDirtHoleFX>(x, y, "Collisions");
      // With kDigs 3, counts 0 and 1 go back to the pose; count 2 takes the final chain and puts
      // the page in the hole.
      if (count < kDigs - 1) {
        alarm[kTimerPose] = kBetweenDigsFrames;
      } else {
        alarm[kTimerAchievement] = kBetweenDigsFrames;
        if (rt::Instance* pg = rt::instance_create_layer<oCPage>(x + kPageDX, y + kPageDY,
                                                                "Instances"))
          page = pg->handle();
      }
      image_index = count + 1;
      // Leaving "DIG" in the same step keeps one oNice from being counted again on the next.
      state = "DIG_END";
    }
  } else if (state == "END") {
    zone->x = 0;
    zone->y = 0;
    PutAway(rt::resolve(second));
    // The camera was given back to the Hand at the sparkle, so moving its former target does not
    // pull the view.
    if (rt::Instance* m = rt::resolve(endMarker)) {
      m->x = x + kEndDX;
      m->y = y + kEndDY;
    }
    if (rt::layer_exists("Shovel")) rt::layer_set_visible("Shovel", true);
    // The placements above repeat with the same values while the pop-up is open; the part below
    // runs once, after it closes, because it clears the state.
    if (!rt::instance_exists<oItemCollected>()) {
      // The cast relies on page being set only from a created oCPage; a page that is gone resolves
      // to null and is skipped.
      if (auto* pg = static_cast<oCPage*>(rt::resolve(page))) {
        pg->accept = false;
        pg->alarm[0] = kReadableFrames;
        pg->page = kPageNumber;
      }
      alarm[kTimerClue] = kClueFrames;
      if (s) s->handShovel = 2;
      if (hand) {
        hand->state = "MOVE";
        hand->shovel = false;
        hand->idle = false;
        hand->shadow = true;
        CameraOn(hand);
      }
      state = "";
    }
  }
}

void oDirtHole::on_alarm(int n) {
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  switch (n) {
    case kTimerPrompt:
      rt::instance_create_layer<oButtonPress>(bx, by, "Top");
      state = "START_DIG";
      break;
    case kTimerPose:
      if (hand) {
        hand->sprite_index = sHandDigShovel;
        hand->image_index = 0;
        hand->image_speed = 0;
      }
      minigames::Play(aShovel);
      minigames::RumbleConstant(kPoseRumble, kPoseRumbleFrames);
      // "IDLE" is a stopover here: 30 frames later kTimerPrompt moves on to "START_DIG" for the
      // next dig.
      state = "IDLE";
      alarm[kTimerPrompt] = kPromptAgainFrames;
      break;
    case kTimerAchievement:
      AchievementUnlock("CH1SHOVEL");
      alarm[kTimerSparkle] = kSparkleFrames;
      break;
    case kTimerSparkle: {
      auto* shine = rt::instance_create_layer<oShine>(x + kShineDX, y + kShineDY, "Text");
      shine->destroy = true;
      // Ends the camera's stay on the spot before the pop-up opens.
      if (hand) CameraOn(hand);
      alarm[kTimerPopup] = kPopupFrames;
      break;
    }
    case kTimerPopup: {
      auto* pop = rt::instance_create_layer<oItemCollected>(0, 0, "Top");
      pop->item = Text("itemMysteriousPage");
      pop->sprite = global.locale == 9 ? sCPageItem_RU : sCPageItem;
      // The Hand no longer carries the shovel, and the hole is dug: the pop-up's close saves the
      // game, so the dug hole has to be in the controller by then or a later loss undoes it.
      if (oSettings* s = Controller()) s->handShovel = 2;
      state = "END";
      break;
    }
    case kTimerClue:
      GrantClue(kClue);
      break;
    default:
      break;
  }
}

void oDirtHole::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  // image_index serves as the dig count, 0 to 3.
  out["digs"] = image_index;
}

void oDirtHoleFX::on_create() {
  sprite_index = sDirtHoleFX;
  image_index = 0;
}

// Plays its picture once, then removes itself; nothing holds a handle to it.
void oDirtHoleFX::on_animation_end() { rt::instance_destroy(this); }

RT_DEFINE_OBJECT(oDirtHole)
RT_DEFINE_OBJECT(oDirtHoleFX)
