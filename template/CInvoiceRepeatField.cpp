/*
 * Models a repeating region of a template as a field entity paired with a header entity: the
 * header's height is the row height, and the field's height divided by it is the row count. The
 * field owns its header until OnAdd hands it to the container; from then on it keeps only a
 * pointer, and its destructor removes the header from the container. Every rectangle change goes
 * through SetRect, which limits the header to the field's width and height and lays it at the
 * field's top. Reading or copying the header runs inside a LooseHeader, so the header may take any
 * rectangle meanwhile.
 */
#include "template/CInvoiceRepeatField.h"

#include <algorithm>
#include <cmath>

#include "common/RecordNumbers.h"
#include "common/TextSplitter.h"
#include "common/UnitConversions.h"
#include "template/TemplateHelpers.h"
#include "template/diagram/CDiagramEntityContainer.h"

using namespace platform::gdi;
using namespace template_props;

namespace {

const wchar_t kRepeatMarker[] = L"<inv_repeat_bgn>";
const wchar_t kFieldType[] = L"inv_repeat_fld";
const wchar_t kHeaderType[] = L"inv_repeat_hdr_fld";

}  // namespace

// Lets the header take any rectangle while it is read or copied: it is laid
// on its field again afterwards.
class CInvoiceRepeatField::LooseHeader {
public:
  explicit LooseHeader(CInvoiceRepeatField& field) : m_field(field) {
    m_field.m_header->SetConstraints(Size{1, kMinimumRowHeight}, Size{-1, -1});
    m_field.m_header->m_owner = nullptr;
  }
  ~LooseHeader() {
    // The constraints are set again by the SetRect that Copy, LoadTemplateItem and a successful
    // FromString run after the loose scope.
    if (m_field.m_header) m_field.m_header->m_owner = &m_field;
  }
  LooseHeader(const LooseHeader&) = delete;
  LooseHeader& operator=(const LooseHeader&) = delete;

private:
  CInvoiceRepeatField& m_field;
};

CInvoiceRepeatField::CInvoiceRepeatField(int32_t field)
    : m_ownedHeader(std::make_unique<CInvoiceRepeatHeaderField>(field)), m_header(m_ownedHeader.get()) {
  m_header->m_owner = this;
  SetType(kFieldType);
  SetName(L"B");
  SetRect(0, 0, 0, 0);
}

CInvoiceRepeatField::~CInvoiceRepeatField() {
  if (!m_header) return;
  m_header->m_owner = nullptr;
  // After OnAdd, m_ownedHeader is empty and the container holds the header, so it is taken out
  // there; before that, the unique_ptr deletes it.
  if (!m_ownedHeader) {
    if (CDiagramEntityContainer* container = m_header->GetContainer()) container->Remove(m_header);
  }
}

int32_t CInvoiceRepeatField::GetRowHeight() const {
  return m_header ? m_header->GetRect().Height() : 0;
}

int32_t CInvoiceRepeatField::GetRowCount() const {
  const int32_t rowHeight = GetRowHeight();
  // Integer division: a field 95 high with rows 20 high has 4 rows. A header of zero height gives
  // 0 rows instead of dividing by zero.
  return rowHeight > 0 ? GetRect().Height() / rowHeight : 0;
}

std::unique_ptr<CDiagramEntity> CInvoiceRepeatField::Clone() const {
  auto clone = std::make_unique<CInvoiceRepeatField>();
  clone->Copy(*this);
  return clone;
}

void CInvoiceRepeatField::Copy(const CDiagramEntity& other) {
  CDiagramEntity::Copy(other);
  const auto* field = dynamic_cast<const CInvoiceRepeatField*>(&other);
  // Copying from any other entity type copies only the base entity part.
  if (!field || !field->m_header || !m_header) return;
  // The other header's place in its container is not this header's.
  CDiagramEntityContainer* container = m_header->GetContainer();
  const int32_t id = m_header->GetId();
  {
    LooseHeader loose(*this);
    m_header->Copy(*field->m_header);
  }
  // A header still owned by this field is in no container, so it gets none and id 0. One already
  // added keeps the container and id it had before the copy.
  m_header->SetContainer(m_ownedHeader ? nullptr : container);
  m_header->SetId(m_ownedHeader ? 0 : id);
  // Reapplying the same rectangle restores the header's constraints and lays it at the field's top
  // again after the loose copy.
  SetRect(GetLeft(), GetTop(), GetRight(), GetBottom());
}

