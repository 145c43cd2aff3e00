/*
 * Runs saves and loads as platform operations: a request is queued inside an async group, its
 * ticket is parked under the returned id, and SaveSystemAsyncEvent later takes the ticket out,
 * sets its result and calls its callback. SaveControls and LoadControls use that path, while
 * deletion and the menu file work synchronously. Unreadable or damaged files are renamed, or else
 * listed so that a saver can ask SaveFileKeptUnwritten first. One static SaveSystem holds the
 * tickets, the group name and that list, and SaveSystemInit replaces it whole.
 */
#include "core/save_system.h"

#include <map>
#include <set>

#include "core/input_verbs.h"
#include "core/oSettings.h"
#include "frontend/notices.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/verbs.h"

namespace {

// A load whose first bytes are all zero found nothing worth reading.
constexpr size_t kEmptyProbeBytes = 100;

// The map shares ownership of each ticket, and through it of the buffer, so both outlive a caller
// that drops the returned pointer, as SaveControls does.
struct SaveSystem {
  std::string groupName = kSaveGroupName;
  bool wantCloudSaves = false;
  std::map<int, std::shared_ptr<SaveTicket>> operations;
  std::set<std::string, std::less<>> keptUnwritten;  // unreadable and not moved aside
};

SaveSystem& sys() {
  static SaveSystem s;
  return s;
}

rt::Handle asker() {
  oSettings* s = Controller();
  return s ? s->handle() : rt::noone;
}

// A ticket with an id below 0 is never stored: its callback runs before this returns, so a
// callback cannot rely on its caller having the returned ticket yet.
std::shared_ptr<SaveTicket> register_ticket(int id, const char* op, std::string_view name,
                                            std::shared_ptr<rt::Buffer> buffer,
                                            std::function<void(SaveTicket&)> callback) {
  auto t = std::make_shared<SaveTicket>();
  t->id = id;
  t->groupName = sys().groupName;
  t->operation = op;
  t->filename = std::string(name);
  t->callback = std::move(callback);
  t->buffer = std::move(buffer);
  if (id >= 0) {
    sys().operations[id] = t;
  } else {
    // The platform refused to queue it (logged): answer at once so the caller still hears.
    t->result = "error";
    if (t->callback) t->callback(*t);
  }
  return t;
}

}  // namespace

// Pending tickets leave the map with the old state, so an answer to them no longer reaches their
// callbacks, and the list of kept files starts empty.
void SaveSystemInit() {
  sys() = SaveSystem{};
  rt::log("Using fallback group name \"default\"");
  // A write cut off by a kill or a power loss leaves its temporary beside the file (the file
  // itself is whole: old or new). Nothing else ever removes them, so one more stays per cut.
  for (const char* name : {"save.txt", "save_bu.txt", "settings.txt", kMenuFile})
    rt::file_remove_stale_temporaries(name);
  rt::file_remove_stale_temporaries(sys().groupName + "/" + kControlsFile);
}

std::shared_ptr<SaveTicket> SaveBufferToFile(std::shared_ptr<rt::Buffer> buffer,
                                             std::string_view name, size_t offset, size_t size,
                                             std::function<void(SaveTicket&)> callback) {
  rt::buffer_async_group_begin(sys().groupName);
  rt::buffer_save_async(*buffer, name, offset, size);
  const int id = rt::buffer_async_group_end(asker());
  return register_ticket(id, "save", name, std::move(buffer), std::move(callback));
}

std::shared_ptr<SaveTicket> LoadBufferFromFile(std::shared_ptr<rt::Buffer> buffer,
                                               std::string_view name,
                                               std::function<void(SaveTicket&)> callback) {
  rt::buffer_async_group_begin(sys().groupName);
  rt::buffer_load_async(*buffer, name);
  const int id = rt::buffer_async_group_end(asker());
  return register_ticket(id, "load", name, std::move(buffer), std::move(callback));
}

void SaveSystemAsyncEvent(const nlohmann::json& data) {
  const auto id_it = data.find("id");
  if (id_it == data.end() || !id_it->is_number_integer()) return;
  auto it = sys().operations.find(id_it->get<int>());
  if (it == sys().operations.end()) return;
  std::shared_ptr<SaveTicket> t = it->second;
  // The entry goes before the callback runs, so the callback may queue another operation and a
  // repeated answer for the same id does nothing. The local t keeps the ticket alive meanwhile.
  sys().operations.erase(it);

  const auto err = data.find("error");
  const auto status = data.find("status");
  // No error member, or a numeric 0, counts as no error; any other value fails. The status must
  // also be boolean true: {"id": 3, "status": true} succeeds, while a status of 1 or none at all
  // is an error.
  const bool failed = (err != data.end() && !(err->is_number() && err->get<double>() == 0)) ||
                      status == data.end() || !status->is_boolean() || !status->get<bool>();
  if (failed) {
    t->result = "error";
  } else if (t->operation == "load") {
    // Only loads are probed. One nonzero byte among the first 100 gives "success"; all zeros, no
    // bytes or no buffer give "empty", since the search then finds nothing.
    const std::string_view head = t->buffer ? t->buffer->peek(kEmptyProbeBytes) : "";
    t->result = head.find_first_not_of('\0') == std::string_view::npos ? "empty" : "success";
  } else {
    t->result = "success";
  }
  if (t->callback) t->callback(*t);
}

int SaveSystemPending() {
  return static_cast<int>(sys().operations.size());
}

