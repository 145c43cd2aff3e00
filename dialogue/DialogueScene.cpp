/*
 * Runs a dialogue scene from the SceneForm its subclass returns. on_create copies the form into
 * the fields and opens page 0, on_step turns pages, and the draw events slide the box in and do
 * the typing. The two sides meet in skip: the drawing code sets it when a page's count is
 * complete, and on_step reads it through CanTurn, so by default a page has to be drawn to its end
 * before it can turn. timer holds the text back at first: it starts at 10, drops by 1 a step, and
 * lines appear once it is below -1, on the 12th step.
 */
#include "dialogue/DialogueScene.h"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <cmath>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "dialogue/talkers.h"
#include "runtime/assets.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/view.h"
#include "world/shared/world_util.h"

RT_DEFINE_OBJECT(DialogueScene)

namespace {

constexpr double kVoicedDepth = -1e22;
constexpr double kNarratorDepth = -1e62;
constexpr rt::Colour kShadowPurple = 8388736;  // #800080
constexpr int kJapanese = 5, kEnglish = 0, kKorean = 6;
// Voice clips give way to the end sound and the blips when voices run short.
constexpr int kVoicePriority = 1, kEndSoundPriority = 10;

// Subtitle and Watcher get an empty name, which on_create turns into an invalid sprite, so no box
// is drawn unless the form names one.
std::string default_box(SceneVariant v) {
  switch (v) {
    case SceneVariant::Voiced: return "sTextbox1";
    case SceneVariant::Narrator: return "sTextboxSimple1";
    case SceneVariant::Legacy: return "sTextbox";
    default: return "";
  }
}

// These variants own a typist and may play voice clips. Legacy and Watcher have neither and cut
// their lines by charcount instead.
bool typewriter_variant(SceneVariant v) {
  return v == SceneVariant::Voiced || v == SceneVariant::Subtitle || v == SceneVariant::Narrator;
}

// The sprite font of the watcher's lines: capitals and a few marks, drawn from sWeirdFont.
rt::Font weird_font() {
  static rt::Font font;
  static bool made = false;
  if (!made) {
    // Set before the lookup, so a missing sprite is looked for once and the empty font is returned
    // from then on.
    made = true;
    if (const rt::Sprite s = rt::sprite_find("sWeirdFont"); s.valid())
      font = rt::font_add_sprite(s, U" ABCDEFGHIJKLMNOPQRSTUVWXYZ\"'.,!?", false, 0);
  }
  return font;
}

// The slide-in's progress through the curve (straight when the curve asset is missing).
double slide(rt::Curve c, double percent) {
  return rt::animcurve_exists(c) ? rt::animcurve_channel_evaluate(c, 0, percent) : percent;
}

// Needed because the sprite font has no small letters. Bytes outside a to z, including those of
// multi-byte UTF-8 characters, pass through unchanged.
std::string upper_ascii(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return s;
}

}  // namespace

rt::Font DialogueScene::WatcherFont() {
  return weird_font();
}

// Taken from the actual subclass, and OpenPage builds clip and talk sprite names from it, so
// renaming a scene class also changes which assets it finds.
std::string DialogueScene::SceneName() const {
  std::string n = type().name();
  if (!n.empty() && n[0] == 'o') n.erase(0, 1);
  return n;
}

// Looked up from the handle on each call, so callers test for null every time instead of keeping
// the pointer.
rt::Instance* DialogueScene::Talker() const {
  return rt::resolve(character);
}