void CInvoiceRepeatField::SetRect(double left, double top, double right, double bottom) {
  // The field can be no shorter than one row, and never shorter than kMinimumRowHeight even when
  // the header is.
  const int32_t rowHeight = std::max(GetRowHeight(), kMinimumRowHeight);
  SetMinimumSize(Size{1, rowHeight});
  CDiagramEntity::SetRect(left, top, right, bottom);
  if (!m_header) return;
  const Rect rect = GetRect();
  // The header spans exactly the field's width, and its height runs from kMinimumRowHeight up to
  // the field's height (at least kMinimumRowHeight).
  m_header->SetConstraints(Size{rect.Width(), kMinimumRowHeight},
                           Size{rect.Width(), std::max(kMinimumRowHeight, rect.Height())});
  PlaceChildren();
}

void CInvoiceRepeatField::SetLeft(double left) {
  SetRect(left, GetTop(), GetRight(), GetBottom());
}
void CInvoiceRepeatField::SetTop(double top) {
  SetRect(GetLeft(), top, GetRight(), GetBottom());
}
void CInvoiceRepeatField::SetRight(double right) {
  SetRect(GetLeft(), GetTop(), right, GetBottom());
}
void CInvoiceRepeatField::SetBottom(double bottom) {
  SetRect(GetLeft(), GetTop(), GetRight(), bottom);
}

void CInvoiceRepeatField::PlaceChildren() {
  if (!m_header) return;
  // The header keeps its height and follows the field's left, top and right edges.
  const double height = m_header->GetBottom() - m_header->GetTop();
  m_header->SetRect(GetLeft(), GetTop(), GetRight(), GetTop() + height);
}

void CInvoiceRepeatField::OnCreated() {
  if (!m_header) return;
  // A newly created field starts with a header kCreatedRowHeight high, or the field's whole height
  // when that is less.
  const double height = std::min<double>(kCreatedRowHeight, GetBottom() - GetTop());
  m_header->SetRect(GetLeft(), GetTop(), GetRight(), GetTop() + height);
}

bool CInvoiceRepeatField::OnAdd() {
  CDiagramEntityContainer* container = GetContainer();
  if (!m_header || !container) return true;
  // The header keeps its height wherever the field lies, at the paper's
  // corner too: undo, paste and loading must not change the row count.
  const double height = m_header->GetBottom() - m_header->GetTop();
  m_header->SetRect(GetLeft(), GetTop(), GetRight(), GetTop() + height);
  m_header->SetParent(GetParent());
  // Ownership passes only once; a later OnAdd finds m_ownedHeader empty and only lays the header
  // again.
  if (m_ownedHeader) container->Add(std::move(m_ownedHeader));
  return true;
}

void CInvoiceRepeatField::Draw(Canvas& dc, Rect rect) {
  // Drawing shows the field as it is: only the user's drawing, moving and
  // sizing snap to the grid.
  if (GetRowHeight() < kMinimumRowHeight) return;
  const int32_t rowHeight = GetRowHeight();
  const int32_t rows = GetRowCount();
  // Rows whose line lies past what any drawing surface holds are left out,
  // and no more lines are drawn than rows of the least height fit on the
  // longest paper there is: the field of a damaged file may have hundreds of
  // millions of rows, which would take minutes to draw and show nothing more.
  constexpr double kReach = 1 << 24;
  constexpr int32_t kMostLines = 100000;
  // step is one row in drawn units; at zero, first would divide by zero.
  const double step = static_cast<double>(rowHeight) * GetZoom();
  if (step <= 0) return;
  // Skips rows whose line lies above -kReach: with rect.top -20000000 and step 10, first is
  // ceil(3222784 / 10) = 322279.
  const double first = std::max(0.0, std::ceil((-kReach - rect.top) / step));
  // No more than kMostLines lines from first, and none past the row count.
  const double last = std::min<double>(rows, first + kMostLines);
  const Pen old = dc.SelectPen(Pen{PS_DOT, 1, RGB(100, 100, 255)});
  for (double row = first; row < last; ++row) {
    const double offset = row * step;
    // Lines below kReach end the loop, since every later row lies further down.
    if (rect.top + offset > kReach) break;
    const int32_t y = rect.top + TruncateToInt32(offset);
    dc.MoveTo(rect.left, y);
    dc.LineTo(rect.right, y);
  }
  // Restores the pen that was selected before drawing.
  dc.SelectPen(old);
}

