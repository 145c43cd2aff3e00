// oCTSRidaPiano: the crawl past the piano begins (placed in lvRidaBasementSneak). Under the
// cinematic bars the crawling Hand comes in by itself, the camera looks at Rida at her piano and
// she stops once, as her own stop would; then the player takes the crawl, and her stops come at
// random again. A respawn in the room removes the director and skips all this.
#include "chases/basement/oHandCrawl.h"
#include "chases/basement/oRidaPiano.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "world/effects/overlays.h"

namespace {
constexpr int kCrawlInFrames = 120, kStillFrames = 40, kScriptedStopFrames = 150,
              kHandOverFrames = 300;
constexpr double kCrawlInSpeed = 1, kCrawlSpeed = 0.25;
// The piano's own stop waits on this count while the scene runs: no play gets there.
constexpr int kDisarmedFrames = 1'000'000'000;
constexpr double kBarsDepth = -1e62;

oRidaPiano* Piano() { return rt::instance_first<oRidaPiano>(); }
oHandCrawl* Crawl() { return rt::instance_first<oHandCrawl>(); }
}  // namespace

class oCTSRidaPiano : public CutsceneDirector {
  RT_OBJECT(oCTSRidaPiano, CutsceneDirector)

 public:
  void on_create() override {
    rt::instance_create_depth<oBorder>(0, 0, kBarsDepth);
    if (oHandCrawl* c = Crawl()) {
      c->state = "CUTSCENE";
      c->spd = kCrawlInSpeed;
    }
    cts::CameraOn(nullptr);
    if (oRidaPiano* p = Piano()) p->alarm[oRidaPiano::kStopTimer] = kDisarmedFrames;
    alarm[0] = kCrawlInFrames;
  }
  void on_alarm(int n) override {
    switch (n) {
      case 0:
        if (oHandCrawl* c = Crawl()) c->state.clear();
        alarm[1] = kStillFrames;
        break;
      case 1:
        cts::CameraOn(Piano());
        alarm[3] = kScriptedStopFrames;
        alarm[2] = kHandOverFrames;
        break;
      case 3:
        // She stops on the next frame, exactly as her own timer would make her.
        if (oRidaPiano* p = Piano()) p->alarm[oRidaPiano::kStopTimer] = 1;
        break;
      case 2:
        cts::CameraOn(Crawl());
        rt::with<oBorder>([](oBorder& b) { b.destroy = true; });
        if (oHandCrawl* c = Crawl()) {
          c->state = "MOVE";
          c->spd = kCrawlSpeed;
        }
        if (oRidaPiano* p = Piano()) p->StopLater();
        rt::instance_destroy(this);
        break;
      default:
        break;
    }
  }
};

RT_DEFINE_OBJECT(oCTSRidaPiano)
