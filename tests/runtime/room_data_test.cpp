// A room drawn in the map editor, entered with the presets its room code gives.
#include "runtime/room.h"
#include "support/harness.h"

namespace {

// The zone that rmPresets places three times. Its button value shows who touched it: 0 is
// untouched, 3 and 7 come from the "gate" and "door" presets, and -1 comes from the start code,
// which replaces a 0 that no preset changed.
class oTiledZone : public rt::Instance {
  RT_OBJECT(oTiledZone, rt::Instance)
 public:
  int button = 0;
  std::string tag;
};
RT_DEFINE_OBJECT(oTiledZone)

const rt::RoomCodeRegistrar kCode("rmPresets",
                                  rt::RoomCode{[] {
                                                 // Start code runs after every preset.
                                                 rt::with<oTiledZone>([](oTiledZone& z) {
                                                   // A zone without a preset still holds 0 here and
                                                   // becomes -1. The 3 and 7 are left alone because
                                                   // they are not 0.
                                                   if (z.button == 0) z.button = -1;
                                                 });
                                               },
                                               {{"gate", [](rt::Instance& i) {
                                                   // The preset gets a plain rt::Instance, and
                                                   // static_cast does no check, so an object named
                                                   // "gate" in this room must be an oTiledZone.
                                                   static_cast<oTiledZone&>(i).button = 3;
                                                 }},
                                                {"door", [](rt::Instance& i) {
                                                   static_cast<oTiledZone&>(i).button = 7;
                                                 }}}});

class RoomData : public test::RuntimeTest {};

TEST_F(RoomData, AMapRoomEntersWithItsPresetsAndStartCode) {
  auto def = rt::room_load_file(std::filesystem::path(TEST_DATA_DIR) / "rooms/rmPresets.tmj");
  ASSERT_TRUE(def.has_value());
  // Room code is found by room name, so this name has to match the "rmPresets" given to kCode.
  EXPECT_EQ(def->name, "rmPresets");
  EXPECT_TRUE(def->persistent);
  const rt::Room r = add_room(*def);
  start(r);
  // The three lookups below are dereferenced without null checks, so a wrong count has to end the
  // test here.
  ASSERT_EQ(rt::instance_number<oTiledZone>(), 3);
  auto* gate = rt::instance_find<oTiledZone>(0);
  auto* plain = rt::instance_find<oTiledZone>(1);
  auto* door = rt::instance_find<oTiledZone>(2);
  EXPECT_EQ(gate->button, 3);
  EXPECT_EQ(door->button, 7);
  // The middle zone matches neither preset: 0 after creation, then -1 from the start code.
  EXPECT_EQ(plain->button, -1);
  EXPECT_EQ(gate->x, 32);
  EXPECT_EQ(gate->y, 48);
  EXPECT_EQ(gate->layer, rt::layer_get_index("Instances"));
  EXPECT_TRUE(rt::room_get_persistent(r));
  // The background layer sits behind the instances.
  ASSERT_NE(rt::layer_get("Back"), nullptr);
  // A larger depth lies further back, so Back needs the greater number.
  EXPECT_GT(rt::layer_get("Back")->depth, rt::layer_get("Instances")->depth);
  step();
  EXPECT_EQ(test::colour_at(screen(), 5, 5), rt::make_colour_rgb(0x20, 0x30, 0x40));
}

}  // namespace
