// The save system: asynchronous buffer saves and loads through the save group "default" (a
// folder of the save area), one ticket per operation until the platform answers on the
// controller's on_async; the controls file goes through it. Also DeleteFile, the cloud pull
// (no cloud in this build) and the menu-state file.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "runtime/files.h"

inline constexpr const char* kSaveGroupName = "default";
inline constexpr const char* kControlsFile = "controls.txt";
/// The menu-state file (save area); this build only ever deletes it.
inline constexpr const char* kMenuFile = "menu.txt";
/// The controls export is written into a zero-filled buffer at least this long.
inline constexpr size_t kControlsBufferBytes = 1024;
/// The controller's timer that resets the menu state after LoadToMenu, and its delay in frames.
inline constexpr int kMenuResetTimer = 4;
inline constexpr int kMenuResetDelayFrames = 5;

struct SaveTicket {
  int id = -1;  // operation id from the platform; -1 for a deletion
  std::string groupName;
  std::string operation;           // "save", "load" or "delete"
  std::string result = "pending";  // then "success", "error" or (loads) "empty"
  std::string filename;
  std::function<void(SaveTicket&)> callback;
  std::shared_ptr<rt::Buffer> buffer;  // held until the answer
};

/// Resets the save system: group "default", cloud saves off, no pending operations.
void SaveSystemInit();
/// Queues a save of size bytes of the buffer from offset to the group's file; the ticket waits
/// for the answer.
std::shared_ptr<SaveTicket> SaveBufferToFile(std::shared_ptr<rt::Buffer> buffer,
                                             std::string_view name, size_t offset, size_t size,
                                             std::function<void(SaveTicket&)> callback);
/// Queues a load of the group's file into the buffer.
std::shared_ptr<SaveTicket> LoadBufferFromFile(std::shared_ptr<rt::Buffer> buffer,
                                               std::string_view name,
                                               std::function<void(SaveTicket&)> callback);
/// Resolves a "save_load" answer: finds its ticket, sets the result, calls the callback. An id
/// that is not ours (a sound-group load) changes nothing.
void SaveSystemAsyncEvent(const nlohmann::json& data);
/// Number of operations waiting for their answer.
int SaveSystemPending();
/// Deletes the group's file now; the ticket's result says what really happened ("success" only
/// when a file was there and is gone). The callback runs at once.
SaveTicket DeleteFile(std::string_view name, std::function<void(SaveTicket&)> callback = {});
/// Saves the bindings export as controls.txt through the save group.
void SaveControls();
/// Loads controls.txt through the save group; the answer imports it or resets the bindings.
void LoadControls();
/// Writes menu.txt: Base64 of {"menu": the controller's menu field}. Nothing in this build calls
/// it but the controller's timer 4, which nothing arms.
bool ExitToMenu();
/// Reads menu.txt back into the controller's menu field and arms its timer 4.
void LoadToMenu();
/// A save file that is there but could not be read (no permission, an I/O error) is moved aside
/// as NAME.unreadable, so the next save cannot write over what it may still hold; one log line
/// says so and what the game does instead (`instead`). When it cannot be moved, the file is
/// left alone and SaveFileKeptUnwritten(name) holds for the rest of the run.
void SaveFileUnreadable(std::string_view name, const std::string& why, std::string_view instead);
/// A save file that was read but is damaged (a flipped bit, a number out of any range, a
/// checkpoint the game never writes) is moved aside as NAME.damaged before anything is written
/// over it, so what it still holds stays the player's. One warning (on stderr too) says why and
/// what the game does instead (`instead`), and the player sees the notice `notice` (a translation
/// key). When it cannot be moved, it is kept as for an unreadable file (SaveFileKeptUnwritten).
void SaveFileDamaged(std::string_view name, const std::string& why, std::string_view instead,
                     const char* notice);
/// True when the file could be neither read nor moved aside: no save may replace it.
bool SaveFileKeptUnwritten(std::string_view name);
/// Cloud pull of a file: cloud saves are off in this build, so it only logs.
void SteamSyncFile(std::string_view name);
