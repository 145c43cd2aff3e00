// oTextFlashback: voices around Rida while she lies senseless: one calling her name, then others
// talking over her. The lines tremble in the world with a purple shadow; the end turns the screen
// white and hands over to the flashback's director.
#include "assets/names.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/audio.h"
#include "world/transitions/oFadeWhite.h"

namespace {

constexpr int kOtherVoicesFrom = 5;
constexpr rt::Colour kGrey = 8421504;

class oTextFlashback : public LegacyBoxScene {
  RT_OBJECT(oTextFlashback, LegacyBoxScene)

 protected:
  strand::LegacyForm Form() const override {
    return {.keys = "textFlashback",
            .pages = 15,
            .gate = strand::Gate::Typed,
            .place = strand::TextPlace::World,
            .stringHeight = 18,
            .textY = 80,
            .shadow = true,
            .keepDepth = true,
            .endSound = "aReverseCymbal1",
            .endSoundPriority = 1,
            .closeAnimation = false};
  }

  void OnCreate() override { textAudio = aText1; }

  void Page(int n) override {
    textAudio = aText1;
    if (n >= kOtherVoicesFrom) c = kGrey;
  }

  void OnEnd() override {
    rt::audio_stop_sound(aEarthquake);
    rt::audio_stop_sound(aLamppostBroken);
    rt::instance_create_layer<oFadeInWhite>(0, 0, "Text");
    strand::OpenScene("oCTSFlashback", 0, 0, 0, "Text");
  }
};

RT_DEFINE_OBJECT(oTextFlashback)

}  // namespace
