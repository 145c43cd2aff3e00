// Files of the save area, atomic writes, byte buffers, asynchronous save groups and CSV files.
#include "runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include "files/atomic_write.h"
#include "runtime/async.h"
#include "runtime/codec.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace fs = std::filesystem;

namespace rt {

// --- Names ---------------------------------------------------------------------------------------

std::optional<fs::path> save_path(std::string_view name) {
  // Each refusal is logged here with its reason and turned into an empty result, so callers simply
  // give up without logging again.
  auto refuse = [&](const char* why) -> std::optional<fs::path> {
    log("save area: refused the name \"" + std::string(name) + "\": " + why);
    return std::nullopt;
  };
  const fs::path& root = save_area();
  if (root.empty()) return refuse("no save area is set");
  if (name.empty()) return refuse("the name is empty");
  // System calls take the path as a C string and would stop at the NUL, opening a shorter name
  // than the one checked here.
  if (name.find('\0') != std::string_view::npos) return refuse("the name holds a NUL byte");
  if (name.front() == '/' || name.front() == '\\') return refuse("absolute paths are not allowed");
  // A drive letter: data written on Windows must not reach outside either.
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
    return refuse("absolute paths are not allowed");

  // Backslashes count as separators too, so "..\\x" from a Windows-made file is caught.
  std::vector<std::string_view> parts;
  size_t start = 0;
  // The loop runs one step past the last character so that the final part is taken without a
  // closing separator: for "a/b", i = 1 yields "a" and i = 3 yields "b".
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i < name.size() && name[i] != '/' && name[i] != '\\') continue;
    const std::string_view part = name.substr(start, i - start);
    start = i + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // The climb is judged at each step, not by where the name ends up: "a/../b" gives "b", but
      // "a/../../b" is refused at the second "..", when no part is left to drop.
      if (parts.empty()) return refuse("it leads out of the save area");
      parts.pop_back();
    } else {
      parts.push_back(part);
    }
  }
  // Names such as "." or "a/.." come down to nothing. Letting them through would hand the root
  // itself to callers, directory_destroy among them.
  if (parts.empty()) return refuse("it names the save area itself");
  // The path is rebuilt from the kept parts, so it holds no "." or ".." and no doubled separators.
  // link_on_the_way relies on this when it walks the parts below the root.
  fs::path p = root;
  for (std::string_view part : parts) p /= fs::path(std::string(part));
  return p;
}

namespace {

// Compared as a whole path, so it must be spelled as the reader receives it, for instance as
// save_path builds it.
std::optional<fs::path> g_read_fails;  // the test seam: reads of this file fail with EIO

// Reads a whole regular file; `error` says why a file that is there could not be read.
FileReadStatus read_file_checked(const fs::path& p, std::string& data, std::string& error) {
  std::error_code ec;
  const fs::file_status st = fs::status(p, ec);
  // Absence and failure are kept apart: a missing file, or a parent that is not a folder, counts
  // as Missing, while any other error, such as a folder that may not be searched, is Unreadable
  // with its message.
  if (ec || !fs::exists(st)) {
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
      error = ec.message();
      return FileReadStatus::Unreadable;
    }
    return FileReadStatus::Missing;
  }
  // Folders and devices count as Missing too. The status follows links, so a link to a regular
  // file is read like the file.
  if (!fs::is_regular_file(st)) return FileReadStatus::Missing;
  if (g_read_fails && *g_read_fails == p) {
    error = std::strerror(EIO);
    return FileReadStatus::Unreadable;
  }
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    // The file can vanish between the status check and the open, so ENOENT still means Missing
    // here.
    return errno == ENOENT ? FileReadStatus::Missing : FileReadStatus::Unreadable;
  }
  data.clear();
  char chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before it took any data; trying again loses nothing.
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      ::close(fd);
      // Chunks already gathered are dropped, so a read that fails midway never passes for a short
      // file.
      data.clear();
      return FileReadStatus::Unreadable;
    }
    data.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return FileReadStatus::Read;
}