// The order counts: the form comes first because everything reads it, and the talker is found
// before OpenPage(0), which gives it its sprite. OnCreate comes last, so a subclass can override
// anything set here.
void DialogueScene::on_create() {
  form_ = Form();
  timer = 10;
  page = 0;
  charcount = 0;
  skip = false;
  if (!form_.lines.empty()) {
    text = form_.lines;
  } else if (!form_.keys.empty()) {
    // Lines win over keys. With keys at least one page is made: "abc" with pages 0 still looks up
    // "abc_0". With neither, text keeps what it already held.
    text.clear();
    for (int n = 0; n < std::max(1, form_.pages); ++n)
      text.push_back(Text(form_.keys + "_" + std::to_string(n)));
  }
  if (form_.variant == SceneVariant::Subtitle)
    name = "CUTSCENE";
  else if (form_.speaker.empty() || form_.speaker == "???")
    name = form_.speaker;
  else
    name = Text(form_.speaker);

  boxWidth = form_.boxWidth;
  const std::string box = form_.box.empty() ? default_box(form_.variant) : form_.box;
  box_sprite_ = box.empty() ? rt::Sprite{} : rt::sprite_find(box);
  sprite_index = box_sprite_;
  // Legacy boxes keep their speed so that the opening animation can play; on_animation_end stops
  // it.
  if (form_.variant != SceneVariant::Legacy) image_speed = 0;
  curve = rt::animcurve_find("curve1");
  if (form_.variant == SceneVariant::Watcher) stringHeight = 18;
  if (form_.variant == SceneVariant::Subtitle) {
    textX = form_.textX;
    textY = 158;
  }
  // Legacy positions are set once here, as its drawing never calls ApplyLanguageLayout, which
  // resets the voiced and narrator positions on each draw.
  if (form_.variant == SceneVariant::Legacy) {
    if (form_.legacyGarden) {
      textX = 36, textY = 150, nameX = 36, nameY = 131;
    } else {
      textX = 13, textY = 140, nameX = 13, nameY = 124;
    }
  }
  if (!form_.blip.empty()) textAudio = rt::sound_find(form_.blip);
  if (typewriter_variant(form_.variant)) {
    typist = dialogue::MakeTypist(1, 0);
    if (form_.variant == SceneVariant::Narrator) dialogue::AddTick(*typist);
  }
  if (!form_.talker.empty())
    if (rt::Instance* t = world::first_named(form_.talker)) character = t->handle();
  if (form_.freezeHand) dialogue::FreezeHand();
  OpenPage(0);
  OnCreate();
}

void DialogueScene::OpenPage(int n) {
  if (voice.valid()) rt::audio_stop_sound(voice);
  // Cleared so that a page without a clip does not leave End holding the previous page's voice.
  voice = rt::Voice{};
  if (form_.voiced && typewriter_variant(form_.variant)) {
    std::string clip;
    // A list shorter than the scene covers only its first pages: with one entry and three pages,
    // page 0 uses the entry while 1 and 2 fall back to the naming rule. An empty entry silences
    // its page. The talk sprites below work the same way.
    if (n < static_cast<int>(form_.voices.size()))
      clip = form_.voices[n];
    else
      clip = "aVO_" + SceneName() + "_" + std::to_string(n);
    if (!clip.empty())
      if (const rt::Sound s = rt::sound_find(clip); s.valid())
        voice = rt::audio_play_sound(s, kVoicePriority, false);
  }
  if (rt::Instance* t = Talker()) {
    std::string talk;
    if (n < static_cast<int>(form_.talkSprites.size())) {
      talk = form_.talkSprites[n];
    } else {
      std::string who = form_.talker;
      if (!who.empty() && who[0] == 'o') who.erase(0, 1);
      talk = "s" + who + "_" + SceneName() + "_" + std::to_string(n);
    }
    if (!talk.empty()) TalkerSetPage(t, rt::sprite_find(talk));
  }
  OnPage(n);
}

// skip is not reset here; the next draw's count clears it when it finds the new page untyped.
void DialogueScene::NextPage() {
  if (LastPage()) {
    End();
    return;
  }
  ++page;
  charcount = 0;
  OpenPage(page);
}

