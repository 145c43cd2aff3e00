// oFigurinesMachine: the capsule machine, the one place coins are spent. Choose a banner, then
// a single pull (one capsule, 25 coins) or a triple pull (three, 65), turn the crank a full turn;
// the machine shakes, draws a rarity tier and a figure for each capsule, lets them rise, opens
// them and adds a copy of each figure to its count. Auto repeats the pull while the coins last.
#pragma once

#include <array>
#include <string>

#include "core/CheckKeyImage.h"
#include "runtime/object.h"

class oFigurinesMachine : public rt::Instance {
  RT_OBJECT(oFigurinesMachine, rt::Instance)

 public:
  static constexpr int kSingle = 0, kTriple = 1, kNoButton = 2;
  static constexpr int kSinglePrice = 25, kTriplePrice = 65;

  std::string state = "SELECT";
  int banner = 0;
  static constexpr int bannerMax = 1;
  int capsuleI = kNoButton;
  int capsulePreviousI = kSingle;
  int capsuleAmount = 0;
  int price = kSinglePrice;
  std::array<double, 7> starRate{};  // starRate1..starRate7
  std::array<double, 3> capsuleChance{};
  std::array<int, 3> tier{-1, -1, -1};  // each capsule's tier; -1: no capsule
  std::array<rt::Sprite, 3> capsule{}, capsuleOpen{};
  std::array<rt::Sprite, 3> figurine{};
  bool autoMode = false;  // `auto`
  bool showAuto = false;
  bool accept = false;
  double rot = 0;
  bool thingyMove = false;
  bool back = false;
  bool showBack = true;

  // Presentation.
  double a = 0;            // the dimming overlay
  double yy = 400;         // capsule height
  double rise = 0;         // progress of the rise, 0..1
  double ii = 0;           // capsule frame
  std::array<double, 3> openFrame{}, openSpeed{};
  double figurineScale = 0, grow = 0, figurineA = 0;
  double priceA = 0;
  double bannerA = 0;
  double blink = -0.5, blinkDir = 1;
  double autoA = 0, autoDir = 1;
  double skipFrame = 0;
  int arrowLeft = 1, arrowRight = 1;
  double scroll = 0;
  KeyImageFrames keys;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Gate(int frames);
  void Leave();
  void PullStart();
  void Draw();
  void Pick();
  void Count();
  void BackToIdle();
  void Highlight(int button);
};

/// The tier a capsule's number (0..100) gives under a banner's rates: every test is made in
/// order and a later passing one wins, so a rate of 0 leaves its tier empty.
int CapsuleTier(double number, const std::array<double, 7>& rates);
/// The seven rates of a banner, as the odds panel shows them.
std::array<double, 7> BannerRates(int banner);
