#include "dialogue/choice_table.h"

#include <string>

#include "assets/names.h"
#include "collectibles/oBoxOpened.h"
#include "core/Text.h"
#include "core/oRoomRestart.h"
#include "core/oSettings.h"
#include "core/platform.h"
#include "core/save_progress.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/actors/oCellDoorLock.h"
#include "dialogue/actors/oGardenRida.h"
#include "dialogue/actors/oZiz.h"
#include "dialogue/oColText.h"
#include "dialogue/oItemCollected.h"
#include "dialogue/oText.h"
#include "dialogue/oYesNo.h"
#include "dialogue/talkers.h"
#include "minigames/shed/oGardenShed.h"
#include "dialogue/scenes/well/oWellDoorFight.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "world/scenery/oHandLantern.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"
#include "world/avatar/oMousePlayer.h"
#include "world/light/lights.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"

namespace {

// Depths the questions' consequences are created at: each in front of what it must cover.
constexpr double kFadeFront = -9999999999;
constexpr double kFadeFrontmost = -99999999999;
constexpr double kWipeFront = -999999999;
constexpr double kPopupFront = -999999999;
constexpr double kLakeCabinFade = -999999;
constexpr double kNearFront = -999;
constexpr int kPriorityJingle = 10;

// --- The Hand and the camera --------------------------------------------------------------------

oMousePlayer* hand() {
  return rt::instance_first<oMousePlayer>();
}


// The Hand's timer 1 frees it when it runs out; most rows also put it back to walking.
void released_after(int frames, bool walk = true) {
  if (oMousePlayer* h = hand()) {
    h->alarm[1] = frames;
    if (walk) h->state = "MOVE";
  }
}

void camera_on(const rt::Instance* target) {
  rt::with<oCamera>([&](oCamera& cam) { cam.follow = CameraTarget(target); });
}

void camera_back() {
  camera_on(hand());
}

// --- Sounds -------------------------------------------------------------------------------------

void play(const char* sound, int priority = 0) {
  const rt::Sound s = rt::sound_find(sound);
  if (s.valid()) rt::audio_play_sound(s, priority, false);
}

void stop(const char* sound) {
  const rt::Sound s = rt::sound_find(sound);
  if (s.valid()) rt::audio_stop_sound(s);
}

// --- Rooms --------------------------------------------------------------------------------------

rt::Room room_named(const char* name) {
  const rt::Room r = rt::room_get_index(name);
  if (!r.valid()) rt::log(std::string("oYesNo: the game has no room ") + name);
  return r;
}

void fade_to(const char* room, double depth, int timer = -1) {
  auto* f = rt::instance_create_depth<oFadeIn>(0, 0, depth);
  f->rm = room_named(room);
  if (timer >= 0) f->timer = timer;
}

void wipe_to(const char* room) {
  auto* w = rt::instance_create_depth<oTransitionCreate>(0, 0, kWipeFront);
  w->rm = room_named(room);
}

// --- Objects of other subsystems, by name -------------------------------------------------------

// A scene or actor whose class is not in the game yet is skipped (and said so in the log).
const rt::ObjectType* object_named(const char* object) {
  const rt::ObjectType* t = rt::object_find(object);
  if (!t) rt::log(std::string("oYesNo: ") + object + " is not in the game yet");
  return t;
}

void scene_on_layer(const char* object, const char* layer, double x = 0, double y = 0) {
  if (const rt::ObjectType* t = object_named(object)) rt::instance_create_layer(x, y, layer, *t);
}

void scene_at_depth(const char* object, double depth) {
  if (const rt::ObjectType* t = object_named(object)) rt::instance_create_depth(0, 0, depth, *t);
}

void set_timer(const char* object, int n, int frames) {
  if (rt::Instance* o = world::first_named(object)) o->alarm[n] = frames;
}

// The question marker that belongs to a prop: the one nearest to it (the first when the prop is
// not there).
rt::Instance* marker_of(const char* prop) {
  if (const rt::Instance* p = world::first_named(prop))
    return rt::instance_nearest<oColQuestion>(p->x, p->y);
  return rt::instance_first<oColQuestion>();
}

void item_popup(double depth, rt::Sprite sprite, const char* item_key) {
  auto* p = rt::instance_create_depth<oItemCollected>(0, 0, depth);
  p->sprite = sprite;
  p->item = Text(item_key);
}

void box_opened_state(const char* state) {
  rt::with<oBoxOpened>([state](oBoxOpened& b) { b.state = state; });
}

// --- Shared answers -----------------------------------------------------------------------------

void answer_close(oYesNo&) {
  play("aClose");
  released_after(10);
}

void answer_close_keep_state(int frames) {
  play("aClose");
  released_after(frames, false);
}

// The key box of the two well hallways.
void key_box_yes(oYesNo&) {
  box_opened_state("SHOW");
  item_popup(kPopupFront, sRustyKeyItem, "itemMysteriousKey");
}

void key_box_no(oYesNo&) {
  play("aClose");
  dialogue::FreeHand();
  set_timer("oBoxOpened", 0, 10);
  box_opened_state("IDLE");
}

// The Boxers' elevator in their two well rooms.
void elevator_yes(const char* room) {
  play("aElevatorArrive");
  for (const char* s : {"aExplain", "aBoxers", "aElevator", "aAmbienceSlow"}) stop(s);
  fade_to(room, kFadeFront);
  released_after(90);
  camera_back();
}

void elevator_no(oYesNo&) {
  play("aClose");
  camera_back();
  released_after(10);
}

// The Boxers lose interest once the fight question is answered.
void boxers_bored() {
  rt::with<oBoxers>([](oBoxers& b) {
    b.sprite_index = sBoxersBored;
    b.image_speed = 1;
  });
}

// Every answer turns the camera to the woods' end's second view point, and Ziz's new pose starts
// from its first frame, moving.
void ziz_beat(const char* sprite, int timer, int frames) {
  const rt::Instance* view2 = rt::instance_find<oPoint>(1);
  camera_on(view2 ? view2 : rt::instance_first<oPoint>());
  rt::with<oZiz>([&](oZiz& z) {
    z.sprite_index = rt::sprite_find(sprite);
    z.image_index = 0;
    z.image_speed = 1;
    z.alarm[timer] = frames;
  });
}

// The host's question: every No asks again until the fifth, which the glitch scare answers.
void garden_rida_no(oYesNo&) {
  const oGardenRida* host = rt::instance_first<oGardenRida>();
  if (!host) {
    rt::log("oYesNo: the host's question without the host");
    dialogue::FreeHand();
    return;
  }
  if (host->turn < 2) {
    scene_on_layer("oTextGardenRidaNo", "Text");
  } else {
    scene_on_layer("oGardenJumpscare", "Jumpscare", 200, 0);
    rt::layer_set_visible("Zoom", true);
  }
}

// The Boxers' first question, asked again by each of their replies until the fourth answer.
void boxers_answer(bool yes) {
  oBoxersTalk* talker = rt::instance_first<oBoxersTalk>();
  if (!talker) {
    rt::log("oYesNo: the Boxers' question without the Boxers");
    dialogue::FreeHand();
    return;
  }
  int* tries = &talker->tries;
  static constexpr const char* kYes[] = {"oTextBoxersYes", "oTextBoxersYes", "oTextBoxersYes1",
                                         "oTextBoxersYes2", "oTextBoxersYes2"};
  static constexpr const char* kNo[] = {"oTextBoxersNo", "oTextBoxersNo1", "oTextBoxersNo2",
                                        "oTextBoxersYes2"};
  const int n = *tries;
  const char* scene = nullptr;
  if (yes && n >= 0 && n < 5) scene = kYes[n];
  if (!yes && n >= 0 && n < 4) scene = kNo[n];
  if (scene) {
    scene_on_layer(scene, "Text");
  } else {
    rt::log("oYesNo: the Boxers were asked too often");
    dialogue::FreeHand();
  }
  *tries += 1;
}

}  // namespace

