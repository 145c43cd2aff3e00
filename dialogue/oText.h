// oText: the parent of every dialogue box and scene. While any member of the family exists a
// dialogue is open, and talk zones, trigger zones, prompts and the touch buttons wait.
//
// The parent gives its members the fields of a page being typed and two handlers they call from
// their own: the screen draw (the page-done / fast-forward indicator and the typing speed) and the
// step that keeps the avatars frozen.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/object.h"
#include "runtime/richtext.h"

class oText : public rt::Instance {
  RT_OBJECT(oText, rt::Instance)

 public:
  std::vector<std::string> text{""};  // the pages
  int page = 0;
  double charcount = 0;  // characters of the page counted as typed
  bool skip = false;     // the page is typed and may be turned
  double timer = 10;     // counts down; the page shows once below -1
  std::string name;      // the speaker; "CUTSCENE" for subtitles, empty for the narrator
  double i = 0;          // image of the indicator
  rt::Sound textAudio;   // the blip of a box without a typewriter
  rt::Handle creator = rt::noone;  // who opened the box (never read by the box)
  // The page's typewriter; members without one count characters only.
  std::unique_ptr<rt::RichText> typist;

  /// The page shown now ("" past the last page).
  const std::string& PageText() const;
  /// The page counts every character of its string, tags included.
  double PageLength() const;
  bool LastPage() const { return page + 1 >= static_cast<int>(text.size()); }

  /// The parent's screen draw: the indicator by the member's box picture, and the typing speed
  /// (the typewriter at 2 characters a frame while "action" is held, and 2 more counted; else 0.5).
  void ParentDrawGui();
  /// The parent's step: Rida and the Hand frozen unless their box is closing.
  void ParentStep();

  void dump_fields(nlohmann::json& out) const override;
};

/// True while any member of the dialogue family exists.
inline bool DialogueOpen() {
  return rt::instance_exists<oText>();
}

namespace dialogue {

/// Characters of a string as the boxes count them: code points, markup included.
int CountCharacters(std::string_view utf8);
/// The first n characters of a string (whole code points).
std::string FirstCharacters(std::string_view utf8, int n);
/// A typewriter as the boxes make it: 0.6 a frame, smoothness 10, each character easing in by
/// ease kind 10 from (0, dy) with the given alpha duration.
std::unique_ptr<rt::RichText> MakeTypist(double dy = 1, double alpha_duration = 0);
/// Gives a typewriter the narrator's tick: aTextCollectiblesFast per character, at most 6 at
/// once, pitch 0.7 to 1.1.
void AddTick(rt::RichText& typist);
/// The "action" verb held (fast-forward) and a page-turn press ("interact" or a click).
bool FastForwardHeld();
bool PageTurnPressed(bool with_click = true);

/// A line with the player's typed name put in for "{a}", escaped so that it shows as typed and
/// never acts as markup; TextWithName looks the line up first.
std::string LineWithName(std::string_view line, std::string_view typed_name);
std::string TextWithName(std::string_view key, std::string_view typed_name);

/// The Hand frozen or freed ("MOVE"); Rida frozen or freed; the cursor shown or hidden. Each does
/// nothing when that avatar isn't in the room.
void FreezeHand();
void FreeHand();
void FreezeRida();
void FreeRida();
void ShowCursor(bool show);

}  // namespace dialogue