// For callers that need only the content: Missing and Unreadable both become an empty optional,
// and the reason is dropped.
std::optional<std::string> read_file(const fs::path& p) {
  std::string data, error;
  if (read_file_checked(p, data, error) != FileReadStatus::Read) return std::nullopt;
  return data;
}

}  // namespace

void file_read_fail_for(const fs::path& path) {
  g_read_fails = path;
}
void file_read_fail_clear() {
  g_read_fails.reset();
}

FileReadStatus file_text_read_checked(std::string_view name, std::string& text,
                                      std::string* error) {
  // Cleared before the name is checked, so a refused name does not leave the caller's old text in
  // place.
  text.clear();
  const auto p = save_path(name);
  if (!p) return FileReadStatus::Missing;
  std::string why;
  const FileReadStatus status = read_file_checked(*p, text, why);
  if (error) *error = why;
  return status;
}

std::optional<std::string> file_set_aside(std::string_view name, std::string_view suffix) {
  const auto p = save_path(name);
  if (!p) return std::nullopt;
  constexpr int kAsideNames = 20;
  std::error_code ec;
  // Tries numbered names until one is free. For "a.dat" and the suffix "bad" these are
  // "a.dat.bad", "a.dat.bad.2" and so on up to "a.dat.bad.20"; the name used is returned relative
  // to the save area.
  for (int n = 1; n <= kAsideNames; ++n) {
    std::string aside = std::string(name) + "." + std::string(suffix);
    if (n > 1) aside += "." + std::to_string(n);
    const auto q = save_path(aside);
    if (!q) return std::nullopt;
    // rename() would silently replace an existing file, so a taken name must be skipped. The link
    // itself is examined, so even one that points nowhere counts as taken.
    if (fs::exists(fs::symlink_status(*q, ec))) continue;
    // rename() needs only the folder's permission, so a file no one may read still moves.
    if (::rename(p->c_str(), q->c_str()) != 0) {
      log("save area: cannot move " + p->string() + " aside: " + std::strerror(errno));
      return std::nullopt;
    }
    return aside;
  }
  log("save area: cannot move " + p->string() + " aside: " + std::to_string(kAsideNames) +
      " " + std::string(suffix) + " copies are kept already");
  return std::nullopt;
}

bool file_exists(std::string_view name) {
  const auto p = save_path(name);
  std::error_code ec;
  return p && fs::is_regular_file(*p, ec);
}

