// Test seams of the save area: makes one chosen step of the next atomic write fail as a disk
// would, or every read of one file fail as an unreadable file does (tests run as root, whom a
// file's mode does not stop).
#pragma once

#include <filesystem>

namespace rt {

/// The steps of an atomic write, in the order they run.
enum class AtomicWriteStep { Create, Write, Sync, Close, Rename };

/// The next atomic write fails at this step (with EIO), as if the disk had; later writes are
/// normal.
void atomic_write_fail_next(AtomicWriteStep step);
/// Cancels a failure asked for and not yet used.
void atomic_write_fail_clear();

/// Reads of the file at this full path fail with EIO until cleared.
void file_read_fail_for(const std::filesystem::path& path);
void file_read_fail_clear();

}  // namespace rt
