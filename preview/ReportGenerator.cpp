/*
 * Keeps the report's page templates in order, with the first-page kind at the front and the
 * last-page kind at the end. It builds them from template files, text records, files or module
 * resources; every text loader goes through CanAddPage, AddPage and PlacePage. DistributeLines
 * spreads lines over the grids of one name across the templates. GetPageCount then turns each
 * template into a range of printed page numbers from its grids' line counts. DrawPage renumbers
 * and finds the template whose range holds the page, and printing wraps DrawPage in a print job.
 */
#include "preview/ReportGenerator.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>

#include "common/TemplateFile.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "platform/ResourceTable.h"
#include "platform/TextCodec.h"
#include "preview/DrawGrid.h"
#include "preview/DrawObjectFactory.h"
#include "preview/DrawingHelpers.h"
#include "preview/ReportRendering.h"
#include "preview/TextFile.h"

const wchar_t* const CReportGenerator::kMessageCaption = L"Corvane Preview";
const wchar_t* const CReportGenerator::kPrintFailedText = L"The invoice could not be printed.";

namespace {

// ShowError cuts the message text to this many characters before it is shown.
constexpr size_t kMaxMessageLength = 256;

// The pointers stay owned by the page's objects; the vector only borrows them.
std::vector<CDrawGrid*> GridsOf(const CContainer& page) {
  std::vector<CDrawGrid*> grids;
  for (const auto& object : page.Objects()) {
    if (object->GetKind() == kDrawGrid) grids.push_back(static_cast<CDrawGrid*>(object.get()));
  }
  return grids;
}

// Null when the page index gave no container, when Find finds nothing of that name, or when what
// it finds is not a grid.
CDrawGrid* GridNamed(const CContainer* page, const std::wstring& name) {
  if (!page) return nullptr;
  CDrawObject* object = page->Find(name);
  return object && object->GetKind() == kDrawGrid ? static_cast<CDrawGrid*>(object) : nullptr;
}

// One grid with no lines is enough to keep the whole template from printing a page in
// GetPageCount.
bool AnyWithoutLines(const std::vector<CDrawGrid*>& grids) {
  return std::any_of(grids.begin(), grids.end(),
                     [](const CDrawGrid* grid) { return grid->GetLineCount() == 0; });
}

void NumberGrids(const std::vector<CDrawGrid*>& grids, int32_t page) {
  for (CDrawGrid* grid : grids) grid->SetPageNumber(page);
}

}  // namespace

// Only a report that already has a name is cleared, so the first name given keeps the pages loaded
// before it.
void CReportGenerator::SetDocumentName(const std::wstring& name) {
  if (!m_documentName.empty()) Clear();
  m_documentName = name;
}

void CReportGenerator::ShowError(const std::wstring& text) const {
  platform::ShowMessageBox(text.substr(0, kMaxMessageLength), kMessageCaption,
                           platform::MB_OK | platform::MB_ICONERROR);
}

// The template always becomes a middle page, which CanAddPage never refuses, so it is not asked.
// Load failures show their message; a file with nothing drawable does not.
bool CReportGenerator::LoadTemplate(const std::filesystem::path& path) {
  m_errorText.clear();
  TemplateFile file;
  try {
    file.Load(path, TemplateFile::RepeatedId::KeepFirst);
  } catch (const TemplateFileError& error) {
    m_errorText = error.GetMessage();
    ShowError(m_errorText);
    return false;
  } catch (const std::exception& error) {
    m_errorText = platform::FromUtf8(error.what());
    ShowError(m_errorText);
    return false;
  }

  auto page = std::make_unique<CContainer>(kMiddlePage);
  for (const TemplateItem& item : file.GetItems()) {
    if (std::unique_ptr<CDrawObject> object = preview::CreateDrawObject(item)) page->Add(std::move(object));
  }
  // A template with no item that CreateDrawObject turns into an object adds no page and returns
  // false silently.
  if (page->IsEmpty()) return false;
  PlacePage(std::move(page));
  return true;
}

// There can be one first page and one last page, because PlacePage keeps them at index 0 and at
// the end, so only those two slots need checking.
bool CReportGenerator::CanAddPage(int32_t pageKind) const {
  if (m_pages.IsEmpty()) return true;
  if (pageKind == kFirstPage) return m_pages.Get(0)->GetPageKind() != kFirstPage;
  if (pageKind == kLastPage) return m_pages.Last()->GetPageKind() != kLastPage;
  return true;
}

