// The Watcher's animation pieces that scenes and directors drive: the talking Watcher of the
// in-fiction game's door (its chain of animations leads from scene to scene) and the blinking
// Watcher of the nightmare; the title screen's Watcher and the credits' Watcher.
#pragma once

#include <string>

#include "runtime/object.h"

class oWatcherTalk : public rt::Instance {
  RT_OBJECT(oWatcherTalk, rt::Instance)

 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};

class oWatcherTalk1 : public rt::Instance {
  RT_OBJECT(oWatcherTalk1, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};

class oWatcherBG : public rt::Instance {
  RT_OBJECT(oWatcherBG, rt::Instance)

 public:
  std::string state = "DOWN";

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_animation_end() override;
};

class oWatcherCredits : public rt::Instance {
  RT_OBJECT(oWatcherCredits, rt::Instance)

 public:
  void on_create() override;
  void on_draw() override;
  void on_animation_end() override;
};
