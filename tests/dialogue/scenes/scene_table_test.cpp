// Every scene of the garden show, the Watcher and the narrator, opened headless in a room it
// plays in: each page turned in turn, then its end action checked (the room it leads to, what it
// makes, the sounds it starts and stops, the fields it writes).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/oSettings.h"
#include "core/oRoomRestart.h"
#include "cursor/oMouse.h"
#include "minigames/shed/oFlowerCode.h"
#include "minigames/vent/oZizVentTutorial.h"
#include "dialogue/actors/oGardenRida.h"
#include "dialogue/boxes.h"
#include "dialogue/oYesNo.h"
#include "minigames/oButton.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oQuest.h"
#include "minigames/oShovel.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "scene_fixture.h"
#include "world/shared/still_to_come.h"
#include "world/effects/overlays.h"
#include "world/transitions/oFadeIn.h"
#include "world/avatar/oMousePlayer.h"

namespace scenetest {
namespace {

// One row is one test case. A hook given as nullptr makes an empty std::function, which tests
// false, so the test body passes over it. A row without hooks is still checked for its page count,
// for text on its pages and for the scene's own removal.
struct Row {
  const char* scene;
  const char* room;
  // Compared twice: with the number of lines the scene holds when it opens, and with the number of
  // pages turn_all reports.
  int pages;
  // Runs once the room is entered and the Hand is placed, but before the scene opens, so whatever
  // it makes or changes is already there when the scene starts.
  std::function<void(SceneTest&)> before;  // what stands in the room
  // Runs after the scene has been found gone, so it can look at what the scene left behind but not
  // at the scene. An ASSERT in here returns from the lambda alone.
  std::function<void(SceneTest&)> after;   // the end action
};

// GoogleTest finds this by argument-dependent lookup and prints the scene's name for a failing
// case. Without it the row would be dumped as raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.scene; }

// The rooms the scenes lead to, so a fade finds its target.
const char* const kTargets[] = {"LOADING1", "lvGardenDay1", "lvCabinDay2", "qmrTask1", "qmrTask2",
                                "lvGarden", "lvCabin", "qmrIntro", "ROOMRESTART"};

// One fixture serves the four tables below. Every INSTANTIATE_TEST_SUITE_P feeds it another array
// under its own prefix, so a new scene needs a row and no new test body.
class SceneTable : public SceneTest, public ::testing::WithParamInterface<Row> {
 protected:
  // Hides the base SetUp, so it has to call that one itself, and does so first: the rooms are
  // added to what the base has prepared.
  void SetUp() override {
    SceneTest::SetUp();
    for (const char* r : kTargets) make_room(r, {{"Instances", 0}, {"Text", -20}});
  }
};

// A missing instance gives an empty string, so a comparison with a sprite name fails with a
// readable message and no null pointer is followed.
std::string sprite_of(const rt::Instance* i) {
  return i ? rt::sprite_get_name(i->sprite_index) : std::string();
}

// The order matters: room, Hand, the row's own setup, the scene, its pages, its removal and last
// the end action. A scene that needs an actor would open without it if the setup came later.
TEST_P(SceneTable, TurnsEveryPageAndEndsAsItsTableSays) {
  const Row& row = GetParam();
  enter(row.room);
  hand_at(320, 200);
  if (row.before) row.before(*this);
  DialogueScene* s = open(row.scene);
  // Fatal on purpose, because the next lines read through s.
  ASSERT_NE(s, nullptr);
  // The size is unsigned and the row's count is an int; the cast keeps the comparison between like
  // types.
  EXPECT_EQ(static_cast<int>(s->text.size()), row.pages);
  for (const std::string& line : s->text) EXPECT_FALSE(line.empty()) << row.scene;
  // Turning the last page ends the scene, so s must not be read after this call. The checks that
  // follow look the scene up by its name in the row.
  EXPECT_EQ(turn_all(s), row.pages);
  EXPECT_FALSE(first(row.scene)) << "the scene removes itself at its end";
  if (row.after) row.after(*this);
}

// --- The garden show's host ---------------------------------------------------------------------

const Row kHost[] = {
    {"oTextGardenRida", "qmrRida", 16, nullptr,
     [](SceneTest& t) {
       const rt::Instance* host = t.first("oGardenRida");
       // Stops the hook before the host's depth is read; the box below gets the same guard.
       ASSERT_NE(host, nullptr);
       const oYesNo* box = rt::instance_first<oYesNo>();
       ASSERT_NE(box, nullptr);
       // Tied to the host's own depth and not to a fixed number: with a host at -100 the box would
       // have to be at -95.
       EXPECT_DOUBLE_EQ(box->depth, host->depth + 5);  // behind the host
       EXPECT_TRUE(t.sound_on("aOpen"));
       // This scene hands over to the question with aOpen in place of aTextFinished, and its last
       // voice clip must be cut. The row after this one expects aTextFinished instead.
       EXPECT_FALSE(t.sound_on("aTextFinished"));
       EXPECT_FALSE(t.sound_on("aVO_GardenRida_TEST15"));
       EXPECT_DOUBLE_EQ(host->image_speed, 0);
     }},
    {"oTextGardenRida1", "qmrRida1", 4, nullptr,
     [](SceneTest& t) {
       EXPECT_EQ(t.fade_target(), "LOADING1");
       EXPECT_TRUE(rt::instance_exists<oTextBoxEnd1>());
       EXPECT_TRUE(t.sound_on("aTextFinished"));
     }},
    {"oTextGardenRida2", "qmrRida2", 5,
     [](SceneTest& t) {
       t.actor("oCTSGardening");
       // All three flags start at 1, so the sum tested at the end has to fall from 3 to 0. Left at
       // their defaults, they could pass without the scene touching them.
       Controller()->q[1] = Controller()->q[2] = Controller()->q[3] = 1;
     },
     [](SceneTest& t) {
       EXPECT_EQ(Controller()->q[1] + Controller()->q[2] + Controller()->q[3], 0);
       // The controller was put in by the setup, so its absence shows that the scene removed it.
       EXPECT_FALSE(t.first("oCTSGardening"));
       EXPECT_EQ(t.fade_target(), "lvGardenDay1");
       // The restart object carries the room to come back to. It has to name the same room as the
       // fade, or a restart would lead elsewhere.
       const oRoomRestart* r = rt::instance_first<oRoomRestart>();
       ASSERT_NE(r, nullptr);
       EXPECT_EQ(rt::room_get_name(r->lastRoom), "lvGardenDay1");
     }},
    {"oTextGardenRidaTired2", "qmrRida2", 6,
     [](SceneTest& t) {
       t.actor("oCTSGardening");
       // Same room, controller and target as the row above but the opposite outcome: this flag
       // must still be 1 at the end, where the other scene clears all three.
       Controller()->q[1] = 1;
     },
     [](SceneTest& t) {
       EXPECT_EQ(Controller()->q[1], 1) << "the quests stay won";
       EXPECT_TRUE(t.first("oCTSGardening")) << "the controller goes by itself in the garden";
       EXPECT_TRUE(t.sound_on("aVO_TextGardenRida2_4")) << "the last clip plays on";
       EXPECT_EQ(t.fade_target(), "lvGardenDay1");
       EXPECT_TRUE(rt::instance_exists<oRoomRestart>());
       EXPECT_DOUBLE_EQ(t.first("oGardenRida")->image_index, 0);
     }},
    {"oTextGardenRida3", "qmrRida3", 4, nullptr,
     [](SceneTest& t) {
       // The row sets up no host, so the one found here comes from the room or from the scene.
       const rt::Instance* host = t.first("oGardenRida");
       ASSERT_NE(host, nullptr);
       EXPECT_EQ(sprite_of(host), "sGardenRidaBox");
       EXPECT_DOUBLE_EQ(host->depth, -100);
       EXPECT_DOUBLE_EQ(host->x, 0);
       // The three scenes of this room that leave work to the host each arm another slot: slot 5
       // at 210 here, slot 0 at 300 after oTextGardenRida3_1 and slot 3 at 380 after
       // oTextGardenRidaRain. Arming the wrong slot fails even when the delay is right.
       EXPECT_EQ(host->alarm[5], 210);
       EXPECT_FALSE(t.sound_on("aTextFinished"));
     }},
    {"oTextGardenRida3_1", "qmrRida3", 2, [](SceneTest& t) { t.actor("oGardenRida", 175, 147); },
     [](SceneTest& t) {
       EXPECT_EQ(sprite_of(t.first("oGardenRida")), "sGardenRidaDrop");
       // The exact count also fixes the moment of the check: alarms count down as steps run, so
       // extra steps between the scene's end and this line would read less than 300.
       EXPECT_EQ(t.first("oGardenRida")->alarm[0], 300);
     }},
    {"oTextGardenRidaRain", "qmrRida3", 5, [](SceneTest& t) { t.actor("oGardenRida", 175, 147); },
     [](SceneTest& t) {
       EXPECT_EQ(sprite_of(t.first("oGardenRida")), "sGardenRidaSad");
       EXPECT_EQ(t.first("oGardenRida")->alarm[3], 380);
     }},
    {"oTextGardenRidaRain1", "qmrRida3", 2, [](SceneTest& t) { t.actor("oGardenRida", 175, 147); },
     [](SceneTest& t) {
       EXPECT_TRUE(t.sound_on("aJingleFast"));
       // The jingle takes the place of the usual end sound, so both halves are checked: one
       // playing, the other silent.
       EXPECT_FALSE(t.sound_on("aTextFinished"));
       EXPECT_EQ(t.fade_target(), "lvCabinDay2");
     }},
    {"oTextGardenRidaRain2", "qmrRida3", 1,
     [](SceneTest& t) {
       t.actor("oGardenRida", 175, 147);
       // The loop is started here so that its silence at the end means something. If nothing had
       // been playing, the check would pass whatever the scene did.
       scenes::Loop("aRainInside");
     },
     [](SceneTest& t) {
       EXPECT_FALSE(t.sound_on("aRainInside"));
       EXPECT_EQ(t.fade_target(), "lvCabinDay2");
     }},
    {"oTextGardenRida4", "qmrRida4", 8, [](SceneTest&) { rt::layer_set_visible("Eyes", false); },
     [](SceneTest& t) {
       // The setup hid this layer, so finding it visible shows that the scene turned it on.
       EXPECT_TRUE(rt::layer_get_visible("Eyes"));
       // One scene opens the next: the stare is left running here, and its own behaviour is tested
       // in watcher_test.cpp.
       EXPECT_TRUE(t.first("oTextWatcherStare"));
     }},
};
// The last argument names each case after its scene. GoogleTest wants these names unique within an
// instantiation and made of letters, digits and underscores, so a scene can have one row per
// table.
INSTANTIATE_TEST_SUITE_P(Host, SceneTable, ::testing::ValuesIn(kHost),
                         [](const auto& info) { return std::string(info.param.scene); });

// --- The task's game-overs, interruptions and the answers ---------------------------------------

const Row kTask[] = {
    {"oTextGardenRidaGameOver", "qmrRidaGameOver", 5, [](SceneTest& t) { t.actor("oHandsBG"); },
     [](SceneTest& t) {
       // Removed by the scene, since the setup placed it.
       EXPECT_FALSE(t.first("oHandsBG"));
       EXPECT_EQ(t.fade_target(), "qmrTask1");
       EXPECT_TRUE(t.sound_on("aGarden1"));
     }},
    {"oTextGardenRidaGameOver1", "qmrRidaGameOver", 2, nullptr,
     [](SceneTest& t) {
       // The two layers are swapped, one hidden and the other shown. Checking one alone would miss
       // both sets of hands being drawn at once.
       EXPECT_FALSE(rt::layer_get_visible("Hands"));
       EXPECT_TRUE(rt::layer_get_visible("Hands_1"));
       EXPECT_EQ(t.fade_target(), "qmrTask1");
     }},
    {"oTextGardenRidaGameOver2", "qmrRidaGameOver", 2, nullptr,
     [](SceneTest& t) { EXPECT_EQ(t.fade_target(), "qmrTask1"); }},
    {"oTextGardenRidaGameOver3", "qmrRidaGameOver", 4,
     [](SceneTest& t) { t.actor("oGardenRidaFar", 163, 132); },
     [](SceneTest& t) {
       EXPECT_EQ(t.fade_target(), "qmrTask1");
       EXPECT_FALSE(t.first("oGardenRida")) << "the distant host speaks; no puppet is made";
     }},
    {"oTextGardenRidaDay2GameOver", "qmrRidaGameOverDay2", 4, nullptr,
     [](SceneTest& t) { EXPECT_EQ(t.fade_target(), "qmrTask2"); }},
    {"oTextGardenRidaDay2GameOver1", "qmrRidaGameOverDay2", 3, nullptr,
     [](SceneTest& t) { EXPECT_EQ(t.fade_target(), "qmrTask2"); }},
    {"oTextGardenRidaDay2GameOver2", "qmrRidaGameOverDay2", 1, nullptr,
     [](SceneTest& t) {
       EXPECT_EQ(t.fade_target(), "qmrTask2");
       // Frame and speed are checked together: frame 0 alone could be a running animation caught
       // at its start, and speed 0 alone could be a host frozen halfway.
       EXPECT_DOUBLE_EQ(t.first("oGardenRida")->image_index, 0);
       EXPECT_DOUBLE_EQ(t.first("oGardenRida")->image_speed, 0);
     }},
    {"oTextGardenRidaHit", "qmrTask1", 4,
     [](SceneTest& t) {
       // Mid-turn and veiled, so only the scene's end can bring them back.
       dynamic_cast<oShovel*>(t.actor("oShovel"))->state = "ENTER";
       dynamic_cast<oWateringCan*>(t.actor("oWateringCan"))->state = "ENTER";
       t.actor("oButton");
       // Set to true so that the false expected at the end has to come from the scene.
       dynamic_cast<oMeterHUD*>(t.actor("oMeterHUD"))->darken = true;
     },
     [](SceneTest&) {
       // The tools are put back to "IDLE" and kept, while the button is removed. The next row
       // treats the shovel differently.
       EXPECT_EQ(rt::instance_first<oShovel>()->state, "IDLE");
       EXPECT_EQ(rt::instance_first<oWateringCan>()->state, "IDLE");
       EXPECT_FALSE(rt::instance_exists<oButton>());
       EXPECT_FALSE(rt::instance_first<oMeterHUD>()->darken);
     }},
    {"oTextGardenRidaShovel", "qmrTask1", 6,
     [](SceneTest& t) {
       t.actor("oShovel");
       dynamic_cast<oMeterHUD*>(t.actor("oMeterHUD"))->darken = true;
     },
     [](SceneTest&) {
       // In the row above the shovel survives and returns to "IDLE"; here it must be gone
       // altogether.
       EXPECT_FALSE(rt::instance_exists<oShovel>()) << "the shovel makes way for the planting hands";
       EXPECT_FALSE(rt::instance_first<oMeterHUD>()->darken);
     }},
    {"oTextGardenRidaNo", "qmrRida", 1, [](SceneTest& t) { t.actor("oGardenRida", 375, 146); },
     [](SceneTest&) {
       // Guards the read of turn on the next line.
       ASSERT_NE(rt::instance_first<oGardenRida>(), nullptr);
       EXPECT_DOUBLE_EQ(rt::instance_first<oGardenRida>()->turn, 0.5);
       const oYesNo* box = rt::instance_first<oYesNo>();
       ASSERT_NE(box, nullptr);
       // Here the box is placed by layer, where the box after oTextGardenRida is placed by a depth
       // taken from the host.
       EXPECT_EQ(box->layer, rt::layer_get_index("Text"));
     }},
    {"oTextGardenRidaYes", "qmrRida", 2, [](SceneTest& t) { t.actor("oGardenRida", 375, 146); },
     [](SceneTest& t) {
       EXPECT_EQ(t.fade_target(), "lvGarden");
       // The counterpart of oTextGardenRida, whose last clip has to be silent by the time the
       // question stands.
       EXPECT_TRUE(t.sound_on("aVO_GardenRida_TGS_YES1")) << "the last clip plays on";
     }},
};
INSTANTIATE_TEST_SUITE_P(Task, SceneTable, ::testing::ValuesIn(kTask),
                         [](const auto& info) { return std::string(info.param.scene); });

// --- The Watcher ------------------------------------------------------------------------------------

const Row kWatcher[] = {
    {"oTextGardenWatcher", "qmrRida5", 13, nullptr,
     [](SceneTest& t) {
       // Neither object is set up by the row, so both come from the room or the scene.
       EXPECT_TRUE(t.first("oMouseQmr"));
       EXPECT_TRUE(t.first("oWarningHeadphones"));
       EXPECT_DOUBLE_EQ(t.first("oMouseQmr")->x, 320);  // the room's centre
       EXPECT_TRUE(t.sound_on("aLaugh"));
     }},
    {"oTextGardenWatcher1", "qmrRida5", 8, nullptr,
     [](SceneTest& t) { EXPECT_EQ(t.fade_target(), "next"); }},
    {"oTextGardenWatcher2", "qmrLabyrinthEnd", 6, [](SceneTest&) { scenes::Loop("aAmbience2"); },
     [](SceneTest& t) {
       // sprite_of turns a missing figure into an empty name, so this fails cleanly if nobody
       // stands there.
       EXPECT_EQ(sprite_of(t.first("oWatcherTalk")), "sWatcherTransform");
       EXPECT_TRUE(t.sound_on("aAmbience3"));
       // The setup loops aAmbience2, so the pair of checks follows a real change from one ambience
       // to the other and would catch both playing together.
       EXPECT_FALSE(t.sound_on("aAmbience2"));
     }},
    {"oTextGardenWatcherRida", "qmrLabyrinthEnd", 6, [](SceneTest& t) { t.actor("oWatcherTalk", 160, 0); },
     [](SceneTest& t) {
       EXPECT_EQ(sprite_of(t.first("oWatcherTalk")), "sWatcherDetransform");
       // The pitch is read from the sound found by name, not from a playing voice, and 1 is the
       // unaltered pitch. A scene that shifts it has to put it back before it ends.
       EXPECT_DOUBLE_EQ(rt::audio_sound_get_pitch(rt::sound_find("aTextGarden")), 1);
     }},
    {"oTextGardenWatcherRida1", "qmrLabyrinthEnd", 3,
     [](SceneTest& t) {
       t.actor("oWatcherTalk", 160, 0);
       t.actor("oqmrDoor");
     },
     [](SceneTest& t) {
       // The door is left to act later by itself: slot 1 at 300 here, slot 2 at 200 after
       // oTextGardenWatcher3, which uses the same room and actors.
       EXPECT_EQ(t.first("oqmrDoor")->alarm[1], 300);
       EXPECT_TRUE(t.first("oMouseWalk"));
     }},
    {"oTextGardenWatcher3", "qmrLabyrinthEnd", 9,
     [](SceneTest& t) {
       t.actor("oWatcherTalk", 160, 0);
       t.actor("oqmrDoor");
     },
     [](SceneTest& t) {
       EXPECT_EQ(sprite_of(t.first("oWatcherTalk")), "sWatcherShakeDie");
       // The door's sprite changes at once, while its alarm is still waiting to run.
       EXPECT_EQ(sprite_of(t.first("oqmrDoor")), "sqmrDoorOpen");
       EXPECT_EQ(t.first("oqmrDoor")->alarm[2], 200);
       EXPECT_TRUE(t.first("oRingTransition"));
       EXPECT_TRUE(rt::layer_get_visible("Shake"));
     }},
    {"oTextWatcherNightmare", "lvNightmareHand", 14,
     [](SceneTest& t) {
       t.actor("oCTSNightmareHand");
       t.actor("oWatcherTalk1");
     },
     [](SceneTest& t) { EXPECT_EQ(t.first("oCTSNightmareHand")->alarm[3], 200); }},
    {"oTextWatcherNightmare1", "lvNightmareHand", 2,
     [](SceneTest& t) {
       // Same room and actors as the row above, so the scene alone decides which alarm is armed:
       // slot 7 at 80 here, slot 3 at 200 there.
       t.actor("oCTSNightmareHand");
       t.actor("oWatcherTalk1");
     },
     [](SceneTest& t) { EXPECT_EQ(t.first("oCTSNightmareHand")->alarm[7], 80); }},
    {"oTextWatcherPC", "PCDESKTOP", 9, [](SceneTest& t) { t.actor("oBunnyIcon")->visible = false; },
     [](SceneTest& t) { EXPECT_TRUE(t.first("oBunnyIcon")->visible); }},
    {"oTextWatcherPC1", "PCDESKTOP", 8, nullptr,
     [](SceneTest& t) {
       EXPECT_TRUE(t.first("oGardenDoor"));
       EXPECT_TRUE(t.first("oMouseSmall"));
       // Checked with the two objects above, so the new cursor and the hidden layer belong to one
       // end action.
       EXPECT_FALSE(rt::layer_get_visible("Zoom"));
     }},
};
INSTANTIATE_TEST_SUITE_P(Watcher, SceneTable, ::testing::ValuesIn(kWatcher),
                         [](const auto& info) { return std::string(info.param.scene); });

// --- The narrator ---------------------------------------------------------------------------------

bool hand_free() {
  // A missing Hand counts as not free, so a scene that loses it fails the expectation and nothing
  // is read through null.
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  // The flag reads the other way round: idle set to true is what holds the Hand, so free means
  // false.
  return h && !h->idle;
}

// Most rows end in one of two ways: the Hand is given back at once, checked with hand_free, or an
// alarm is armed on a controller that carries on after the scene.
const Row kNarrator[] = {
    {"oTextHandpal", "lvGarden", 3, [](SceneTest& t) { t.actor("oCTSHandPal"); },
     [](SceneTest& t) { EXPECT_EQ(t.first("oCTSHandPal")->alarm[3], 80); }},
    {"oTextHandpalBack", "lvGarden", 2, [](SceneTest& t) { t.actor("oCTSHandPal"); },
     [](SceneTest& t) { EXPECT_EQ(t.first("oCTSHandPal")->alarm[5], 100); }},
    {"oTextHandpal1", "lvGardenDay1", 6, nullptr, [](SceneTest&) { EXPECT_TRUE(hand_free()); }},
    {"oTextHandpal2", "lvGardenDay1", 2, [](SceneTest& t) { t.actor("oQuest"); },
     [](SceneTest&) {
       EXPECT_TRUE(hand_free());
       // The quest object was made by the setup; the scene has to mark it and leave it in place,
       // as it is read here.
       EXPECT_TRUE(rt::instance_first<oQuest>()->accept);
     }},
    {"oTextHandpal3", "qmrCabinOutside", 4, nullptr,
     [](SceneTest& t) {
       EXPECT_EQ(t.fade_target(), "lvCabin");
       // Reads the fade object itself, because fade_target tells where the fade leads but not its
       // timer.
       EXPECT_EQ(rt::instance_first<oFadeIn>()->timer, 50);
     }},
    {"oTextHandpal4", "lvGardenDay2", 2, [](SceneTest& t) { t.actor("oCTSDead8"); },
     [](SceneTest& t) {
       EXPECT_EQ(t.first("oCTSDead8")->alarm[2], 100);
       EXPECT_TRUE(t.first("oShine"));
     }},
    {"oTextHandpal5", "lvNightmareHand", 2, nullptr, nullptr},
    {"oTextHandpalCantListen", "lvZizVentStart", 3,
     [](SceneTest& t) {
       // Held before the scene opens, so that the release checked at the end cannot be a default
       // value.
       dynamic_cast<oMouse*>(t.actor("oMouse"))->idle = true;
       // static_cast checks nothing at run time, so the name given to actor must go on creating
       // exactly this type.
       static_cast<oZizVentTutorial*>(t.actor("oZizVentTutorial"))->state = 2;
     },
     [](SceneTest& t) {
       EXPECT_FALSE(rt::instance_first<oMouse>()->idle) << "the cursor is free again";
       // Started at 2 by the setup, so 0 is a reset and not a value left alone.
       EXPECT_EQ(rt::instance_first<oZizVentTutorial>()->state, 0);
       EXPECT_TRUE(t.sound_on("aClose"));
     }},
    {"oTextHandpalDay2", "lvGardenDay2", 5, nullptr, [](SceneTest&) { EXPECT_TRUE(hand_free()); }},
    {"oTextHandpalDay2Stop", "lvGardenDay2", 2, nullptr, [](SceneTest&) { EXPECT_TRUE(hand_free()); }},
    {"oTextHandpalDoor", "lvGarden", 2,
     [](SceneTest& t) { world::set_field(*t.actor("oCabinDoor"), "state", std::string("LOOK")); },
     [](SceneTest& t) {
       // The door's state is reached by field name, so a renamed field shows up when the test runs
       // and not when it is compiled. The result is optional and has to be tested before it is
       // opened.
       const auto state = world::get_field(*t.first("oCabinDoor"), "state");
       ASSERT_TRUE(state.has_value());
       // std::get throws if the field holds something other than a string, so a change of the
       // field's type fails here too.
       EXPECT_EQ(std::get<std::string>(*state), "IDLE") << "the door can be knocked again";
     }},
    {"oTextHandpalFlowerCode", "lvGardenDay1", 2, [](SceneTest& t) { t.actor("oFlowerCode"); },
     [](SceneTest&) { EXPECT_EQ(rt::instance_first<oFlowerCode>()->alarm[7], 10); }},
    {"oTextHandpalHandSight", "lvBoxersWellStorage", 1, [](SceneTest& t) { t.actor("oWellHandSight"); },
     [](SceneTest& t) {
       // The find is recorded on the controller as well as by removing the object; the two must
       // change together.
       EXPECT_TRUE(Controller()->foundHandSight);
       EXPECT_EQ(Controller()->currentAct, 5);
       EXPECT_FALSE(t.first("oWellHandSight"));
       // The Hand is checked for an armed alarm here, where the neighbouring rows ask whether it
       // is already free.
       EXPECT_EQ(rt::instance_first<oMousePlayer>()->alarm[1], 10);
     }},
    {"oTextHandpalHandThing", "lvWoodsLake1", 1, nullptr, [](SceneTest&) { EXPECT_TRUE(hand_free()); }},
    {"oTextHandpalHouse", "lvDunmere", 3, [](SceneTest& t) { t.actor("oBorder"); },
     [](SceneTest&) {
       // The border is marked and not yet removed: it must still exist for the flag to be read.
       EXPECT_TRUE(rt::instance_first<oBorder>()->destroy);
       EXPECT_TRUE(hand_free());
     }},
    {"oTextHandpalWoods", "lvWoodsLake", 1, nullptr, [](SceneTest&) { EXPECT_TRUE(hand_free()); }},
    {"oTextHandpalWoods1", "lvWoodsLake", 4, nullptr,
     [](SceneTest& t) {
       EXPECT_EQ(sprite_of(t.first("oCTSHandpalWoods2")), "sHandpalUp");
       EXPECT_TRUE(hand_free());
     }},
    {"oTextHandpalJumpWell", "lvGardenWell", 2, nullptr, nullptr},
    {"oTextHandpalDazoroDead", "lvGardenLakeCabin", 1, nullptr, [](SceneTest&) { EXPECT_TRUE(hand_free()); }},
    {"oTextHandpalNightmare", "lvGardenDay2", 2, [](SceneTest& t) { t.actor("oCTSDead8"); },
     [](SceneTest& t) { EXPECT_EQ(t.first("oCTSDead8")->alarm[5], 60); }},
    {"oTextRidaCabin", "lvWoodsLake3", 2, [](SceneTest& t) { t.actor("oCTSRidaCabin"); },
     [](SceneTest& t) {
       EXPECT_FALSE(t.first("oCTSRidaCabin"));
       EXPECT_TRUE(hand_free());
     }},
    {"oTextRidaCabinWarning", "lvWoodsLake3", 1, nullptr,
     [](SceneTest&) {
       EXPECT_TRUE(hand_free());
       // The test body places the Hand at x 320, so 330 shows that the scene moved it ten to the
       // right.
       EXPECT_DOUBLE_EQ(rt::instance_first<oMousePlayer>()->x, 330);
     }},
    {"oTextLabyrinth", "qmrLabyrinth1", 2, nullptr,
     [](SceneTest& t) {
       const rt::Instance* cursor = t.first("oMouse");
       // Asserted before use, since the row places no oMouse of its own.
       ASSERT_NE(cursor, nullptr);
       EXPECT_DOUBLE_EQ(cursor->x, 160);
       EXPECT_DOUBLE_EQ(cursor->y, 90);
       EXPECT_TRUE(t.sound_on("aClose"));
     }},
};
INSTANTIATE_TEST_SUITE_P(Narrator, SceneTable, ::testing::ValuesIn(kNarrator),
                         [](const auto& info) { return std::string(info.param.scene); });

// --- The narrator's questions: each ends in the yes/no box ------------------------------------------

struct PromptRow {
  const char* scene;
  const char* room;
  int pages;
  double depth;          // where the yes/no box stands (ignored when on a layer)
  // A null layer makes the test compare depth. With a name here, the depth in the row is not read.
  const char* layer;     // or the layer it is made on
  rt::Colour backdrop;
  // False means that the state is not checked, not that it must be something else.
  bool hand_idle_state;  // the Hand is also put in "IDLE"
};
void PrintTo(const PromptRow& r, std::ostream* os) { *os << r.scene; }

// Shared by the rows whose box has this backdrop; the others give 0.
constexpr rt::Colour kNight = 2951938;
// The last two rows are placed by layer, so their depth of 0 is a filler: oTextHandpalWellDoor is
// checked against the index of "Text" alone. In oTextHandpalLantern the null layer makes 400 the
// value that counts.
const PromptRow kPrompts[] = {
    {"oTextHandpalBoardIntro", "lvWellWaitingRoom", 1, 0, nullptr, kNight, false},
    {"oTextHandpalBox", "lvBoxersWellHallway", 2, 0, nullptr, 0, false},
    {"oTextHandpalElevator", "lvBoxersWell1", 1, 100, nullptr, kNight, true},
    {"oTextHandpalGardenerHouseDoor", "lvWoodsLake3", 1, 100, nullptr, kNight, true},
    {"oTextHandpalHouseKnock", "lvDunmere", 1, 0, nullptr, kNight, true},
    {"oTextHandpalIronPunchKey", "lvBoxersWell4", 2, 0, nullptr, kNight, true},
    {"oTextHandpalLantern", "lvGardenLakeCabinAttic", 1, 400, nullptr, kNight, true},
    {"oTextHandpalDazoroDoor", "lvGardenLakeCabin", 1, 0, nullptr, kNight, true},
    {"oTextHandpalShovel", "lvGardenDay1", 2, -999999, nullptr, kNight, true},
    {"oTextHandpalSleep", "lvBoxersWell3", 2, 450, nullptr, kNight, true},
    {"oTextHandpalTraining", "lvWellTrainingRoom1", 1, 0, nullptr, kNight, false},
    {"oTextHandpalVoid", "lvLabyrinthEnd", 3, 0, nullptr, kNight, false},
    {"oTextHandpalWellDoor", "lvGardenWell", 2, 0, "Text", 0, true},
    {"oTextRidaCabin1", "lvRidaCabinRoom", 2, 0, "Instances", kNight, false},
};

// Adds no target rooms, unlike SceneTable: these cases stop at the open question and give no
// answer.
class PromptTable : public SceneTest, public ::testing::WithParamInterface<PromptRow> {};

TEST_P(PromptTable, TheLastPageOpensTheYesNoBoxAndHoldsTheHand) {
  const PromptRow& row = GetParam();
  enter(row.room);
  // The pointer is kept and read again after the scene has ended, so the same Hand has to live
  // through it.
  oMousePlayer* hand = hand_at(320, 200);
  hand->idle = true;  // the openers hold the Hand before they ask
  DialogueScene* s = open(row.scene);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(static_cast<int>(s->text.size()), row.pages);
  // Turn every page but the answer: the box is still deaf when the last press has landed.
  EXPECT_EQ(turn_all(s), row.pages);
  const oYesNo* box = rt::instance_first<oYesNo>();
  ASSERT_NE(box, nullptr) << row.scene;
  if (row.layer) {
    EXPECT_EQ(box->layer, rt::layer_get_index(row.layer));
  } else {
    EXPECT_DOUBLE_EQ(box->depth, row.depth);
  }
  EXPECT_EQ(box->c, row.backdrop);
  // A question must leave the Hand held until it is answered, the reverse of the hand_free rows
  // above.
  EXPECT_TRUE(hand->idle);
  if (row.hand_idle_state) {
    EXPECT_EQ(hand->state, "IDLE");
  }
}
INSTANTIATE_TEST_SUITE_P(Prompts, PromptTable, ::testing::ValuesIn(kPrompts),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace scenetest