// Example: pages [F, M1, L] plus a middle M2 become [F, M1, M2, L]. Middles keep their load order
// between the first and last pages.
void CReportGenerator::PlacePage(std::unique_ptr<CContainer> page) {
  const int32_t kind = page->GetPageKind();
  if (kind == kFirstPage) {
    m_pages.InsertAt(0, std::move(page));
  } else if (kind == kLastPage) {
    m_pages.Add(std::move(page));
  } else if (!m_pages.IsEmpty() && m_pages.Last()->GetPageKind() == kLastPage) {
    m_pages.InsertAt(m_pages.GetCount() - 1, std::move(page));
  } else {
    m_pages.Add(std::move(page));
  }
}

// Records that CreateDrawObject rejects are dropped. If every record is rejected, no page is
// added.
bool CReportGenerator::AddPage(const std::vector<std::wstring>& records, int32_t pageKind) {
  auto page = std::make_unique<CContainer>(pageKind);
  for (const std::wstring& record : records) {
    if (std::unique_ptr<CDrawObject> object = preview::CreateDrawObject(record)) page->Add(std::move(object));
  }
  if (page->IsEmpty()) return false;
  PlacePage(std::move(page));
  return true;
}

// CanAddPage is checked before the error text is cleared, so a refused load leaves the previous
// error text in place.
bool CReportGenerator::LoadFromStringArray(const std::vector<std::wstring>& records, int32_t pageKind) {
  if (!CanAddPage(pageKind)) return false;
  m_errorText.clear();
  return AddPage(records, pageKind);
}

bool CReportGenerator::LoadFromString(const std::wstring& text, int32_t pageKind) {
  if (!CanAddPage(pageKind)) return false;
  m_errorText.clear();
  std::vector<std::wstring> records;
  preview::SplitLines(text, records);
  return AddPage(records, pageKind);
}

bool CReportGenerator::LoadFromFile(const std::filesystem::path& path, int32_t pageKind) {
  if (!CanAddPage(pageKind)) return false;
  m_errorText.clear();
  std::wstring why;
  // The open failure reason in why is not copied to m_errorText, which stays empty.
  const std::unique_ptr<std::istream> in = platform::OpenRegularFile(path, why);
  if (!in) return false;
  std::string bytes((std::istreambuf_iterator<char>(*in)), std::istreambuf_iterator<char>());
  // Reading to the end sets eofbit, not badbit, so only a real read error stops here.
  if (in->bad()) return false;
  return LoadFromUtf16(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), pageKind);
}

bool CReportGenerator::LoadFromUtf16(const uint8_t* bytes, size_t count, int32_t pageKind) {
  // CanAddPage and the clearing of m_errorText happen in LoadFromString, after the decoding.
  if (count == 0) return false;
  // The text ends at its first NUL or at the end of the bytes, whichever
  // comes first: a text without a terminator is read to its end, no further.
  return LoadFromString(platform::FromUtf16Le(bytes, count, true), pageKind);
}

bool CReportGenerator::LoadFromResource(int32_t resourceId, int32_t pageKind) {
  if (!CanAddPage(pageKind)) return false;
  m_errorText.clear();
  // Any address of this file names the module the engine was linked into.
  static const char moduleAnchor = 0;
  const std::optional<std::span<const uint8_t>> bytes =
      platform::FindModuleResource(&moduleAnchor, kResourceType, resourceId);
  // The short-circuit skips decoding when the resource is missing.
  return bytes && LoadFromUtf16(bytes->data(), bytes->size(), pageKind);
}

bool CReportGenerator::LoadFromTextFile(const std::wstring& path, int32_t pageKind) {
  if (!CanAddPage(pageKind)) return false;
  m_errorText.clear();
  // With an empty extension, a dialog opened for an empty path has no file filter.
  CTextFile file(L"", L"\n");
  std::vector<std::wstring> records;
  if (!file.ReadTextFile(path, records)) {
    m_errorText = file.GetErrorText();
    return false;
  }
  return AddPage(records, pageKind);
}

