// Fixture of the story scenes' tests: the rooms the scenes play in, built here with the layers
// they touch, and stand-ins for the actors of other parts of the game that are not in this build
// (the host puppet, the task's tools and controller, the directors). A stand-in is a bare object
// registered under the actor's name; the field writers the scenes go through store into it, so a
// test reads what a scene wrote.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dialogue/DialogueScene.h"
#include "dialogue/choice_table.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/dialogue_fixture.h"
#include "runtime/assets.h"
#include "runtime/object.h"
#include "runtime/room.h"
#include "world/transitions/oFadeIn.h"

namespace scenetest {

/// An actor that stands in for one not built yet: it keeps what the scenes write to it.
class StandIn : public rt::Instance {
 public:
  explicit StandIn(const rt::ObjectType* t) : type_(t) {}
  const rt::ObjectType& type() const override { return *type_; }
  void on_draw() override {}
  std::map<std::string, scenes::FieldValue> fields;
  double turn = 0;  // the host's refusal count

 private:
  const rt::ObjectType* type_;
};

/// The stand-in type of that name (made once per process), or the real one when it is built.
const rt::ObjectType& StandInType(const std::string& name);
/// The stand-in's written field, or the default.
double FieldNumber(const rt::Instance* who, const std::string& field, double otherwise = -1);
std::string FieldText(const rt::Instance* who, const std::string& field);

class SceneTest : public dialoguetest::DialogueTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:  // the scene tables' checks reach these
  /// Enters a room of that name (built with the scenes' layers on first use).
  void enter(const std::string& room);
  /// A stand-in (or the real actor) made on "Instances".
  rt::Instance* actor(const std::string& name, double x = 0, double y = 0);
  rt::Instance* first(const std::string& name) const;
  /// Opens a scene by name on the "Text" layer.
  DialogueScene* open(const std::string& name);
  /// Turns every page (types each out with "action" held, or the pointer held for the boxes
  /// that take no "action"); returns the pages shown. Stops when the scene is gone.
  int turn_all(DialogueScene* scene, int page_limit = 40);
  /// Where the first fade or wipe leads: the room's name, "next", or "" when none.
  std::string fade_target() const;
  bool sound_on(const char* name) const { return playing(name); }

  std::vector<std::string> rooms_;
};

}  // namespace scenetest
