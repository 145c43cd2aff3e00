// The day card oDay of the day-card rooms, and the intro's logos oLogo and oLogo1.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

class oDay : public rt::Instance {
  RT_OBJECT(oDay, rt::Instance)

 public:
  std::string state = "DAY1";  // "DAY1", "DAY2" or "DAY3"
  rt::Curve curve;
  double percent = 0;
  double yy = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The card's image for a language (locale 0 to 9).
  static int ImageFor(int locale);
};

class oLogo : public rt::Instance {
  RT_OBJECT(oLogo, rt::Instance)

 public:
  bool fade = false;     // the fade-out has begun
  bool fadeout = false;  // set by the intro

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  virtual double FadeOutStep() const { return 0.05; }
};

// The localised twin of the logo; nothing creates it.
class oLogo1 : public oLogo {
  RT_OBJECT(oLogo1, oLogo)

 public:
  void on_create() override;

 protected:
  double FadeOutStep() const override { return 0.1; }
};
