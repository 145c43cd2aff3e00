// The labyrinth's pictures without behaviour of their own: the entrance (its opening is played by
// the entrance scene), the pillars that sort against the Hand once, and the welcome sign.
#include "assets/names.h"
#include "core/globals.h"
#include "runtime/object.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/walker_depth.h"

namespace {
constexpr int kEntranceOpenFrame = 4;  // held once the opening has played
constexpr double kBehindHandDepth = 90, kBeforeHandDepth = -191;
constexpr int kRussian = 9;
}  // namespace

class oLabyrinthEntrance : public rt::Instance {
  RT_OBJECT(oLabyrinthEntrance, rt::Instance)

 public:
  void on_create() override {
    sprite_index = sLabyrinthEntrance;
    image_index = 0;
    image_speed = 0;  // the entrance scene starts it
  }
  void on_animation_end() override {
    image_index = kEntranceOpenFrame;
    image_speed = 0;
  }
};
RT_DEFINE_OBJECT(oLabyrinthEntrance)

class oLabyrinthPillar : public rt::Instance {
  RT_OBJECT(oLabyrinthPillar, rt::Instance)

 public:
  void on_create() override {
    sprite_index = Picture();
    // Sorted once: the pillars stand where the Hand is placed to walk past them one way.
    if (const oMousePlayer* h = rt::instance_first<oMousePlayer>())
      world::SortByWalker(*this, *h, kBehindHandDepth, kBeforeHandDepth);
  }

 protected:
  virtual rt::Sprite Picture() const { return sLabyrinthPillar; }
};
RT_DEFINE_OBJECT(oLabyrinthPillar)

class oLabyrinthPillarDown : public oLabyrinthPillar {
  RT_OBJECT(oLabyrinthPillarDown, oLabyrinthPillar)

 protected:
  rt::Sprite Picture() const override { return sLabyrinthPillarDown; }
};
RT_DEFINE_OBJECT(oLabyrinthPillarDown)

class oLabyrinthWelcome : public rt::Instance {
  RT_OBJECT(oLabyrinthWelcome, rt::Instance)

 public:
  void on_create() override { Choose(); }
  void on_step() override { Choose(); }

 private:
  void Choose() {
    sprite_index = global.locale == kRussian ? sLabyrinthWelcome_RU : sLabyrinthWelcome;
  }
};
RT_DEFINE_OBJECT(oLabyrinthWelcome)
