/*
 * Runs the volume screen from one table that ties each row to its text, settings field, audio
 * group and test sound. A step moves the cursor or changes the selected volume, then rebuilds that
 * row's text, which the draw event prints as it stands. The accept flag gates both input and the
 * drawing of the rows. Leaving clears it and saves, and a short timer then hands control to the
 * hub and destroys the screen.
 */
#include "settings/oAudioSettingsMenu.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSaveGame.h"
#include "core/oSettings.h"
#include "core/save_settings.h"
#include "frontend/frontend_common.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "settings/settings_common.h"

RT_DEFINE_OBJECT(oAudioSettingsMenu)

namespace {

constexpr int kTimerRepeat = 0, kTimerClose = 1, kTimerShow = 5;
constexpr int kCloseFrames = 2, kShowFrames = 2;
// Goes with kLevels: 20 steps of 0.05 span the range from 0 to 1, and the bar has one frame for
// each level, ends included.
constexpr double kStep = 0.05;
constexpr int kLevels = 20;  // steps from silent to full
constexpr double kGainMs = 1;
constexpr double kDimAlpha = 0.5;
constexpr double kRowX = 90, kRowY = 40, kMenuRowY = 30, kRowStep = 18;
constexpr int kReturnRow = 3;

// The pointer to member lets the same code read and write whichever volume the selected row stands
// for.
struct VolumeRow {
  const char* key;
  const char* icon;
  double oSettings::*field;
  rt::AudioGroup group;
  rt::Sound test;
};

// The row must be 0 to 2. There is no check, and the return row has no entry, so callers test for
// it first.
const VolumeRow& volume_row(int row) {
  static const VolumeRow rows[3] = {
      {"textMusicSettings", "[sSettingsIcons,9]", &oSettings::bgmVol, rt::AudioGroup::Music,
       aMusicTest},
      {"textSFXSettings", "[sSettingsIcons,10]", &oSettings::sfxVol, rt::AudioGroup::Effects,
       aSFXTest},
      {"textVoicesSettings", "[sSettingsIcons,8]", &oSettings::voicesVol, rt::AudioGroup::Voices,
       aVoiceTest},
  };
  return rows[row];
}

}  // namespace

// Compares with each level by tolerance, because repeated steps of 0.05 do not add up exactly. A
// volume of 0.75 matches 1 - 0.05 * 5 and gives 5.
int VolumeBarFrame(double volume) {
  for (int n = 0; n <= kLevels; ++n)
    if (settings::Near(volume, 1 - kStep * n)) return n;
  return -1;
}

// Without a controller, or with a volume between levels, the last bar frame stays. A music volume
// of 0.75 ends the row in "[sSettingsVolume_Icons,5]".
void oAudioSettingsMenu::BuildRow(int row) {
  const VolumeRow& r = volume_row(row);
  const oSettings* s = Controller();
  if (s) {
    const int frame = VolumeBarFrame(s->*r.field);
    if (frame >= 0) bar[static_cast<size_t>(row)] = frame;
  }
  option[static_cast<size_t>(row)] = std::string(r.icon) + " " + Text(r.key) +
                                     "[sSettingsVolume_Icons," +
                                     std::to_string(bar[static_cast<size_t>(row)]) + "]";
}

void oAudioSettingsMenu::on_create() {
  frontend::SetPauseGate(false);
  settings::Play(aOpen);
  settings::RemoveSaveIcon();
  title = settings::Title("textAdjustVolume");
  for (int row = 0; row < 3; ++row) BuildRow(row);
  option[kReturnRow] = Text("return");
  menu_index = 0;
  accept = true;
  visible = false;
  alarm[kTimerShow] = kShowFrames;
}

