// Fixture of the cutscene tests: the dialogue fixture plus stand-in scenes. The scenes directors
// open belong to the scene files; until a scene's class exists a stand-in of its name (a member
// of the dialogue family, so a dialogue is open while it stands) is registered. A test ends a
// scene the way the scene's last page does: it removes it and runs the scene's hand-back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/oText.h"
#include "dialogue_fixture.h"
#include "runtime/object.h"
#include "runtime/vibration.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"

namespace dialoguetest {

// A scene stand-in: a plain member of the dialogue family under the scene's name.
#define SCENE_STAND_IN(Name)                                                                \
  class Name##StandIn : public oText {                                                      \
   public:                                                                                  \
    using super = oText;                                                                    \
    static const rt::ObjectType& object_type() {                                            \
      static const rt::ObjectType t(#Name, &oText::object_type(),                           \
                                    []() -> rt::Instance* { return new Name##StandIn(); }); \
      return t;                                                                             \
    }                                                                                       \
    const rt::ObjectType& type() const override { return object_type(); }                   \
    void on_draw() override {}                                                              \
  };

/// Registers T under its name while no class of that name exists.
template <class T>
void scene_stand_in() {
  if (!rt::object_find(T::object_type().name()))
    static const rt::ObjectRegistrar reg(T::object_type());
}

class CutsceneTest : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    cts::ClearRoles();
    rt::vibration_set_sink(&rumbles);
  }
  void TearDown() override {
    rt::vibration_set_sink(nullptr);
    DialogueTest::TearDown();
  }

  /// True while an instance of the named scene (or any class of that name) stands.
  static bool open(std::string_view scene) { return world::exists_named(scene); }

  /// Ends the named scene as its last page does: removed, then its hand-back. False when it
  /// isn't open.
  static bool end_scene(std::string_view scene, const std::function<void()>& hand_back = {}) {
    const rt::ObjectType* t = rt::object_find(scene);
    if (!t || rt::instance_number(*t) == 0) return false;
    rt::instance_destroy_all(*t);
    if (hand_back) hand_back();
    return true;
  }

  /// Reads the open scene of that name to its end as a player does, each page typed out and then
  /// turned, so that its own end hands back to whatever opened it (a scene of a kin class that
  /// end opens is left alone). False when none is open or it is not over after `pages` turns.
  bool read_out(std::string_view scene, int pages = 40) {
    auto* box = dynamic_cast<oText*>(world::first_named(scene));
    if (!box) return false;
    const rt::Handle h = box->handle();
    for (int n = 0; n < pages && rt::instance_exists(h); ++n) {
      type_out(*box);
      interact();
    }
    return !rt::instance_exists(h);
  }

  /// Steps until `done` holds, at most `limit` frames; returns the frames stepped (limit + 1
  /// when it never held).
  int step_until(const std::function<bool()>& done, int limit = 5000) {
    for (int n = 0; n <= limit; ++n) {
      if (done()) return n;
      step(1);
    }
    return limit + 1;
  }

  static rt::Instance* camera_target() {
    const oCamera* c = rt::instance_first<oCamera>();
    return c ? c->follow.get() : nullptr;
  }

  /// The rumbles asked for so far.
  int rumble_count(rt::VibrationRequest::Kind kind) const {
    int n = 0;
    for (const auto& r : rumbles.requests) n += r.kind == kind ? 1 : 0;
    return n;
  }

  rt::VibrationRecorder rumbles;
};

}  // namespace dialoguetest
