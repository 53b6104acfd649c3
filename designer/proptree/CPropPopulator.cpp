/*
 * Builds and runs the property sheet for a selected report entity. Each populator kind returns a
 * fixed list of Rows, and a Row bundles how to make its tree item, whether an entity fits it, how
 * to show the entity's value and how to write the item's value back. Populate inserts one item per
 * row under a General root and keeps each row with its item. UpdateFromEntity copies the entity's
 * values into the items. ApplyToEntity checks the input, writes changed values through a Writer,
 * then refreshes the items and marks the container modified. SetEntity comes first, and both
 * passes recheck that the entity is alive.
 */
#include "designer/proptree/CPropPopulator.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "common/UnitConversions.h"
#include "designer/TemplateFiles.h"
#include "platform/MessageBox.h"
#include "template/TemplateHelpers.h"
#include "template/CInvoiceRepeatField.h"
#include "template/CReportEntityBox.h"
#include "template/CReportEntityLine.h"
#include "template/CReportEntityPicture.h"
#include "template/CReportTextEntity.h"
#include "template/diagram/CDiagramEntityContainer.h"

using platform::gdi::COLORREF;
using platform::gdi::FW_BOLD;
using platform::gdi::FW_NORMAL;
using platform::gdi::LogFont;

namespace designer {
namespace {

using Row = CPropPopulator::Row;
using PropertyId = CPropPopulator::PropertyId;
using Owner = CPropPopulator::Owner;
using Writer = CPropPopulator::Writer;

// What a position item shows of an edge: the edge truncated.
int32_t Shown(double edge) {
  // Truncation, not rounding: an edge at 10.7 shows as 10.
  return TruncateToInt32(edge);
}

// The kinds of item a row may have: the item's class, how it is made, and
// how it holds a value of the entity (Shown) and gives one back (Taken).
template <CPropTreeItemEdit::Format format>
struct EditItem {
  using Item = CPropTreeItemEdit;
  // Every edit kind shares this factory and differs only in the value format, which is fixed at
  // compile time.
  static std::unique_ptr<Item> Make(CPropPopulator* populator) {
    auto item = std::make_unique<Item>(populator);
    item->SetValueFormat(format);
    return item;
  }
};
struct IntegerItem : EditItem<CPropTreeItemEdit::Format::Integer> {
  static int32_t Shown(int32_t value) { return value; }
  static void Show(Item& item, int32_t value) { item.SetInt(value); }
  static int32_t Taken(const Item& item) { return item.GetInt(); }
};
// An edge of the entity, shown truncated and written as a whole number.
struct PositionItem : IntegerItem {
  // PositionItem differs from IntegerItem only here: the entity's double edge is truncated before
  // it is shown, and before it is compared with the item on writing.
  static int32_t Shown(double edge) { return designer::Shown(edge); }
};
struct TextItem : EditItem<CPropTreeItemEdit::Format::Text> {
  static std::wstring Shown(const std::wstring& text) { return text; }
  static void Show(Item& item, const std::wstring& text) { item.SetText(text); }
  static std::wstring Taken(const Item& item) { return item.GetText(); }
};
// An item that holds the entity's value as it is, through SetItemValue and
// GetItemValue.
template <class ItemClass, class Value>
struct ValueItem {
  using Item = ItemClass;
  static std::unique_ptr<Item> Make(CPropPopulator* populator) { return std::make_unique<Item>(populator); }
  static Value Shown(const Value& value) { return value; }
  static void Show(Item& item, const Value& value) { item.SetItemValue(value); }
  static Value Taken(const Item& item) { return item.GetItemValue(); }
};
using ColorItem = ValueItem<CPropTreeItemColor, COLORREF>;
// The combo values 0, 1 and 2 are what the alignment setter receives and what the getter is
// compared against.
struct AlignItem : ValueItem<CPropTreeItemCombo, int32_t> {
  static std::unique_ptr<Item> Make(CPropPopulator* populator) {
    auto item = std::make_unique<Item>(populator);
    item->AddString(L"Left", 0);
    item->AddString(L"Center", 1);
    item->AddString(L"Right", 2);
    return item;
  }
};
struct FileItem : ValueItem<CPropTreeItemBrowseFile, std::wstring> {
  static std::unique_ptr<Item> Make(CPropPopulator* populator) {
    // The file item starts with an empty path and uses the picture populator's file filter.
    return std::make_unique<Item>(CPicturePropPopulator::kFilter, L"", populator);
  }
};

// A row whose item holds one value of an entity of class Entity, read by
// `get` and written by `set` (callables or member pointers).
template <class Kind, class Entity, class Get, class Set>
Row Property(PropertyId id, const wchar_t* label, const wchar_t* info, Owner owner, Get get, Set set) {
  using Item = typename Kind::Item;
  // A Row carries four lambdas. make creates the item, fits checks the entity's class, show copies
  // the getter's value into the item, and write hands the writer the entity's current shown value,
  // the item's value and a call of the setter.
  return Row{
      id,
      label,
      info,
      owner,
      [](CPropPopulator* populator) -> std::unique_ptr<CPropTreeItem> { return Kind::Make(populator); },
      [](const CDiagramEntity& entity) {
        // Rows on the base entity class fit every entity, so no cast is made.
        if constexpr (std::is_same_v<Entity, CDiagramEntity>) return true;
        else return dynamic_cast<const Entity*>(&entity) != nullptr;
      },
      [get](CPropTreeItem& item, const CDiagramEntity& entity) {
        // The reference dynamic_cast throws for an entity of another class, so show and write must
        // only get entities that fit, as OwnerOf ensures.
        Kind::Show(static_cast<Item&>(item), Kind::Shown(std::invoke(get, dynamic_cast<const Entity&>(entity))));
      },
      [get, set](Writer& writer, const CPropTreeItem& item, CDiagramEntity& entity) {
        auto& owner = dynamic_cast<Entity&>(entity);
        const auto wanted = Kind::Taken(static_cast<const Item&>(item));
        // The current value goes through Shown too, so like forms are compared: an edge at 10.7
        // and an item that still reads 10 count as equal, and applying does not truncate that
        // edge.
        return writer.Write(Kind::Shown(std::invoke(get, owner)), wanted, [&] { std::invoke(set, owner, wanted); });
      },
  };
}

// Single edges, so that the entity's rules for them apply.
const std::vector<Row> kPositions = {
    Property<PositionItem, CDiagramEntity>(PropertyId::X1, L"X1", L"Horizontal Position for Point 1", Owner::Entity,
                                           &CDiagramEntity::GetLeft, &CDiagramEntity::SetLeft),
    Property<PositionItem, CDiagramEntity>(PropertyId::Y1, L"Y1", L"Vertical Position for Point 1", Owner::Entity,
                                           &CDiagramEntity::GetTop, &CDiagramEntity::SetTop),
    Property<PositionItem, CDiagramEntity>(PropertyId::X2, L"X2", L"Horizontal Position for Point 2", Owner::Entity,
                                           &CDiagramEntity::GetRight, &CDiagramEntity::SetRight),
    Property<PositionItem, CDiagramEntity>(PropertyId::Y2, L"Y2", L"Vertical Position for Point 2", Owner::Entity,
                                           &CDiagramEntity::GetBottom, &CDiagramEntity::SetBottom),
};

// The parts are copied in order, so their order is the order of the rows in the tree.
std::vector<Row> Join(std::initializer_list<std::vector<Row>> parts) {
  std::vector<Row> rows;
  for (const std::vector<Row>& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

// Apply uses this to write the positions after every other row.
bool IsPosition(PropertyId id) {
  return id == PropertyId::X1 || id == PropertyId::Y1 || id == PropertyId::X2 || id == PropertyId::Y2;
}

// The font item edits six attributes of a text entity, each written only
// when it differs.
Row FontRow() {
  return Row{
      PropertyId::Font,
      L"Font",
      L"Font",
      Owner::Text,
      [](CPropPopulator* populator) -> std::unique_ptr<CPropTreeItem> {
        return std::make_unique<CPropTreeItemFont>(populator);
      },
      [](const CDiagramEntity& entity) { return dynamic_cast<const CReportTextEntity*>(&entity) != nullptr; },
      [](CPropTreeItem& item, const CDiagramEntity& entity) {
        const auto& text = dynamic_cast<const CReportTextEntity&>(entity);
        LogFont font;
        font.height = text.GetFontSize();
        font.faceName = text.GetFontFace();
        font.weight = text.GetBold() ? FW_BOLD : FW_NORMAL;
        font.italic = text.GetItalic();
        font.underline = text.GetUnderline();
        font.strikeOut = text.GetStrikeOut();
        static_cast<CPropTreeItemFont&>(item).SetFont(font);
      },
      [](Writer& writer, const CPropTreeItem& item, CDiagramEntity& entity) {
        auto& text = dynamic_cast<CReportTextEntity&>(entity);
        const LogFont& font = static_cast<const CPropTreeItemFont&>(item).GetFont();
        // |= is used rather than ||, so every attribute's write still runs after the first one
        // that changed.
        bool wrote = writer.Write(text.GetFontFace(), font.faceName, [&] { text.SetFontFace(font.faceName); });
        wrote |= writer.Write(text.GetFontSize(), font.height, [&] { text.SetFontSize(font.height); });
        // Bold is weight 700 exactly.
        const bool bold = font.weight == FW_BOLD;
        wrote |= writer.Write(text.GetBold(), bold, [&] { text.SetBold(bold); });
        wrote |= writer.Write(text.GetItalic(), font.italic, [&] { text.SetItalic(font.italic); });
        wrote |= writer.Write(text.GetUnderline(), font.underline, [&] { text.SetUnderline(font.underline); });
        wrote |= writer.Write(text.GetStrikeOut(), font.strikeOut, [&] { text.SetStrikeOut(font.strikeOut); });
        return wrote;
      },
  };
}

// Fields list the positions, then font colour, font and alignment. The last three belong to the
// text entity.
const std::vector<Row> kFieldRows = Join({
    kPositions,
    {Property<ColorItem, CReportTextEntity>(PropertyId::FontColor, L"Font Color", L"Font Color", Owner::Text,
                                            &CReportTextEntity::GetTextColor, &CReportTextEntity::SetTextColor),
     FontRow(),
     Property<AlignItem, CReportTextEntity>(PropertyId::Align, L"Align", L"Text Alignment", Owner::Text,
                                            &CReportTextEntity::GetAlignment, &CReportTextEntity::SetAlignment)},
});

// A label puts its title row before the field rows.
const std::vector<Row> kLabelRows = Join({
    {Property<TextItem, CDiagramEntity>(PropertyId::Text, L"Text", L"Text", Owner::Entity, &CDiagramEntity::GetTitle,
                                        &CDiagramEntity::SetTitle)},
    kFieldRows,
});

// Lines and boxes: the border thickness, the positions and the border
// colour, each kind with its own accessors.
template <class Entity, class GetWidth, class SetWidth, class GetColor, class SetColor>
std::vector<Row> BorderRows(GetWidth getWidth, SetWidth setWidth, GetColor getColor, SetColor setColor) {
  // Thickness comes first, then the positions, then the border colour.
  return Join({
      {Property<IntegerItem, Entity>(PropertyId::Thickness, L"Thickness", L"Border Thickness", Owner::Entity,
                                     getWidth, setWidth)},
      kPositions,
      {Property<ColorItem, Entity>(PropertyId::BorderColor, L"Border Color", L"Border Color", Owner::Entity,
                                   getColor, setColor)},
  });
}

const std::vector<Row> kLineRows =
    BorderRows<CReportEntityLine>(&CReportEntityLine::GetPenWidth, &CReportEntityLine::SetPenWidth,
                                  &CReportEntityLine::GetPenColor, &CReportEntityLine::SetPenColor);

// Boxes use CReportBorderEntity's accessors, so any entity derived from it fits these rows.
const std::vector<Row> kRectRows =
    BorderRows<CReportBorderEntity>(&CReportBorderEntity::GetBorderWidth, &CReportBorderEntity::SetBorderWidth,
                                    &CReportBorderEntity::GetBorderColor, &CReportBorderEntity::SetBorderColor);

const std::vector<Row> kPictureRows = Join({
    kPositions,
    {Property<FileItem, CReportEntityPicture>(PropertyId::Picture, L"Picture", L"Picture", Owner::Entity,
                                              &CReportEntityPicture::GetPath, &CReportEntityPicture::SetPath)},
});

}  // namespace

// Only the first call in a writer's life sets m_changed and asks the container for a snapshot.
// Later calls take none.
void CPropPopulator::Writer::Begin() {
  if (m_changed) return;
  m_changed = true;
  if (m_container) m_container->Snapshot();
}

void CPropPopulator::SetEntity(CDiagramEntity* entity) {
  m_entity = entity;
  // The id is kept beside the pointer, so IsEntityAlive can tell this entity from another one at
  // the same address.
  m_entityId = entity ? entity->GetId() : 0;
  m_container = entity ? entity->GetContainer() : nullptr;
}

bool CPropPopulator::IsEntityAlive() const {
  if (!m_entity) return false;
  // An entity outside any container cannot be looked up, so it counts as alive while the pointer
  // is set.
  if (!m_container) return true;
  // Another entity may have taken the address of a deleted one: only the
  // same entity (or its undone copy, which keeps the id) counts.
  return m_container->Find(m_entity) >= 0 && m_entity->GetId() == m_entityId;
}

void CPropPopulator::ApplyToEntity() {
  if (!IsEntityAlive()) return;
  // Refused input leaves the entity untouched: the items go back to the entity's values before the
  // refusal is reported, so the rejected text does not linger.
  if (const std::optional<std::wstring> refusal = CheckInput()) {
    UpdateFromEntity();
    if (m_tree) m_tree->ReportRefusal(*refusal);
    return;
  }
  Writer writer(m_container);
  Apply(writer);
  // The items show what the entity made of the values (its limits).
  UpdateFromEntity();
  // When nothing was written, the container is not marked modified and nothing is redrawn.
  if (!writer.HasChanged()) return;
  if (m_container) m_container->SetModified(true);
  if (m_redraw) m_redraw();
}

void CPropPopulator::Populate(CPropTree& tree) {
  // The tree and m_items are cleared together, so no pointer to a deleted item is kept.
  tree.DeleteAllItems();
  m_tree = &tree;
  m_items.clear();
  auto general = std::make_unique<CPropTreeItem>();
  general->SetLabelText(L"General");
  general->Expand();
  // Every row goes under a single expanded General root, in the order Rows gives.
  CPropTreeItem* root = tree.InsertItem(std::move(general));
  for (const Row& row : Rows()) {
    std::unique_ptr<CPropTreeItem> item = row.make(this);
    item->SetLabelText(row.label);
    item->SetInfoText(row.info);
    CPropTreeItem* inserted = tree.InsertItem(std::move(item), root);
    // For the populators here, Rows views a namespace-scope vector, so the stored row pointer
    // outlives the items.
    m_items.push_back({&row, inserted});
    // The font item adds its effect items only once it is in the tree.
    if (auto* font = dynamic_cast<CPropTreeItemFont*>(inserted)) font->AddEffectItems();
  }
}

CReportTextEntity* CPropPopulator::TextEntity() const {
  return dynamic_cast<CReportTextEntity*>(GetEntity());
}

bool CPropPopulator::Fits() const {
  for (const Row& row : Rows()) {
    // Only rows owned by the entity itself decide the fit. Text rows are matched against
    // TextEntity in OwnerOf instead.
    if (row.owner == Owner::Entity && !row.fits(*GetEntity())) return false;
  }
  return true;
}

CDiagramEntity* CPropPopulator::OwnerOf(const Row& row) const {
  // Text rows go to TextEntity, which for a repeat field is its header. A row whose owner is
  // missing or of another class gets null and is skipped.
  CDiagramEntity* owner = row.owner == Owner::Text ? TextEntity() : GetEntity();
  return owner && row.fits(*owner) ? owner : nullptr;
}

CPropTreeItem* CPropPopulator::ItemOf(PropertyId id) const {
  for (const Shown& shown : m_items) {
    if (shown.row->id == id) return shown.item;
  }
  return nullptr;
}

void CPropPopulator::UpdateFromEntity() {
  if (!IsEntityAlive() || !Fits()) return;
  for (const Shown& shown : m_items) {
    if (CDiagramEntity* owner = OwnerOf(*shown.row)) shown.row->show(*shown.item, *owner);
  }
}

std::optional<std::wstring> CPropPopulator::CheckInput() const {
  // The casts rely on the position and thickness rows being edit items. ItemOf gives null for any
  // row the populator lacks.
  auto* x1 = static_cast<CPropTreeItemEdit*>(ItemOf(PropertyId::X1));
  auto* y1 = static_cast<CPropTreeItemEdit*>(ItemOf(PropertyId::Y1));
  auto* x2 = static_cast<CPropTreeItemEdit*>(ItemOf(PropertyId::X2));
  auto* y2 = static_cast<CPropTreeItemEdit*>(ItemOf(PropertyId::Y2));
  const CDiagramEntityContainer* container = GetEntity() ? GetEntity()->GetContainer() : nullptr;
  const platform::gdi::Size paper = container ? container->GetVirtualSize() : platform::gdi::Size{};
  if (auto* thickness = static_cast<CPropTreeItemEdit*>(ItemOf(PropertyId::Thickness))) {
    // Letters give 0; a border wider than the page would black it out.
    const int32_t widest = paper.cx > 0 && paper.cy > 0 ? std::min(paper.cx, paper.cy) : kModelCoordinateLimit;
    const int32_t value = thickness->GetInt();
    if (value < 0 || value > widest) {
      return L"Thickness must be a whole number from 0 to " + std::to_wstring(widest) + L".";
    }
  }
  // The position checks need all four edges. A row set without them passes here.
  if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
  // Where the positions may lie: as the editor restrains the entities
  // (anywhere in the model when it does not); outside an editor, on the
  // paper; without a paper, in the model.
  const int32_t limit = kModelCoordinateLimit;
  platform::gdi::Rect bounds{-limit, -limit, limit, limit};
  const CDiagramParent* editor = GetEntity() ? GetEntity()->GetParent() : nullptr;
  if (editor) {
    // An editor without restraint bounds leaves the whole model range.
    if (const std::optional<platform::gdi::Rect> restraint = editor->GetRestraintBounds()) bounds = *restraint;
  } else {
    // Example: a paper of 0 by 500 gives bounds of 0..limit across and 0..500 down.
    bounds = {0, 0, paper.cx > 0 ? paper.cx : limit, paper.cy > 0 ? paper.cy : limit};
  }
  struct Edge {
    const wchar_t* name;
    CPropTreeItemEdit* item;
    int32_t low;
    int32_t high;
  };
  const Edge edges[] = {{L"X1", x1, bounds.left, bounds.right},
                        {L"Y1", y1, bounds.top, bounds.bottom},
                        {L"X2", x2, bounds.left, bounds.right},
                        {L"Y2", y2, bounds.top, bounds.bottom}};
  for (const Edge& edge : edges) {
    // Text that does not read as a whole number gives no value and is refused like a number out of
    // range. The first edge to fail, in the order X1, Y1, X2, Y2, names the message.
    const std::optional<int32_t> value = edge.item->ReadInt();
    if (!value || *value < edge.low || *value > edge.high) {
      return std::wstring(edge.name) + L" must be a whole number from " + std::to_wstring(edge.low) + L" to " +
             std::to_wstring(edge.high) + L".";
    }
  }
  // The loop above has read all four edges, so each ReadInt here has a value. The order is checked
  // only when Ordered() holds.
  if (Ordered() && *x1->ReadInt() > *x2->ReadInt()) return L"X1 must not be greater than X2.";
  if (Ordered() && *y1->ReadInt() > *y2->ReadInt()) return L"Y1 must not be greater than Y2.";
  return std::nullopt;
}

void CPropPopulator::Apply(Writer& writer) {
  if (!Fits()) return;
  auto write = [&](const Shown& shown) {
    CDiagramEntity* owner = OwnerOf(*shown.row);
    // A row without an owner of its class writes nothing and counts as unchanged.
    return owner && shown.row->write(writer, *shown.item, *owner);
  };
  for (const Shown& shown : m_items) {
    if (!IsPosition(shown.row->id)) write(shown);
  }
  bool moved = false;
  // Positions are written after every other row, in row order, and moved records whether any of
  // them changed.
  for (const Shown& shown : m_items) {
    if (IsPosition(shown.row->id)) moved |= write(shown);
  }
  // Children are placed only when an edge changed, not for colours, text or thickness.
  if (moved) GetEntity()->PlaceChildren();
}

std::span<const Row> CInvFieldPropPopulator::Rows() const {
  return kFieldRows;
}

CReportTextEntity* CInvRepeatFieldPropPopulator::TextEntity() const {
  // The repeat field's text rows go to its header. Any other kind of entity gives null, so those
  // rows are skipped.
  auto* field = dynamic_cast<CInvoiceRepeatField*>(GetEntity());
  return field ? field->GetHeader() : nullptr;
}

std::span<const Row> CLabelPropPopulator::Rows() const {
  return kLabelRows;
}

std::span<const Row> CLinePropPopulator::Rows() const {
  return kLineRows;
}

std::span<const Row> CRectPropPopulator::Rows() const {
  return kRectRows;
}

std::span<const Row> CPicturePropPopulator::Rows() const {
  return kPictureRows;
}

std::unique_ptr<CPropPopulator> MakePopulator(PopulatorKind kind) {
  // None, or any value outside the listed kinds, gives null.
  switch (kind) {
    case PopulatorKind::Label: return std::make_unique<CLabelPropPopulator>();
    case PopulatorKind::InvoiceField: return std::make_unique<CInvFieldPropPopulator>();
    case PopulatorKind::RepeatField: return std::make_unique<CInvRepeatFieldPropPopulator>();
    case PopulatorKind::Rect: return std::make_unique<CRectPropPopulator>();
    case PopulatorKind::Line: return std::make_unique<CLinePropPopulator>();
    case PopulatorKind::Picture: return std::make_unique<CPicturePropPopulator>();
    case PopulatorKind::None: break;
  }
  return nullptr;
}

}  // namespace designer
