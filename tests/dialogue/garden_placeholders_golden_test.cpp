// The garden as a player sees it before its art exists: the Hand by the sign, the examine box
// typing its line, every sprite a placeholder; the same with the developer's --labels on.
// The pictures are golden images: GAME_UPDATE_GOLDEN=1 writes them again after a room changes.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "dialogue/boxes.h"
#include "dialogue/oColText.h"
#include "dialogue_fixture.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/object.h"
#include "support/game_rooms.h"
#include "support/golden.h"

// The garden's sign is painted into the room's picture, which is not drawn yet: the test stands
// the sign's sprite where its talk zone is, as the picture will show it.
class tGardenSignStandIn : public rt::Instance {
  RT_OBJECT(tGardenSignStandIn, rt::Instance)

 public:
  void on_create() override { sprite_index = rt::sprite_find("sGardenSign"); }
};
RT_DEFINE_OBJECT(tGardenSignStandIn)

namespace dialoguetest {
namespace {

struct LabelsCase {
  const char* name;
  bool labels;
  const char* golden;
};

void PrintTo(const LabelsCase& c, std::ostream* os) {
  *os << c.name;
}

class GardenPlaceholders : public DialogueTest, public ::testing::WithParamInterface<LabelsCase> {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    rt::sprite_placeholder_labels_set(GetParam().labels);
    ASSERT_TRUE(app::load_game_assets());
    InitTranslations();
    start(test::GardenWithTheHandStanding());
    ASSERT_EQ(here(), "lvGarden");
    step(2);
  }
  void TearDown() override {
    rt::sprite_placeholder_labels_set(false);
    DialogueTest::TearDown();
  }
};

TEST_P(GardenPlaceholders, TheHandAtTheSignWithItsBoxOpen) {
  // The Hand stands where the fall lands; it walks up and left to the sign.
  const oColText* zone = rt::instance_first<oColText>();
  ASSERT_NE(zone, nullptr);
  rt::instance_create_layer<tGardenSignStandIn>((zone->bbox_left() + zone->bbox_right()) / 2.0,
                                                zone->bbox_bottom(), "Instances");
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  ASSERT_NE(hand, nullptr) << "no Hand in the garden";
  press(rt::Key::Left);
  press(rt::Key::Up);
  int frames = 0;
  while (!rt::instance_overlaps(*zone, *hand) && frames < 600) {
    step(1);
    ++frames;
  }
  release(rt::Key::Left);
  release(rt::Key::Up);
  step(1);
  ASSERT_TRUE(rt::instance_overlaps(*zone, *hand)) << "the Hand never reached the sign";
  interact();
  step(40);  // the box has slid in and typed a few characters
  ASSERT_NE(rt::instance_first<oTextBoxSimple1>(), nullptr) << "no examine box";
  EXPECT_TRUE(test::MatchesGolden(screen(), GetParam().golden));
}

INSTANTIATE_TEST_SUITE_P(Labels, GardenPlaceholders,
                         ::testing::Values(LabelsCase{"Plain", false, "lvGarden_sign_placeholders"},
                                           LabelsCase{"Labels", true,
                                                      "lvGarden_sign_placeholders_labels"}),
                         [](const ::testing::TestParamInfo<LabelsCase>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
}  // namespace dialoguetest
