// The chapter's credits in CREDITSCH1: the roll oCreditsCH1 scrolls its sections up over the song,
// then grants the chapter's achievement, wakes the eyes oCreditsEyes and the thank-you line
// oCreditsThanks, saves the settings and fades on (to the secret scene when every clue is found).
#pragma once

#include <string>
#include <vector>

#include "runtime/object.h"
#include "runtime/types.h"

/// One section of the roll: its heading key, its lines (credit content), and the gap that
/// follows it. `subheading` is drawn 14 below the heading (the text localisation line); a
/// negative gap means the next heading follows 28 below this one's last line instead.
struct CreditsSection {
  const char* heading;
  std::vector<std::string> lines;
  double gap;
  bool lastLinesInMainFont = false;
  const char* subheading = nullptr;
};

const std::vector<CreditsSection>& CreditsSections();

class oCreditsCH1 : public rt::Instance {
  RT_OBJECT(oCreditsCH1, rt::Instance)

 public:
  double yy = 180;
  double scroll_speed = 0.6;
  double total_height = 0;
  double a = 1;
  bool credits_ended = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The y of the last heading relative to `yy` (what the draw measures).
  static double LastHeadingOffset();
};

class oCreditsEyes : public rt::Instance {
  RT_OBJECT(oCreditsEyes, rt::Instance)

 public:
  bool start = false;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

class oCreditsThanks : public rt::Instance {
  RT_OBJECT(oCreditsThanks, rt::Instance)

 public:
  rt::Font fnt{};

  void on_create() override;
  void on_draw() override;
};
