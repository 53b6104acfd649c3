#pragma once

// Printing the template: one page of the template's paper, drawn at the
// printer's resolution. Users print through the system's print dialog and
// preview; with CORVANE_PRINT_TO_FILE naming a file (as for the preview
// library), Print writes a PDF there with no dialog.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <wx/print.h>

namespace platform::gdi {
class Canvas;
}

namespace designer {

class CPlandelView;

inline constexpr char kPrintToFileVariable[] = "CORVANE_PRINT_TO_FILE";

// The PDF to print into instead of the printer; nullopt when the variable is unset or empty.
std::optional<std::filesystem::path> PrintToFileDestination();

// The largest side of a page that PDF readers open (14,400 points).
inline constexpr double kLargestPdfPageInches = 200.0;
// What the user is told when the template's paper is larger than that:
// neither a PDF nor the preview of one can hold it.
inline constexpr wchar_t kPaperTooLargeText[] =
    L"The paper of this template is larger than a PDF page can be (200 x 200 inches), so it cannot be "
    L"printed to a file or previewed. Make the paper smaller with \"Page Setup ...\".";
bool PaperFitsPdfPage(const CPlandelView& view);

// The print settings of the preview: the template's own paper, the one a
// print to file writes (a standard paper by its name where it is one).
wxPrintData TemplatePaperPrintData(const CPlandelView& view);
// The print preview of the template on that paper, owned by the caller.
wxPrintPreview* CreateTemplatePreview(CPlandelView& view);

// Prints the view's template into a PDF, as a document of that name (the
// program's when empty). False, with the reason in *error, when it cannot;
// a paper larger than a PDF page is refused before anything is written.
bool PrintTemplateToPdf(CPlandelView& view, const std::filesystem::path& path, std::wstring* error,
                        const std::wstring& documentName = std::wstring());

// The template as a printout for wx's print dialog and preview.
class TemplatePrintout : public wxPrintout {
public:
  explicit TemplatePrintout(CPlandelView& view);
  bool HasPage(int page) override { return page == 1; }
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool OnPrintPage(int page) override;

private:
  CPlandelView& m_view;
};

// Print, print preview and print setup of the frame's view. Print sends the
// template's page through the desktop's print dialog as a job named after
// the document (the program's name when empty).
void PrintTemplate(CPlandelView& view, wxWindow* parent, const std::wstring& documentName = std::wstring());
// The preview shows the template on its own paper, as a print to file
// writes it; a paper larger than a PDF page is refused in words.
void PreviewTemplate(CPlandelView& view, wxWindow* parent);
void PrintSetup(wxWindow* parent);

}  // namespace designer
