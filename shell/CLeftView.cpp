/*
 * Builds and keeps the navigation tree. Each node carries one integer in a NodeData, and a node's
 * kind comes from walking those integers up to the hidden root through NavigationRules. Item
 * groups and invoice years get a blank placeholder child so they show an expand button, and
 * expanding them refills their children from the database. Refills and deliberate selections raise
 * m_rebuilding through RebuildGuard, so OnSelectionChanged acts only on changes made outside a
 * guard. OnNodeSelected swaps the right pane's view through the frame and updates it, and refresh
 * messages rebuild the groups or the years while keeping the open and selected invoice nodes.
 */
#include "shell/CLeftView.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <wx/artprov.h>
#include <wx/imaglist.h>

#include "data/DbException.h"
#include "data/objects/Invoice.h"
#include "data/objects/ItemGroup.h"
#include "shell/CMainFrame.h"
#include "shell/CQuennetApp.h"
#include "shell/CommandRules.h"
#include "shell/InvoicesView.h"
#include "shell/PaneListView.h"
#include "common/ui/Document.h"
#include "shell/ui/RefreshMessages.h"

using navigation::InvoiceNode;
using navigation::NavigationRules;

namespace {

// The tree owns one of these per node. A node without it, such as the hidden root, reads as 0 in
// GetNodeInteger.
class NodeData : public wxTreeItemData {
public:
  explicit NodeData(int32_t integer) : m_integer(integer) {}
  int32_t GetInteger() const { return m_integer; }

private:
  int32_t m_integer;
};

// Indexes into the image list, which holds the icons 160, 133, 146, 147, 148,
// 151, 159 and 150 in that order (160 is not used by any node).
enum Image {
  kImageSpare,
  kImageInventory,
  kImageInvoices,
  kImageYear,
  kImageMonth,
  kImagePriceLists,
  kImageFinance,
  kImageClients,
  // Sizes the icon array in MakeImageList and the list's initial count.
  kImageCount
};

// Builds the 16×16 list in the enum's order, one entry per art id, so list index i is Image value
// i. AssignImageList in OnInitialUpdate hands it to the tree.
wxImageList* MakeImageList() {
  const wxArtID icons[kImageCount] = {wxART_NORMAL_FILE, wxART_FOLDER,         wxART_REPORT_VIEW,
                                      wxART_FOLDER_OPEN, wxART_LIST_VIEW,      wxART_HELP_BOOK,
                                      wxART_HELP_PAGE,   wxART_HELP_SIDE_PANEL};
  auto* images = new wxImageList(16, 16, true, kImageCount);
  for (const wxArtID& icon : icons) {
    wxBitmap bitmap = wxArtProvider::GetBitmap(icon, wxART_OTHER, wxSize(16, 16));
    if (!bitmap.IsOk() || bitmap.GetSize() != wxSize(16, 16)) {
      // A theme without the icon, or with another size: a white square.
      wxImage blank(16, 16);
      blank.SetRGB(wxRect(0, 0, 16, 16), 255, 255, 255);
      // A bitmap that exists but has another size is rescaled rather than left blank; a 24×24
      // icon, for example, becomes 16×16.
      if (bitmap.IsOk()) blank = bitmap.ConvertToImage().Rescale(16, 16);
      bitmap = wxBitmap(blank);
    }
    // Every id adds exactly one entry, blank or not, so no later index shifts.
    images->Add(bitmap);
  }
  return images;
}

// Raises the counter for its scope and lowers it on exit, also when an exception leaves the scope.
// Guards nest, and m_rebuilding stays nonzero while any guard is alive.
class RebuildGuard {
public:
  explicit RebuildGuard(int& counter) : m_counter(counter) { ++m_counter; }
  ~RebuildGuard() { --m_counter; }

private:
  int& m_counter;
};

}  // namespace

