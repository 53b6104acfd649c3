// Writes a template of 10,000 items and reads it back, and sets the read time
// beside a plain read of the same bytes into a new buffer, each read right
// after the other (the file in the page cache for both): min and median.
//
//   template_io [item count] [repetitions]      (default 10,000 items, 9 runs)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/TemplateFile.h"
#include "platform/ProcessHeap.h"
#include "common/UnitConversions.h"

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed time on the steady clock, which changes to the wall clock do not move, in fractional
// milliseconds.
double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A label-like item with the properties the designer writes for one field.
TemplateItem MakeItem(int index) {
  namespace p = template_props;
  // Every third item (index 0, 3, 6, …) is an invoice field and the rest are labels; only invoice
  // fields get the field key set below.
  TemplateItem item(index % 3 == 0 ? TemplateItemType::InvoiceField : TemplateItemType::Label);
  const std::wstring title = L"Item " + std::to_wstring(index);
  item.SetProperty(p::kText, Value(title));
  item.SetProperty(p::kTitle, Value(title));
  item.SetProperty(p::kName, Value(L"FLD_001_000"));
  // Group cycles through 0..4 and alignment through 0..2, so the items differ in more than their
  // text.
  item.SetProperty(p::kGroup, Value(int32_t{index % 5}));
  item.SetProperty(p::kFontFace, Value(L"Times New Roman"));
  item.SetProperty(p::kFontSize, Value(int32_t{120}));
  item.SetProperty(p::kBold, Value::Boolean(index % 2 == 0));
  item.SetProperty(p::kItalic, Value::Boolean(false));
  item.SetProperty(p::kUnderline, Value::Boolean(false));
  item.SetProperty(p::kStrikeOut, Value::Boolean(false));
  item.SetProperty(p::kTextColor, Value(int32_t{0}));
  item.SetProperty(p::kAlignment, Value(int32_t{index % 3}));
  // Positions wrap at 700 and 1000 pixels, and each box is 100 by 20. For example, index 705 gives
  // left 5, right 105, top 705 and bottom 725 pixels before conversion to inches.
  item.SetProperty(p::kLeft, Value(PixelsToInches(index % 700)));
  item.SetProperty(p::kTop, Value(PixelsToInches(index % 1000)));
  item.SetProperty(p::kRight, Value(PixelsToInches(index % 700 + 100)));
  item.SetProperty(p::kBottom, Value(PixelsToInches(index % 1000 + 20)));
  // The comparison casts the enum because GetType returns an int32_t.
  if (item.GetType() == static_cast<int32_t>(TemplateItemType::InvoiceField))
    item.SetProperty(p::kFieldKey, Value(L"FLD_100_000"));
  return item;
}

}  // namespace

int main(int argc, char** argv) {
  // The heap kept between reads, as the designer keeps it.
  platform::KeepFreedHeapForReuse();
  // Unlike repetitions, this is not raised to 1, so 0 or a non-numeric argument builds a template
  // with no items.
  const int itemCount = argc > 1 ? std::atoi(argv[1]) : 10000;
  // At least one run keeps reads and plains non-empty, which min and median below rely on.
  const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("corvane-template-io-" + std::to_string(::getpid()) + ".zlt");

  TemplateFile file;
  auto start = Clock::now();
  for (int i = 0; i < itemCount; ++i) file.AddItem(MakeItem(i));
  const double buildMs = MillisecondsSince(start);

  // Starts far above any real time so the first run's time replaces it; only the fastest write is
  // kept.
  double writeMs = 1e300;
  std::vector<double> reads, plains;
  size_t bytes = 0;
  for (int r = 0; r < repetitions; ++r) {
    start = Clock::now();
    file.Save(path);
    writeMs = std::min(writeMs, MillisecondsSince(start));

    start = Clock::now();
    // The object is built inside the timed span, so its construction counts toward the read time.
    TemplateFile read;
    read.Load(path);
    reads.push_back(MillisecondsSince(start));
    if (read.GetCount() != file.GetCount() || !(read == file)) {
      std::fprintf(stderr, "the template read back differs from the one written\n");
      return 1;
    }

    // The plain read follows Load at once, so both read the same bytes from the page cache; the
    // buffer's allocation is timed too.
    start = Clock::now();
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buffer(std::filesystem::file_size(path));
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    plains.push_back(MillisecondsSince(start));
    bytes = buffer.size();
  }
  std::filesystem::remove(path);

  const auto min = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
  // The vector is taken by copy so sorting leaves the caller's order alone; with an even count the
  // upper middle is chosen (4 runs give index 2).
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  double load[3] = {};
  getloadavg(load, 3);
  std::printf("template_io: %d items, %zu bytes, %d runs in turns (load average %.2f %.2f %.2f)\n", itemCount,
              bytes, repetitions, load[0], load[1], load[2]);
  std::printf("                     min     median\n");
  std::printf("  build items  %9.3f ms\n", buildMs);
  std::printf("  write (Save) %9.3f ms (min)\n", writeMs);
  std::printf("  read (Load)  %9.3f ms %9.3f ms\n", min(reads), median(reads));
  std::printf("  plain read   %9.3f ms %9.3f ms  (std::ifstream into a new buffer)\n", min(plains), median(plains));
  // Each ratio divides like by like, min by min and median by median, not run by run.
  std::printf("  read / plain %9.2f x  %9.2f x\n", min(reads) / min(plains), median(reads) / median(plains));
  return 0;
}
