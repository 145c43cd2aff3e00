// The talks at the two shores the canoes set out from: the canoes keep the pictures the room gave
// them, and their mouths are the talk flags, set at the start of every frame from the speaker and
// the clip of the frame before (so after a turn they follow the old page for one frame).
#pragma once

#include <string>

#include "dialogue/scenes/lake/lake_talk.h"

class CanoeStartTalk : public LakeTalk {
  RT_OBJECT(CanoeStartTalk, LakeTalk)

 public:
  std::string currentAudio;  // the clip the flags watch

  void dump_fields(nlohmann::json& out) const override;

 protected:
  void OnCreate() override;
  void BeforePageWork() override;
  void AfterPageWork() override;
  /// The shores' talks fade out to the next lake.
  void FadeOutTo(const char* room);
};
