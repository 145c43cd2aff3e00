// Crawler: what the two crawlers past the gardener's piano share (the Hand's own crawl and Ziz's
// beside it). Each crawls left and right with the player's input (faster while "run" is held),
// counts as hidden on a hide spot (any trigger zone) and sinks into shadow there; the piano's stop
// scares it, and one caught in the open gets the gardener's jumpscare 20 frames later (timer 0).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "runtime/object.h"
#include "world/shared/still_to_come.h"

class Crawler : public rt::Instance {
 public:
  static constexpr int kCatchTimer = 0;

  std::string state = "MOVE";  // "MOVE", "SCARE", "CUTSCENE" or empty (does nothing)
  double spd = 0.25;           // px per frame
  bool hidden = false;         // on a hide spot (or out of play)
  double a = 0;                // opacity of the dark copy over the crawler

  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The piano's stop: scared from frame 0, and caught 20 frames on unless hidden right now.
  void Scare();
  /// Lets the finish line's rows reach the crawler class `name` by name.
  static void RegisterFields(const std::string& name);

 protected:
  Crawler(rt::Sprite crawl, rt::Sprite scared, double jumpscare_depth)
      : crawl_(crawl), scared_(scared), jumpscare_depth_(jumpscare_depth) {}

  /// Whether it counts as hidden this frame.
  virtual bool Hides() const;
  /// The crawl's animation for this frame of "MOVE", after the move.
  virtual void Animate(bool run) = 0;
  /// A field the finish line's rows write by name; "state" and "spd" for every crawler.
  virtual bool SetField(std::string_view field, const ActorFieldValue& value);

 private:
  rt::Sprite crawl_, scared_;
  double jumpscare_depth_;
};