// The close animation needs x, y and depth, so it is created before the scene is destroyed. OnEnd
// runs on this object after the destroy call, so what it starts comes when the scene has already
// been removed.
void DialogueScene::End() {
  if (voice.valid() && form_.stopClipAtEnd) rt::audio_stop_sound(voice);
  if (!form_.endSound.empty())
    if (const rt::Sound s = rt::sound_find(form_.endSound); s.valid())
      rt::audio_play_sound(s, kEndSoundPriority, false);
  if (!form_.closeAnimation.empty()) {
    if (const rt::ObjectType* t = rt::object_find(form_.closeAnimation)) {
      if (form_.closeOnLayer.empty())
        rt::instance_create_depth(x, y, depth, *t);
      else
        rt::instance_create_layer(x, y, form_.closeOnLayer, *t);
    }
  }
  if (rt::Instance* t = Talker(); t && form_.freezeTalkerAtEnd) {
    t->image_speed = 0;
    // The last image is the count less one; the max keeps the index at 0 for a sprite without
    // images.
    t->image_index = std::max(0, rt::sprite_get_number(t->sprite_index) - 1);
  }
  rt::instance_destroy(this);
  OnEnd();
}

void DialogueScene::on_step() {
  if (!form_.keepDepth) {
    if (form_.variant == SceneVariant::Voiced) depth = kVoicedDepth;
    if (form_.variant == SceneVariant::Narrator) depth = kNarratorDepth;
  }
  if (form_.freezeHand) dialogue::FreezeHand();
  timer -= 1;
  if (dialogue::PageTurnPressed(form_.clickTurns) && CanTurn()) {
    NextPage();
    // The turn may have ended the scene. Going on would run OnStep for a removed scene and could
    // set the talker that End froze moving again.
    if (!alive()) return;
  }
  if (rt::Instance* t = Talker(); t && form_.animateTalker && !skip) t->image_speed = 1;
  OnStep();
}

// Decides when the page counts as typed, apart from the typist that shows the letters. At 0.5 a
// draw, a page of length 40 is full after 80 draws and skip is set on the next one; an empty page
// sets it at once.
void DialogueScene::CountTyped(double per_frame) {
  if (charcount < PageLength()) {
    charcount += per_frame;
    skip = false;
  } else {
    skip = true;
  }
}

// Moves yy from 180 to 0 as percent goes from 0 to 1; on a straight curve, percent 0.5 gives 90.
// The cap keeps the curve from being read past its end. It advances per draw, so 0.05 takes about
// 20 draws.
void DialogueScene::SlideIn(double per_frame) {
  percent = std::min(1.0, percent + per_frame);
  yy = startLine - startLine * slide(curve, percent);
}

bool DialogueScene::CountWithBlip() {
  if (charcount >= PageLength()) {
    skip = true;
    return false;
  }
  // The blip sounds at every even count (every fourth frame), unless it still plays.
  if (std::fmod(charcount, 2.0) == 0 && textAudio.valid() && !rt::audio_is_playing(textAudio))
    rt::audio_play_sound(textAudio, 8, false);
  // The even-count test above compares exactly, which works because 0.5 and the 5 added on a click
  // are exact in binary. A speed such as 0.3 would seldom land on an even number.
  charcount += textSpeed;
  skip = false;
  return true;
}

void DialogueScene::DrawBox(double bx, double by) {
  if (sprite_index.valid()) rt::draw_sprite(sprite_index, 0, bx, by);
}

// The look is set again on each draw, so a changed layout reaches the typist at once. typed_page_
// starts at -1, so page 0 always restarts it.
void DialogueScene::HoldPageInTypist() {
  typist->set_font(global.fontMain);
  typist->set_colour(rt::c_white);
  typist->set_wrap(boxWidth);
  typist->set_line_height(stringHeight);
  typist->set_align(rt::HAlign::Left, valign == 0 ? rt::VAlign::Top : rt::VAlign::Middle);
  // A new page types from nothing, even when its line repeats the last one.
  if (typed_page_ != page || typist->text() != PageText()) {
    typist->restart(PageText());
    typed_page_ = page;
  }
}

void DialogueScene::DrawTypedPage(double tx, double ty) {
  if (!typist) return;
  HoldPageInTypist();
  typist->tick();
  typist->draw(tx, ty);
}

