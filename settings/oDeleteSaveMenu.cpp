/*
 * Moves a selection over four rows and carries out the confirmed one in the same step, with no
 * further question. on_step waits for accept and an idle repeat timer, then passes the row to
 * Choose, which either creates oDeleteSave with the outcome or gives the hub its input back, and
 * destroys this menu in both cases. The file helpers report whether the data is gone rather than
 * whether they removed something, so a missing file or folder counts as success.
 */
#include "settings/oDeleteSaveMenu.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/platform/services.h"
#include "core/save_progress.h"
#include "core/save_settings.h"
#include "core/save_system.h"
#include "frontend/oMenu.h"
#include "runtime/draw.h"
#include "runtime/files.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "settings/oDeleteSave.h"
#include "settings/settings_common.h"
#include "world/shared/draw_helpers.h"

RT_DEFINE_OBJECT(oDeleteSaveMenu)

namespace {

constexpr int kTimerRepeat = 0, kTimerAccept = 2;
// Presses are ignored for 20 frames, so the one that opened this menu cannot also confirm row 0,
// which deletes.
constexpr int kAcceptFrames = 20;
constexpr double kStickPush = 0.7;
constexpr double kRowY = 50, kRowStep = 18;
// The values are indices into option, so their order must match the texts filled in by on_create.
enum Choice { kChapter = 0, kCollectibles = 1, kEverything = 2, kReturn = 3 };

// The folders the desktop store's user and its cloud keep: the user id is -1 without a store.
constexpr const char* kStoreUserFolder = "-1";
constexpr const char* kCloudFolder = "0";

const std::array<const char*, 20> kAchievementOrder = {
    "CH1GARDEN_NO",  "CH1PC",        "CH1FIGHT1",      "CH1FIGHT2",  "CH1FIGHT3",
    "CH1ZIZ_LIE",    "CH1ZIZ_TRUTH", "CH1GARDEN_TIRED", "CH1HOOPS",   "CH1FIGHTTRAIN",
    "CH1FIGHT4",     "CH1FISH",      "CH1LABYRINTH",   "CH1SHOVEL",  "CH1BEAT",
    "CH1BOXERSNAME", "CH1BOXERS_NO", "CH1SECRETSCENE", "CH1CLUES",   "CH1PORTAL"};

struct Target {
  const char* file;
  const char* tag;
};

// Deletes the save group's copy and the game's own (the save area stands for the working
// directory on this build). The log says what really happened to each; a file that is not there
// is skipped. False when a file that was there is still there.
bool delete_files(std::initializer_list<Target> targets) {
  bool all = true;
  for (const Target& t : targets) {
    // The callback writes to the local variable all by reference, so it has to run before this
    // function returns.
    DeleteFile(t.file, [&](SaveTicket& ticket) {
      const std::string path = ticket.groupName + "/" + ticket.filename;
      if (ticket.result == "success") {
        rt::log(std::string("File deleted - ") + t.tag);
      } else if (rt::file_exists(path)) {
        rt::log(std::string("An error occurred - ") + t.tag);
        all = false;
      } else {
        rt::log(std::string("Nothing to delete - ") + t.tag);
      }
    });
  }
  // The same names again, now without the group folder. This pass runs whatever the first one
  // gave, so one stubborn file does not keep the others from being deleted.
  for (const Target& t : targets) {
    if (!rt::file_exists(t.file)) continue;
    if (!rt::file_delete(t.file)) {
      rt::log(std::string("could not delete ") + t.file);
      all = false;
    }
  }
  return all;
}

bool delete_folder(const char* name) {
  // An absent folder is already the wanted result; returning false here would show the failure
  // line to a player who never had one.
  if (!rt::directory_exists(name)) return true;
  return rt::directory_destroy(name);
}

// direction is 1 for down and -1 for up, so one threshold serves both ways: with -1, an axis at
// -0.8 gives 0.8, above 0.7, and counts as a push up.
bool stick(double direction) {
  return rt::gamepad_axis_value(0, rt::PadAxis::LeftY) * direction > kStickPush;
}

}  // namespace

void oDeleteSaveMenu::on_create() {
  settings::Play(aOpen);
  title = settings::Title("deleteSaveData");
  settings::RemoveSaveIcon();
  // Nothing in this class shows the main menu again; oSettingsMenu::Leave does that when the hub
  // itself closes.
  if (oMenu* m = rt::instance_first<oMenu>()) m->visible = false;
  option = {Text("ch1SaveData"), Text("collectibles"), Text("deleteAllSaveData"), Text("return")};
  menu_index = 0;
  accept = false;
  alarm[kTimerAccept] = kAcceptFrames;
}

