/*
 * Holds what the dialogue boxes share: access to the current page, the indicator, the freezing of
 * the avatars, and helpers for typewriters, input and counting characters. ParentDrawGui does more
 * than draw, since it also sets the typing speed and advances `charcount`, so a member that relies
 * on it must call it once per frame. The avatar helpers look their target up on each call and keep
 * no pointer.
 */
#include "dialogue/oText.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "cursor/oMouse.h"
#include "dialogue/boxes.h"
#include "flashlight/oPlayer.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/verbs.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

RT_DEFINE_OBJECT(oText)

namespace {

// PageText returns a reference, so its out-of-range result needs a string that outlives the call.
const std::string kNoPage;

// Where the parent draws the indicator for a member's box picture; false: no indicator.
bool indicator_x(rt::Sprite box, double& x) {
  if (box == sTextbox1 || box == sTextboxShow1 || box == sTextboxShowSimple1) {
    x = 0;
  } else if (box == sTextboxSimple1) {
    x = 10;
  } else if (box == sTextbox1_JP || box == sTextboxSimple1_JP) {
    x = 30;
  } else {
    // `x` is left untouched here, so callers must test the result before using it.
    return false;
  }
  return true;
}

}  // namespace

const std::string& oText::PageText() const {
  if (page < 0 || page >= static_cast<int>(text.size())) return kNoPage;
  return text[page];
}

double oText::PageLength() const {
  return dialogue::CountCharacters(PageText());
}

void oText::ParentDrawGui() {
  const bool fast = dialogue::FastForwardHeld();
  rt::Sprite mark;
  // A finished page wins over fast-forward, so with both true the skip mark is drawn.
  if (skip)
    mark = sTextboxSkip1;
  else if (fast)
    mark = sTextboxFastForward;
  if (mark.valid()) {
    double x = 0;
    if (indicator_x(sprite_index, x)) rt::draw_sprite(mark, i, x, 180);
    // Subtitles get the mark at x 30 whatever their box picture is.
    if (name == "CUTSCENE") rt::draw_sprite(mark, i, 30, 180);
  }
  if (fast) {
    if (typist) typist->set_speed(2, 10);
    charcount += 2;
  } else if (typist) {
    typist->set_speed(0.5, 10);
  }
  // At 0.04 a call the image takes about 50 calls to pass 2 and start again.
  i += 0.04;
  if (i > 2) i = 0;
}

void oText::ParentStep() {
  // This runs every step, so without the test for the closing box it would freeze Rida again right
  // after something freed her. The Hand's test below does the same for its own closing box.
  if (auto* rida = rt::instance_first<oPlayer>(); rida && !rt::instance_exists<oTextBoxEnd>()) {
    rida->idle = true;
    rida->move = false;
  }
  if (!rt::instance_exists<oTextBoxEndSimple1>()) dialogue::FreezeHand();
}

void oText::dump_fields(nlohmann::json& out) const {
  out["page"] = page;
  out["pages"] = text.size();
  out["charcount"] = charcount;
  out["skip"] = skip;
  out["timer"] = timer;
  out["name"] = name;
}

namespace dialogue {

int CountCharacters(std::string_view s) {
  int n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

std::string FirstCharacters(std::string_view s, int n) {
  size_t end = 0;
  int seen = 0;
  while (end < s.size()) {
    if ((static_cast<unsigned char>(s[end]) & 0xC0) != 0x80) {
      // The stop comes only at the start of a character, so the last one kept has all its bytes:
      // for "éa" and n = 1, `end` stops at 2. If n exceeds the count, the whole string comes back.
      if (seen == n) break;
      ++seen;
    }
    ++end;
  }
  return std::string(s.substr(0, end));
}

std::unique_ptr<rt::RichText> MakeTypist(double dy, double alpha_duration) {
  auto t = std::make_unique<rt::RichText>();
  t->set_speed(0.6, 10);
  rt::TypeEntrance e;
  e.ease = static_cast<int>(rt::TypeEase::Elastic);
  e.dx = 0;
  e.dy = dy;
  e.alpha_duration = alpha_duration;
  t->set_entrance(e);
  return t;
}

void AddTick(rt::RichText& typist) {
  rt::TypeSounds ticks;
  ticks.sounds.push_back(aTextCollectiblesFast);
  ticks.overlap = 6;
  ticks.pitch_min = 0.7;
  ticks.pitch_max = 1.1;
  typist.set_sounds(ticks);
  // The tick's voices, so that no more than `overlap` of them sound at once.
  auto voices = std::make_shared<std::vector<rt::Voice>>();
  // The callback holds its own shared pointer, so the voice list outlives this function and
  // belongs to this one typewriter.
  typist.on_character([voices](const rt::TypeCharacter& c) {
    if (!c.sounds || c.sounds->sounds.empty()) return;
    // Finished voices must go before the count below, or the ticks would fall silent for good
    // after the first six.
    std::erase_if(*voices, [](rt::Voice v) { return !rt::audio_is_playing(v); });
    if (c.sounds->overlap > 0 && static_cast<int>(voices->size()) >= c.sounds->overlap) return;
    // The upper bound is inclusive, hence the - 1; the empty list was ruled out above.
    const rt::Sound s = c.sounds->sounds[rt::irandom(static_cast<long>(c.sounds->sounds.size()) - 1)];
    const double pitch = rt::random_range(c.sounds->pitch_min, c.sounds->pitch_max);
    const rt::Voice v = rt::audio_play_sound(s, 0, false, 1, 0, pitch);
    if (v.valid()) voices->push_back(v);
  });
}

std::string LineWithName(std::string_view line, std::string_view typed_name) {
  return TextSubstitute(line, rt::richtext_escape(typed_name));
}

std::string TextWithName(std::string_view key, std::string_view typed_name) {
  return Text(key, rt::richtext_escape(typed_name));
}

bool FastForwardHeld() {
  return global.keyLightHold;
}

bool PageTurnPressed(bool with_click) {
  // On a touch screen the buttons hide while a dialogue is open: there a tap turns every page,
  // even of a box a desktop click leaves alone, or a touch player could never close it.
  const bool on_touch = rt::input_source() == rt::InputSource::Touch;
  return rt::verb_check_pressed("interact") ||
         ((with_click || on_touch) && global.mouseClickPressed);
}

void FreezeHand() {
  if (auto* h = rt::instance_first<oMousePlayer>()) h->idle = true;
}

void FreeHand() {
  if (auto* h = rt::instance_first<oMousePlayer>()) {
    h->idle = false;
    // Clearing `idle` alone would leave a state such as the "IDLE" that oStayLeave sets.
    h->state = "MOVE";
  }
}

void FreezeRida() {
  if (auto* r = rt::instance_first<oPlayer>()) r->idle = true;
}

void FreeRida() {
  // Only `idle` is cleared; `move`, which ParentStep sets to false, is left as it is.
  if (auto* r = rt::instance_first<oPlayer>()) r->idle = false;
}

void ShowCursor(bool show) {
  if (auto* m = rt::instance_first<oMouse>()) m->visible = show;
}

}  // namespace dialogue