CLeftView::CLeftView(wxWindow* parent)
    : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_SUNKEN) {
  Bind(wxEVT_TREE_SEL_CHANGED, &CLeftView::OnSelectionChanged, this);
  Bind(wxEVT_TREE_ITEM_EXPANDING, &CLeftView::OnItemExpanding, this);
  // Return or a click on the selected node shows it when the pane shows
  // another kind (at start, the selected first node shows nothing yet).
  Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent& event) {
    event.Skip();
    ShowSelectedNode();
  });
  // A click on the label or icon of the node already selected raises no selection change. It is
  // therefore turned into a show, deferred with CallAfter until the default click handling is
  // done.
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
    event.Skip();
    int flags = 0;
    const wxTreeItemId node = HitTest(event.GetPosition(), flags);
    if (node.IsOk() && node == GetSelection() &&
        (flags & (wxTREE_HITTEST_ONITEMLABEL | wxTREE_HITTEST_ONITEMICON)))
      CallAfter([this] { ShowSelectedNode(); });
  });
  Bind(wxEVT_RIGHT_DOWN, &CLeftView::OnRightDown, this);
  // IsContextMenuKey decides which keys open the menu; all other keys go on to the tree.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (IsContextMenuKey(event))
      ShowContextMenuFromKeys();
    else
      event.Skip();
  });
  // A context menu event without a place comes from the keys as well.
  Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) {
    if (event.GetPosition() == wxDefaultPosition)
      ShowContextMenuFromKeys();
    else
      ShowContextMenu();
  });
  Bind(EVT_CORVANE_MESSAGE, &CLeftView::OnMessage, this);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { DeleteSelectedGroup(); }, wxID_DELETE);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { ShowSelectedGroup(); }, wxID_PROPERTIES);
  // Delete is on only for an item group node.
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(IsGroupSelected()); }, wxID_DELETE);
  Bind(
      wxEVT_UPDATE_UI,
      [this](wxUpdateUIEvent& event) {
        // Properties follows the context menu's rule, with 0 as the integer when nothing is
        // selected.
        const wxTreeItemId node = GetSelection();
        const int32_t integer = node.IsOk() ? GetNodeInteger(node) : 0;
        event.Enable(
            node.IsOk() &&
            CommandRules::TreeMenu(GetNodeKind(node), integer, FormAvailability::Current()).properties);
      },
      wxID_PROPERTIES);
}

int CLeftView::RootNamesWidth() const {
  // A root's name starts after the button column, the spacing and the
  // 16-pixel picture with its 4-pixel gap; the border and a little room on
  // the right come after it.
  constexpr int kPicture = 16 + 4;
  constexpr int kRoom = 12;
  int widest = 0;
  for (const wchar_t* name : {L"Inventory", L"Invoices", L"Clients", L"Price Lists", L"Finance Info"})
    widest = std::max(widest, GetTextExtent(name).x);
  // For example, indent 15 and spacing 18 with a widest name of 70 pixels give 15 + 18 + 20 + 70 +
  // 12 = 135.
  return static_cast<int>(GetIndent() + GetSpacing()) + kPicture + widest + kRoom;
}

void CLeftView::OnInitialUpdate() {
  AssignImageList(MakeImageList());

  // The menu is built only on the first call, while the tree below is cleared and rebuilt on each
  // call.
  if (!m_menu.GetMenu()) {
    m_menu.Create();
    m_newInvoice = m_menu.AddItem(L"New Invoice");
    m_newIncomeInvoice = m_menu.AddItem(L"New Income Invoice");
    m_newItem = m_menu.AddItem(L"New Item");
    m_newItemGroup = m_menu.AddItem(L"New Item Group");
    m_newClient = m_menu.AddItem(L"New Client");
    m_newIncomePriceList = m_menu.AddItem(L"New Income Price List");
    m_newOutcomePriceList = m_menu.AddItem(L"New Outcome Price List");
    m_menu.AddSeparator();
    m_delete = m_menu.AddItem(L"Delete");
    m_properties = m_menu.AddItem(L"Properties");
  }

  // One guard covers the whole rebuild and the selection, so no list is read and m_paneKind stays
  // as it is.
  RebuildGuard guard(m_rebuilding);
  DeleteAllItems();
  // DeleteAllItems removed the old Invoices node. Resetting the id makes FillYears add a new root
  // instead of clearing a stale one.
  m_invoicesNode = wxTreeItemId();
  const wxTreeItemId hidden = AddRoot(wxEmptyString);
  m_inventoryNode = AddNode(hidden, L"Inventory", kImageInventory, navigation::kInventory);
  FillGroups(m_inventoryNode);
  // Appends the Invoices root here, so it comes second among the roots. No node is selected yet,
  // so FillYears has no invoice position to restore.
  FillYears();
  AddNode(hidden, L"Clients", kImageClients, navigation::kClients);
  AddNode(hidden, L"Price Lists", kImagePriceLists, navigation::kPriceLists);
  AddNode(hidden, L"Finance Info", kImageFinance, navigation::kFinanceInfo);
  // The keys start on the first node, selected: the right pane stays empty
  // (no list is read) until a node is chosen, with the arrows, Return or a
  // click.
  SelectQuietly(m_inventoryNode);
  SetFocus();
}

