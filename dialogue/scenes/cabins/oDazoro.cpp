// oDazoro: Dazoro standing, in his cabin and on the lake shore. He sorts himself against the
// Hand every step, in front of it while it stands higher on the screen and behind it once it
// stands lower; the scenes give him his pictures.
#include "runtime/object.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kBehindHand = 100;
constexpr double kInFrontOfHand = -101;
}  // namespace

class oDazoro : public rt::Instance {
  RT_OBJECT(oDazoro, rt::Instance)

 public:
  void on_step() override {
    if (const oMousePlayer* h = rt::instance_first<oMousePlayer>())
      depth = h->y > y ? kBehindHand : kInFrontOfHand;
  }
};
RT_DEFINE_OBJECT(oDazoro)
