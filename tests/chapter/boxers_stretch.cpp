// The Boxers' club as a player plays it: the ride down, the training and its board, the name, the
// three fights and the clash won by reading the boxer, then the Boxers' home explored for what it
// holds (the hallway box's key, the storage room's clue, the iron door, the glimpse, the page
// pinned up in the waiting room, the rematch chooser) before the night and the second morning.
#include "chapter/boxers_stretch.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "chapter/document_play.h"
#include "core/oSettings.h"
#include "dialogue/oBoardChoose.h"
#include "dialogue/oColText.h"
#include "frontend/name_entry.h"
#include "frontend/obj_input_box.h"
#include "minigames/fights/oBoxer.h"
#include "minigames/fights/oCTSTrainingRoom.h"
#include "minigames/fights/oClash.h"
#include "minigames/fights/oFightChoose.h"
#include "minigames/fights/oFightHUD.h"
#include "minigames/fights/oFighterKnockDowns.h"
#include "minigames/fights/oHandFight.h"
#include "minigames/fights/oHandFightCrush.h"
#include "minigames/fights/oHandFightDown.h"
#include "runtime/collision.h"
#include "runtime/object.h"
#include "world/avatar/oMousePlayer.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"

namespace chapter {
namespace {

// The name the Hand is given: the Boxers' own, which they take as a compliment.
constexpr const char* kHandName = "The Boxers";
// A dodge lasts 20 frames and an attack 10: dodging with this much of the wind-up left covers
// the whole attack.
constexpr double kDodgeWindUpFrame = 6;
// The Hand's entrance in the ring (1 spooky, 2 elegant, 3 epic): one step right of the first.
constexpr int kEntrance = 2;
// The storage room's talk zone that holds a clue.
constexpr int kStorageClue = 5;
// The page pinned up in the waiting room.
constexpr int kBoxersPageClue = 6;
// The gap beside the storage room's iron door, below which its marker lies.
constexpr double kIronDoorGapX = 366, kIronDoorGapY = 305;


Step Reach(const std::string& room, long limit) {
  return {"on to " + room, [room](Autoplayer& p) { return In(p, room); }, {}, limit, {}, {}};
}

Step TapTill(const std::string& name, const std::string& key, const std::string& room, long limit,
             long every = 20) {
  return {name, [room](Autoplayer& p) { return In(p, room); },
          [key, every](Autoplayer& p) {
            if (p.frames() % every == 0) p.tap(key);
          },
          limit, {}, {}};
}

std::vector<Step> FromTheMenu(const std::string& checkpoint) {
  std::vector<Step> s;
  s.push_back(Reach("WARNING", 2000));
  s.push_back(TapTill("the warning", "z", "TITLE", 900));
  s.push_back(TapTill("the title", "z", "MENU", 900));
  s.push_back(TapTill("play, chapter 1, continue", "z", "LOADCH1", 900, 30));
  s.push_back(Reach(checkpoint, 600));
  return s;
}

/// The Hand stands free: nothing holds it and it may walk.
bool Free(Autoplayer&) {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  return h && !h->idle && h->state == "MOVE" && Autoplayer::holder().empty();
}

Step FreeIn(const std::string& room, long limit = 3000) {
  return {"the Hand free in " + room, [room](Autoplayer& p) { return In(p, room) && Free(p); }, {},
          limit, {}, {}};
}


Step Marker(const std::string& name, int k, std::function<bool(Autoplayer&)> done, long limit = 3000) {
  return {name, std::move(done), AtMarker(k), limit, {}, {}};
}

Step MarkerTo(const std::string& name, int k, const std::string& room, long limit = 3000) {
  return Marker(name, k, [room](Autoplayer& p) { return In(p, room); }, limit);
}

/// Onto the first zone with this number (and "interact" there when it asks for it).
Step ZoneTo(const std::string& name, int button, const std::string& room, bool interact,
            long limit = 3000) {
  return {name, [room](Autoplayer& p) { return In(p, room); },
          [button, interact](Autoplayer& p) {
            if (!Free(p)) return;
            if (p.walk_to_zone(button) && interact && p.frames() % 20 == 0) p.tap("z");
          },
          limit, {}, {}};
}

/// A yes/no screen of its own look (the entrance board's, the name's): Yes picked (the name's
/// starts on No) and taken.
void ConfirmYes(Autoplayer& p) {
  int selection = -1;
  rt::with<oBoardChooseEnd>([&](oBoardChooseEnd& e) { selection = e.accept ? e.selection : selection; });
  rt::with<oNameCreatorEnd>([&](oNameCreatorEnd& e) { selection = e.accept ? e.selection : selection; });
  if (selection < 0 || p.frames() % 20 != 0) return;
  p.tap(selection == 1 ? "z" : "left");
}

// --- The fights -------------------------------------------------------------------------------------

bool LeftWindUp(const oBoxer& b) {
  const BoxerStyle& s = b.Style();
  const BoxerPictures& pics = b.Pictures();
  return b.sprite_index == pics.prepL || (s.grabL != rt::no_sprite && b.sprite_index == s.grabL);
}

}  // namespace

/// A bout as a player who reads the boxer plays it: every wind-up dodged to the side away from the
/// blow late in the wind-up (dodging right takes the Hand out of a left attack), a punch whenever
/// the boxer stands idle, the final punch at the prompt; the tutorial's checks done as it asks;
/// a get-up or a grab mashed out of.
std::function<void(Autoplayer&)> PlayTheBout() {
  return [](Autoplayer& p) {
    oHandFight* hand = rt::instance_first<oHandFight>();
    if (!hand) return;
    // A fall or a grab: "interact" as fast as it takes.
    if (rt::instance_exists<oHandFightDown>() || rt::instance_exists<oHandFightCrush>()) {
      if (p.frames() % 3 == 0) p.tap("z");
      return;
    }
    if (const oCTSTrainingRoom* t = rt::instance_first<oCTSTrainingRoom>()) {
      if (t->state == "BLOCK_CHECK") {
        p.key("x", true);
      } else {
        p.key("x", false);
        if (hand->state == "IDLE" && p.frames() % 8 == 0) {
          if (t->state == "DODGE_CHECK") p.tap("right");
          if (t->state == "PUNCH_CHECK") p.tap("z");
        }
      }
      return;
    }
    p.key("x", false);
    if (hand->state != "IDLE") return;
    // The knocked-out boxer waits for the last punch.
    const oFighterEnd* out = rt::instance_first<oFighterEnd>();
    if (out && out->state == "PUNCH") {
      p.tap("z");
      return;
    }
    const oBoxer* b = rt::instance_first<oBoxer>();
    if (!b) return;
    if (b->state == "PREPARE" || b->state == "PREPARE_GRAB") {
      if (b->image_index >= kDodgeWindUpFrame) p.tap(LeftWindUp(*b) ? "right" : "left");
    } else if (b->state == "ATTACK") {
      p.tap(b->sprite_index == b->Pictures().atkL ? "right" : "left");
    } else if (b->state == "IDLE") {
      p.tap("z");
    }
  };
}

/// The clash of hands: "interact" mashed while the hands are locked (about 34 presses win it).
void MashTheClash(Autoplayer& p) {
  // A key let go and pressed again in one frame is no press: every third frame.
  if (rt::instance_exists<oClashHands>() && p.frames() % 3 == 0) p.tap("z");
}

namespace {

Step Bout(const std::string& name, const std::string& next, long limit = 20000) {
  return {name, [next](Autoplayer& p) { return In(p, next); }, PlayTheBout(), limit, {}, {}};
}

}  // namespace

std::function<void(Autoplayer&)> AtMarker(int k, bool only_when_free) {
  return [k, only_when_free](Autoplayer& p) {
    const auto* m = static_cast<const oColQuestion*>(rt::instance_find(oColQuestion::object_type(), k));
    if (!m || (only_when_free && !Free(p))) return;
    if (m->meet) {
      p.release_all();
      if (p.frames() % 20 == 0) p.tap("z");
    } else {
      p.walk_to((m->bbox_left() + m->bbox_right()) / 2, (m->bbox_top() + m->bbox_bottom()) / 2, 2);
    }
  };
}

std::vector<Step> TheBoxersClub() {
  std::vector<Step> s = FromTheMenu("lvElevatorStart");
  // The ride down: the Boxers' question answered Yes (the table's default), the arrival.
  s.push_back(Reach("ctsGardenWell2", 3000));
  s.push_back(Reach("ctsWellTrainingRoom", 3000));
  s.push_back(Reach("BOARD", 3000));
  s.push_back(Reach("ctsWellTrainingRoom1", 3000));
  s.push_back(Reach("lvTrainingFight", 3000));
  // The training bout against the dummy, without being hit.
  s.push_back(Bout("the training bout", "ctsWellTrainingRoom2"));
  s.back().then = [](Autoplayer&) { EXPECT_EQ(Controller()->ach[10], 1) << "the training bout won unhit"; };
  s.push_back(Reach("lvWellTrainingRoom", 3000));
  s.push_back(FreeIn("lvWellTrainingRoom"));
  s.push_back(ZoneTo("out of the training room", 0, "lvGardenWell2", false));
  s.push_back(FreeIn("lvGardenWell2"));
  s.push_back(ZoneTo("the waiting room's door", 1, "ctsWellWaitingRoom", true));
  s.push_back(Reach("BOARDCHOOSE", 3000));
  // The entrance board: one step right, taken, confirmed.
  s.push_back({"the entrance board", [](Autoplayer& p) { return In(p, "ctsWellWaitingRoom1"); },
               [](Autoplayer& p) {
                 const oBoardChoose* b = rt::instance_first<oBoardChoose>();
                 if (b && b->accept && !rt::instance_exists<oBoardChooseEnd>() && p.frames() % 20 == 0)
                   p.tap(b->c < kEntrance ? "right" : b->c > kEntrance ? "left" : "z");
                 ConfirmYes(p);
               },
               3000, {}, [](Autoplayer&) { EXPECT_EQ(Controller()->handEntrance, kEntrance); }});
  s.push_back(Reach("NAMECHOOSE", 3000));
  auto typed = std::make_shared<bool>(false);
  s.push_back({"the Hand's name typed", [](Autoplayer& p) { return In(p, "ctsWellWaitingRoom2"); },
               [typed](Autoplayer& p) {
                 const obj_input_box* box = rt::instance_first<obj_input_box>();
                 if (box && box->active && box->start && box->state == "IDLE" && !*typed) {
                   p.text(std::string(kHandName) + "\n");
                   *typed = true;
                 }
                 ConfirmYes(p);
               },
               3000, {}, [](Autoplayer&) { EXPECT_EQ(Controller()->handName, kHandName); }});
  s.push_back(Reach("ctsGardenWell2Intro", 3000));
  s.push_back(Reach("lvFightBoxers", 3000));
  s.push_back(Reach("lvFightStart1", 3000));
  s.push_back(Reach("lvFight1", 3000));
  s.push_back(Bout("the first fight", "lvFightBoxers1"));
  s.push_back(Reach("lvFightStart2", 3000));
  s.push_back(Reach("lvFight2", 3000));
  s.push_back(Bout("the second fight", "lvFightBoxers2"));
  s.push_back(Reach("lvFightStart3", 3000));
  s.push_back(Reach("lvFight3", 3000));
  s.push_back(Bout("the third fight", "lvFight3End"));
  s.push_back(Reach("lvFight3ClashStart", 3000));
  s.push_back(Reach("lvFight3Clash", 600));
  s.push_back({"the clash", [](Autoplayer& p) { return In(p, "qmrBoxers1"); }, MashTheClash, 3000, {}, {}});
  s.push_back(Reach("lvBoxersWell2", 3000));
  s.push_back(FreeIn("lvBoxersWell2"));
  // Up to the upper hub and down the hallways for the key in the box.
  s.push_back(MarkerTo("the elevator up", 1, "lvBoxersElevatorUp"));
  s.push_back(Reach("lvBoxersWell1", 1500));
  s.push_back(FreeIn("lvBoxersWell1"));
  s.push_back(MarkerTo("the door to the hallway", 1, "lvBoxersWellHallway1"));
  s.push_back(FreeIn("lvBoxersWellHallway1"));
  s.push_back(ZoneTo("into the far hallway", 1, "lvBoxersWellHallway", false));
  s.push_back(FreeIn("lvBoxersWellHallway"));
  s.push_back({"the box's key", [](Autoplayer&) { return Controller()->c[4] == 1; },
               [](Autoplayer& p) {
                 const oColQuestion* m = nullptr;
                 rt::with<oColQuestion>([&](oColQuestion& q) { m = m ? m : &q; });
                 if (!m || !Free(p)) return;
                 if (m->meet) {
                   p.release_all();
                   if (p.frames() % 20 == 0) p.tap("z");
                 } else {
                   p.walk_to((m->bbox_left() + m->bbox_right()) / 2, (m->bbox_top() + m->bbox_bottom()) / 2, 2);
                 }
               },
               3000, {}, {}});
  s.push_back(FreeIn("lvBoxersWellHallway"));
  s.push_back(ZoneTo("back along the hallway", 0, "lvBoxersWellHallway1", false));
  s.push_back(FreeIn("lvBoxersWellHallway1"));
  s.push_back(ZoneTo("back to the upper hub", 0, "lvBoxersWell1", false));
  s.push_back(FreeIn("lvBoxersWell1"));
  s.push_back(MarkerTo("the elevator down", 0, "lvBoxersElevatorDown"));
  s.push_back(Reach("lvBoxersWell2", 1500));
  s.push_back(FreeIn("lvBoxersWell2"));
  // The dark storage room: the glimpse, the clue, the iron door punched open with the key.
  s.push_back(MarkerTo("the storage room's door", 3, "lvBoxersWell4"));
  s.push_back(FreeIn("lvBoxersWell4"));
  s.push_back({"the glimpse of a hand", [](Autoplayer&) { return Controller()->foundHandSight; },
               [](Autoplayer& p) {
                 if (Free(p)) p.walk_to_zone(1);
               },
               3000, {}, {}});
  s.push_back(FreeIn("lvBoxersWell4"));
  s.push_back({"the storage room's clue", [](Autoplayer&) { return Controller()->c[kStorageClue] == 1; },
               [](Autoplayer& p) {
                 const oColText* t = nullptr;
                 rt::with<oColText>([&](oColText& z) {
                   if (z.clue == kStorageClue && !t) t = &z;
                 });
                 const oMousePlayer* h = rt::instance_first<oMousePlayer>();
                 if (!t || !h || !Free(p)) return;
                 if (rt::instance_overlaps(*h, *t)) {
                   p.release_all();
                   if (p.frames() % 20 == 0) p.tap("z");
                 } else {
                   p.walk_to((t->bbox_left() + t->bbox_right()) / 2, (t->bbox_top() + t->bbox_bottom()) / 2, 2);
                 }
               },
               4000, {}, {}});
  s.push_back(FreeIn("lvBoxersWell4"));
  // The door's marker lies below the door, which the Hand can't walk through: down the gap at its
  // right first.
  auto below = std::make_shared<bool>(false);
  s.push_back({"the iron door punched open", [](Autoplayer&) { return Controller()->ironPunchDoor; },
               [below](Autoplayer& p) {
                 if (!*below) {
                   if (Free(p) && p.walk_to(kIronDoorGapX, kIronDoorGapY, 3)) *below = true;
                   return;
                 }
                 AtMarker(0)(p);
               },
               3000, {}, {}});
  s.push_back(FreeIn("lvBoxersWell4"));
  s.push_back(ZoneTo("out of the storage room", 0, "lvBoxersWell2", false));
  s.push_back(FreeIn("lvBoxersWell2"));
  // The training room and the waiting room as they are after the fights.
  s.push_back(MarkerTo("the training room's door", 0, "lvWellTrainingRoom1"));
  s.push_back(FreeIn("lvWellTrainingRoom1"));
  s.push_back(ZoneTo("out of the training room", 0, "lvBoxersWell2", false));
  s.push_back(FreeIn("lvBoxersWell2"));
  s.push_back(MarkerTo("the waiting room's door", 2, "lvWellWaitingRoom"));
  s.push_back(FreeIn("lvWellWaitingRoom"));
  // The page the Boxers pinned up beside their board.
  s.push_back(ReadDocument("the Boxers' page", "oBoxersPage"));
  s.back().then = [](Autoplayer&) { EXPECT_EQ(Controller()->c[kBoxersPageClue], 1) << "the Boxers' page"; };
  s.push_back(ZoneTo("out of the waiting room", 0, "lvBoxersWell2", false));
  s.push_back(FreeIn("lvBoxersWell2"));
  // The Boxers' challenge taken, and the rematch chooser left at once.
  s.push_back(MarkerTo("the Boxers' challenge", 5, "lvFightChoose"));
  s.push_back({"the chooser left", [](Autoplayer& p) { return In(p, "lvBoxersWell2"); },
               [](Autoplayer& p) {
                 const oFightChoose* c = rt::instance_first<oFightChoose>();
                 if (!c || !c->accept || p.frames() % 20 != 0) return;
                 p.tap(c->ii == 0 ? "z" : "up");
               },
               3000, {}, {}});
  s.push_back(FreeIn("lvBoxersWell2"));
  // The night: the sleeping quarters, the bed, the Boxers asleep, the ride to the sleep floor.
  s.push_back(MarkerTo("the sleeping quarters' door", 4, "lvBoxersWell3"));
  s.push_back(FreeIn("lvBoxersWell3"));
  s.push_back(MarkerTo("the bed", 1, "ctsBoxersWell3"));
  // Out of the bed's scene: the step walks to the door without waiting for the Hand to be free.
  s.push_back({"the door by night", [](Autoplayer& p) { return In(p, "ctsBoxersWell2"); },
               AtMarker(0, false), 3000, {}, {}});
  s.push_back({"up to the sleeping Boxers", [](Autoplayer& p) { return In(p, "lvBoxersElevatorSleep"); },
               [](Autoplayer& p) {
                 // The sleep director waits in the room from the start: the Hand walks regardless.
                 const oMousePlayer* h = rt::instance_first<oMousePlayer>();
                 if (h && !h->idle && h->state == "MOVE") p.walk_to_zone(0);
               },
               6000, {}, {}});
  s.push_back(Reach("lvBoxersWell5", 1500));
  s.push_back(Reach("DAY2", 3000));
  s.push_back(Reach("lvGardenDay2", 3000));
  s.back().then = [](Autoplayer& p) {
    // What the club leaves for the rest of the chapter, as the files hold it.
    p.frame();
    const nlohmann::json save = p.saved_progress();
    EXPECT_EQ(save.value("handName", ""), kHandName);
    EXPECT_EQ(save.value("handEntrance", 0), kEntrance);
    EXPECT_TRUE(save.value("afterFight", false));
    EXPECT_TRUE(save.value("ironPunchDoor", false));
    EXPECT_TRUE(save.value("foundHandSight", false));
    const nlohmann::json settings = p.saved_settings();
    for (const char* clue : {"c04", "c05", "c06"}) EXPECT_EQ(settings.value(clue, 0), 1) << clue;
  };
  return s;
}

}  // namespace chapter
