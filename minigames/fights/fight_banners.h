// The mini-game banners as the fights use them. The START banner (oGardenStart) and the result
// banners (oGoodJob, oTooBad) belong to the garden games; until those are built, small stand-ins
// play their timings (each logs once when first used). The garden games install their own makers
// with SetBannerMakers, and their START banner calls StartBannerEnded when its count is over.
#pragma once

#include <functional>
#include <string>

#include "runtime/object.h"

namespace fights {

struct BannerMakers {
  /// The START banner at (x, y), in front of everything.
  std::function<rt::Instance*(double x, double y)> start;
  /// The success banner leading to the room of that name; `fadet` is its fade's timer.
  std::function<rt::Instance*(const std::string& room, int fadet)> success;
  /// The failure banner leading to the room of that name.
  std::function<rt::Instance*(const std::string& room)> failure;
  /// The failure banner's darkness (its field `a`, 0..0.7).
  std::function<double(const rt::Instance&)> failureDarkness;
};

/// Replaces the stand-ins; an empty function keeps the stand-in for that banner.
void SetBannerMakers(BannerMakers makers);

rt::Instance* StartBanner(double x, double y);
rt::Instance* SuccessBanner(const std::string& room, int fadet = 30);
rt::Instance* FailureBanner(const std::string& room);
/// True while the failure banner made through FailureBanner is on screen.
bool FailureBannerShowing();
/// Its darkness, 0 when none shows.
double FailureBannerDarkness();

/// What the START banner does when its count ends, by room: in a fight room the coin tally and
/// the fight's HUD, the Hand freed and the enemy's first attack in 20 frames; in the training room
/// the training HUD, the bout music and the dummy's first attack in 20 frames.
void StartBannerEnded();

/// Stand-in START banner: 300 frames (count and START), holding the boxing hand still.
class oFightStartStandIn : public rt::Instance {
  RT_OBJECT(oFightStartStandIn, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
};

/// Stand-in result banner: after `t` frames a fade to `rm` with `fadet` (success) or 60 (failure).
class oFightResultStandIn : public rt::Instance {
  RT_OBJECT(oFightResultStandIn, rt::Instance)

 public:
  bool success = true;
  std::string rm;
  int fadet = 30;
  double a = 0;  // the failure banner's darkness
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

}  // namespace fights
