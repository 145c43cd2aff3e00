// Fixture of the yes/no box tests: the dialogue fixture plus opening a box and answering it the
// way a player does (waiting out the deaf time, then left/right and "interact").
#pragma once

#include <string>
#include <vector>

#include "dialogue/choice_table.h"
#include "dialogue/oYesNo.h"
#include "dialogue_fixture.h"
#include "runtime/object.h"

namespace dialoguetest {

class YesNoTest : public DialogueTest {
 protected:
  /// "interact" down in the next frame only; the test steps that frame itself.
  void tap_interact() { tap(rt::Key::Z); }

  /// Opens a box as the question scenes do (on layer "Text"), with `choice`.
  oYesNo* open_box(int choice = 0) {
    auto* b = rt::instance_create_layer<oYesNo>(0, 0, "Text");
    b->choice = choice;
    box_ = b;
    return b;
  }
  bool box_open() const { return box_.get() != nullptr; }

 protected:

  /// Waits out the deaf steps, picks the side and answers: the answer runs in the last step.
  void answer(bool yes) {
    step(static_cast<int>(oYesNo::kDeafFrames));
    if (!yes) {
      tap(rt::Key::Right);
      step(1);
    }
    tap_interact();
    step(1);
  }

  oMousePlayer* hand_ = nullptr;
  rt::Ref<oYesNo> box_;
};

}  // namespace dialoguetest
