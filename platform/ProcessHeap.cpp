#include "platform/ProcessHeap.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// The free top of the heap kept: what a print of many pages frees, and more.
constexpr int kTrimThreshold = 32 * 1024 * 1024;
// Blocks up to this size come from the heap, so that what a print frees is
// there for the next; larger ones (a picture of many megabytes) still go
// back to the system when freed.
constexpr int kMmapThreshold = 8 * 1024 * 1024;

bool TunableSet(const char* name) {
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  return tunables && std::strstr(tunables, name);
}

}  // namespace

void KeepFreedHeapForReuse() {
  static const bool kept = [] {
    if (!TunableSet("glibc.malloc.mmap_threshold")) mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    if (!TunableSet("glibc.malloc.trim_threshold")) mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    return true;
  }();
  (void)kept;
}

}  // namespace platform