// Runs on every draw, so a language change shows while the scene is open. The second branch
// restores the form's width and picture after Japanese. A voiced box in any other language matches
// neither branch and keeps its present values.
void DialogueScene::ApplyLanguageLayout() {
  const bool narrator = form_.variant == SceneVariant::Narrator;
  if (global.locale == kJapanese) {
    if (!narrator) nameX = 35, nameY = 128;
    textX = 6, textY = 145, stringHeight = 15, boxWidth = 310;
    sprite_index = narrator ? sTextboxSimple1_JP : sTextbox1_JP;
  } else if (global.locale == kEnglish || global.locale == kKorean || narrator) {
    nameX = 47, nameY = 131, textX = 28, textY = 150, stringHeight = 11;
    boxWidth = form_.boxWidth;
    sprite_index = box_sprite_;
  }
}

// Typing begins before the slide is over, so the text and the name add yy as well and travel with
// the box.
void DialogueScene::DrawVoiced() {
  SlideIn(0.05);
  DrawBox(0, 180 + yy);
  ParentDrawGui();
  ApplyLanguageLayout();
  if (timer < -1) {
    rt::draw_set_font(global.fontMain);
    rt::draw_set_colour(rt::c_white);
    CountTyped(0.5);
    DrawTypedPage(textX, textY + yy);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_text(nameX, nameY + yy, name);
    rt::draw_set_halign(rt::HAlign::Left);
  }
}

namespace {
constexpr double kSubtitleBottom = 178;  // the lowest a subtitle's last line may reach
}  // namespace

void DialogueScene::DrawSubtitle() {
  SlideIn(0.05);
  ParentDrawGui();
  textX = (global.locale == kEnglish || global.locale == kKorean) ? 6 : form_.textX;
  if (timer < -1) {
    rt::draw_set_font(global.fontMain);
    CountTyped(0.5);
    // A page of more lines than the film's strip holds (Japanese lines are taller) is lifted so
    // that its last line stays on the screen; the typist measures the whole page, typed or not.
    double y = textY + yy;
    if (typist) {
      // The typist must hold the current page before its height is read. The second call inside
      // DrawTypedPage then finds the same page and does not restart it.
      HoldPageInTypist();
      // A height of 33 gives 178 - 33 = 145 and lifts the text from 158; a height of 11 gives 167,
      // so it stays at 158.
      y = std::min(y, kSubtitleBottom - typist->height());
    }
    DrawTypedPage(textX, y);
  }
}

void DialogueScene::DrawNarrator() {
  // Slower than the other boxes: about 30 draws instead of 20.
  SlideIn(1.0 / 30);
  DrawBox(0, 180 + yy);
  ParentDrawGui();
  ApplyLanguageLayout();
  if (timer < -1) {
    rt::draw_set_font(global.fontMain);
    CountTyped(0.5);
    DrawTypedPage(textX, textY + yy);
  }
}

void DialogueScene::DrawLegacyGui() {
  if (form_.legacyNarrator) {
    const rt::Sprite border = rt::sprite_find("sTextBorder");
    if (border.valid()) rt::draw_sprite(border, borderImage, 0, 0);
    // Opens the border by 0.3 a draw and holds it at image 3 after about ten draws.
    borderImage = std::min(3.0, borderImage + 0.3);
    if (sprite_index.valid()) rt::draw_sprite(sprite_index, image_index, 0, 0);
  }
  if (timer >= -1) return;
  rt::draw_set_font(global.fontMain);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_valign(rt::VAlign::Top);
  talk = CountWithBlip();
  // Held down, the pointer adds 5 to the usual 0.5 a draw, so a page of length 44 fills in 8
  // draws.
  if (form_.legacyNarrator && global.mouseClick) charcount += 5;
  const std::string shown = dialogue::FirstCharacters(PageText(), static_cast<int>(charcount));
  if (form_.legacyNarrator) {
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_text_ext(160, 150, shown, stringHeight, boxWidth);
    rt::draw_set_halign(rt::HAlign::Left);
    if (skip)
      if (const rt::Sprite s = rt::sprite_find("sTextboxSkip1"); s.valid()) rt::draw_sprite(s, i, 0, 180);
    return;
  }
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_text_ext(textX, textY, shown, stringHeight, boxWidth);
  rt::draw_text(nameX, nameY, name);
}