void CLeftView::ShowSelectedNode() {
  const wxTreeItemId node = GetSelection();
  // At start m_paneKind is kNoKind, so the first activation of the selected Inventory root shows
  // it. A second activation of the same kind does not reload the list.
  if (node.IsOk() && GetNodeKind(node) != m_paneKind) OnNodeSelected(node);
}

wxTreeItemId CLeftView::AddNode(const wxTreeItemId& parent, const std::wstring& text, int image,
                                int32_t integer) {
  // The same image serves the selected and unselected states.
  return AppendItem(parent, wxString(text), image, image, new NodeData(integer));
}

// Returns the first child with that integer, or an invalid id for an invalid parent or no match.
// Placeholders carry 0, so a search for 0 can find one.
wxTreeItemId CLeftView::FindChild(const wxTreeItemId& parent, int32_t integer) const {
  if (!parent.IsOk()) return {};
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk(); child = GetNextChild(parent, cookie))
    if (GetNodeInteger(child) == integer) return child;
  return {};
}

wxTreeItemId CLeftView::FindRoot(int32_t integer) const {
  return FindChild(GetRootItem(), integer);
}

int32_t CLeftView::GetNodeInteger(const wxTreeItemId& node) const {
  const auto* data = node.IsOk() ? dynamic_cast<NodeData*>(GetItemData(node)) : nullptr;
  return data ? data->GetInteger() : 0;
}

// Collects the integers from the node up to, but not including, the hidden root, nearest first. A
// month node, for example, gives {month, year, kInvoices}.
int32_t CLeftView::GetNodeKind(const wxTreeItemId& node) const {
  std::vector<int32_t> integers;
  for (wxTreeItemId at = node; at.IsOk() && at != GetRootItem(); at = GetItemParent(at))
    integers.push_back(GetNodeInteger(at));
  return NavigationRules::KindOf(integers);
}

// Only nodes under Invoices are classified. The Invoices root gets no parent integer, so
// ClassifyInvoiceNode can tell it apart from years and months.
std::optional<InvoiceNode> CLeftView::ClassifyNode(const wxTreeItemId& node) const {
  if (!node.IsOk() || GetNodeKind(node) != navigation::kInvoices) return std::nullopt;
  const wxTreeItemId parent = GetItemParent(node);
  std::optional<int32_t> parentInteger;
  if (parent.IsOk() && parent != GetRootItem()) parentInteger = GetNodeInteger(parent);
  return NavigationRules::ClassifyInvoiceNode(GetNodeInteger(node), parentInteger);
}

void CLeftView::SelectQuietly(const wxTreeItemId& node) {
  RebuildGuard guard(m_rebuilding);
  SelectItem(node);
}

