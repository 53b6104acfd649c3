/*
 * The frame window that holds an ItemForm for one item or item group. SetFormArguments records the
 * object id, whether it is a group and the preset parent group. LoadEditedObject then makes the
 * Invoice object of that kind, and the caption follows the kind, the id and the name. OnCreate
 * builds the bars from kCommands and the shortcut table. CreateItemFrame and CreateItemFormView
 * build the frame and its form.
 */
#include "forms/items/ItemFrame.h"

#include <wx/artprov.h>

#include <iterator>

#include "data/objects/Item.h"
#include "data/objects/ItemGroup.h"
#include "forms/items/ItemForm.h"
#include "shell/ui/FormBars.h"
#include "shell/ui/WindowPlacement.h"

namespace {

// Each entry holds the command id, the menu text with its shortcut, two further texts and the art
// id shown for it.
const FormCommand kCommands[] = {
    {ItemForm::ID_NEW, L"New\tCtrl+N", L"New", L"New (Ctrl+N)", wxART_NEW},
    {ItemForm::ID_DELETE_SELECTED, L"Delete\tDel", L"Delete selected", L"Delete selected (Del)", wxART_DELETE},
    {ItemForm::ID_PROPERTIES, L"Properties\tAlt+Enter", L"Properties", L"Properties (Alt+Enter)",
     wxART_REPORT_VIEW},
    {},
    {ItemForm::ID_SAVE, L"Save\tCtrl+S", L"Save this Item", L"Save this Item (Ctrl+S)", wxART_FILE_SAVE},
};

}  // namespace

ItemFrame::ItemFrame() {
  m_frameName = L"ItemFrameWnd";
}

void ItemFrame::SetFormArguments(const FormArguments& arguments) {
  SetObjectId(arguments.objectId);
  m_group = arguments.itemGroup;
  m_presetGroupId = arguments.parentGroupId;
}

ItemForm* ItemFrame::GetForm() const {
  for (View* view : GetFrameViews())
    if (auto* form = dynamic_cast<ItemForm*>(view)) return form;
  return nullptr;
}

bool ItemFrame::SaveChanges() {
  // The form's Save may fail. The answer is whether nothing is left modified, which also holds
  // when there is no form and nothing was edited.
  if (ItemForm* form = GetForm()) form->Save();
  return !IsModified();
}

std::wstring ItemFrame::Caption(bool group, int32_t objectId, const std::wstring& name) {
  const std::wstring kind = group ? L"Item Group" : L"Item";
  // Example: a stored group named "Tools" gives "Item Group - Tools"; an unsaved item gives "Item
  // - New Item".
  const std::wstring shown = objectId != 0 ? name : (group ? L"New Item Group" : L"New Item");
  return kind + L" - " + shown;
}

void ItemFrame::UpdateFrameCaption() {
  std::wstring name;
  // The name comes from whichever kind the edited object is; with neither it stays empty.
  if (const auto* group = GetEditedObjectAs<Invoice::ItemGroup>())
    name = group->GetName();
  else if (const auto* item = GetEditedObjectAs<Invoice::Item>())
    name = item->GetName();
  SetTitle(Caption(m_group, GetObjectId(), name));
}

void ItemFrame::LoadEditedObject() {
  // Builds from GetObjectId, which ItemForm::Save resets to the earlier id before it calls this on
  // a failed save.
  SetEditedObject(nullptr);
  if (m_group)
    SetEditedObject(std::make_unique<Invoice::ItemGroup>(GetObjectId()));
  else
    SetEditedObject(std::make_unique<Invoice::Item>(GetObjectId()));
  SetArtIcons(m_group ? wxART_FOLDER : wxART_NORMAL_FILE);
}

int ItemFrame::OnCreate() {
  // Returning -1 ends the frame's creation when the bars cannot be made.
  if (!CreateFormBars(*this, kCommands, {ItemForm::ID_CLOSE, L"Close"}, kResourceId)) return -1;
  wxAcceleratorEntry keys[] = {
      {wxACCEL_CTRL, 'N', ItemForm::ID_NEW},
      {wxACCEL_ALT, WXK_RETURN, ItemForm::ID_PROPERTIES},
      {wxACCEL_CTRL, 'S', ItemForm::ID_SAVE},
  };
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));
  // Del is not in the accelerator table; BindDeleteKeyToLists ties it to the delete-selected
  // command.
  BindDeleteKeyToLists(*this, ItemForm::ID_DELETE_SELECTED);

  return 0;
}

BaseFrameWnd* CreateItemFrame(wxWindow* parent) {
  auto* frame = new ItemFrame;
  // A frame that fails to load is deleted here, and the caller gets null.
  if (!frame->LoadFrame(L"Item", wxDEFAULT_FRAME_STYLE, parent)) {
    delete frame;
    return nullptr;
  }
  return frame;
}

View* CreateItemFormView(BaseFrameWnd* frame) {
  auto* form = new ItemForm(frame);
  // Without a stored placement for this frame's name, the client area opens at 640 by 440.
  if (!WindowPlacement::Load(kWinPosKey, frame->GetFrameName())) frame->SetClientSize(wxSize(640, 440));
  return form;
}