bool CReportGenerator::DistributeLines(const std::wstring& name, const std::vector<std::wstring>& lines) {
  m_errorText.clear();
  // With no page templates there is no grid to fill, and this counts as success.
  if (m_pages.IsEmpty()) return true;

  const int64_t total = static_cast<int64_t>(lines.size());
  int64_t firstCapacity = 0;
  int64_t last = total;

  CDrawGrid* firstGrid = nullptr;
  // Only a first-kind template at index 0 supplies a first grid. Without one, firstCapacity stays
  // 0 and no line goes to a first page.
  if (m_pages.Get(0)->GetPageKind() == kFirstPage) firstGrid = GridNamed(m_pages.Get(0), name);
  if (firstGrid) firstCapacity = firstGrid->GetCapacity();

  std::vector<CDrawGrid*> middleGrids;
  for (const auto& page : m_pages) {
    if (page->GetPageKind() != kMiddlePage) continue;
    if (CDrawGrid* grid = GridNamed(page.get(), name)) middleGrids.push_back(grid);
  }

  CDrawGrid* lastGrid = nullptr;
  if (m_pages.Last()->GetPageKind() == kLastPage) lastGrid = GridNamed(m_pages.Last(), name);
  if (lastGrid) {
    // The last page takes what the middle pages leave on their last page,
    // never more than it holds. A middle grid that holds no line leaves it
    // all (and is not divided by).
    const int64_t lastCapacity = lastGrid->GetCapacity();
    int64_t taken = lastCapacity;
    if (!middleGrids.empty()) {
      const int64_t remainder = std::max<int64_t>(0, total - firstCapacity);
      const int64_t middleCapacity = middleGrids.front()->GetCapacity();
      taken = std::min(lastCapacity, middleCapacity > 0 ? remainder % middleCapacity : remainder);
    }
    // Without a last grid, last stays equal to total, so every line past the first grid goes to
    // the middle grids.
    last = total - taken;
  }

  for (int64_t i = 0; i < total; ++i) {
    const std::wstring& line = lines[static_cast<size_t>(i)];
    if (i < firstCapacity) {
      firstGrid->AddLine(line);
    } else if (i < last) {
      // Lines already given to the first grid stay there when this returns false.
      if (middleGrids.empty()) return false;
      // Each middle template's grid of that name receives the same lines.
      for (CDrawGrid* grid : middleGrids) grid->AddLine(line);
    } else {
      // This is reached only when lastGrid was found; otherwise last equals total.
      lastGrid->AddLine(line);
    }
  }
  return true;
}

void CReportGenerator::SetFieldText(const std::wstring& name, const std::wstring& text) {
  m_errorText.clear();
  for (const auto& page : m_pages) {
    if (CDrawObject* object = page->Find(name)) {
      // The search stops at the first page that has the name, even when that object is not a field
      // and gets no text.
      if (object->GetKind() == kDrawField || object->GetKind() == kDrawRepeatField) object->SetText(text);
      return;
    }
  }
}

// The name is emptied too, so the next SetDocumentName does not clear again.
void CReportGenerator::Clear() {
  m_pages.RemoveAll();
  m_documentName.clear();
}

void CReportGenerator::ClearFieldTexts() {
  for (const auto& page : m_pages) {
    for (const auto& object : page->Objects()) object->ClearText();
  }
}

// Example: [F, M with one grid of 17 lines and capacity 8, L] gives F page 1, M pages 2–4 (17/8
// rounded up is 3), L page 5, and a count of 5. A first page is always page 1, even with empty
// grids. A last page is always one page.
int32_t CReportGenerator::GetPageCount() {
  int32_t numbered = 0;
  for (const auto& page : m_pages) {
    const std::vector<CDrawGrid*> grids = GridsOf(*page);
    if (page->GetPageKind() == kFirstPage) {
      page->SetPageRange(1, 1);
      NumberGrids(grids, 1);
      numbered += 1;
      continue;
    }
    // Templates with a lineless grid get range -1..-1, which FindPageFor skips, and add no pages.
    // A template without grids is not affected and counts as one page.
    if (AnyWithoutLines(grids)) {
      page->SetPageRange(-1, -1);
      NumberGrids(grids, -1);
      continue;
    }
    int64_t pages = 1;
    if (page->GetPageKind() != kLastPage) {
      for (const CDrawGrid* grid : grids) {
        const int64_t capacity = grid->GetCapacity();
        // A grid too low for one row needs no page of its own.
        if (capacity > 0) pages = std::max<int64_t>(pages, (grid->GetLineCount() + capacity - 1) / capacity);
      }
    }
    // The grids are told the first number of their template's range.
    page->SetPageRange(numbered + 1, static_cast<int32_t>(numbered + pages));
    NumberGrids(grids, numbered + 1);
    numbered += static_cast<int32_t>(pages);
  }
  return numbered;
}

// The GetFirstPage() > 0 test excludes templates numbered -1. After GetPageCount, ranges do not
// overlap, so at most one template matches.
CContainer* CReportGenerator::FindPageFor(int32_t page) const {
  CContainer* found = nullptr;
  for (const auto& container : m_pages) {
    if (container->GetFirstPage() <= page && page <= container->GetLastPage() &&
        container->GetFirstPage() > 0) {
      found = container.get();
    }
  }
  return found;
}