void CLeftView::FillGroups(const wxTreeItemId& node) {
  if (!node.IsOk()) return;
  RebuildGuard guard(m_rebuilding);
  std::vector<std::pair<int32_t, std::wstring>> groups;
  // Everything is read before the tree is touched: on a database error the error is shown and the
  // children stay as they were.
  try {
    std::vector<int> ids;
    // The Inventory root lists the top-level groups. Any other node is a group whose id is its
    // integer, and its direct sub-groups are the collected entries whose parent is that id.
    if (node == m_inventoryNode) {
      Invoice::GetTopLevelItemGroupIds(ids);
    } else {
      const int32_t groupId = GetNodeInteger(node);
      Invoice::ItemGroup::GroupTree tree;
      Invoice::ItemGroup::CollectSubGroups(groupId, tree);
      for (const auto& [id, parent] : tree)
        if (parent == groupId) ids.push_back(id);
    }
    for (int id : ids) {
      const Invoice::ItemGroup group(id);
      // Ids whose group is not stored are left out, so their nodes are removed below.
      if (group.IsStored()) groups.emplace_back(group.GetId(), group.GetName());
    }
  } catch (const Invoice::DbException& error) {
    ShowDbError(error);
    return;
  }
  // The nodes of groups that are still there stay: the tree may be in the
  // middle of selecting one of them (selecting a node first expands its
  // collapsed parents, which refills them).
  std::vector<wxTreeItemId> gone;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(node, cookie); child.IsOk(); child = GetNextChild(node, cookie)) {
    const int32_t id = GetNodeInteger(child);
    const bool listed =
        std::any_of(groups.begin(), groups.end(), [id](const auto& group) { return group.first == id; });
    // The placeholder (id 0) goes as well. A group without sub-groups is then left with no
    // children and no expand button.
    if (id == 0 || !listed) gone.push_back(child);
  }
  for (const wxTreeItemId& child : gone) Delete(child);
  for (size_t position = 0; position < groups.size(); ++position) {
    const auto& [id, name] = groups[position];
    wxTreeItemId child = FindChild(node, id);
    // A kept node at another position than the read order gives is deleted, along with its subtree
    // and open state, and inserted again. For example, groups read as A, B while the tree holds B,
    // A: at position 0, A is found at index 1, deleted and inserted at 0, and B then matches at 1.
    if (child.IsOk() && child != ChildAt(node, position)) {
      // Renamed into another place: made again there.
      Delete(child);
      child = wxTreeItemId();
    }
    if (child.IsOk()) {
      SetItemText(child, wxString(name));
      // Open groups are refilled recursively; closed ones wait for their next expansion.
      if (IsExpanded(child)) FillGroups(child);
      continue;
    }
    child = InsertItem(node, position, wxString(name), kImageInventory, kImageInventory, new NodeData(id));
    // A new group gets a placeholder child so it can be expanded; its sub-groups are read on
    // expansion.
    AddNode(child, L"", kImageInventory, 0);
  }
}

// The child at that zero-based position, or an invalid id when there are fewer children.
wxTreeItemId CLeftView::ChildAt(const wxTreeItemId& parent, size_t position) const {
  wxTreeItemIdValue cookie;
  wxTreeItemId child = GetFirstChild(parent, cookie);
  for (size_t i = 0; i < position && child.IsOk(); ++i) child = GetNextChild(parent, cookie);
  return child;
}

// Stores the selected invoice node as numbers that survive a rebuild: year and month -1 for the
// root, and month 0 for a year.
std::optional<CLeftView::InvoicePosition> CLeftView::SelectedInvoicePosition() const {
  const wxTreeItemId node = GetSelection();
  const std::optional<InvoiceNode> kind = ClassifyNode(node);
  if (!kind) return std::nullopt;
  switch (*kind) {
    case InvoiceNode::Root:
      return InvoicePosition{*kind, -1, -1};
    case InvoiceNode::Year:
      return InvoicePosition{*kind, GetNodeInteger(node), 0};
    case InvoiceNode::Month:
      return InvoicePosition{*kind, GetNodeInteger(GetItemParent(node)), GetNodeInteger(node)};
  }
  return std::nullopt;
}

