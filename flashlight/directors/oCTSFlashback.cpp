// oCTSFlashback: after the flashback's voices, a white-out, a glimpse of the flashback's end and
// then the tunnel. It lives on across the first room change, where its second beat fires.
#include "runtime/object.h"
#include "runtime/room.h"

namespace {

constexpr int kEndFrames = 110, kTunnelFrames = 45;

class oCTSFlashback : public rt::Instance {
  RT_OBJECT(oCTSFlashback, rt::Instance)

 public:
  void on_create() override {
    persistent = true;
    alarm[0] = kEndFrames;
  }

  void on_alarm(int n) override {
    if (n == 0) {
      rt::room_goto(rt::room_get_index("lvFlashbackEnd"));
      alarm[1] = kTunnelFrames;
    } else if (n == 1) {
      rt::room_goto(rt::room_get_index("lvPlaygroundTunnel"));
      rt::instance_destroy(this);
    }
  }
};

RT_DEFINE_OBJECT(oCTSFlashback)

}  // namespace
