// Dazoro's greeting on the game's own rooms: the gun scene's wipe lands in the fishing room, the
// director there opens the nine voiced pages on his talker, each page's talk playing once and
// holding, his theme coming up; the end wipes into his cabin with the theme playing on, where a
// talk of his gives the Hand back and his leave question's yes leads out by the lake. Every page
// turns on the first frame it can.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../cutscene_fixture.h"
#include "core/Text.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/actors/oFishRidaWoods.h"
#include "dialogue/oYesNo.h"
#include "dialogue/talkers.h"
#include "runtime/assets.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/markers.h"

namespace {

using dialoguetest::CutsceneTest;

class DazoroArrival : public CutsceneTest {
 protected:
  static std::string here() { return rt::room_get_name(rt::room()); }
  static DialogueScene* scene(const char* name) {
    return dynamic_cast<DialogueScene*>(world::first_named(name));
  }
  static oDazoroTalk* talker() { return rt::instance_first<oDazoroTalk>(); }
  // Every page turned on the first frame it can be; `each` sees every frame. Returns the pages.
  template <class Each>
  int play(const char* name, Each each) {
    DialogueScene* s = scene(name);
    if (!s) {
      ADD_FAILURE() << name << " is not open";
      return 0;
    }
    const rt::Handle h = s->handle();
    int pages = 0, last = -1;
    bool tapped = false;
    for (int n = 0; n < 8000; ++n) {
      auto* d = dynamic_cast<DialogueScene*>(rt::resolve(h));
      if (!d) return pages;
      if (d->page != last) last = d->page, ++pages;
      each(*d);
      tapped = d->skip && !tapped;
      if (tapped) tap(rt::Key::Z);
      step(1);
    }
    ADD_FAILURE() << name << " never ended";
    return pages;
  }
  int play(const char* name) {
    return play(name, [](DialogueScene&) {});
  }
  // From the gun scene's room, as its actor's last beat wipes to the fishing room.
  void arrive() {
    start_in_game_room("lvGardenLakeCabinInside");
    oFishRidaWoods* actor = rt::instance_first<oFishRidaWoods>();
    ASSERT_NE(actor, nullptr);
    actor->alarm[oFishRidaWoods::kWipeTimer] = 1;
    ASSERT_LE(step_until([] { return here() == "qmrDazoro"; }, 40), 40);
  }
};

TEST_F(DazoroArrival, NinePagesOnHisTalkerThenTheCabinOneTalkAndOutByTheLake) {
  arrive();
  oDazoroTalk* t = talker();
  ASSERT_NE(t, nullptr) << "Dazoro stands in the fishing room as his talker";
  EXPECT_EQ(t->image_speed, 0) << "he stands on his first frame until he speaks";
  EXPECT_FALSE(open("oTextCabinDazoro"));
  const int wait = step_until([] { return open("oTextCabinDazoro"); }, 80);
  EXPECT_GE(wait, 59);
  EXPECT_LE(wait, 61);
  DialogueScene* s = scene("oTextCabinDazoro");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name, Text("nameDazoro"));
  EXPECT_EQ(s->boxWidth, 270);
  EXPECT_EQ(rt::sprite_get_name(t->sprite_index), "sDazoroTalk_TextCabinDazoro_0");
  EXPECT_EQ(t->image_speed, 1);
  EXPECT_TRUE(playing("aVO_TextCabinDazoro_0"));
  EXPECT_TRUE(playing("aDazoro")) << "his theme comes up under the greeting";

  // Per page: the talk sprite it showed, whether its own clip played and the one before stopped,
  // and whether the talk held its last frame before the page turned.
  std::vector<std::string> sprites(9);
  std::vector<bool> clip(9, false), previous_stopped(9, true), held(9, false);
  EXPECT_EQ(play("oTextCabinDazoro",
                 [&](DialogueScene& d) {
                   const int p = d.page;
                   sprites[p] = rt::sprite_get_name(t->sprite_index);
                   const std::string me = "aVO_TextCabinDazoro_" + std::to_string(p);
                   clip[p] = clip[p] || playing(me.c_str());
                   if (p > 0) {
                     const std::string before = "aVO_TextCabinDazoro_" + std::to_string(p - 1);
                     if (playing(before.c_str())) previous_stopped[p] = false;
                   }
                   EXPECT_EQ(t->image_speed, 1) << "the talk is never stopped while a page types";
                   if (d.skip) held[p] = t->image_index == t->image_number() - 1;
                 }),
            9);
  for (int p = 0; p < 9; ++p) {
    EXPECT_EQ(sprites[p], "sDazoroTalk_TextCabinDazoro_" + std::to_string(p)) << "page " << p;
    EXPECT_TRUE(clip[p]) << "page " << p;
    EXPECT_TRUE(previous_stopped[p]) << "page " << p;
    EXPECT_TRUE(held[p]) << "page " << p << " holds its talk's last frame";
  }
  // The end: the last clip stopped, Dazoro on frame 0, the wipe up, the theme playing on.
  EXPECT_FALSE(playing("aVO_TextCabinDazoro_8"));
  EXPECT_TRUE(playing("aTextFinished"));
  EXPECT_EQ(t->image_index, 0);
  EXPECT_EQ(t->image_speed, 0);
  EXPECT_TRUE(rt::instance_exists<oTransitionCreate>());
  EXPECT_EQ(here(), "qmrDazoro");
  ASSERT_LE(step_until([] { return here() == "lvGardenLakeCabinInside1"; }, 31), 31);
  step(2);
  EXPECT_TRUE(playing("aDazoro")) << "the theme goes on into the cabin";
  EXPECT_TRUE(playing("aRain"));

  // One of his talks: the first zone, talked to as a player does, and the Hand given back.
  oMousePlayer* h = cts::Hand();
  ASSERT_NE(h, nullptr);
  step(20);  // the Hand is the player's again after the wipe
  ASSERT_FALSE(h->idle);
  rt::phy_position_set(*h, 75, 75);
  step(2);
  interact();
  ASSERT_TRUE(open("oTextCabinDazoro1"));
  step(1);
  EXPECT_TRUE(h->idle);
  EXPECT_EQ(play("oTextCabinDazoro1"), 5);
  EXPECT_FALSE(h->idle);

  // His leave question at its marker, and the yes.
  const oColQuestion* leave = nullptr;
  rt::with<oColQuestion>([&](oColQuestion& q) {
    if (!leave && q.x > 100) leave = &q;
  });
  ASSERT_NE(leave, nullptr);
  rt::phy_position_set(*h, (leave->bbox_left() + leave->bbox_right()) / 2,
                       (leave->bbox_top() + leave->bbox_bottom()) / 2);
  step(10);
  interact();
  ASSERT_TRUE(open("oTextCabinDazoro6"));
  EXPECT_EQ(play("oTextCabinDazoro6"), 1);
  ASSERT_EQ(rt::instance_number<oYesNo>(), 1);
  EXPECT_EQ(rt::instance_first<oYesNo>()->look.selection, 1) << "Yes is offered first";
  step(60);  // past the box's deaf frames
  interact();
  EXPECT_FALSE(playing("aDazoro"));
  EXPECT_FALSE(playing("aRain"));
  ASSERT_LE(step_until([] { return here() == "lvGardenLakeCabin1"; }, 400), 400);
}

}  // namespace