void DialogueScene::DrawWatcher(bool on_screen) {
  if (timer >= -1) return;
  CountWithBlip();
  if (form_.spriteFont && on_screen && global.mouseClick) charcount += 5;
  // Drawn in the world, the line needs the view's corner added to stay put on the screen; in the
  // GUI layer it does not.
  const double ox = on_screen ? 0 : rt::view_x(), oy = on_screen ? 0 : rt::view_y();
  double tx = ox + (rt::irandom(1) == 0 ? 160 : 161), ty = oy + form_.watcherY;
  // irandom includes its upper bound, so x falls on 159 to 161 and y within 1 of watcherY,
  // replacing the sideways-only tremble chosen above.
  if (form_.watcherJitterY) {
    tx = ox + 159 + rt::irandom(2);
    ty = oy + form_.watcherY - 1 + rt::irandom(2);
  }
  std::string shown = dialogue::FirstCharacters(PageText(), static_cast<int>(charcount));
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  if (form_.spriteFont) {
    shown = upper_ascii(shown);
    rt::draw_set_font(weird_font());
    // The shadow trembles on its own, so line and shadow never move as one.
    const double sx = ox + (rt::irandom(1) == 0 ? 160 : 161);
    rt::draw_set_colour(kShadowPurple);
    rt::draw_text_ext(sx + 2, ty + 2, shown, stringHeight, boxWidth);
  } else {
    rt::draw_set_font(rt::font_find("fntBattle"));
  }
  rt::draw_set_colour(c);
  rt::draw_text_ext(tx, ty, shown, stringHeight, boxWidth);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_font(global.fontMain);
  if (form_.spriteFont && on_screen && skip) DrawWatcherPrompt();
}

void DialogueScene::DrawWatcherPrompt() {
  if (const rt::Sprite s = rt::sprite_find("sTextSkip"); s.valid()) rt::draw_sprite(s, i, 320, 180);
  i += 0.04;
  // Steps through images 0 and 1, about 25 draws each, then starts over.
  if (i > 2) i = 0;
}

// Keeps the box 180 below the top of the view as the view moves. End also creates the close
// animation at this x and y.
void DialogueScene::on_draw_begin() {
  if (form_.variant == SceneVariant::Legacy && !form_.legacyNarrator) {
    x = rt::view_x();
    y = rt::view_y() + 180;
  }
}

void DialogueScene::on_draw() {
  if (form_.variant == SceneVariant::Legacy && !form_.legacyNarrator && sprite_index.valid())
    rt::draw_sprite(sprite_index, image_index, x, y);
  if (form_.variant == SceneVariant::Watcher && !form_.watcherOnScreen) DrawWatcher(false);
}

void DialogueScene::on_draw_gui() {
  switch (form_.variant) {
    case SceneVariant::Voiced: DrawVoiced(); break;
    case SceneVariant::Subtitle: DrawSubtitle(); break;
    case SceneVariant::Narrator: DrawNarrator(); break;
    case SceneVariant::Legacy: DrawLegacyGui(); break;
    case SceneVariant::Watcher:
      if (form_.watcherOnScreen) {
        DrawWatcher(true);
      } else if (form_.spriteFont) {
        // The desktop's lines take the pointer and show their prompt from the first frame, so a
        // pointer held as the screen opens shows the first line whole once it types.
        if (global.mouseClick) charcount += 5;
        if (skip) DrawWatcherPrompt();
      }
      break;
  }
}

void DialogueScene::on_animation_end() {
  // The legacy box's sprite opens once and then holds its open image.
  if (form_.variant != SceneVariant::Legacy || !sprite_index.valid()) return;
  const bool show = rt::sprite_get_name(sprite_index) == "sTextboxShow";
  // Holds image 3 for sTextboxShow and 2 for other boxes, but never past the last: a sprite of two
  // images stops at 1.
  image_index = std::min(show ? 3 : 2, rt::sprite_get_number(sprite_index) - 1);
  image_speed = 0;
}

void DialogueScene::dump_fields(nlohmann::json& out) const {
  oText::dump_fields(out);
  out["yy"] = yy;
  out["percent"] = percent;
  out["textX"] = textX;
  out["textY"] = textY;
  out["boxWidth"] = boxWidth;
}