namespace {

// True when the path, or a folder on the way to it below the save area, is a symbolic link: a
// deletion must never reach through one to whatever lies outside.
bool link_on_the_way(const fs::path& p) {
  const fs::path& root = save_area();
  fs::path at = root;
  std::error_code ec;
  // Tests each prefix in turn: for ROOT/a/b first ROOT/a, then ROOT/a/b. The root itself is not
  // tested, so the save area may be a link. A part that does not exist is not a link.
  for (const fs::path& part : p.lexically_relative(root)) {
    at /= part;
    if (fs::is_symlink(fs::symlink_status(at, ec))) return true;
  }
  return false;
}

// Removes a folder's files and folders, never following a link and leaving every link where it
// is; true when the folder itself is gone.
bool remove_tree(const fs::path& dir) {
  std::error_code ec;
  std::vector<fs::path> entries;
  // The names are collected before anything is deleted, because removing entries during a
  // directory scan leaves it unspecified what the scan still returns.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    entries.push_back(it->path());
  // If the listing broke off, the folder may hold entries not seen, so it is kept even when all
  // those seen are deleted.
  bool whole = !ec;
  for (const fs::path& e : entries) {
    std::error_code sec;
    const fs::file_status st = fs::symlink_status(e, sec);
    if (fs::is_symlink(st)) {
      log("directory_destroy: left the link " + e.string() + " alone");
      whole = false;
    } else if (fs::is_directory(st)) {
      // The recursive call stands before "&& whole" so that it runs even after an earlier entry
      // failed; the other way round, one failure would leave later subfolders untouched.
      whole = remove_tree(e) && whole;
    } else if (!fs::remove(e, sec)) {
      log("directory_destroy: cannot delete " + e.string() + ": " + sec.message());
      whole = false;
    }
  }
  if (!whole) return false;
  if (!fs::remove(dir, ec)) {
    log("directory_destroy: cannot delete " + dir.string() + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace

bool file_delete(std::string_view name) {
  const auto p = save_path(name);
  if (!p) return false;
  std::error_code ec;
  if (link_on_the_way(*p)) {
    log("file_delete: " + p->string() + " is, or lies behind, a link; left alone");
    return false;
  }
  // Asks about the entry itself, not a link's target, and turns away folders, which fs::remove
  // would delete when empty.
  if (!fs::is_regular_file(fs::symlink_status(*p, ec))) return false;
  if (!fs::remove(*p, ec)) {
    log("file_delete: cannot delete " + p->string() + ": " + ec.message());
    return false;
  }
  return true;
}

std::optional<std::string> file_text_read_all(std::string_view name) {
  const auto p = save_path(name);
  if (!p) return std::nullopt;
  return read_file(*p);
}

std::optional<std::string> file_text_read_first_line(std::string_view name) {
  auto text = file_text_read_all(name);
  if (!text) return std::nullopt;
  const size_t nl = text->find('\n');
  // "ab\r\ncd" gives "ab". Without a newline the whole text is the first line, and a closing '\r'
  // stays.
  if (nl != std::string::npos) {
    text->resize(nl);
    if (!text->empty() && text->back() == '\r') text->pop_back();
  }
  return text;
}

bool file_text_write_all(std::string_view name, std::string_view text) {
  const auto p = save_path(name);
  if (!p) return false;
  std::error_code ec;
  // file_write_atomic puts its temporary beside the target, so the folder must exist first.
  // Folders that are already there are no error.
  fs::create_directories(p->parent_path(), ec);
  if (ec) {
    log("file_text_write_all: cannot create the folder of " + p->string() + ": " + ec.message());
    return false;
  }
  return file_write_atomic(*p, text);
}

bool directory_create(std::string_view name) {
  const auto p = save_path(name);
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(*p, ec);
  if (ec || !fs::is_directory(*p, ec)) {
    log("directory_create: cannot create " + p->string() + (ec ? ": " + ec.message() : ""));
    return false;
  }
  return true;
}

bool directory_exists(std::string_view name) {
  const auto p = save_path(name);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

bool directory_destroy(std::string_view name) {
  const auto p = save_path(name);
  if (!p) return false;
  std::error_code ec;
  if (link_on_the_way(*p)) {
    log("directory_destroy: " + p->string() + " is, or lies behind, a link; left alone");
    return false;
  }
  if (!fs::is_directory(fs::symlink_status(*p, ec))) return false;
  return remove_tree(*p);
}

// --- Atomic writes -------------------------------------------------------------------------------

namespace {

// The temporary of an atomic write: ".NAME.tmp." and mkstemp's six characters, beside the file.
constexpr std::string_view kTempInfix = ".tmp.";
// mkstemp demands exactly six trailing X characters, and file_remove_stale_temporaries recognises
// leftovers by this same length.
constexpr size_t kTempSuffixLength = 6;

// Shared by the writer and the clean-up, which must agree on it: "save.dat" gives
// ".save.dat.tmp.".
std::string temp_prefix(const fs::path& path) {
  std::string prefix(1, '.');
  prefix += path.filename().string();
  prefix += kTempInfix;
  return prefix;
}
std::optional<AtomicWriteStep> g_fail_at;

// True when the test seam says this step fails; sets errno like the real failure would.
bool injected_failure(AtomicWriteStep step) {
  // An empty optional equals no step, so nothing fails unless a test asked. The request is used up
  // below, which keeps the failure to one write.
  if (g_fail_at != step) return false;
  g_fail_at.reset();
  errno = EIO;
  return true;
}

const char* step_name(AtomicWriteStep s) {
  switch (s) {
    case AtomicWriteStep::Create:
      return "creating the temporary file";
    case AtomicWriteStep::Write:
      return "writing";
    case AtomicWriteStep::Sync:
      return "syncing";
    case AtomicWriteStep::Close:
      return "closing";
    case AtomicWriteStep::Rename:
      return "replacing the old file";
  }
  return "?";
}
}  // namespace

void atomic_write_fail_next(AtomicWriteStep step) {
  g_fail_at = step;
}
void atomic_write_fail_clear() {
  g_fail_at.reset();
}

bool file_write_atomic(const fs::path& path, std::string_view bytes) {
  // A bare file name has no parent, yet the temporary and the folder sync at the end both need a
  // folder to work in.
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // Same folder as the target: rename() only replaces atomically within one file system.
  std::string leaf = temp_prefix(path) + std::string(kTempSuffixLength, 'X');
  // mkstemp overwrites the X characters in this string, so from then on it holds the temporary's
  // real name for the rename and the clean-up.
  std::string tmpl = (dir / leaf).string();
  int fd = -1;
  bool tmp_exists = false;

  // The one exit for failures before the rename succeeds. It cleans up by fd and tmp_exists, so
  // both must be kept up to date as the steps go on. The target has not been touched at that point
  // and keeps its old content.
  auto fail = [&](AtomicWriteStep step) {
    // Saved first, because close() and unlink() may overwrite errno before the message is built.
    const int err = errno;
    if (fd >= 0) ::close(fd);
    if (tmp_exists) ::unlink(tmpl.c_str());
    warn("cannot write " + path.string() + " (" + step_name(step) + "): " + std::strerror(err));
    return false;
  };

  if (injected_failure(AtomicWriteStep::Create)) return fail(AtomicWriteStep::Create);
  fd = ::mkstemp(tmpl.data());
  if (fd < 0) return fail(AtomicWriteStep::Create);
  tmp_exists = true;
  // mkstemp makes the file private; a save file is an ordinary user file.
  ::fchmod(fd, 0644);

  if (injected_failure(AtomicWriteStep::Write)) return fail(AtomicWriteStep::Write);
  size_t done = 0;
  // write() may accept fewer bytes than asked, so the loop goes on from where it stopped. Empty
  // content skips the loop and leaves an empty file.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(AtomicWriteStep::Write);
    }
    done += static_cast<size_t>(n);
  }

  // The data must reach the disk before the rename: otherwise a crash could leave the final name
  // pointing at empty or partial content, with the old file gone.
  if (injected_failure(AtomicWriteStep::Sync) || ::fsync(fd) != 0)
    return fail(AtomicWriteStep::Sync);

  if (injected_failure(AtomicWriteStep::Close)) return fail(AtomicWriteStep::Close);
  const int closed = ::close(fd);
  // Cleared before the result is checked: the descriptor must not be closed a second time in fail,
  // even when close() reported an error.
  fd = -1;
  if (closed != 0) return fail(AtomicWriteStep::Close);

  if (injected_failure(AtomicWriteStep::Rename) || ::rename(tmpl.c_str(), path.c_str()) != 0)
    return fail(AtomicWriteStep::Rename);

  // Make the rename itself durable. The new content is already in place, so a failure here can
  // only be logged: the old file is gone and reporting failure would be a lie about the content.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    if (::fsync(dfd) != 0)
      log("wrote " + path.string() + " but could not sync its folder: " + std::strerror(errno));
    ::close(dfd);
  }
  return true;
}

// Call it only when no write to this file is under way, since the temporary of a running write
// matches the same pattern and would be deleted.
int file_remove_stale_temporaries(std::string_view name) {
  const auto p = save_path(name);
  if (!p) return 0;
  std::error_code ec;
  const fs::path dir = p->parent_path();
  if (!fs::is_directory(dir, ec)) return 0;
  const std::string prefix = temp_prefix(*p);
  int removed = 0;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string leaf = it->path().filename().string();
    // Both length and prefix must match. For "a" the prefix ".a.tmp." has 7 characters, so only
    // names of 13 qualify; compare() returns nonzero when the prefix differs.
    if (leaf.size() != prefix.size() + kTempSuffixLength || leaf.compare(0, prefix.size(), prefix))
      continue;
    std::error_code fec;
    if (!it->is_regular_file(fec)) continue;
    if (fs::remove(it->path(), fec)) {
      log("removed " + it->path().string() + ", left by a write that was cut off");
      ++removed;
    } else {
      log("cannot remove " + it->path().string() + ": " + fec.message());
    }
  }
  return removed;
}

// --- Buffers -------------------------------------------------------------------------------------

void Buffer::fill_zero() {
  std::fill(bytes_.begin(), bytes_.end(), std::uint8_t{0});
}

void Buffer::write_text(std::string_view text) {
  // Writing starts at the current position and overwrites what is there. With 4 bytes, position 3
  // and 6 characters of text, end is 9: the size doubles from 4 to 8 to 16, the new bytes are
  // zero, and the position ends at 9. An empty buffer counts as size 1, since doubling zero would
  // never finish.
  const size_t end = pos_ + text.size();
  if (end > bytes_.size()) {
    // Double, like a growing array, so repeated small writes stay linear.
    size_t n = std::max<size_t>(bytes_.size(), 1);
    while (n < end) n *= 2;
    bytes_.resize(n, 0);
  }
  std::memcpy(bytes_.data() + pos_, text.data(), text.size());
  pos_ = end;
}

std::string Buffer::read_text(size_t offset) const {
  if (offset >= bytes_.size()) return {};
  const auto* begin = bytes_.data() + offset;
  const auto* end = bytes_.data() + bytes_.size();
  // Text ends at the first zero byte or, without one, at the end of the buffer. The current
  // position plays no part and does not move.
  const auto* nul = std::find(begin, end, std::uint8_t{0});
  return std::string(reinterpret_cast<const char*>(begin), static_cast<size_t>(nul - begin));
}

std::string_view Buffer::peek(size_t n) const {
  // Counts from the start of the buffer, not from the current position; an n beyond the end gives
  // all there is.
  return view().substr(0, n);
}

std::string_view Buffer::view() const {
  // A view into the buffer's own storage, not a copy: it stops being valid once the buffer is
  // resized or destroyed.
  return std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
}

namespace {
std::string_view buffer_range(const Buffer& b, size_t offset, size_t size) {
  const std::string_view all = b.view();
  // substr throws for an offset past the end, so that case becomes an empty range, and saving it
  // writes an empty file. A size reaching too far is cut: offset 6 and size 10 in 8 bytes give 2
  // bytes.
  if (offset >= all.size()) return {};
  return all.substr(offset, size);
}

bool load_into(Buffer& buffer, const fs::path& p) {
  // The file is read in full before the buffer is touched, so a failed load leaves the old content
  // and position alone.
  auto data = read_file(p);
  if (!data) return false;
  buffer.resize(data->size());
  std::memcpy(buffer.bytes().data(), data->data(), data->size());
  buffer.seek(0);
  return true;
}
}  // namespace

bool buffer_save(const Buffer& buffer, std::string_view name, size_t offset, size_t size) {
  return file_text_write_all(name, buffer_range(buffer, offset, size));
}

bool buffer_load(Buffer& buffer, std::string_view name) {
  const auto p = save_path(name);
  return p && load_into(buffer, *p);
}

// --- Asynchronous save groups --------------------------------------------------------------------

namespace {

struct GroupOp {
  bool save = true;
  std::string name;          // relative to the save area, group folder included
  std::string bytes;         // saves: the bytes as they were when the save was added
  // Not owned: the buffer must stay alive and in place until the group ends, when it is filled.
  Buffer* target = nullptr;  // loads
};

struct OpenGroup {
  bool open = false;
  std::string name;
  std::vector<GroupOp> ops;
};

// There is one group at a time for the whole program; begin opens it, the async calls add to it
// and end runs it.
OpenGroup g_group;
int g_next_ticket = 1;

std::string group_file(std::string_view name) {
  // With the group "slot1", "a.dat" becomes "slot1/a.dat". The joined name is checked by save_path
  // only when the group ends, so a refused name shows up as a failed status.
  return g_group.name.empty() ? std::string(name) : g_group.name + "/" + std::string(name);
}

}  // namespace

void buffer_async_group_begin(std::string_view group_name) {
  if (g_group.open)
    log("buffer_async_group_begin: group \"" + g_group.name + "\" was never ended; dropped");
  g_group = OpenGroup{};
  g_group.open = true;
  g_group.name = std::string(group_name);
}

bool buffer_save_async(const Buffer& buffer, std::string_view name, size_t offset, size_t size) {
  if (!g_group.open) {
    log("buffer_save_async: no save group is open (\"" + std::string(name) + "\" not saved)");
    return false;
  }
  // The range is copied now, so later changes to the buffer do not reach the file, and the buffer
  // need not outlive this call.
  g_group.ops.push_back(
      {true, group_file(name), std::string(buffer_range(buffer, offset, size)), nullptr});
  return true;
}

bool buffer_load_async(Buffer& buffer, std::string_view name) {
  if (!g_group.open) {
    log("buffer_load_async: no save group is open (\"" + std::string(name) + "\" not loaded)");
    return false;
  }
  // Nothing is read yet: until the group ends the buffer keeps its old content.
  g_group.ops.push_back({false, group_file(name), {}, &buffer});
  return true;
}

int buffer_async_group_end(Handle asker) {
  if (!g_group.open) {
    log("buffer_async_group_end: no save group is open");
    return -1;
  }
  // The group is taken out and closed before its work runs, so it is closed whatever the outcome
  // and the next begin starts empty.
  OpenGroup group = std::move(g_group);
  g_group = OpenGroup{};
  // The work is done now, in the frame that asked; only the answer waits, so runs are repeatable.
  bool ok = true;
  // Operations run in the order they were added, so a load sees what an earlier save in the same
  // group wrote. Each call stands before "&& ok", so one failure does not stop the rest, and
  // finished saves are not undone.
  for (GroupOp& op : group.ops) {
    if (op.save)
      ok = file_text_write_all(op.name, op.bytes) && ok;
    else
      ok = buffer_load(*op.target, op.name) && ok;
  }
  const int ticket = g_next_ticket++;
  AsyncEvent answer;
  answer.kind = "save_load";
  // One status covers the whole group: a single failure makes it false with error 1. The id equals
  // the returned ticket, which lets the asker match the answer to its request.
  answer.data = {{"id", ticket}, {"status", ok}, {"error", ok ? 0 : 1}};
  if (asker.is_none())
    async_broadcast(std::move(answer));
  else
    async_post(asker, std::move(answer));
  return ticket;
}

// --- CSV files -----------------------------------------------------------------------------------

CsvResult csv_load(const fs::path& name_or_path) {
  // An absolute path is used as it stands, while a relative one goes through save_path and is
  // looked up in the save area.
  std::optional<fs::path> p;
  if (name_or_path.is_absolute())
    p = name_or_path;
  else
    p = save_path(name_or_path.generic_string());
  CsvResult r;
  if (!p) {
    r.error = "refused name " + name_or_path.string();
    return r;
  }
  const auto text = read_file(*p);
  if (!text) {
    r.error = "cannot read " + p->string();
    return r;
  }
  r = csv_parse(*text);
  // The parser knows only the text, so the path is put in front of its message here; its
  // error_line is passed on unchanged.
  if (!r.ok) r.error = p->string() + ": " + r.error;
  return r;
}

}  // namespace rt
