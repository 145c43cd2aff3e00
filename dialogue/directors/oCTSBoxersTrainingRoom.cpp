// oCTSBoxersTrainingRoom: the Boxers' talks in the training room. Nothing runs at its creation;
// each room's set-up arms the timer of its own part: the first talk (whose end leads to the
// board), or, after the board, the talk that sends the Hand to its training fight.
#include <array>

#include "assets/names.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/actors/oDummyOW.h"
#include "dialogue/directors/CutsceneDirector.h"

class oCTSBoxersTrainingRoom : public CutsceneDirector {
  RT_OBJECT(oCTSBoxersTrainingRoom, CutsceneDirector)

 public:
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }

 private:
  // Its end changes room to the board.
  static void first_talk(oCTSBoxersTrainingRoom&) { cts::OpenScene("oTextBoxersTrainingRoom"); }
  // Its end clears the fight's after-flag and wipes to the training fight.
  static void to_the_fight(oCTSBoxersTrainingRoom& self) {
    rt::with<oDummyOW>([](oDummyOW& d) { rt::instance_destroy(&d); });
    cts::OpenScene("oTextBoxersTrainingRoom1");
    rt::with<oBoxers>([](oBoxers& b) {
      b.state = "";
      b.sprite_index = sBoxersDudadaz;
    });
    rt::instance_destroy(&self);
  }

  using B = cts::Beat<oCTSBoxersTrainingRoom>;
  static constexpr std::array<B, 2> kBeats{{
      {0, first_talk},
      {1, to_the_fight},
  }};
};

RT_DEFINE_OBJECT(oCTSBoxersTrainingRoom)
