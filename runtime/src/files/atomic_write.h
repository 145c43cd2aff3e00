// Test seam of the atomic write: makes one chosen step of the next write fail as a disk would.
#pragma once

namespace rt {

/// The steps of an atomic write, in the order they run.
enum class AtomicWriteStep { Create, Write, Sync, Close, Rename };

/// The next atomic write fails at this step (with EIO), as if the disk had; later writes are
/// normal.
void atomic_write_fail_next(AtomicWriteStep step);
/// Cancels a failure asked for and not yet used.
void atomic_write_fail_clear();

}  // namespace rt
