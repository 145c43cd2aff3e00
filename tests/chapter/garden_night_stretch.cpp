#include "chapter/garden_night_stretch.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogue/DialogueScene.h"
#include "dialogue/actors/gardeners.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"

namespace chapter {
namespace {


Step Reach(const std::string& name, const char* room, long limit) {
  return {name, [room](Autoplayer& p) { return In(p, room); }, {}, limit, {}, {}};
}

int Voices(const char* sound) {
  const rt::Sound s = rt::sound_find(sound);
  return s.valid() ? rt::audio_voice_count(s) : 0;
}

}  // namespace

// The save files the cabin's night leaves, the garden by night entered from the cabin: the Hand
// walks free until the gardener jumps down on the Handpal coming in over the fence, and her film
// wipes to the speech, a film room with no Hand; its pages are read as they come, and the films
// that follow are watched out.
std::vector<Step> TheGardenByNight() {
  std::vector<Step> s;
  s.push_back({"the Hand out in the garden by night",
               [](Autoplayer&) {
                 const oMousePlayer* h = rt::instance_first<oMousePlayer>();
                 return h && !h->idle && Autoplayer::holder().empty();
               },
               {}, 60, {}, {}});
  s.push_back({"the gardener jumps down on the Handpal",
               [](Autoplayer&) { return Autoplayer::exists("oGardenerJumpDown"); }, {}, 300, {},
               {}});
  s.push_back(Reach("her speech", "qmrRidaMad", 400));
  s.push_back({"the mad gardener speaks",
               [](Autoplayer&) { return Autoplayer::exists("oTextGardenerMad"); }, {}, 30,
               {"oTextGardenerMad"}, [](Autoplayer&) {
                 EXPECT_TRUE(Autoplayer::exists("oGardenerMad"));
                 EXPECT_EQ(rt::instance_number<oMousePlayer>(), 0);
                 EXPECT_EQ(Voices("aVO_TextGardenerMad_0"), 2) << "her line, voiced twice at once";
                 EXPECT_EQ(Voices("aAmbienceScary1"), 1);
               }});
  s.push_back({"the shaking Handpal over the screen",
               [](Autoplayer&) {
                 const auto* t = dynamic_cast<const DialogueScene*>(Autoplayer::find("oTextGardenerMad"));
                 return t && t->page == 3;
               },
               {}, 1200, {}, [](Autoplayer&) {
                 const oGardenerMad* g = rt::instance_first<oGardenerMad>();
                 ASSERT_NE(g, nullptr);
                 EXPECT_TRUE(g->bg);
                 EXPECT_EQ(rt::sprite_get_name(g->sprite_index), "sHandpalShaking");
                 EXPECT_EQ(Voices("aVO_TextGardenerMad_2"), 0);
                 EXPECT_EQ(Voices("aVO_TextGardenerMad_3"), 2);
               }});
  s.push_back({"her laugh and the Hand's transformation",
               [](Autoplayer&) { return Autoplayer::exists("oHandDeath"); }, {}, 1200, {},
               [](Autoplayer&) {
                 EXPECT_FALSE(Autoplayer::exists("oTextGardenerMad"));
                 EXPECT_EQ(Voices("aAmbienceScary1"), 0);
                 EXPECT_TRUE(Autoplayer::playing("aGardenerLaugh4"));
               }});
  s.push_back(Reach("the intro film", "qmrIntro", 1500));
  s.back().then = [](Autoplayer&) {
    EXPECT_FALSE(Autoplayer::playing("aNight")) << "the transformation stops the night";
  };
  s.push_back(Reach("the house the film passes through", "lvHouseIntro", 900));
  s.push_back(Reach("the ride down the well", "lvElevatorStart", 900));
  return s;
}

}  // namespace chapter
