// oDiscord: the Discord presence. Nothing in this build creates it; where a room places it, it
// starts the connection (which has no client on this machine and fails, so the object then
// idles) and publishes the presence once Discord says it is ready.
#pragma once

#include <string>

#include "runtime/object.h"

class oDiscord : public rt::Instance {
  RT_OBJECT(oDiscord, rt::Instance)

 public:
  bool ready = false;
  bool connected = false;  // the connection started
  std::string details;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_async(const rt::AsyncEvent& event) override;
  void on_draw() override {}
};
