// The hide-and-seek quest of garden day 1 (qmrHideSeek): 160 seconds to find the six handpals
// hidden in the room, each by standing on it and pressing "interact".
//
// oCountdownHideSeek  the clock, the finds and the coin tally; it ends the game
// oHandpalHidden      a hider; its two siblings differ only in the frame their found
//                     animation loops from
#pragma once

#include "minigames/QuestClock.h"
#include "runtime/object.h"

namespace hideseek {
constexpr int kHiders = 6;
}

class oCountdownHideSeek : public QuestClock {
  RT_OBJECT(oCountdownHideSeek, QuestClock)

 public:
  oCountdownHideSeek() { time = kSeconds; }

  void on_create() override;
  void on_step() override;
  void on_draw_gui() override;

  /// True while the search runs (finds count).
  bool Running() const { return time >= 1; }

 private:
  static constexpr int kSeconds = 160;

  void End(bool won);
};

class oHandpalHidden : public rt::Instance {
  RT_OBJECT(oHandpalHidden, rt::Instance)

 public:
  int hide = 0;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  virtual int LoopFrom() const { return 3; }
  virtual rt::Sprite Picture() const;
};

class oHandpalHidden1 : public oHandpalHidden {
  RT_OBJECT(oHandpalHidden1, oHandpalHidden)

 protected:
  int LoopFrom() const override { return 5; }
  rt::Sprite Picture() const override;
};

class oHandpalHidden2 : public oHandpalHidden {
  RT_OBJECT(oHandpalHidden2, oHandpalHidden)

 protected:
  int LoopFrom() const override { return 4; }
  rt::Sprite Picture() const override;
};
