// The Watcher in the Hand's nightmare, in its own letters over the screen: fourteen lines that
// end with the choice to stay or leave.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/watcher/watcher.h"
#include "runtime/assets.h"

namespace {
constexpr int kChoiceFrames = 200;  // the director's timer 3: the stay-or-leave choice
constexpr double kLineTop = 100;
}  // namespace

class oTextWatcherNightmare : public DialogueScene {
  RT_OBJECT(oTextWatcherNightmare, DialogueScene)

 protected:
  SceneForm Form() const override {
    return watcher::SpriteFontVoice(
        {"HELLO, LITTLE HAND.", "DO YOU KNOW WHERE YOU ARE?", "YOU ARE ASLEEP. I AM NOT.",
         "I SAW YOU IN THE GARDEN.", "YOU DUG SO NICELY FOR HER.", "I SAW YOU IN THE WELL.",
         "YOU FOUGHT SO HARD FOR THEM.", "AND WHAT DID THEY GIVE YOU?", "A RING. A LITTLE RING.",
         "YOUR JOURNEY IS OVER NOW.", "YOU CAN REST HERE.", "YOU CAN STAY WITH ME FOREVER.",
         "OR YOU CAN WAKE UP AND KEEP LOOKING.", "CHOOSE."},
        kLineTop, true, "oWatcherTalk1");
  }
  void OnStep() override {
    watcher::TalkWhileTyping(*this);
    // A blink by page; a change of blink keeps the frame the eye is on.
    const char* blink = page == 4 ? "sWatcherBlink3" : page == 5 ? "sWatcherBlink2" : "sWatcherBlink1";
    if (rt::Instance* t = Talker())
      if (const rt::Sprite s = rt::sprite_find(blink); s.valid()) t->sprite_index = s;
  }
  void OnEnd() override {
    scenes::Play("aLaugh", scenes::kEndPriority);
    scenes::CameraOnHand();
    scenes::SetAlarm("oCTSNightmareHand", 3, kChoiceFrames);
  }
};
RT_DEFINE_OBJECT(oTextWatcherNightmare)
