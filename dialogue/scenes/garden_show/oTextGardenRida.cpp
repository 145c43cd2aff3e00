// The host's opening question in qmrRida: sixteen pages, then the yes/no box just behind the
// puppet, so the room darkens around the host and not over it.
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/garden_show/garden_show.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr double kHostStartX = 375, kHostStartY = 146;
constexpr double kYesNoBehindHost = 5;  // depth units behind the host
}  // namespace

class oTextGardenRida : public DialogueScene {
  RT_OBJECT(oTextGardenRida, DialogueScene)

 public:
  void on_create() override {
    scenes::Stop("aGardenBG");
    garden_show::MakeHost(kHostStartX, kHostStartY);
    super::on_create();
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = garden_show::Voiced(
        scenes::Numbered("textGardenRida_", 0, 15),
        scenes::Join({"aVO_GardenRida_TEST"}, scenes::Numbered("aVO_GardenRida_TEST", 1, 15)),
        scenes::Join({"sGardenRidaTalk_TEST"}, scenes::Numbered("sGardenRidaTalk_TEST", 1, 15)));
    f.endSound = "aOpen";
    return f;
  }
  void OnEnd() override {
    const rt::Instance* host = garden_show::Host();
    const double d = host ? host->depth + kYesNoBehindHost : depth;
    rt::instance_create_depth<oYesNo>(0, 0, d);
  }
};
RT_DEFINE_OBJECT(oTextGardenRida)
