/*
 * Runs the boxes as thin layers over DialogueScene: Form picks the look and names the close
 * animation, on_step holds characters, cursor or camera where a box needs it, and OnEnd brings the
 * cursor back. Freeing Rida is left to the close animations, which do it as soon as oTextBoxEnd or
 * oTextBoxEnd1 is created. The holding is repeated every frame and comes before the call to the
 * base step.
 */
#include "dialogue/boxes.h"

#include <nlohmann/json.hpp>

#include "runtime/assets.h"
#include "runtime/draw.h"
#include "world/shared/world_util.h"

RT_DEFINE_OBJECT(oTextBox)
RT_DEFINE_OBJECT(oTextBox1)
RT_DEFINE_OBJECT(oTextDefault)
RT_DEFINE_OBJECT(oTextBoxSimple1)
RT_DEFINE_OBJECT(oTextBoxEnd)
RT_DEFINE_OBJECT(oTextBoxEnd1)
RT_DEFINE_OBJECT(oTextBoxEndSimple1)

namespace {

constexpr double kBoxDepth = -1e22;
constexpr int kAcceptFrames = 4;

oCamera* camera() {
  return rt::instance_first<oCamera>();
}

}  // namespace

// --- oTextBox ------------------------------------------------------------------------------------

SceneForm oTextBox::Form() const {
  SceneForm f;
  f.variant = SceneVariant::Legacy;
  f.speaker = "nameRida";
  f.boxWidth = 280;
  f.box = "sTextbox";
  f.voiced = false;
  // Has to match a class registered above; its on_create frees Rida, which OnEnd does not do.
  f.closeAnimation = "oTextBoxEnd";
  f.closeOnLayer = "Text";
  f.clickTurns = false;
  f.legacyGarden = false;
  return f;
}

void oTextBox::on_create() {
  super::on_create();
  alarm[0] = kAcceptFrames;
}

void oTextBox::on_alarm(int n) {
  if (n == 0) accept = true;
}

void oTextBox::on_step() {
  depth = kBoxDepth;
  dialogue::FreezeRida();
  dialogue::ShowCursor(false);
  // The base step comes last so that, should the box end in it, the cursor OnEnd shows is not
  // hidden again by the line above.
  super::on_step();
}

void oTextBox::OnEnd() {
  dialogue::ShowCursor(true);
}

// --- oTextBox1 -----------------------------------------------------------------------------------

SceneForm oTextBox1::Form() const {
  SceneForm f;
  f.variant = SceneVariant::Legacy;
  f.speaker = "???";
  f.boxWidth = 280;
  f.box = "sTextbox1";
  f.voiced = false;
  f.closeAnimation = "oTextBoxEnd1";
  f.closeOnLayer = "Text";
  return f;
}

void oTextBox1::on_create() {
  super::on_create();
  alarm[0] = kAcceptFrames;
}

void oTextBox1::on_alarm(int n) {
  if (n == 0) accept = true;
}

void oTextBox1::on_step() {
  ParentStep();
  depth = kBoxDepth;
  // While skip is false the page still types and the talker animates; once it is true, the talker
  // is stopped on frame 0.
  talk = !skip;
  if (rt::Instance* t = rt::resolve(c)) {
    t->image_speed = talk ? 1 : 0;
    if (!talk) t->image_index = 0;
  }
  dialogue::FreezeRida();
  dialogue::FreezeHand();
  dialogue::ShowCursor(false);
  super::on_step();
}

void oTextBox1::on_animation_end() {
  if (!sprite_index.valid()) return;
  const bool box1 = rt::sprite_get_name(sprite_index) == "sTextbox1";
  // Holds the box on a resting frame: 3 for sTextbox1, 2 for any other sprite. The cap keeps a
  // shorter sprite in range, so one with 2 frames stops on min(2, 1) = 1.
  image_index = std::min(box1 ? 3 : 2, rt::sprite_get_number(sprite_index) - 1);
  image_speed = 0;
}

void oTextBox1::OnEnd() {
  dialogue::ShowCursor(true);
}

// --- oTextDefault --------------------------------------------------------------------------------

SceneForm oTextDefault::Form() const {
  SceneForm f;
  f.variant = SceneVariant::Legacy;
  f.boxWidth = 280;
  f.box = "sTextbox";
  f.voiced = false;
  f.blip = "aText";
  return f;
}

void oTextDefault::on_create() {
  super::on_create();
  // Set after the base's on_create so that it cannot overwrite them.
  textX = 13, textY = 150, nameX = 13, nameY = 131;
}

void oTextDefault::on_draw_gui() {
  ParentDrawGui();
  super::on_draw_gui();
}

// --- oTextBoxSimple1 -----------------------------------------------------------------------------

SceneForm oTextBoxSimple1::Form() const {
  SceneForm f;
  f.variant = SceneVariant::Narrator;
  f.boxWidth = 270;
  f.box = "sTextboxSimple1";
  f.voiced = false;
  f.freezeHand = true;
  return f;
}

void oTextBoxSimple1::on_create() {
  super::on_create();
  alarm[0] = kAcceptFrames;
  // Has to be read here: on_step overwrites follow every frame, and a later read would give the
  // point instead of the old target.
  if (oCamera* cam = camera()) followStart = cam->follow;
}

void oTextBoxSimple1::on_alarm(int n) {
  if (n == 0) accept = true;
}

void oTextBoxSimple1::on_step() {
  // A jumpscare takes over: the box goes at once and gives nothing back.
  if (world::exists_named("oJumpscare")) {
    rt::instance_destroy(this);
    // Leaving before the lines below keeps the box from hiding the cursor or taking the camera
    // once more.
    return;
  }
  dialogue::ShowCursor(false);
  if (oCamera* cam = camera()) cam->follow = CameraTarget(rt::resolve(point));
  super::on_step();
}

void oTextBoxSimple1::OnEnd() {
  dialogue::ShowCursor(true);
  if (oCamera* cam = camera()) cam->follow = followStart;
  dialogue::FreeHand();
  // clue is passed on unchecked, kNoClue included; telling the two cases apart is left to
  // CluesCollect.
  CluesCollect(clue, x, y);
}

void oTextBoxSimple1::dump_fields(nlohmann::json& out) const {
  super::dump_fields(out);
  out["clue"] = clue;
}

// --- Close animations ----------------------------------------------------------------------------

void oTextBoxEnd::on_create() {
  sprite_index = rt::sprite_find("sTextboxEnd");
  // Comes before the sprite check, so Rida is freed even when the picture is missing.
  dialogue::FreeRida();
  if (!sprite_index.valid()) rt::instance_destroy(this);
}

void oTextBoxEnd::on_animation_end() {
  rt::instance_destroy(this);
}

void oTextBoxEnd::on_draw() {
  if (sprite_index.valid()) draw_self();
}

void oTextBoxEnd::on_draw_gui() {
  if (sprite_index.valid()) rt::draw_sprite(sprite_index, image_index, 0, 180);
}

void oTextBoxEnd1::on_create() {
  sprite_index = rt::sprite_find("sTextboxEnd1");
  dialogue::FreeRida();
  // Without its picture there is nothing to play: it goes at once.
  if (!sprite_index.valid()) rt::instance_destroy(this);
}

void oTextBoxEnd1::on_animation_end() {
  rt::instance_destroy(this);
}

void oTextBoxEnd1::on_draw_gui() {
  rt::draw_sprite(sprite_index, image_index, 0, 180);
}

void oTextBoxEndSimple1::on_create() {
  rt::instance_destroy(this);
}
