// DialogueScene: the form every dialogue scene repeats. A scene is created, slides in, types each
// page, turns pages on the player's press, and at its end does one thing and removes itself.
//
// A scene is a small class: its Form() (the pages as translation keys or English lines, the
// speaker, the talker, the box picture and width, which variant it is) and, where it needs them,
// the page actions (OnPage) and the chain step (OnEnd). Voice clips and talk sprites follow the
// scene's name: page 1 of oTextBoxersRing plays aVO_TextBoxersRing_1 and puts
// sBoxersTalkRing_TextBoxersRing_1 on the talker oBoxersTalkRing.
//
//   class oTextBoxersRing : public DialogueScene {
//     RT_OBJECT(oTextBoxersRing, DialogueScene)
//     SceneForm Form() const override {
//       return {.keys = "textBoxersRing", .pages = 3, .speaker = "nameBoxers",
//               .talker = "oBoxersTalkRing"};
//     }
//     void OnEnd() override { ... the next beat ... }
//   };
#pragma once

#include <string>
#include <vector>

#include "dialogue/oText.h"
#include "runtime/audio.h"
#include "runtime/types.h"

enum class SceneVariant {
  Voiced,    // a box with the speaker's name, one voice clip per page
  Subtitle,  // no box, no name: lines under a film
  Narrator,  // a box without a name, a tick per typed character
  Legacy,    // no typewriter: plain text and a blip, the box sprite drawn in the world
  Watcher,   // no box: jittering centred lines
};

struct SceneForm {
  SceneVariant variant = SceneVariant::Voiced;
  // Pages: translation keys `keys`_0 .. `keys`_(pages-1), looked up once at creation; or, when
  // `lines` is not empty, those lines as they stand (Legacy and Watcher scenes).
  std::string keys;
  int pages = 1;
  std::vector<std::string> lines;
  // The speaker: a name key, translated ("nameRida"); "???" and "" stand as they are.
  std::string speaker;
  double boxWidth = 260;
  std::string box;  // the box picture; default by variant (sTextbox1, sTextboxSimple1, none)
  // The talker: the first instance of this object; its talk sprite per page follows the naming
  // rule unless `talkSprites` names them (an empty name: that page leaves the talker alone).
  std::string talker;
  std::vector<std::string> talkSprites;
  bool animateTalker = true;      // speed 1 while a page types
  bool freezeTalkerAtEnd = true;  // speed 0 on its last frame at the end
  // Voice clips: aVO_<scene>_<page> unless `voices` names them ("" for none); false: no clips.
  bool voiced = true;
  std::vector<std::string> voices;
  // The end: a sound (aTextFinished, aOpen before a question, "" for none) and a close animation
  // object created at the scene's place and depth ("" for none).
  std::string endSound = "aTextFinished";
  bool stopClipAtEnd = true;  // false: the last clip plays on under what follows
  std::string closeAnimation;
  std::string closeOnLayer;  // "": at the scene's depth
  // Depth set every step; keepDepth leaves the creation depth alone.
  bool keepDepth = false;
  // Subtitle scenes: the text's x outside English and Korean (6 or 28).
  double textX = 28;
  // Narrator scenes freeze the Hand at creation and every step.
  bool freezeHand = false;
  // Legacy and Watcher: the blip, and whether a click turns the page too.
  std::string blip;
  bool clickTurns = true;
  bool turnUntyped = false;  // the page turns on the press whether or not it is typed
  // Legacy: the garden layout (36, 150) or the flashlight strand's (13, 140); the narrator form
  // centres its text at (160, 150) with the border.
  bool legacyGarden = true;
  bool legacyNarrator = false;
  // Watcher: the sprite font (else fntBattle), and where the lines stand.
  bool spriteFont = false;
  double watcherY = 80;
  bool watcherOnScreen = false;
  bool watcherJitterY = false;  // the line trembles up and down as well (149 to 151)
};

class DialogueScene : public oText {
  RT_OBJECT(DialogueScene, oText)

 public:
  rt::Handle character = rt::noone;  // the talker
  double boxWidth = 260, stringHeight = 11;
  double nameX = 47, nameY = 131, textX = 28, textY = 150;
  int valign = 0;
  double startLine = 180, endLine = 0, yy = 180, percent = 0;
  rt::Curve curve;
  rt::Voice voice;  // the page's clip
  double borderImage = 0;
  bool talk = false;  // a legacy box is typing
  rt::Colour c = rt::c_white;  // the watcher's line colour
  double textSpeed = 0.5;      // characters a frame of the plain count

  void on_create() override;
  void on_step() override;
  void on_draw_begin() override;
  void on_draw() override;
  void on_draw_gui() override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;

  const SceneForm& form() const { return form_; }
  /// The watcher's sprite font (capitals and a few marks), made on first use.
  static rt::Font WatcherFont();
  /// The talker, or null when the scene has none or it is not in the room.
  rt::Instance* Talker() const;
  /// Turns to the next page, or ends after the last.
  void NextPage();
  /// Runs the end: the last clip stopped, the end sound, the close animation, the talker frozen,
  /// the scene removed, then its chain step.
  void End();

 protected:
  /// The scene's shape; the default is a one-page voiced box.
  virtual SceneForm Form() const { return {}; }
  /// After the form is applied and page 0 opened: actors placed, music stopped, layers shown.
  virtual void OnCreate() {}
  /// What a page does when it opens (page 0 at creation too), after its clip and talk sprite.
  virtual void OnPage(int /*page*/) {}
  /// Every step, after paging.
  virtual void OnStep() {}
  /// The chain step, run after the scene has removed itself.
  virtual void OnEnd() {}
  /// The page may be turned now (the generic boxes add their own gate).
  virtual bool CanTurn() const { return skip || form_.turnUntyped; }

  /// Opens a page: the previous clip stops, the page's clip starts, the talker shows its sprite.
  void OpenPage(int n);
  /// The scene's object name without its leading "o".
  std::string SceneName() const;

 private:
  void SlideIn(double per_frame);
  /// The plain count of the legacy and watcher boxes: 0.5 a frame with the blip; true while typing.
  bool CountWithBlip();

  void DrawBox(double x, double y);
  void CountTyped(double per_frame);
  void DrawTypedPage(double x, double y);
  void DrawVoiced();
  void DrawSubtitle();
  /// The typist set up for this scene's look and holding the current page (restarted on a new one).
  void HoldPageInTypist();
  void DrawNarrator();
  void DrawLegacyGui();
  void DrawWatcher(bool on_screen);
  void DrawWatcherPrompt();
  void ApplyLanguageLayout();

  SceneForm form_;
  rt::Sprite box_sprite_;  // the form's box picture (the Japanese layout swaps in its own)
  int typed_page_ = -1;  // the page the typewriter holds
};