void CLeftView::FillYears() {
  // The position and the open nodes are read before any children are deleted, because those node
  // ids become invalid.
  const std::optional<InvoicePosition> position = SelectedInvoicePosition();
  // Which nodes the user had open, to open them again after the rebuild.
  const bool rootExpanded = m_invoicesNode.IsOk() && IsExpanded(m_invoicesNode);
  std::vector<int32_t> expandedYears;
  if (m_invoicesNode.IsOk()) {
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(m_invoicesNode, cookie); child.IsOk();
         child = GetNextChild(m_invoicesNode, cookie))
      if (IsExpanded(child)) expandedYears.push_back(GetNodeInteger(child));
  }
  {
    RebuildGuard guard(m_rebuilding);
    try {
      // The Invoices root is kept across refreshes and only its years are rebuilt, so
      // m_invoicesNode stays valid.
      if (!m_invoicesNode.IsOk())
        m_invoicesNode = AddNode(GetRootItem(), L"Invoices", kImageInvoices, navigation::kInvoices);
      else
        DeleteChildren(m_invoicesNode);
      std::vector<int> years;
      Invoice::GetInvoiceYears(years);
      for (int year : years) {
        const wxTreeItemId node = AddNode(m_invoicesNode, std::to_wstring(year), kImageYear, year);
        // Each year gets a placeholder so it can be expanded; its months are read on expansion.
        AddNode(node, L"", kImageYear, 0);
      }
    } catch (const Invoice::DbException& error) {
      // After an error the years added before it stay, and the reopening below still runs.
      ShowDbError(error);
    }
  }
  {
    // Expanding a year fires OnItemExpanding, which fills its months. This guard keeps any
    // selection change that causes from being acted on.
    RebuildGuard guard(m_rebuilding);
    if (rootExpanded) Expand(m_invoicesNode);
    for (int32_t year : expandedYears)
      if (const wxTreeItemId node = FindChild(m_invoicesNode, year); node.IsOk()) Expand(node);  // fills its months
  }
  // Restoring runs outside the guards so that RestoreInvoicePosition decides which selection is
  // acted on.
  if (position) RestoreInvoicePosition(*position);
}

void CLeftView::RestoreInvoicePosition(const InvoicePosition& position) {
  // Nodes that still exist are selected quietly, since the pane already shows them. Only a
  // vanished year makes a selection that is acted on.
  if (position.node == InvoiceNode::Root) {
    SelectQuietly(m_invoicesNode);
    return;
  }
  const wxTreeItemId yearNode = FindChild(m_invoicesNode, position.year);
  if (!yearNode.IsOk()) {
    // The year has gone: show what the root shows.
    SelectItem(m_invoicesNode);
    return;
  }
  if (position.node == InvoiceNode::Year) {
    SelectQuietly(yearNode);
    return;
  }
  {
    // The expansion fills the months.
    RebuildGuard guard(m_rebuilding);
    Expand(yearNode);
  }
  // If that month is missing, nothing is selected and the selection is left wherever the rebuild
  // put it.
  if (const wxTreeItemId month = FindChild(yearNode, position.month); month.IsOk()) SelectQuietly(month);
}

// Works out from the current selection which month, if any, to select again after the rebuild. The
// parent integer is 0 when there is no parent or the parent is the hidden root.
void CLeftView::FillMonths(int year, const wxTreeItemId& yearNode) {
  const wxTreeItemId selected = GetSelection();
  const std::optional<InvoiceNode> kind = ClassifyNode(selected);
  const wxTreeItemId parent = selected.IsOk() ? GetItemParent(selected) : wxTreeItemId();
  const int32_t parentInteger = parent.IsOk() && parent != GetRootItem() ? GetNodeInteger(parent) : 0;
  FillMonthsSelecting(year, yearNode,
                      NavigationRules::MonthToReselect(year, kind, GetNodeInteger(selected), parentInteger));
}

void CLeftView::FillMonthsSelecting(int year, const wxTreeItemId& yearNode, std::optional<int> month) {
  if (!yearNode.IsOk()) return;
  RebuildGuard guard(m_rebuilding);
  try {
    std::vector<std::pair<int, int>> counts;
    Invoice::CountInvoicesPerMonth(year, counts);
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = GetFirstChild(yearNode, cookie);
    // With only the placeholder, or no child at all, the months are created. Otherwise the
    // existing month nodes are relabelled in order, which keeps their ids and so the selection.
    const bool onlyPlaceholder = !first.IsOk() || !GetNextSibling(first).IsOk();
    if (onlyPlaceholder) {
      DeleteChildren(yearNode);
      for (const auto& [number, count] : counts)
        AddNode(yearNode, NavigationRules::MonthNodeText(number, count), kImageMonth, number);
    } else {
      wxTreeItemId node = first;
      for (const auto& [number, count] : counts) {
        // Relabelling stops at whichever runs out first, nodes or counts. No months are added or
        // removed on this path.
        if (!node.IsOk()) break;
        SetItemText(node, wxString(NavigationRules::MonthNodeText(number, count)));
        node = GetNextSibling(node);
      }
    }
    if (month)
      if (const wxTreeItemId node = FindChild(yearNode, *month); node.IsOk()) SelectItem(node);
  } catch (const Invoice::DbException& error) {
    ShowDbError(error);
  }
}

