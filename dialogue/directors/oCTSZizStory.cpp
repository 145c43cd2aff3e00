// oCTSZizStory: Ziz's story told as a comic, a page a room. It lives on from the first page room
// through the seven after it, 130 frames a page, and on page 4 the gun goes off 91 frames in. The
// last page holds: from there the director ends with its room.
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/rumble.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/log.h"
#include "runtime/room.h"

namespace {
constexpr int kPageFrames = 130;
constexpr int kGunBeforePageEnd = 40;  // the shot's count starts this much short of a page
constexpr int kLastPageTimer = 6;
constexpr int kGunPageTimer = 3;       // the timer that turns to page 4
constexpr const char* kGunPage = "ctsZizStory4";
constexpr const char* kLastPage = "ctsZizStory7";
// Each page's thud: peak, sustain level, pan, attack, decay, sustain (release: the page's length).
constexpr double kPagePeak = 0.1, kPageSustain = 0.2;
constexpr double kShotPeak = 0.4, kShotSustain = 0.2;
constexpr int kAttack = 0, kDecay = 30, kSustainFrames = 60, kShotRelease = 80;
}  // namespace

class oCTSZizStory : public CutsceneDirector {
  RT_OBJECT(oCTSZizStory, CutsceneDirector)

 public:
  int t = kPageFrames;
  bool gun = false;  // page 4's shot is still to come
  int timer = kPageFrames - kGunBeforePageEnd;

  void on_create() override {
    persistent = true;
    alarm[0] = t;
    timer = t - kGunBeforePageEnd;
  }
  void on_room_start() override {
    // Nothing follows the last page, so the director stays behind with it.
    if (cts::Here() == kLastPage) persistent = false;
  }
  void on_step() override {
    if (!gun || cts::Here() != kGunPage) return;
    timer -= 1;
    if (timer >= 0) return;
    RumbleEnvelope(kShotPeak, kShotSustain, 0, kAttack, kDecay, kSustainFrames, kShotRelease);
    cts::PlayUnlessPlaying(aGunshot);
    cts::ShowLayer("Light", true);
    cts::ShowLayer("Shake", true);
    cts::ShowLayer("Black", true);
    gun = false;
  }
  void on_alarm(int n) override {
    if (n < 0 || n > kLastPageTimer) return;
    const int page = n + 1;
    if (n < kLastPageTimer) rt::log("PAGINA " + std::to_string(page));
    cts::Play(aCinematicHit3);
    rt::room_goto(cts::RoomNamed("ctsZizStory" + std::to_string(page)));
    RumbleEnvelope(kPagePeak, kPageSustain, 0, kAttack, kDecay, kSustainFrames, t);
    if (n < kLastPageTimer) alarm[n + 1] = t;
    if (n == kGunPageTimer) gun = true;
  }
  void dump_fields(nlohmann::json& out) const override {
    out["t"] = t;
    out["gun"] = gun;
    out["timer"] = timer;
  }
};

RT_DEFINE_OBJECT(oCTSZizStory)