void oDeleteSaveMenu::on_step() {
  // A negative alarm is an idle one. While the repeat timer runs, confirm and back are ignored
  // along with movement.
  if (!accept || alarm[kTimerRepeat] >= 0) return;
  const int n = static_cast<int>(option.size());
  const double wheel = rt::mouse_wheel();
  if (global.keyDown || rt::gamepad_button_check_pressed(0, rt::PadButton::DpadDown) || stick(1) ||
      wheel < 0) {
    menu_index = (menu_index + 1) % n;
    settings::Play(aScrollDown);
    alarm[kTimerRepeat] = settings::kRepeatFrames;
  }
  if (global.keyUp || rt::gamepad_button_check_pressed(0, rt::PadButton::DpadUp) || stick(-1) ||
      wheel > 0) {
    // n is added first because % keeps the sign of a negative number in C++: from row 0, (0 + 4 -
    // 1) % 4 gives 3, the last row.
    menu_index = (menu_index + n - 1) % n;
    settings::Play(aScrollUp);
    alarm[kTimerRepeat] = settings::kRepeatFrames;
  }
  const bool back = settings::BackPressed();
  if (settings::ConfirmPressed()) {
    Choose(menu_index, back);
    // Choose has usually destroyed this instance by now; going on could let the back press act as
    // a second choice.
    if (!alive()) return;
  }
  if (back && accept) Choose(kReturn, false);
}

// back_too means that back was pressed in the same step as confirm. It matters to the return row
// alone: that row does nothing then, and on_step calls Choose again for the back press.
void oDeleteSaveMenu::Choose(int row, bool back_too) {
  bool complete = true;
  switch (row) {
    case kChapter:
      complete = delete_files({{kProgressFile, "SAVE"}, {kProgressBackupFile, "SAVE BACKUP"}});
      // The call stands left of && so that the folder is deleted even if complete is already
      // false; the other way round, short-circuiting would skip it.
      complete = delete_folder(kStoreUserFolder) && complete;
      complete = delete_folder(kCloudFolder) && complete;
      // No desktop store cloud on this build: its copies are not asked for.
      break;
    case kCollectibles:
      // This row removes no file: two arrays of the controller are zeroed in memory and
      // SaveSettings writes the result, whose success becomes the outcome.
      if (oSettings* s = Controller()) {
        s->f.fill(0);
        s->c.fill(0);
      }
      complete = SaveSettings();
      break;
    case kEverything:
      complete = delete_files({{kProgressFile, "SAVE"},
                               {kProgressBackupFile, "SAVE BACKUP"},
                               {kSettingsFile, "SETTINGS"},
                               {kMenuFile, "MENU"}});
      // Clearing achievements gives no result here, so complete speaks for the files alone.
      for (const char* name : kAchievementOrder) platform::DesktopAchievementClear(name);
      break;
    // Any index that is not a deletion ends up here, so an unexpected row deletes nothing.
    default:
      if (back_too) return;  // the back press returns, once
      accept = false;
      settings::HubAcceptLater();
      rt::layer_set_visible("BLUE", true);
      rt::layer_set_visible("RED", false);
      rt::instance_destroy(this);
      return;
  }
  auto* screen = rt::instance_create_depth<oDeleteSave>(0, 0, oDeleteSave::kDepth);
  // The new screen starts with complete true; without this line a failed deletion would be
  // announced as done.
  screen->complete = complete;
  rt::instance_destroy(this);
}

void oDeleteSaveMenu::on_alarm(int n) {
  if (n == kTimerAccept) accept = true;
}

void oDeleteSaveMenu::on_draw_gui() {
  if (!accept) return;
  settings::DrawRich(160, 3, title, global.fontMain, rt::c_white, rt::HAlign::Center);
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  for (size_t i = 0; i < option.size(); ++i) {
    // Rows lie 18 pixels apart: the fourth one, i = 3, is at 50 + 18 * 3 = 104.
    const double y = kRowY + kRowStep * static_cast<double>(i);
    rt::draw_set_colour(static_cast<int>(i) == menu_index ? settings::kRowWhite
                                                          : settings::kRowGrey);
    draw_text_outline(160, y + 1, option[i], 1, rt::c_black, 8);
    draw_text_outline(160, y, option[i], 1, rt::c_black, 8);
  }
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oDeleteSaveMenu::dump_fields(nlohmann::json& out) const {
  out["menu_index"] = menu_index;
  out["accept"] = accept;
}