const std::vector<ChoiceRow>& ChoiceRoomTable() {
  static const std::vector<ChoiceRow> rows{
      // The garden show's host.
      {"qmrRida", kAnyChoice, [](oYesNo&) { scene_on_layer("oTextGardenRidaYes", "Text"); },
       garden_rida_no},
      {"qmrBoxers", kAnyChoice, [](oYesNo&) { boxers_answer(true); },
       [](oYesNo&) { boxers_answer(false); }},
      // The shed's shovel.
      {"lvGardenDay1", kAnyChoice,
       [](oYesNo&) {
         dialogue::FreeHand();
         if (oMousePlayer* h = hand()) h->shovel = true;
         if (oGardenShed* shed = rt::instance_first<oGardenShed>())
           if (rt::Instance* m = shed->Zone()) m->x = m->y = 0;  // out of reach
         play("aJingleFast");
         if (oSettings* s = Controller()) s->handShovel = 1;
         SaveGame();
       },
       [](oYesNo&) {
         dialogue::FreeHand();
         play("aClose");
         // The shed takes "interact" again.
         if (oGardenShed* shed = rt::instance_first<oGardenShed>()) shed->alarm[4] = 10;
       }},
      {"lvGardenWellHallway", kAnyChoice, key_box_yes, key_box_no},
      {"lvBoxersWellHallway", kAnyChoice, key_box_yes, key_box_no},
      {"lvElevatorStart", kAnyChoice,
       [](oYesNo&) { scene_on_layer("oTextBoxersElevatorYes", "Text"); },
       [](oYesNo&) { scene_on_layer("oTextBoxersElevatorNo", "Text"); }},
      {"lvGardenWell", kAnyChoice, [](oYesNo&) { fade_to("lvGardenWellHallway", kFadeFront, 50); },
       answer_close},
      {"lvBoxersWell1", kAnyChoice, [](oYesNo&) { elevator_yes("lvBoxersElevatorDown"); },
       elevator_no},
      {"lvBoxersWell2", 0, [](oYesNo&) { elevator_yes("lvBoxersElevatorUp"); }, elevator_no},
      {"lvBoxersWell2", 1,
       [](oYesNo&) {
         wipe_to("lvFightChoose");
         stop("aExplain");
         camera_back();
         released_after(60);
         boxers_bored();
       },
       [](oYesNo&) {
         play("aClose");
         camera_back();
         released_after(10);
         boxers_bored();
       }},
      {"lvBoxersWell3", kAnyChoice,
       [](oYesNo&) {
         play("aBoxersEnd");
         fade_to("ctsBoxersWell3", kFadeFront, 130);
       },
       answer_close},
      // The iron door to the fight.
      {"lvBoxersWell4", kAnyChoice,
       [](oYesNo&) { rt::with<oWellDoorFight>([](oWellDoorFight& d) { d.Punch(); }); },
       [](oYesNo&) {
         play("aClose");
         released_after(10);
         camera_back();
         set_timer("oWellDoorFight", 2, 10);
       }},
      {"lvWellWaitingRoom", kAnyChoice,
       [](oYesNo&) {
         rt::room_goto(room_named("BOARDCHOOSE"));
         released_after(10);
       },
       answer_close},
      {"lvWellTrainingRoom1", kAnyChoice,
       [](oYesNo&) {
         wipe_to("lvTrainingFight");
         stop("aExplain");
         released_after(60);
       },
       answer_close},
      // The lake cabin.
      {"lvGardenLakeCabin", kAnyChoice,
       [](oYesNo&) { fade_to("lvGardenLakeCabinInside", kLakeCabinFade); }, answer_close},
      {"lvGardenLakeCabinInside1", kAnyChoice,
       [](oYesNo&) {
         fade_to("lvGardenLakeCabin1", kNearFront);
         play("aDoorOpen");
         stop("aRain");
         stop("aDazoro");
         rt::instance_destroy_all<oColText>();  // nothing more to read on the way out
       },
       answer_close},
      {"lvGardenLakeCabinAttic", kAnyChoice,
       [](oYesNo&) {
         if (oMousePlayer* h = hand()) h->lantern = true;
         released_after(10);
         // The marker is found by the prop, so move it before the prop goes.
         if (rt::Instance* m = marker_of("oHandLantern")) m->x = 0;
         rt::instance_destroy_all<oHandLantern>();
         LanternToHand();
         if (oSettings* s = Controller()) s->handLantern = true;
         play("aJingleFast");
       },
       answer_close},
      {"lvDunmere", kAnyChoice,
       [](oYesNo&) {
         if (oMousePlayer* h = hand()) {
           h->idle = true;
           h->image_index = 0;
           h->state = "KNOCK";
           h->Place(166, 350);
         }
         play("aHit");
         set_timer("oCTSDunmere", 0, 40);
         set_timer("oCTSDunmere", 6, 260);
       },
       answer_close},
      {"lvWoodsLake3", kAnyChoice,
       [](oYesNo&) {
         fade_to("lvRidaCabin", kFadeFrontmost);
         dialogue::FreezeHand();
         play("aDoorOpen");
         RoomRestartFor(room_named("lvRidaCabin"));  // the cabin starts afresh
       },
       answer_close},
      {"lvRidaCabinRoom", kAnyChoice,
       [](oYesNo&) {
         fade_to("ctsRidaCabinRug", kNearFront, 30);
         rt::instance_destroy_all(oYesNo::object_type());
       },
       [](oYesNo&) { answer_close_keep_state(5); }},
      {"lvRidaBasement1", kAnyChoice,
       [](oYesNo&) {
         item_popup(kNearFront, sCrowbarItem, "itemCrowbar");
         dialogue::FreezeHand();
         rt::instance_destroy_all<oCellDoorLock>();
         // The crowbar is taken: its spot offers it no more. A press while the pop-up is still
         // coming in would otherwise ask again and hand over a second crowbar.
         rt::with<oColText>([](oColText& z) {
           if (z.cts && z.box == rt::object_find("oTextCrowbar")) rt::instance_destroy(&z);
         });
       },
       [](oYesNo&) { answer_close_keep_state(5); }},
      // Ziz at the woods' end: the first No is a lie; only the second question's No is the truth.
      {"ctsWoodsEnd", 0,
       [](oYesNo&) {
         play("aZizJingle", kPriorityJingle);
         ziz_beat("sZizMad", 7, 200);
       },
       [](oYesNo&) {
         AchievementUnlock("CH1ZIZ_LIE");
         ziz_beat("sZizHeadDown", 8, 210);
       }},
      {"ctsWoodsEnd", 1,
       [](oYesNo&) {
         AchievementUnlock("CH1ZIZ_LIE");
         ziz_beat("sZizHeadDown", 11, 210);
       },
       [](oYesNo&) {
         AchievementUnlock("CH1ZIZ_TRUTH");
         play("aZizJingle1", kPriorityJingle);
         ziz_beat("sZizShakingStart", 9, 200);
       }},
      {"lvLabyrinthEnd", kAnyChoice,
       [](oYesNo&) { scene_at_depth("oTextLabyrinthEnd", kFadeFront); },
       [](oYesNo&) { answer_close_keep_state(10); }},
  };
  return rows;
}

bool RunChoiceRow(oYesNo& box) {
  const std::string& here = rt::room_get_name(rt::room());
  for (const ChoiceRow& row : ChoiceRoomTable()) {
    if (row.room != here || (row.choice != kAnyChoice && row.choice != box.choice)) continue;
    (box.selection == 1 ? row.yes : row.no)(box);
    return true;
  }
  return false;
}