SaveTicket DeleteFile(std::string_view name, std::function<void(SaveTicket&)> callback) {
  SaveTicket t;
  t.groupName = sys().groupName;
  t.operation = "delete";
  t.filename = std::string(name);
  const std::string path = sys().groupName + "/" + std::string(name);
  const bool existed = rt::file_exists(path);
  t.result = existed && rt::file_delete(path) ? "success" : "error";
  if (!existed) rt::log("DeleteFile: no \"" + path + "\" to delete");
  t.callback = std::move(callback);
  // The callback gets the local ticket, so a change it makes shows in the returned one, but a
  // reference it keeps would dangle.
  if (t.callback) t.callback(t);
  return t;
}

void SaveControls() {
  if (SaveFileKeptUnwritten(sys().groupName + "/" + kControlsFile)) {
    rt::log("Failed to save \"" + std::string(kControlsFile) + "\"; the unreadable file is kept");
    return;
  }
  auto buffer = std::make_shared<rt::Buffer>(kControlsBufferBytes);
  buffer->fill_zero();
  buffer->write_text(rt::bindings_export());
  // size() is read after write_text, so the length saved is the buffer's length once the text is
  // in, zero padding included.
  SaveBufferToFile(buffer, kControlsFile, 0, buffer->size(), [](SaveTicket& t) {
    if (t.result == "success")
      rt::log("Saved \"" + t.filename + "\"");
    else
      rt::log("Failed to save \"" + t.filename + "\" (" + t.result + ")");
    t.buffer.reset();
  });
}

void LoadControls() {
  auto buffer = std::make_shared<rt::Buffer>(1);
  LoadBufferFromFile(buffer, kControlsFile, [](SaveTicket& t) {
    if (t.result == "success") {
      const std::string text = t.buffer->read_text(0);
      if (rt::bindings_verify(text)) {
        rt::log("Loaded control settings!");
        rt::bindings_import(text);
        // A file may unbind every key; the keyboard must still walk, pause and reach the
        // controls screen.
        if (const std::vector<std::string> back = RestoreKeyboardKeys(); !back.empty()) {
          std::string names;
          for (const std::string& v : back) names += (names.empty() ? "" : ", ") + v;
          rt::warn(t.filename + ": no key on the keyboard for " + names +
                   "; their default keys are bound again");
        }
      } else {
        rt::log("Couldn't load control settings! - Controls could not be verified!");
        rt::bindings_reset();
      }
    } else {
      // The ticket's result does not tell a missing file from one that cannot be read, so the path
      // is read again directly; only the unreadable case moves the file aside. Either way the
      // bindings are reset.
      std::string text, why;
      const std::string path = t.groupName + "/" + t.filename;
      if (rt::file_text_read_checked(path, text, &why) == rt::FileReadStatus::Unreadable)
        SaveFileUnreadable(path, why, "using the default controls");
      else
        rt::log("Couldn't load control settings! - File was not found!");
      rt::bindings_reset();
    }
    t.buffer.reset();
  });
}

namespace {

// Moves the file aside (or marks it kept when it cannot move) and says so in one line.
std::string set_aside(std::string_view name, std::string_view suffix, const std::string& what,
                      std::string_view instead) {
  const std::optional<std::string> aside = rt::file_set_aside(name, suffix);
  std::string line = std::string(name) + " " + what + "; ";
  if (aside) {
    line += "kept as " + *aside;
  } else {
    // The name is stored exactly as passed and looked up the same way, so the controls file must
    // be asked for as default/controls.txt, not controls.txt.
    sys().keptUnwritten.emplace(name);
    line += "left as it is and not saved over this run";
  }
  return line + "; " + std::string(instead);
}

}  // namespace

void SaveFileUnreadable(std::string_view name, const std::string& why, std::string_view instead) {
  rt::log(set_aside(name, "unreadable", "could not be read (" + why + ")", instead));
}

void SaveFileDamaged(std::string_view name, const std::string& why, std::string_view instead,
                     const char* notice) {
  rt::warn(set_aside(name, "damaged", "is damaged (" + why + ")", instead));
  NoticeFileDamaged(notice);
}

bool SaveFileKeptUnwritten(std::string_view name) {
  return sys().keptUnwritten.contains(name);
}

void SteamSyncFile(std::string_view name) {
  if (!sys().wantCloudSaves) {
    rt::log("Failed to sync \"" + std::string(name) +
            "\" with Steam, check Steam is initialized and cloud permissions are enabled for the "
            "user and the app");
  }
}

// A menu field of 3 is stored as the Base64 of {"menu":3}. False means no controller or a failed
// write.
bool ExitToMenu() {
  rt::log("SAVING MENU DATA");
  oSettings* s = Controller();
  if (!s) return false;
  const nlohmann::json obj = {{"menu", s->menu}};
  if (!rt::file_text_write_all(kMenuFile, rt::base64_encode(obj.dump()))) {
    rt::log("Failed to save \"menu.txt\"");
    return false;
  }
  return true;
}

void LoadToMenu() {
  rt::log("BACK TO MENU");
  oSettings* s = Controller();
  const std::optional<std::string> line = rt::file_text_read_first_line(kMenuFile);
  if (!s || !line) {
    rt::log("ERROR: No SETTINGS DATA COULD BE FOUND (MENU.txt)");
    return;
  }
  const std::optional<std::string> text = rt::base64_decode(*line);
  const rt::JsonResult json = text ? rt::json_parse(*text) : rt::JsonResult{};
  // Checked from the outside in, since each test relies on the one before; a "menu" of "3" or 2.5
  // leaves the field as it was.
  if (json && json.value->is_object() && json.value->contains("menu") &&
      (*json.value)["menu"].is_number_integer())
    s->menu = (*json.value)["menu"].get<int>();
  // Armed even when the text was rejected; only a missing controller or file returns before this.
  s->alarm[kMenuResetTimer] = kMenuResetDelayFrames;
}
