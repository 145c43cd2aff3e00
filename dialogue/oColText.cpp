/*
 * Opens a dialogue box when "interact" is pressed over the zone. Each step tests two independent
 * ways in, an avatar overlapping the zone and the close-up cursor over it, and both lead to Open,
 * which creates the box and fills it in.
 */
#include "dialogue/oColText.h"

#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "core/oSettings.h"
#include "cursor/oMouse.h"
#include "dialogue/boxes.h"
#include "flashlight/oPlayer.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/verbs.h"
#include "world/avatar/oMousePlayer.h"

RT_DEFINE_OBJECT(oColText)

void oColText::on_create() {
  box = &oTextBox::object_type();
  sprite_index = rt::sprite_find("sColText");
  visible = false;
}

// box must not be null here. A scene zone returns at once, leaving MyTextbox untouched. Otherwise
// a text box gets the lines, with one empty line standing in for an empty list, and only the
// avatar path passes on the clue and point.
rt::Instance* oColText::Open(bool avatar_path) {
  rt::Instance* made = rt::instance_create_layer(x, y, "Text", *box);
  if (cts) return made;
  MyTextbox = made->handle();
  if (auto* t = dynamic_cast<oText*>(made)) {
    t->text = myText.empty() ? std::vector<std::string>{""} : myText;
    t->creator = handle();
    t->name = myname;
    t->textAudio = voice;
  }
  if (avatar_path)
    if (auto* examine = dynamic_cast<oTextBoxSimple1*>(made)) {
      examine->clue = clue;
      examine->point = point;
    }
  return made;
}

void oColText::on_step() {
  const bool interact = rt::verb_check_pressed("interact");
  // The avatar path: Rida or the Hand standing in the zone.
  auto* rida = rt::instance_first<oPlayer>();
  auto* hand = rt::instance_first<oMousePlayer>();
  if (rida || hand) {
    const bool over = (rida && rt::instance_overlaps(*this, *rida)) ||
                      (hand && rt::instance_overlaps(*this, *hand));
    if (over) {
      if (interact && !DialogueOpen()) Open(true);
    } else {
      // Leaving the zone only forgets the handle; the box itself is not closed here.
      MyTextbox = rt::noone;
    }
  }
  // The cursor path, in close-up rooms.
  const oSettings* s = Controller();
  if (auto* cursor = rt::instance_first<oMouse>(); cursor && s && s->hud == 1) {
    if (rt::instance_overlaps(*this, *cursor)) {
      // A tap of the touch cursor reads as a click, never as the verb.
      if ((interact || global.mouseClickPressed) && !DialogueOpen()) Open(false);
    } else {
      MyTextbox = rt::noone;
    }
  }
}

void oColText::dump_fields(nlohmann::json& out) const {
  out["box"] = box ? box->name() : "";
  out["lines"] = myText.size();
  out["clue"] = clue;
  out["cts"] = cts;
}