std::optional<TemplateItem> CInvoiceRepeatField::MakeTemplateItem() const {
  if (!m_header) return std::nullopt;
  TemplateItem item(TemplateItemType::RepeatField);
  m_header->WriteCommonProperties(item);
  item.SetProperty(kGroup, Value(GetGroup()));
  item.SetProperty(kFieldKey, Value(m_header->GetFieldId().GetKey()));
  item.SetProperty(kText, Value(m_header->GetTitle()));
  m_header->GetTextAttributes().Write(item);
  // Both height and row count are written; LoadTemplateItem reads only the height and derives the
  // count again from the header.
  item.SetProperty(kRepeatHeight, Value(GetRect().Height()));
  item.SetProperty(kRepeatRows, Value(GetRowCount()));
  return item;
}

std::unique_ptr<CDiagramEntity> CInvoiceRepeatField::LoadTemplateItem(const TemplateItem& item) {
  if (item.GetType() != static_cast<int32_t>(TemplateItemType::RepeatField) || !m_header) return nullptr;
  {
    LooseHeader loose(*this);
    m_header->ReadCommonProperties(item);
    // The group belongs to the field (set from kGroup below), not to the header.
    m_header->SetGroup(0);
    // The key of property 28; the name stays the one of property 3, the key
    // the preview library binds.
    const std::wstring name = m_header->GetName();
    m_header->SetFieldId(FieldId(item.TextProperty(kFieldKey)));
    m_header->SetName(name);
    // The title changes only when the property exists and is text; otherwise the header keeps its
    // title.
    if (const Value* text = item.FindProperty(kText); text && text->GetType() == VT_TEXT)
      m_header->SetTitle(text->AsString());
    ReportTextAttributes attributes;
    attributes.Read(item);
    m_header->SetTextAttributes(attributes);
  }
  SetGroup(item.IntProperty(kGroup));
  const double top = m_header->GetTop();
  // Left, top and right come from the header just read; the field's height comes from
  // kRepeatHeight.
  SetRect(m_header->GetLeft(), top, m_header->GetRight(), top + ClampModelCoordinate(item.IntProperty(kRepeatHeight)));
  return Clone();
}

std::wstring CInvoiceRepeatField::GetString() const {
  if (!m_header) return {};
  // A clone carries the field's group, so the header's record gets it without changing the header
  // itself.
  std::unique_ptr<CDiagramEntity> header = m_header->Clone();
  header->SetGroup(GetGroup());
  std::wstring record = header->GetString();
  // Overwrites as many leading characters as kHeaderType has with kFieldType, so the header's
  // record is taken to begin with its type.
  record.replace(0, std::char_traits<wchar_t>::length(kHeaderType), kFieldType);
  return record + kRepeatMarker + FormatRecordInt(GetRowCount()) + L"," + FormatRecordInt(GetRect().Height()) +
         L";";
}

bool CInvoiceRepeatField::FromString(const std::wstring& record) {
  if (!m_header) return false;
  const size_t marker = record.find(kRepeatMarker);
  if (marker == std::wstring::npos) return false;
  std::wstring head = TrimWhiteSpace(record.substr(0, marker));
  const std::wstring prefix = std::wstring(kFieldType) + L":";
  // Only records starting with kFieldType and a colon are accepted; the type is swapped back to
  // kHeaderType for the header's own reader.
  if (head.compare(0, prefix.size(), prefix) != 0) return false;
  head.replace(0, std::char_traits<wchar_t>::length(kFieldType), kHeaderType);
  {
    LooseHeader loose(*this);
    // A record the header rejects returns false before the field's group or rectangle change.
    if (!m_header->FromString(head)) return false;
  }
  // As in LoadTemplateItem, the group moves from the header to the field.
  SetGroup(m_header->GetGroup());
  m_header->SetGroup(0);
  const TextSplitter numbers(record.substr(marker + std::char_traits<wchar_t>::length(kRepeatMarker)), L',');
  const double top = m_header->GetTop();
  SetRect(m_header->GetLeft(), top, m_header->GetRight(), top + ClampModelCoordinate(numbers.GetInt(1)));
  return true;
}
