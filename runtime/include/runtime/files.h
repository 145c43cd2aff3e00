// The save area: files and folders named relative to rt::save_area(), byte buffers, and the
// asynchronous save groups that answer through on_async.
//
// Names may come from data, so an absolute name, or one whose ".." would climb out of the save
// area, is refused with a log line. Every write is atomic: the new content goes to a temporary
// file beside the old one, is synced to disk and then renamed over it, so a crash or a full disk
// leaves either the old file or the new one, never half of each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/object.h"

namespace rt {

// --- Files and folders of the save area ----------------------------------------------------------

/// The full path of a save-area name, or nullopt (logged) for a name that is refused.
std::optional<std::filesystem::path> save_path(std::string_view name);
/// True when a regular file of that name exists in the save area.
bool file_exists(std::string_view name);
/// Deletes a file of the save area; false when there was none or it could not be deleted (logged).
/// A link, or a file behind a linked folder, is never deleted nor followed (false, logged).
bool file_delete(std::string_view name);
/// The whole file as bytes, or nullopt when it is missing or unreadable.
std::optional<std::string> file_text_read_all(std::string_view name);
/// What a read found: the file's bytes, no file, or a file that is there but could not be read
/// (no permission, an I/O error). Those two ask for different handling: a missing file is
/// written afresh, an unreadable one must not be written over.
enum class FileReadStatus { Read, Missing, Unreadable };
/// Reads the whole file into text (empty unless Read); error, when given, says why a file could
/// not be read.
FileReadStatus file_text_read_checked(std::string_view name, std::string& text,
                                      std::string* error = nullptr);
/// Moves a file aside as NAME.SUFFIX (NAME.SUFFIX.2 ... when that name is taken), so a later
/// write of NAME cannot replace it; the new name, or nullopt (logged) when it stayed. The suffix
/// says why: "unreadable" (could not be read) or "damaged" (read, but not usable).
std::optional<std::string> file_set_aside(std::string_view name,
                                          std::string_view suffix = "unreadable");
/// The file up to its first line break (LF or CRLF, not included), or nullopt when missing.
std::optional<std::string> file_text_read_first_line(std::string_view name);
/// Replaces the file's content atomically, creating missing folders; false (logged) on failure.
bool file_text_write_all(std::string_view name, std::string_view text);
/// Creates a folder (and its parents) in the save area.
bool directory_create(std::string_view name);
bool directory_exists(std::string_view name);
/// Deletes a folder and everything in it; the save area itself cannot be deleted. Links are left
/// where they are and never followed, so a folder holding one stays (false, logged).
bool directory_destroy(std::string_view name);

/// Writes bytes to any path atomically (temporary file, sync, rename); false (logged) on failure,
/// with the old file left as it was.
bool file_write_atomic(const std::filesystem::path& path, std::string_view bytes);
/// Deletes the temporaries that writes of a save-area file left behind when the game was stopped
/// mid-write (".NAME.tmp.XXXXXX" beside it); logs each. Returns how many were deleted.
int file_remove_stale_temporaries(std::string_view name);

// --- Byte buffers --------------------------------------------------------------------------------

/// A growable, zero-filled byte buffer with a write position.
class Buffer {
 public:
  explicit Buffer(size_t size = 0) : bytes_(size, 0) {}
  size_t size() const { return bytes_.size(); }
  /// Changes the size; new bytes are zero.
  void resize(size_t size) { bytes_.resize(size, 0); }
  /// Sets every byte to zero (the size stays).
  void fill_zero();
  /// Writes the text's bytes at the write position (no terminating byte), growing as needed.
  void write_text(std::string_view text);
  size_t tell() const { return pos_; }
  void seek(size_t pos) { pos_ = pos; }
  /// The bytes from offset up to the first zero byte or the end.
  std::string read_text(size_t offset = 0) const;
  /// The first n bytes (fewer when the buffer is shorter).
  std::string_view peek(size_t n) const;
  /// All bytes as a string view.
  std::string_view view() const;
  std::vector<std::uint8_t>& bytes() { return bytes_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  size_t pos_ = 0;
};

/// Saves size bytes of the buffer from offset (clamped to the buffer) as a save-area file.
bool buffer_save(const Buffer& buffer, std::string_view name, size_t offset = 0,
                 size_t size = SIZE_MAX);
/// Loads a save-area file into the buffer, which takes the file's size; false when missing.
bool buffer_load(Buffer& buffer, std::string_view name);

// --- Asynchronous save groups --------------------------------------------------------------------
//
// A group collects buffer saves and loads for files in a folder of the save area named after the
// group. Ending it carries out the work at once and returns a ticket; the answer, an AsyncEvent of
// kind "save_load" with data {"id": ticket, "status": bool, "error": 0 or 1}, reaches the asking
// instance's on_async at the start of a later frame. Status is true when every operation of the
// group succeeded.

/// Opens a group; a group still open is dropped (logged).
void buffer_async_group_begin(std::string_view group_name);
/// Adds a save of size bytes of the buffer from offset to the group's file name.
bool buffer_save_async(const Buffer& buffer, std::string_view name, size_t offset = 0,
                       size_t size = SIZE_MAX);
/// Adds a load of the group's file into the buffer, which must live until the group ends.
bool buffer_load_async(Buffer& buffer, std::string_view name);
/// Runs the group's operations and queues the answer for `asker` (noone: every instance).
/// Returns the ticket id (from 1 up), or -1 when no group was open (logged).
int buffer_async_group_end(Handle asker);

}  // namespace rt