void CReportGenerator::DrawPage(platform::gdi::Canvas& dc, int32_t page) {
  GetPageCount();  // objects may have changed since the pages were last numbered
  CContainer* container = FindPageFor(page);
  if (!container) return;
  for (const auto& object : container->Objects()) {
    try {
      object->Draw(page, dc);
    } catch (const std::exception&) {
      // One object that cannot be drawn must not cost the rest of the page.
    }
  }
}

platform::gdi::PrintJob CReportGenerator::MakePrintJob() {
  platform::gdi::PrintJob job;
  job.documentName = m_documentName;
  job.pageCount = GetPageCount();
  // The lambda captures this, so the job must not outlive the generator.
  job.drawPage = [this](platform::gdi::Canvas& canvas, int32_t page) { DrawPage(canvas, page); };
  // The paper size is taken from the objects and rows as they stand now.
  const preview::PaperSize paper = preview::ReportPaperSize(*this);
  job.paperWidthInches = paper.widthInches;
  job.paperHeightInches = paper.heightInches;
  return job;
}

bool CReportGenerator::Print(platform::gdi::PrintTarget& target) {
  return platform::gdi::PrintJobInto(target, MakePrintJob());
}

int32_t CReportGenerator::PrintWithDialog() {
  std::wstring reason;
  switch (
      platform::gdi::PrintWithDialog(nullptr, platform::gdi::PrintDialogChoices{}, MakePrintJob(), &reason)) {
    case platform::gdi::PrintDialogResult::Failed:
      platform::ShowMessageBox(PrintFailureText(reason), kMessageCaption,
                               platform::MB_OK | platform::MB_ICONERROR);
      break;
    case platform::gdi::PrintDialogResult::NoPageChosen:
      // The pages are renumbered again, so the message gives the current count.
      platform::ShowMessageBox(NoPageChosenText(GetPageCount()), kMessageCaption,
                               platform::MB_OK | platform::MB_ICONINFORMATION);
      break;
    // Any other result shows no message.
    default:
      break;
  }
  return 0;
}

std::wstring CReportGenerator::PrintFailureText(const std::wstring& reason) {
  return std::wstring(kPrintFailedText) + L"\n" + platform::gdi::PrinterFailureAdvice(reason);
}

std::wstring CReportGenerator::NoPageChosenText(int32_t pageCount) {
  return platform::gdi::NoPageChosenText(L"invoice", pageCount);
}

int32_t CReportGenerator::GetObjectCount(int32_t page) const {
  const CContainer* container = m_pages.Get(page);
  // 0 when m_pages.Get gives no container for the index.
  return container ? static_cast<int32_t>(container->GetCount()) : 0;
}

CDrawObject* CReportGenerator::GetObject(int32_t object, int32_t page) const {
  const CContainer* container = m_pages.Get(page);
  // A negative index is rejected before the size_t cast, which would turn it into a huge value.
  if (!container || object < 0) return nullptr;
  return container->Get(static_cast<size_t>(object));
}

std::wstring CReportGenerator::GetObjectName(int32_t object, int32_t page) const {
  const CDrawObject* found = GetObject(object, page);
  return found ? found->GetName() : std::wstring();
}

int32_t CReportGenerator::GetObjectType(const std::wstring& name, int32_t page) const {
  // A non-negative page looks only at that template. Otherwise the templates are searched from the
  // first, and the first match wins.
  if (page >= 0) {
    const CContainer* container = m_pages.Get(page);
    const CDrawObject* object = container ? container->Find(name) : nullptr;
    return object ? object->GetKind() : 0;
  }
  for (const auto& container : m_pages) {
    if (const CDrawObject* object = container->Find(name)) return object->GetKind();
  }
  return 0;
}

int32_t CReportGenerator::GetGridAttribute(const std::wstring& name, int32_t page) const {
  const CDrawGrid* grid = nullptr;
  // With page -1, the first template that has anything of that name decides. If that object is not
  // a grid, the result is -1, even when a later template has a grid of that name.
  if (page >= 0) {
    grid = GridNamed(m_pages.Get(page), name);
  } else {
    for (const auto& container : m_pages) {
      if (container->Find(name)) {
        grid = GridNamed(container.get(), name);
        break;
      }
    }
  }
  return grid ? grid->GetRowsPerInch() : -1;
}

void CReportGenerator::AddObject(std::unique_ptr<CDrawObject> object, int32_t page) {
  // A null object or an invalid index leaves the unique_ptr to destroy the object on return.
  if (CContainer* container = m_pages.Get(page); container && object) container->Add(std::move(object));
}