void CLeftView::OnSelectionChanged(wxTreeEvent& event) {
  if (m_rebuilding == 0 && event.GetItem().IsOk()) OnNodeSelected(event.GetItem());
}

void CLeftView::OnNodeSelected(const wxTreeItemId& node) {
  auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame());
  if (!frame) return;
  const int32_t kind = GetNodeKind(node);
  const int32_t integer = GetNodeInteger(node);
  // The frame's document, not this view's: without the splitter the tree
  // itself leaves the document when a list takes its place.
  Document* document = frame->GetDocument();
  // The view is replaced only when the kind changes. If ReplaceView fails, m_paneKind is left
  // unchanged, so the next choice tries again.
  if (kind != m_paneKind) {
    if (!frame->ReplaceView(NavigationRules::ViewForKind(kind))) return;
    m_paneKind = kind;
  }
  View* right = frame->GetRightView();
  if (!document || !right) return;
  // Only the right view is updated. The hint is the selected group's id for Inventory and 0 for
  // the other kinds.
  switch (kind) {
    case navigation::kClients:
    case navigation::kPriceLists:
    case navigation::kFinanceInfo:
      document->UpdateAllViews(nullptr, 0, right);
      break;
    case navigation::kInvoices:
      if (auto* invoices = dynamic_cast<InvoicesView*>(right)) {
        const wxTreeItemId parent = GetItemParent(node);
        // A year's parent is the Invoices root, whose integer is kInvoices. A root child's parent
        // is the hidden root, which reads 0.
        const int32_t parentInteger = parent.IsOk() ? GetNodeInteger(parent) : 0;
        const navigation::InvoiceSelection selection =
            NavigationRules::SelectionFor(*ClassifyNode(node), integer, parentInteger);
        // Period and filter are set before the update so the list reads with them.
        invoices->SetPeriod(selection.year, selection.month);
        invoices->SetFilter(selection.showPaid, selection.showUnpaid);
        document->UpdateAllViews(nullptr, 0, right);
      }
      break;
    case navigation::kInventory:
      document->UpdateAllViews(nullptr, NavigationRules::SelectedGroupId(kind, integer), right);
      break;
    // Kinds without a case get their new view but no update.
    default:
      break;
  }
}

void CLeftView::OnItemExpanding(wxTreeEvent& event) {
  const wxTreeItemId node = event.GetItem();
  const int32_t kind = GetNodeKind(node);
  // Refilling on every expansion makes reopening a node show changes in the database.
  if (kind == navigation::kInventory) {
    FillGroups(node);
  } else if (kind == navigation::kInvoices && ClassifyNode(node) == InvoiceNode::Year) {
    FillMonths(GetNodeInteger(node), node);
  }
}

void CLeftView::OnRightDown(wxMouseEvent& event) {
  // A right click selects the node under the cursor first, as a left click
  // would, and then shows the context menu.
  int flags = 0;
  const wxTreeItemId node = HitTest(event.GetPosition(), flags);
  if (node.IsOk() && node != GetSelection()) SelectItem(node);
  // The menu opens even when the click hit no node, using the current selection.
  ShowContextMenu();
}

bool CLeftView::IsGroupSelected() const {
  const wxTreeItemId node = GetSelection();
  return node.IsOk() && NavigationRules::IsItemGroupNode(GetNodeKind(node), GetNodeInteger(node));
}

