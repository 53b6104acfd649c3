// Prints a small invoice to PDF on the main program's own road, again and
// again: the preview library loaded as the main program loads it (dlopen of
// libCorvanPreview.so, the entry point found through its ordinal table), its
// PrintInvoice called with the title, the template's path and the invoice's
// data, CORVANE_PRINT_TO_FILE naming the PDF. Each call is timed whole
// (reading the template, laying out, writing the PDF) with the page faults
// it took. The heap settings are process-wide: to compare two builds of the
// library, launch this bench with each in turns.
//
//   print_road [calls] [lines] [library]
//
// The library defaults to the one built beside this bench.

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ShippedInvoice.h"
#include "platform/TextCodec.h"
#include "preview/CorvanPreviewApi.h"

namespace {

struct Road {
  std::string library;
  PrintInvoiceProc print = nullptr;
  std::vector<double> milliseconds;
  std::vector<long> faults;
};

bool Load(Road& road) {
  void* module = ::dlopen(road.library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "cannot load %s: %s\n", road.library.c_str(), ::dlerror());
    return false;
  }
  const auto* table = static_cast<const CorvanPreviewOrdinal*>(::dlsym(module, preview::kOrdinalTableSymbol));
  road.print = table ? reinterpret_cast<PrintInvoiceProc>(preview::FindOrdinal(table, preview::kOrdinalPrintInvoice))
                     : nullptr;
  return road.print != nullptr;
}

// Zero-terminated UTF-16 in native byte order, as the main program hands texts over.
std::u16string Utf16(const std::wstring& text) {
  const std::vector<uint8_t> bytes = platform::ToUtf16Le(text);
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  return units;
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int calls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const int lines = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  Road road;
  road.library = argc > 3 ? argv[3] : CORVANE_PREVIEW_LIBRARY;
  if (!Load(road)) return 1;

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("print_road." + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  bench::WriteShippedTemplate(folder / "invoice.zlt", lines);
  setenv("CORVANE_PRINT_TO_FILE", (folder / "invoice.pdf").c_str(), 1);
  const std::u16string title = Utf16(L"Invoice 0042/24");
  const std::u16string templatePath = Utf16(platform::WideFromPath(folder / "invoice.zlt"));

  // One unmeasured call first: fonts, the library's first use.
  for (int call = -1; call < calls; ++call) {
    const FieldMap data = bench::MakeShippedInvoice(lines, call + 2);
    const long faults = MinorFaults();
    const auto start = std::chrono::steady_clock::now();
    road.print(title.c_str(), templatePath.c_str(), &data);
    const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (call < 0) continue;
    road.milliseconds.push_back(took);
    road.faults.push_back(MinorFaults() - faults);
  }
  double load[3] = {};
  getloadavg(load, 3);
  std::printf("%d calls of PrintInvoice, %d lines, load average %.2f %.2f %.2f, %s\n", calls, lines, load[0],
              load[1], load[2], road.library.c_str());
  std::printf("min %.2f ms, median %.2f ms, page faults a call: median %ld\n",
              *std::min_element(road.milliseconds.begin(), road.milliseconds.end()), Median(road.milliseconds),
              Median(road.faults));
  std::filesystem::remove_all(folder);
  return 0;
}