void oAudioSettingsMenu::on_step() {
  // An alarm of 0 or more is still running, so this one test holds back moves, volume changes,
  // interact and back alike.
  if (!accept || alarm[kTimerRepeat] >= 0) return;
  const bool menu = settings::InMenuRoom();
  const settings::NavPress nav = settings::ReadNav();
  // Outside the main menu the return row is skipped: back is the only way out there.
  if (nav.down) {
    // In the main menu, down from row 3 wraps to 0. Elsewhere down from 2 reaches 3 and is sent on
    // to 0, and up from 0 lands on 3 and is sent back to 2.
    if (++menu_index > maxMenu) menu_index = 0;
    if (!menu && menu_index == kReturnRow) menu_index = 0;
    settings::Play(aScrollDown);
    alarm[kTimerRepeat] = settings::kRepeatFrames;
  }
  if (nav.up) {
    if (--menu_index < 0) menu_index = maxMenu;
    if (!menu && menu_index == kReturnRow) menu_index = kReturnRow - 1;
    settings::Play(aScrollUp);
    alarm[kTimerRepeat] = settings::kRepeatFrames;
  }

  if (menu_index < kReturnRow) {
    const VolumeRow& r = volume_row(menu_index);
    // A move made earlier in this same step has just armed the timer, so the newly selected row's
    // volume is not changed by it.
    if (alarm[kTimerRepeat] < 0) {
      oSettings* s = Controller();
      // The limit is tested before the step: 0.95 goes to 1 and stays there. The group's gain is
      // set even when the volume did not move.
      const auto change = [&](double by) {
        if (s) {
          double& v = s->*r.field;
          if (by > 0 ? settings::Below(v, 1) : settings::Above(v, 0)) v += by;
          rt::audio_group_set_gain(r.group, v, kGainMs);
        }
        // A press at a limit still sounds, so the player hears where the volume stands.
        settings::Stop(r.test);
        settings::Play(r.test);
        alarm[kTimerRepeat] = settings::kRepeatFrames;
      };
      // The timer is not tested again between the two lines, so with both directions held both
      // changes run in turn.
      if (global.keyRight || global.keyRightPressed) change(kStep);
      if (global.keyLeft || global.keyLeftPressed) change(-kStep);
    }
    BuildRow(menu_index);
  }

  // Like the moves, interact and back are read only once the repeat timer has run out.
  const bool back = settings::BackPressed();
  // Excluding back here keeps Leave from running twice, with two saves, when both are pressed in
  // one step.
  if (menu && menu_index == kReturnRow && settings::ConfirmPressed() && !back) Leave();
  if (back) Leave();
}

// Clearing accept stops on_step from reading further input while the close timer runs.
void oAudioSettingsMenu::Leave() {
  settings::Play(aClose);
  SaveSettings();
  SaveIconShow();
  accept = false;
  alarm[kTimerClose] = kCloseFrames;
}

void oAudioSettingsMenu::on_alarm(int n) {
  if (n == kTimerShow) visible = true;
  if (n == kTimerClose) {
    // The test sounds are stopped here because nothing on this screen is left to stop them once it
    // is destroyed.
    for (rt::Sound s : {aMusicTest, aSFXTest, aVoiceTest}) settings::Stop(s);
    settings::HubAcceptNow();
    rt::instance_destroy(this);
  }
}

void oAudioSettingsMenu::on_draw_gui() {
  rt::draw_set_alpha(kDimAlpha);
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_alpha(1);
  // During the closing frames only the dimmed background is drawn. Alpha is already back at 1, so
  // this early return leaves no translucency behind.
  if (!accept) return;
  settings::DrawTitle(title);
  // Rows are 18 pixels apart: in the main menu they start at 30, 48, 66 and 84, elsewhere at 40,
  // 58, 76 and 94.
  const double top = settings::InMenuRoom() ? kMenuRowY : kRowY;
  for (size_t i = 0; i < option.size(); ++i) {
    const rt::Colour c =
        static_cast<int>(i) == menu_index ? settings::kRowWhite : settings::kRowGrey;
    settings::DrawRich(kRowX, top + kRowStep * static_cast<double>(i), option[i], global.fontMain,
                       c);
  }
  rt::draw_set_colour(rt::c_white);
}

void oAudioSettingsMenu::dump_fields(nlohmann::json& out) const {
  out["option"] = option;
  out["menu_index"] = menu_index;
  out["accept"] = accept;
}
