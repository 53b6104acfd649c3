#pragma once

// How the process's heap (glibc's malloc) keeps memory that was freed.

namespace platform {

// Keeps freed memory in the heap for the next use instead of giving it back
// to the system at once. By default glibc gives the top of its heap back as
// soon as 128 KB of it are free, and large blocks (from 128 KB, a threshold
// that then moves with what was freed) go to the system on every free: each
// print (cairo's PDF streams, zlib's state for each of them) took the memory
// anew, a page fault for every page of it, and gave it back at its end. Up
// to the thresholds below the memory stays for the next print. Thresholds
// the user set (GLIBC_TUNABLES) stay as set. Called once at start by each
// program and by the preview library when it is loaded; again, it does
// nothing.
void KeepFreedHeapForReuse();

}  // namespace platform
