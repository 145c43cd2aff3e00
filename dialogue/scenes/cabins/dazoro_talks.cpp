/*
 * Runs an unvoiced talk from its own step: it holds the Hand idle, sets Dazoro's picture and
 * motion, then turns the page or ends the talk on a press. The scenes shape it through small hooks
 * for pose, picture, sounds and clues. The end runs BeforeEnd, CommonEnd and AfterEnd in that
 * order, and only then is the talk destroyed, at once or by an alarm.
 */
#include "dialogue/scenes/cabins/dazoro_talks.h"

#include "dialogue/scenes/scene_kit.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

RT_DEFINE_OBJECT(DazoroTalk)

namespace {
constexpr double kTalkDepth = -600;
constexpr double kWidth = 270;
constexpr int kLingerTimer = 1;
}  // namespace

SceneForm DazoroTalk::Talk(std::string keys, int pages) {
  SceneForm f;
  f.keys = std::move(keys);
  f.pages = pages;
  f.speaker = "nameDazoro";
  f.boxWidth = kWidth;
  f.voiced = false;
  f.talker = "oDazoro";
  f.talkSprites.assign(static_cast<size_t>(pages), "");
  f.animateTalker = false;
  f.freezeTalkerAtEnd = false;
  f.endSound = "";
  f.keepDepth = true;
  return f;
}

void DazoroTalk::Pose(const char* sprite) {
  if (rt::Instance* d = Talker())
    if (const rt::Sprite s = rt::sprite_find(sprite); s.valid()) d->sprite_index = s;
}

void DazoroTalk::on_step() {
  depth = kTalkDepth;
  // Without the ended_ test a lingering talk would freeze the Hand again on the step after
  // CommonEnd freed it.
  if (oMousePlayer* h = rt::instance_first<oMousePlayer>(); h && !ended_) h->idle = true;
  if (const std::string p = PoseEveryStep(); !p.empty()) Pose(p.c_str());
  timer -= 1;
  if (rt::Instance* d = Talker()) {
    if (!skip) {
      d->image_speed = 1;
    } else {
      d->image_speed = 0;
      d->image_index = 0;
    }
  }
  // An ended talk that lingers takes no more presses: its end runs once.
  if (!ended_ && dialogue::PageTurnPressed() && CanTurn()) {
    if (!LastPage()) {
      NextPage();
    } else {
      Finish();
      // With no linger, Finish has already destroyed this talk, so OnStep must not run on it; a
      // lingering one is still alive and goes on.
      if (!alive()) return;
    }
  }
  OnStep();
}

void DazoroTalk::Finish() {
  ended_ = true;
  BeforeEnd();
  CommonEnd();
  AfterEnd();
  if (Linger() > 0)
    alarm[kLingerTimer] = Linger();
  else
    rt::instance_destroy(this);
}

void DazoroTalk::on_alarm(int n) {
  if (n == kLingerTimer) rt::instance_destroy(this);
}

void DazoroTalk::CommonEnd() {
  scenes::Play("aTextFinished", scenes::kEndPriority);
  if (rt::Instance* d = Talker()) {
    if (const rt::Sprite s = rt::sprite_find("sDazoroDown"); s.valid()) d->sprite_index = s;
    d->image_index = 0;
    d->image_speed = 0;
  }
  if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->idle = false;
}

void DazoroTalk::on_draw() {
  const std::string p = Picture(page);
  // The picture goes as soon as the talk ends, even while the talk lingers.
  if (p.empty() || ended_) return;
  if (const rt::Sprite s = rt::sprite_find(p); s.valid()) rt::draw_sprite(s, picture_frame, 0, 0);
}
