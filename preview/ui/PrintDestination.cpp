/*
 * Decides where an unattended print goes and writes it there. The destination comes from an
 * environment variable, and PrintReportToFile writes the report as a PDF at its own paper size.
 * Any exception from the writer becomes an error box and a false result.
 */
#include "preview/ui/PrintDestination.h"

#include <cstdlib>
#include <exception>

#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "platform/TextCodec.h"
#include "preview/ReportGenerator.h"
#include "preview/ReportRendering.h"

namespace preview {

std::optional<std::filesystem::path> PrintToFileDestination() {
  const char* value = std::getenv(kPrintToFileVariable);
  // An unset or empty variable means no destination, so callers go on to the print dialog instead.
  if (!value || !*value) return std::nullopt;
  return std::filesystem::path(value);
}

bool PrintReportToFile(CReportGenerator& report, const std::filesystem::path& path) {
  std::wstring reason;
  try {
    WriteReportPdf(report, path, ReportPaperSize(report));
    return true;
  } catch (const std::exception& error) {
    reason = platform::FromUtf8(error.what());
  }
  // The writer's words name the file; other words get it named before them.
  const std::wstring file = platform::WideFromPath(path);
  const std::wstring text = reason.find(file) != std::wstring::npos
                                ? CReportGenerator::kPrintFailedText + (L"\n" + reason)
                                : L"The invoice could not be printed to " + file + L":\n" + platform::EndAsSentence(reason);
  platform::ShowMessageBox(text, CReportGenerator::kMessageCaption, platform::MB_OK | platform::MB_ICONERROR);
  return false;
}

}  // namespace preview
