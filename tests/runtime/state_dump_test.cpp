// The state dump that --dump-state writes: room, frame, instances, and the services' members.
#include <fstream>

#include "support/harness.h"

namespace {

// An instance with one field of its own. What dump_fields writes to its json argument appears in
// the dump under the instance's "fields" key, beside the common members such as id, x and depth.
class oDumped : public rt::Instance {
  RT_OBJECT(oDumped, rt::Instance)
 public:
  int lives = 3;
  void dump_fields(nlohmann::json& out) const override { out["lives"] = lives; }
};
RT_DEFINE_OBJECT(oDumped)

class StateDump : public test::RuntimeTest {};

TEST_F(StateDump, NamesTheRoomFrameInstancesAndSaveAreaFiles) {
  start(make_room("rmDump", {{"Instances", 0}}));
  auto* d = rt::instance_create_layer<oDumped>(12, 34, "Instances");
  // Differs from the layer's depth of 0, so the dump must report the instance's own depth while
  // still naming its layer.
  d->depth = -5;
  // Created by depth and not on a layer, so its "layer" entry is null.
  rt::instance_create_depth<oDumped>(0, 0, 7)->visible = false;
  std::filesystem::create_directories(save_dir() / "default");
  // The temporary stream closes at the end of this statement, so all four bytes are on disk before
  // the dump looks at the file.
  std::ofstream(save_dir() / "default" / "controls.txt") << "1234";
  step(3);

  const nlohmann::json s = runtime().dump_state();
  EXPECT_EQ(s["room"], "rmDump");
  EXPECT_EQ(s["frame"], 3);
  ASSERT_EQ(s["instances"].size(), 2u);
  // A reference into s, so s has to outlive it.
  const nlohmann::json& first = s["instances"][0];
  EXPECT_EQ(first["class"], "oDumped");
  EXPECT_EQ(first["id"], d->id());
  EXPECT_EQ(first["x"], 12);
  EXPECT_EQ(first["depth"], -5);
  EXPECT_EQ(first["layer"], "Instances");
  EXPECT_EQ(first["visible"], true);
  EXPECT_TRUE(first["sprite"].is_null());
  EXPECT_EQ(first["fields"]["lives"], 3);
  EXPECT_TRUE(s["instances"][1]["layer"].is_null());
  EXPECT_EQ(s["instances"][1]["visible"], false);
  // Files are listed by path relative to the save directory, and the value is the size in bytes:
  // "1234" gives 4.
  EXPECT_EQ(s["save_area"]["default/controls.txt"], 4);
  EXPECT_TRUE(s.contains("audio"));
  EXPECT_TRUE(s.contains("input"));
}

}  // namespace
