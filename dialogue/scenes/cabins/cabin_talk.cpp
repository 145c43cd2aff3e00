/*
 * Builds the forms of the gardener's talks and turns the Hand for them; the helpers that touch the
 * Hand do nothing when cts::Hand() gives none.
 */
#include "dialogue/scenes/cabins/cabin_talk.h"

#include "assets/names.h"
#include "core/Text.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/avatar/oMousePlayer.h"

RT_DEFINE_OBJECT(CabinTalk)

SceneForm CabinTalk::Talk(std::string keys, int pages, double width) {
  return Voiced(std::move(keys), pages, "nameRida", cabin_talk::kGardener, width);
}

SceneForm CabinTalk::OneLine(const std::string& key, double width) {
  SceneForm f = Talk("", 1, width);
  f.lines = {Text(key)};
  // The clip's name is the key with its first letter swapped: "textCabin2" gives "aVO_TextCabin2".
  // The key can't be empty, since substr(1) would throw.
  f.voices = {"aVO_T" + key.substr(1)};
  return f;
}

SceneForm Day2CabinTalk::FinishedLine(const std::string& key, double width) {
  SceneForm f = OneLine(key, width);
  f.endSound = "aTextFinished";
  return f;
}

void CabinTalk::Day2Start(std::string_view sprite) {
  if (oMousePlayer* h = cts::Hand()) h->state = "IDLE";
  scenes::Picture(Talker(), sprite, 0);
}

void CabinTalk::LookLeft() {
  if (oMousePlayer* h = cts::Hand()) h->sprite_index = sHandLeft;
}

void CabinTalk::LookUp() {
  if (oMousePlayer* h = cts::Hand()) h->sprite_index = sHandUp;
}