void CLeftView::ShowContextMenu() {
  // There is no menu to show before OnInitialUpdate.
  if (!m_menu.GetMenu()) return;
  const wxTreeItemId node = GetSelection();
  const int32_t kind = node.IsOk() ? GetNodeKind(node) : navigation::kNoKind;
  const int32_t integer = node.IsOk() ? GetNodeInteger(node) : 0;
  const TreeMenuState state = CommandRules::TreeMenu(kind, integer, FormAvailability::Current());
  m_menu.EnableItem(m_newInvoice, state.newInvoice);
  m_menu.EnableItem(m_newIncomeInvoice, state.newIncomeInvoice);
  m_menu.EnableItem(m_newItem, state.newItem);
  m_menu.EnableItem(m_newItemGroup, state.newItemGroup);
  m_menu.EnableItem(m_newClient, state.newClient);
  m_menu.EnableItem(m_newIncomePriceList, state.newIncomePriceList);
  m_menu.EnableItem(m_newOutcomePriceList, state.newOutcomePriceList);
  m_menu.EnableItem(m_delete, state.del);
  m_menu.EnableItem(m_properties, state.properties);

  // A result of 0 ends here with nothing done.
  const unsigned command = TrackEnabledCommand(m_menu, this);
  if (command == 0) return;
  // Taken from the selection at the time the menu opened; the item forms receive this group id.
  const int32_t groupId = NavigationRules::SelectedGroupId(kind, integer);
  CQuennetApp& app = GetQuennetApp();
  if (command == m_newInvoice)
    app.OpenInvoiceForm(0, 0, false);
  else if (command == m_newIncomeInvoice)
    app.OpenInvoiceForm(0, 0, true);
  else if (command == m_newItem)
    app.OpenItemForm(0, false, groupId);
  else if (command == m_newItemGroup)
    app.OpenItemForm(0, true, groupId);
  else if (command == m_newClient)
    app.OpenCompanyForm(0);
  else if (command == m_newIncomePriceList)
    app.OpenNewPriceListForm(1);
  else if (command == m_newOutcomePriceList)
    app.OpenNewPriceListForm(2);
  else if (command == m_delete)
    DeleteSelectedGroup();
  else if (command == m_properties)
    ShowSelectedGroup();
}

// Scrolls the selected node into view and places the menu at its label. With no selection or no
// rectangle the place stays empty. The KeyboardPlace object lives until ShowContextMenu returns.
void CLeftView::ShowContextMenuFromKeys() {
  std::optional<wxRect> place;
  if (const wxTreeItemId node = GetSelection(); node.IsOk()) {
    EnsureVisible(node);
    if (wxRect label; GetBoundingRect(node, label, true)) place = label;
  }
  popup_menu::KeyboardPlace at(*this, place);
  ShowContextMenu();
}

void CLeftView::ShowSelectedGroup() {
  if (IsGroupSelected()) GetQuennetApp().OpenItemForm(GetNodeInteger(GetSelection()), true, 0);
}

void CLeftView::DeleteSelectedGroup() {
  if (!IsGroupSelected()) return;
  try {
    Invoice::ItemGroup group(GetNodeInteger(GetSelection()));
    // A group that is no longer stored gets no question and no delete.
    if (!group.IsStored()) return;
    if (!ConfirmDelete()) return;
    // The refresh is broadcast only after a successful unit of work; it comes back through
    // OnMessage and refills the Inventory groups.
    if (RunInUnitOfWork([&] { group.Delete(); })) Broadcast(RefreshMessages::ItemGroups());
  } catch (const Invoice::DbException& error) {
    ShowDbError(error);
  }
}

void CLeftView::OnMessage(platform::WindowMessageEvent& event) {
  if (event.GetMessage() == RefreshMessages::ItemGroups()) {
    FillGroups(m_inventoryNode);
    // Skipped on so other handlers of the message see it too.
    event.Skip();
  } else if (event.GetMessage() == RefreshMessages::Year()) {
    FillYears();
    // The year comes in the wParam. After the years are rebuilt, that year's months are refilled
    // when its node exists.
    const int32_t year = static_cast<int32_t>(static_cast<platform::LPARAM>(event.GetWParam()));
    if (const wxTreeItemId node = FindChild(m_invoicesNode, year); node.IsOk()) FillMonths(year, node);
    // The Year message is answered with 0 and not passed on.
    event.SetResult(0);
  } else {
    event.Skip();
  }
}
