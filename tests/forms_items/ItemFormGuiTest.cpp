// The item form in its frame under Xvfb: a new item from "Details" to saved
// with a price and an ingredient, stock moved from its pages, and the form's
// delete and failed save. Dialogs are acted on from inside their loops.
#include <gtest/gtest.h>

#include "data/ibase/ibCall.h"

#include <map>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "FailingStatements.h"
#include "StockFixture.h"
#include "WindowShot.h"
#include "common/ui/AmountFormat.h"
#include "common/ui/CBaseEdit.h"
#include "common/ui/DocTemplate.h"
#include "common/ui/Document.h"
#include "data/DbException.h"
#include "data/objects/Invoice.h"
#include "data/objects/ItemOutput.h"
#include "forms/items/EditPriceDlg.h"
#include "forms/items/ItemDependencyDlg.h"
#include "forms/items/ItemForm.h"
#include "forms/items/ItemFormTabs.h"
#include "forms/items/ItemFrame.h"
#include "forms/items/ItemInputDlg.h"
#include "forms/items/ItemOutputDlg.h"
#include "forms/items/ItemPage3.h"
#include "forms/items/ItemPage4.h"
#include "forms/items/ItemPage5.h"
#include "forms/items/ItemPage6.h"
#include "common/ui/popup_menu.h"
#include "forms/items/StockMovesPage.h"
#include "forms/items/ItemPage7.h"
#include "platform/MessageBox.h"
#include "platform/WindowMessages.h"
#include "shell/ui/BaseListCtrl.h"
#include "shell/ui/RefreshMessages.h"
#include "shell/ui/StaleSave.h"
#include "shell/ui/UnitOfWork.h"
#include "tests/forms_dialogs/ModalScript.h"

namespace corvane::test {
namespace {

using Tabs = ItemFormTabs;

// Runs five rounds of yielding and idle processing. Handlers that run in one round can queue more
// events or idle work, and the later rounds process those too, so state checked after Pump
// reflects what the last action set off.
void Pump() {
  for (int i = 0; i < 5; ++i) {
    wxYield();
    wxTheApp->ProcessIdle();
  }
}

// Waits, pumping, until the script has acted on every dialog.
void RunScript(ModalScript& script) {
  // Polls at most 200 times with a 10 ms sleep each, which is about two seconds plus the pumping.
  // The script acts from inside each dialog's modal loop, so the loop ends as soon as the last
  // scripted dialog has been handled. A script still waiting afterwards fails the expectation, but
  // the test goes on.
  for (int i = 0; i < 200 && !script.IsDone(); ++i) {
    Pump();
    wxMilliSleep(10);
  }
  EXPECT_TRUE(script.IsDone());
}

// A hidden top-level frame that appends every EVT_CORVANE_MESSAGE it receives to heard, in arrival
// order. Tests clear heard before an action and then compare it with the refresh messages that
// action should have sent.
class MessageListener : public wxFrame {
public:
  MessageListener() : wxFrame(nullptr, wxID_ANY, L"listener") {
    Bind(EVT_CORVANE_MESSAGE, [this](platform::WindowMessageEvent& event) { heard.push_back(event.GetMessage()); });
  }
  std::vector<unsigned> heard;
};

// A unit of work whose commit fails, as a lost connection would; it rolls back.
class FailingUnit : public UnitOfWork {
public:
  // Every unit the save creates while this class is installed through UnitOfWork::SetFactory
  // throws here, so the save sees the same database error as on a real commit failure.
  void Commit() override { throw Invoice::DbException(L"connection lost"); }

private:
  TransactionScope m_scope;
};

// Builds on StockTest, whose helpers (StoredItem, Committed, Count, m_messages and the like) make
// the data and record message boxes. Each test opens ItemFrames on one shared document through a
// template bound to the item frame's resource and factories.
class ItemFormGui : public StockTest {
protected:
  // The listener is created after the base set-up and before any frame opens, so it hears every
  // refresh message a test causes.
  void SetUp() override {
    StockTest::SetUp();
    m_listener = new MessageListener;
  }
  // The factory and search overrides are reset first, so a test that stopped midway leaves neither
  // to the next one. The windows are discarded and their deferred destruction pumped before the
  // stock fixture's own teardown runs.
  void TearDown() override {
    UnitOfWork::SetFactory(nullptr);
    ItemDependencyDlg::SetSearchOverride(nullptr);
    DiscardAllWindows();
    Pump();
    StockTest::TearDown();
  }

  // objectId 0 opens a new item, as the "New Item" title in the tests shows. group opens the
  // item-group window instead, and presetGroupId places a new item under that group. The arguments
  // are set before InitialUpdateFrame so that the first update already sees them. If the template
  // does not make an ItemFrame, the expectation fails and nullptr is returned.
  ItemFrame* Open(int32_t objectId, bool group = false, int32_t presetGroupId = 0) {
    auto* frame = dynamic_cast<ItemFrame*>(m_template.CreateNewFrame(m_document));
    EXPECT_TRUE(frame);
    if (!frame) return nullptr;
    FormArguments arguments;
    arguments.objectId = objectId;
    arguments.itemGroup = group;
    arguments.parentGroupId = presetGroupId;
    frame->SetFormArguments(arguments);
    DocTemplate::InitialUpdateFrame(frame);
    Pump();
    return frame;
  }
  // Lists the page ids in tab order from left to right, so whole tab layouts can be compared as
  // vectors.
  static std::vector<uint32_t> TabIds(ItemForm* form) {
    std::vector<uint32_t> ids;
    for (int i = 0; i < form->GetTabCount(); ++i) ids.push_back(form->GetTabPageId(i));
    return ids;
  }
  // Sends a menu command as if the user had chosen it, processed synchronously through the frame's
  // handler chain. When the command opens a modal dialog, this call returns only after the dialog
  // ends, which is why scripts are registered before it.
  static void Command(wxFrame* frame, int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame);
    frame->ProcessWindowEvent(command);
  }
  // SetSelection on its own sends no wxEVT_CHOICE, so the event is built and sent by hand for the
  // page to react as it would to a user's choice. Text that is not in the list gives wxNOT_FOUND,
  // and the selection is cleared.
  static void Choose(wxChoice* list, const wxString& text) {
    list->SetSelection(list->FindString(text));
    wxCommandEvent event(wxEVT_CHOICE, list->GetId());
    event.SetEventObject(list);
    list->ProcessWindowEvent(event);
  }
  static void SelectRow(BaseListCtrl* list, long row) {
    list->SelectRow(row);
  }
  // Counts the rows whose column equals id. For example, Rows(L"ITEMS", L"OBJECT_ID", 7) counts
  // the rows matching "OBJECT_ID = 7".
  int Rows(const std::wstring& table, const std::wstring& column, int id) {
    return Count(table, column + L" = " + std::to_wstring(id));
  }

  Document m_document;
  // Creates the item frame and its form view from the two factory functions for the resource id.
  DocTemplate m_template{ItemFrame::kResourceId, CreateItemFrame, CreateItemFormView};
  // Created in SetUp. Its heard vector is the record that tests compare against RefreshMessages
  // values.
  MessageListener* m_listener = nullptr;
};

// The item window and the item group window have their icon, small and
// large, as the other forms' windows have theirs.
TEST_F(ItemFormGui, TheFrameHasItsIconSmallAndLarge) {
  // Checks both the plain item window and the group window, each opened as a new object.
  for (const bool group : {false, true}) {
    SCOPED_TRACE(group);
    ItemFrame* frame = Open(0, group);
    ASSERT_TRUE(frame);
    const wxIconBundle& icons = frame->GetIcons();
    // Exactly two icons are expected: the 16-pixel one at index 0 and the 32-pixel one at index 1.
    ASSERT_EQ(icons.GetIconCount(), 2u);
    EXPECT_EQ(icons.GetIconByIndex(0).GetWidth(), 16);
    EXPECT_EQ(icons.GetIconByIndex(1).GetWidth(), 32);
    // Destroying a top-level window is deferred to idle time, so the pump lets it finish before
    // the next loop opens another frame.
    frame->Destroy();
    Pump();
  }
}

// A new item starts with only the Details tab. Once saved, it gets an id, its title and the full
// set of tabs, and then a price and an ingredient added on their pages are written together by a
// second save.
TEST_F(ItemFormGui, ANewItemIsSavedWithAPriceAndAnIngredientInOneGo) {
  const int kg = NewMeasurement(L"Kilogram", L"kg");
  const int flour = StoredItem(L"Rye flour", Invoice::kSourceTrading, kg, 0, 1.0);
  const int retail = NewPriceGroup(L"Retail", 2);
  NewPriceGroup(L"Wholesale", 2);
  ItemFrame* frame = Open(0);
  ASSERT_TRUE(frame);
  ItemForm* form = frame->GetForm();
  EXPECT_EQ(TabIds(form), std::vector<uint32_t>{Tabs::kDetails});
  EXPECT_EQ(frame->GetTitle(), L"Item - New Item");

  auto* details = dynamic_cast<ItemPage3*>(form->GetPage(Tabs::kDetails));
  ASSERT_TRUE(details);
  details->GetNameEdit()->SetValue(L"Rye bread");
  // SetValue sends a text event, and that event alone marks the frame modified.
  EXPECT_TRUE(frame->IsModified());
  Choose(details->GetMeasurementList(), L"Kilogram");
  Choose(details->GetIncomeTypeList(), L"Manufacturing");
  // Save is triggered as the menu command. Afterwards the Details page stays the current one,
  // while the other tabs appear around it.
  Command(frame, ItemForm::ID_SAVE);
  Pump();
  const int32_t bread = frame->GetObjectId();
  ASSERT_GT(bread, 0);
  EXPECT_FALSE(frame->IsModified());
  EXPECT_EQ(frame->GetTitle(), L"Item - Rye bread");
  EXPECT_EQ(form->GetCurrentPageId(), Tabs::kDetails);
  EXPECT_EQ(TabIds(form), (std::vector<uint32_t>{Tabs::kStock, Tabs::kDetails, Tabs::kIngredients, Tabs::kPrices,
                                                 Tabs::kIncome, Tabs::kOutcome}));
  // The first save sends exactly one Item refresh message.
  EXPECT_EQ(m_listener->heard, std::vector<unsigned>{RefreshMessages::Item()});

  // A price in the retail list, through the change-price dialog.
  form->SelectPage(Tabs::kPrices);
  auto* prices = dynamic_cast<ItemPage5*>(form->GetPage(Tabs::kPrices));
  ASSERT_TRUE(prices);
  // Each of the two price groups gives one row. A group with no price yet shows "Not defined".
  ASSERT_EQ(prices->GetList()->GetRowCount(), 2u);
  EXPECT_EQ(prices->GetList()->GetRow(0).GetCell(1).AsString(), L"Not defined");
  SelectRow(prices->GetList(), 0);
  // With a price row selected, New is not offered but Properties is; the ingredients page below
  // reverses this.
  EXPECT_FALSE(form->CanNew());
  EXPECT_TRUE(form->CanEditProperties());
  // Registered before the command because the dialog's modal loop blocks Command until the
  // script's OnOK ends it.
  ModalScript priceScript;
  priceScript.Then<EditPriceDlg>([](EditPriceDlg& dialog) {
    dialog.GetModeButton(EditPriceLogic::kEqual)->SetValue(true);
    dialog.GetValueEdit()->ChangeValue(FormatAmount(2.75));
    // ChangeValue sends no text events, so the dialog reads the new value only when OnOK runs.
    dialog.OnOK();
  });
  Command(frame, ItemForm::ID_PROPERTIES);
  RunScript(priceScript);
  // The price is held on the page until the form is saved, so only the frame's modified state and
  // the list change here.
  EXPECT_TRUE(frame->IsModified());
  EXPECT_DOUBLE_EQ(prices->GetList()->GetRow(0).GetCell(1).AsDouble(), 2.75);

  // An ingredient, through the ingredient dialog.
  form->SelectPage(Tabs::kIngredients);
  auto* ingredients = dynamic_cast<ItemPage4*>(form->GetPage(Tabs::kIngredients));
  ASSERT_TRUE(ingredients);
  EXPECT_TRUE(form->CanNew());
  EXPECT_FALSE(form->CanDeleteSelected());
  // The dependency dialog's item search is overridden to give flour, so no search window is
  // opened.
  SearchRecorder search({flour});
  ItemDependencyDlg::SetSearchOverride(search.Search());
  ModalScript ingredientScript;
  ingredientScript.Then<ItemDependencyDlg>([](ItemDependencyDlg& dialog) {
    dialog.GetTriggerEdit()->ChangeValue(FormatAmount(1.0));
    dialog.GetQuantityEdit()->ChangeValue(FormatAmount(0.6));
    dialog.OnOK();
  });
  Command(frame, ItemForm::ID_NEW);
  RunScript(ingredientScript);
  ASSERT_EQ(ingredients->GetList()->GetRowCount(), 1u);
  EXPECT_EQ(ingredients->GetList()->GetRow(0).GetCell(0).AsString(), L"Rye flour");
  // An ingredient not yet saved carries a negative id in the list; after the save it is reloaded
  // with its positive stored id.
  EXPECT_LT(ingredients->GetList()->GetRow(0).GetObjectId(), 0);

  // The screenshot is taken only when the environment variable names a directory. Afterwards the
  // test returns to the Ingredients page so the checks below see the same state.
  if (const char* dir = std::getenv("CORVANE_SCREENSHOT_DIR")) {
    form->SelectPage(Tabs::kPrices);
    SaveWindowShot(frame, std::filesystem::path(dir) / "item-form.png");
    form->SelectPage(Tabs::kIngredients);
  }

  // Cleared so that only the messages sent by this save are compared.
  m_listener->heard.clear();
  ASSERT_TRUE(form->Save());
  EXPECT_FALSE(frame->IsModified());
  EXPECT_EQ(Rows(L"PRICE_LIST", L"ITEM_OBJECT_ID", bread), 1);
  // The retail group's price as stored: the 2.75 entered in the dialog.
  EXPECT_DOUBLE_EQ(ReadDouble(L"SELECT PRICE FROM PRICE_LIST WHERE PRICE_GROUP_OBJECT_ID = " +
                              std::to_wstring(retail)),
                   2.75);
  EXPECT_EQ(Rows(L"ITEM_DEPENDENCIES", L"ITEM_OBJECT_ID", bread), 1);
  EXPECT_EQ(Value(L"SELECT DEP_ITEM_OBJECT_ID FROM ITEM_DEPENDENCIES"), std::to_wstring(flour));
  EXPECT_EQ(form->GetCurrentPageId(), Tabs::kIngredients);
  EXPECT_GT(ingredients->GetList()->GetRow(0).GetObjectId(), 0);  // reloaded with its stored id
  EXPECT_EQ(m_listener->heard, std::vector<unsigned>{RefreshMessages::Item()});
}

// On an existing item the form opens on Stock. A receipt entered on the Income page changes
// nothing in the database until the form is saved; then the stock becomes 12. Deleting the row and
// saving takes the stock back to 0.
TEST_F(ItemFormGui, AnIncomeFromTheItemsPageMovesItsStockWhenTheFormIsSaved) {
  const int bolt = StoredItem(L"Bolt");
  ItemFrame* frame = Open(bolt);
  ASSERT_TRUE(frame);
  ItemForm* form = frame->GetForm();
  EXPECT_EQ(form->GetCurrentPageId(), Tabs::kStock);
  form->SelectPage(Tabs::kIncome);
  auto* income = dynamic_cast<ItemPage6*>(form->GetPage(Tabs::kIncome));
  ASSERT_TRUE(income);
  ModalScript script;
  script.Then<ItemInputDlg>([](ItemInputDlg& dialog) {
    dialog.GetQuantityEdit()->ChangeValue(FormatAmount(12.0));
    dialog.GetPriceEdit()->ChangeValue(FormatAmount(3.0));
    dialog.OnOK();
  });
  Command(frame, ItemForm::ID_NEW);
  RunScript(script);
  ASSERT_EQ(income->GetList()->GetRowCount(), 1u);
  EXPECT_TRUE(frame->IsModified());
  EXPECT_DOUBLE_EQ(Stock(bolt), 0.0);  // nothing written before the save

  ASSERT_TRUE(form->Save());
  EXPECT_DOUBLE_EQ(Stock(bolt), 12.0);
  EXPECT_EQ(Rows(L"ITEM_INPUT", L"ITEM_OBJECT_ID", bolt), 1);

  // Deleted on the page and saved: the stock goes back.
  SelectRow(income->GetList(), 0);
  // The delete asks for confirmation first, and the queued Yes answers it.
  m_messages.QueueAnswer(platform::IDYES);
  Command(frame, ItemForm::ID_DELETE_SELECTED);
  // The row leaves the list at once, but the stock only changes with the save below.
  EXPECT_EQ(income->GetList()->GetRowCount(), 0u);
  ASSERT_TRUE(form->Save());
  EXPECT_DOUBLE_EQ(Stock(bolt), 0.0);
}

// The invoice and its stock moves are created in one committed block. An empty failure text means
// that set-up raised nothing: five received, one issued on the invoice.
TEST_F(ItemFormGui, DeleteRefusesAnItemOnAnInvoiceAndOtherwiseClosesWithTheListsTold) {
  const int sold = StoredItem(L"Sold");
  ASSERT_EQ(FailureText([&] {
              Committed([&] {
                Invoice::Invoice invoice;
                invoice.SetInvoiceNum(L"0001/06");
                invoice.SetDate(Ole(2006, 3, 9));
                invoice.SetPaidOn(Ole(2006, 3, 9));
                invoice.Save();
                Receive(sold, 5.0);
                Issue(sold, 1.0, invoice.GetId());
              });
            }),
            L"");
  ItemFrame* frame = Open(sold);
  ASSERT_TRUE(frame);
  // Yes answers the delete question. The refusal follows, the item stays stored and its frame
  // stays open.
  m_messages.QueueAnswer(platform::IDYES);
  frame->GetForm()->Delete();
  ASSERT_FALSE(m_messages.Shown().empty());
  EXPECT_NE(m_messages.Shown().back().text.find(L"can not be deleted"), std::wstring::npos);
  EXPECT_TRUE(Invoice::Item(sold).IsStored());
  EXPECT_TRUE(frame->IsShown());

  const int spare = StoredItem(L"Spare");
  ItemFrame* other = Open(spare);
  ASSERT_TRUE(other);
  // The frame is marked modified so that closing it would normally ask about saving. The loop
  // below checks that the frame was closed without that question once the delete succeeded.
  other->SetModified(true);
  m_listener->heard.clear();
  m_messages.QueueAnswer(platform::IDYES);
  other->GetForm()->Delete();
  Pump();
  EXPECT_EQ(Rows(L"ITEMS", L"OBJECT_ID", spare), 0);
  EXPECT_EQ(m_listener->heard, std::vector<unsigned>{RefreshMessages::Item()});
  for (wxWindow* window : wxTopLevelWindows) EXPECT_NE(window, other);  // closed without a save question
}

// An ingredient is not deleted while a product takes it, and the refusal
// names the product. One that another program removed anyway is listed as
// missing, with no error, and can be removed from the product.
TEST_F(ItemFormGui, AnIngredientIsRefusedAndAMissingOneCanBeRemoved) {
  // Bread is manufactured from two ingredients, so deleting either ingredient must be refused
  // while bread uses it.
  const int bread = StoredItem(L"Bread", Invoice::kSourceManufacturing);
  const int flour = StoredItem(L"Rye flour");
  const int salt = StoredItem(L"Salt");
  Committed([&] {
    AddIngredient(bread, flour, 1.0, 0.6);
    AddIngredient(bread, salt, 1.0, 0.01);
  });
  ItemFrame* flourFrame = Open(flour);
  ASSERT_TRUE(flourFrame);
  m_messages.QueueAnswer(platform::IDYES);
  flourFrame->GetForm()->Delete();
  // The refusal names the product that uses the ingredient.
  ASSERT_EQ(m_messages.Shown().size(), 2u);  // the question, then the refusal
  EXPECT_EQ(m_messages.Shown()[1].text, L"Item is an Ingredient of 'Bread' and can not be deleted!");
  EXPECT_EQ(Rows(L"ITEMS", L"OBJECT_ID", flour), 1);

  // Salt is removed directly in SQL, leaving bread's dependency pointing at an item that no longer
  // exists.
  Committed([&] { ExecuteSql(L"DELETE FROM ITEMS WHERE OBJECT_ID = " + std::to_wstring(salt)); });
  ItemFrame* frame = Open(bread);
  ASSERT_TRUE(frame);
  ItemForm* form = frame->GetForm();
  form->SelectPage(Tabs::kIngredients);
  Pump();
  auto* ingredients = dynamic_cast<ItemPage4*>(form->GetPage(Tabs::kIngredients));
  ASSERT_TRUE(ingredients);
  EXPECT_EQ(m_messages.Shown().size(), 2u);  // nothing more shown
  ASSERT_EQ(ingredients->GetList()->GetRowCount(), 2u);
  std::vector<std::wstring> names;
  for (size_t row = 0; row < 2; ++row)
    names.push_back(ingredients->GetList()->GetRow(row).GetCell(0).AsString());
  // The missing ingredient is listed under a label built from its id, for example "(missing item
  // 12)" for id 12.
  const std::wstring missing = L"(missing item " + std::to_wstring(salt) + L")";
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Rye flour", missing}));

  // Row 1 is the missing salt, as the name check above shows.
  SelectRow(ingredients->GetList(), 1);
  m_messages.QueueAnswer(platform::IDYES);
  Command(frame, ItemForm::ID_DELETE_SELECTED);
  ASSERT_EQ(ingredients->GetList()->GetRowCount(), 1u);
  ASSERT_TRUE(form->Save());
  EXPECT_EQ(Rows(L"ITEM_DEPENDENCIES", L"ITEM_OBJECT_ID", bread), 1);
  // Only the flour dependency remains after the save.
  EXPECT_EQ(Rows(L"ITEM_DEPENDENCIES", L"DEP_ITEM_OBJECT_ID", salt), 0);
}

// New on the Income page of an item that keeps no stock is refused at once:
// no dialog, nothing pending that would make every later save fail.
TEST_F(ItemFormGui, NewIncomeOfAServiceItemIsRefusedAtOnce) {
  // A service item keeps no stock, so its Income page refuses New at once.
  const int repair = StoredItem(L"Repair", Invoice::kSourceService);
  ItemFrame* frame = Open(repair);
  ASSERT_TRUE(frame);
  ItemForm* form = frame->GetForm();
  form->SelectPage(Tabs::kIncome);
  auto* income = dynamic_cast<ItemPage6*>(form->GetPage(Tabs::kIncome));
  ASSERT_TRUE(income);
  bool opened = false;
  ModalScript script;
  script.Then<ItemInputDlg>([&opened](ItemInputDlg& dialog) {
    opened = true;
    dialog.GetQuantityEdit()->ChangeValue(FormatAmount(2.0));
    dialog.OnOK();
  });
  // No RunScript here: the dialog must never open, and opened shows whether it did.
  Command(frame, ItemForm::ID_NEW);
  Pump();
  EXPECT_FALSE(opened);
  ASSERT_EQ(m_messages.Shown().size(), 1u);
  EXPECT_EQ(m_messages.Shown()[0].text, L"Selected Item does not support input.");
  EXPECT_EQ(m_messages.Shown()[0].style, platform::MB_ICONINFORMATION);
  EXPECT_EQ(income->GetList()->GetRowCount(), 0u);
  // Nothing was added, so the frame stays unmodified and the save that follows succeeds without
  // showing a further box.
  EXPECT_FALSE(frame->IsModified());
  EXPECT_TRUE(form->Save());
  EXPECT_EQ(m_messages.Shown().size(), 1u);
}

// The Income page's menu offers Properties and Delete only for exactly one
// selected row; the Outcome page's Delete stays offered for several.
TEST_F(ItemFormGui, TheIncomeMenuOffersPropertiesAndDeleteForOneRowOnly) {
  // Two receipts and two retail outcomes give each page exactly two rows to select.
  const int bolt = StoredItem(L"Bolt");
  Committed([&] {
    Receive(bolt, 10.0);
    Receive(bolt, 5.0);
    for (int i = 0; i < 2; ++i) {
      Invoice::ItemOutput line;
      line.SetItemId(bolt);
      line.SetQuantity(1.0);
      line.SetOutputDestType(Invoice::kDestRetail);
      line.Save();
    }
  });
  ItemFrame* frame = Open(bolt);
  ASSERT_TRUE(frame);
  ItemForm* form = frame->GetForm();
  // Each page is shown once before being fetched, so both lists hold their rows when the cases
  // below run.
  form->SelectPage(Tabs::kIncome);
  form->SelectPage(Tabs::kOutcome);
  auto* income = dynamic_cast<StockMovesPage*>(form->GetPage(Tabs::kIncome));
  auto* outcome = dynamic_cast<StockMovesPage*>(form->GetPage(Tabs::kOutcome));
  ASSERT_TRUE(income && outcome);
  std::map<std::wstring, bool> enabled;
  // Replaces showing the popup. The handler records each non-separator entry's enabled state by
  // its label and returns 0, as if nothing was chosen.
  popup_menu::SetTrackHandler([&](const popup_menu& menu, wxWindow*, bool) {
    enabled.clear();
    for (const wxMenuItem* item : menu.GetMenu()->GetMenuItems())
      if (!item->IsSeparator()) enabled[item->GetItemLabelText().ToStdWstring()] = item->IsEnabled();
    return 0;
  });
  struct Case {
    StockMovesPage* page;
    bool all;  // both rows selected, else the first
    bool properties, remove;
  };
  // With one row selected, both pages enable Properties and Delete. With both rows selected,
  // Properties is off on both pages, and Delete is off only on Income.
  const Case cases[] = {
      {income, false, true, true},
      {income, true, false, false},
      {outcome, false, true, true},
      {outcome, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.page == income ? "income" : "outcome") << (c.all ? ", both" : ", one"));
    ASSERT_EQ(c.page->GetList()->GetRowCount(), 2u);
    c.page->GetList()->SelectRow(0);
    // The first row is selected in every case, and SelectAll adds the second for the two-row
    // cases.
    if (c.all) c.page->GetList()->SelectAll();
    ASSERT_EQ(c.page->GetSelectedCount(), c.all ? 2u : 1u);
    c.page->ShowContextMenu();
    EXPECT_EQ(enabled[L"Properties"], c.properties);
    EXPECT_EQ(enabled[L"Delete"], c.remove);
  }
  // Resets the handler so later menus are shown normally again.
  popup_menu::SetTrackHandler(nullptr);
}

// "Properties" on the Outcome page offers a retail, waste or manufacturing
// outcome only those types, so it cannot become an invoice's line; an
// invoice's line shows "Invoice" in a list that cannot change it.
TEST_F(ItemFormGui, AnOutcomeIsOfferedOnlyTheTypesItMayHave) {
  const int bolt = StoredItem(L"Bolt");
  std::vector<int> lines;
  Committed([&] {
    Receive(bolt, 10.0);
    // One retail outcome and one outcome of the invoice type. Their ids are kept so each row can
    // be identified, whatever the list's order.
    for (const int type : {Invoice::kDestRetail, Invoice::kDestInvoice}) {
      Invoice::ItemOutput line;
      line.SetItemId(bolt);
      line.SetQuantity(1.0);
      line.SetOutputDestType(type);
      line.Save();
      lines.push_back(line.GetId());
    }
  });
  ItemFrame* frame = Open(bolt);
  ASSERT_TRUE(frame);
  ItemForm* form = frame->GetForm();
  form->SelectPage(Tabs::kOutcome);
  auto* outcome = dynamic_cast<ItemPage7*>(form->GetPage(Tabs::kOutcome));
  ASSERT_TRUE(outcome);
  ASSERT_EQ(outcome->GetList()->GetRowCount(), 2u);
  for (size_t row = 0; row < 2; ++row) {
    // Rows are told apart by object id, not by position, since the list's order is not fixed by
    // insertion.
    const bool invoiceLine = outcome->GetList()->GetRow(row).GetObjectId() == lines[1];
    std::vector<std::wstring> offered;
    bool enabled = true;
    ModalScript script;
    script.Then<ItemOutputDlg>([&](ItemOutputDlg& dialog) {
      for (unsigned i = 0; i < dialog.GetTypeList()->GetCount(); ++i)
        offered.push_back(dialog.GetTypeList()->GetString(i).ToStdWstring());
      enabled = dialog.GetTypeList()->IsEnabled();
      // The dialog is cancelled, so neither row is changed; the frame stays unmodified at the end.
      dialog.EndModal(platform::IDCANCEL);
    });
    SelectRow(outcome->GetList(), static_cast<long>(row));
    Command(frame, ItemForm::ID_PROPERTIES);
    RunScript(script);
    // A retail outcome is offered three types without "Invoice". The invoice's line also lists
    // "Invoice", in a type list that is disabled.
    const std::vector<std::wstring> plain{L"Retail", L"Waste", L"Manufacturing"};
    const std::vector<std::wstring> withInvoice{L"Retail", L"Invoice", L"Waste", L"Manufacturing"};
    EXPECT_EQ(offered, invoiceLine ? withInvoice : plain) << row;
    EXPECT_EQ(enabled, !invoiceLine) << row;
  }
  EXPECT_FALSE(frame->IsModified());
}

TEST_F(ItemFormGui, AFailedFirstSaveLeavesTheFrameOnTheNewItem) {
  ItemFrame* frame = Open(0);
  ASSERT_TRUE(frame);
  auto* details = dynamic_cast<ItemPage3*>(frame->GetForm()->GetPage(Tabs::kDetails));
  ASSERT_TRUE(details);
  details->GetNameEdit()->SetValue(L"Lost");
  // Only this one save gets the failing unit; the factory is cleared right after it.
  UnitOfWork::SetFactory([] { return std::make_unique<FailingUnit>(); });
  EXPECT_FALSE(frame->GetForm()->Save());
  UnitOfWork::SetFactory(nullptr);
  // After the failed save the frame still holds a new item: id 0, modified, only the Details tab
  // and no ITEMS row.
  EXPECT_EQ(frame->GetObjectId(), 0);
  EXPECT_TRUE(frame->IsModified());
  EXPECT_EQ(TabIds(frame->GetForm()), std::vector<uint32_t>{Tabs::kDetails});
  EXPECT_EQ(CountRows(L"ITEMS"), 0);

  // The next save stores it once.
  ASSERT_TRUE(frame->GetForm()->Save());
  EXPECT_GT(frame->GetObjectId(), 0);
  EXPECT_EQ(CountRows(L"ITEMS"), 1);
}

TEST_F(ItemFormGui, AnItemInAGroupInheritsTaxAndTypeAndStoresNone) {
  // Food, a top-level group, sets the tax and manufacturing; Bakery under it sets neither. A new
  // item in Bakery takes both from Food.
  const int vat = NewTax(L"VAT", 18.0);
  int food = 0, bakery = 0;
  Committed([&] {
    Invoice::ItemGroup top = NewGroup(L"Food", 0, Invoice::kSourceManufacturing);
    top.SetTaxId(vat);
    top.Save();
    food = top.GetId();
    bakery = NewGroup(L"Bakery", food).GetId();
  });
  ItemFrame* frame = Open(0, false, bakery);
  ASSERT_TRUE(frame);
  auto* details = dynamic_cast<ItemPage3*>(frame->GetForm()->GetPage(Tabs::kDetails));
  ASSERT_TRUE(details);
  // Tax and income type are shown as inherited and locked. The measurement stays free, since no
  // group sets it.
  EXPECT_EQ(details->GetFields().groupName, L"Bakery");
  EXPECT_FALSE(details->GetTaxList()->IsEnabled());
  EXPECT_EQ(details->GetTaxList()->GetStringSelection(), L"VAT");
  EXPECT_FALSE(details->GetIncomeTypeList()->IsEnabled());
  EXPECT_EQ(details->GetIncomeTypeList()->GetStringSelection(), L"Manufacturing");
  EXPECT_TRUE(details->GetMeasurementList()->IsEnabled());
  details->GetNameEdit()->SetValue(L"Bun");
  ASSERT_TRUE(frame->GetForm()->Save());
  const Invoice::Item bun(frame->GetObjectId());
  // The item stores neither tax nor income type; they are resolved through its groups, and the
  // effective tax is Food's VAT.
  EXPECT_EQ(bun.GetTaxId(), 0);
  EXPECT_EQ(bun.GetDefInputSourceType(), 0);
  EXPECT_EQ(bun.GetGroupId(), bakery);
  EXPECT_EQ(bun.GetEffectiveTaxId(), vat);
  // Manufactured through its top-level group: the ingredients page appears.
  EXPECT_TRUE(frame->GetForm()->HasTab(Tabs::kIngredients));

  // Out of the group every choice is free again, the inherited one still selected.
  ItemPage3::SetGroupChooserOverride([](int32_t) { return 0; });
  details->OnChooseGroup();
  ItemPage3::SetGroupChooserOverride(nullptr);
  EXPECT_EQ(details->GetFields().groupName, L"");
  EXPECT_TRUE(details->GetTaxList()->IsEnabled());
  EXPECT_EQ(details->GetTaxList()->GetStringSelection(), L"VAT");
}

// A look-up of what the groups above give that fails (the measurement's
// walk up the groups, or the income type's) is shown and the filling goes
// on: the other lists still come from the groups above.
TEST_F(ItemFormGui, AFailedInheritanceLookUpIsShownAndTheListsAreStillFilled) {
  // For each case, one look-up of the groups above fails. Exactly one box is shown, and the
  // remaining lists are still filled from those groups.
  const int vat = NewTax(L"VAT", 18.0);
  int bakery = 0;
  Committed([&] {
    Invoice::ItemGroup top = NewGroup(L"Food", 0, Invoice::kSourceManufacturing);
    top.SetTaxId(vat);
    top.Save();
    bakery = NewGroup(L"Bakery", top.GetId()).GetId();
  });
  struct Case {
    const char* failing;
    const wchar_t* before;  // the group reads fail after the group's name is read, before this list
    bool measurementFree;
    const wchar_t* incomeType;
  };
  const Case cases[] = {
      {"measurement", L"FROM MEASUREMENTS", true, L"Manufacturing"},
      {"income type", nullptr, true, L"Trading"},  // after the taxes: the page's own, not chosen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    int groupReads = 0;
    bool listed = false;
    bool taxesListed = false;
    // Only Prepare calls are considered, and a true result makes that call fail. The first
    // ITEM_GROUPS read, the group's name, always passes. In the measurement case the later group
    // reads fail until a statement containing "FROM MEASUREMENTS" is prepared; in the income-type
    // case they fail only after the tax list has been prepared.
    ibase::SetFaultInjector([&](const ibase::ibCall& call) {
      if (call.operation != ibase::ibOperation::Prepare) return false;
      const std::wstring sql(call.sql);
      if (c.before && sql.find(c.before) != std::wstring::npos) listed = true;
      if (sql.find(L"FROM TAXES ORDER BY") != std::wstring::npos) taxesListed = true;
      if (sql.find(L"FROM ITEM_GROUPS") == std::wstring::npos || ++groupReads == 1) return false;
      return c.before ? !listed : taxesListed;
    });
    // Counting from here isolates the single box that this case's failure must produce.
    const size_t shownBefore = m_messages.Shown().size();
    ItemFrame* frame = Open(0, false, bakery);
    // The injector is cleared right after the open and before any assertion, so a failed assertion
    // cannot leave faults active for the checks or for teardown.
    ibase::SetFaultInjector(nullptr);
    ASSERT_TRUE(frame);
    auto* details = dynamic_cast<ItemPage3*>(frame->GetForm()->GetPage(Tabs::kDetails));
    ASSERT_TRUE(details);
    ASSERT_EQ(m_messages.Shown().size(), shownBefore + 1);
    EXPECT_NE(m_messages.Shown().back().text.find(L"injected failure"), std::wstring::npos);
    EXPECT_EQ(details->GetMeasurementList()->IsEnabled(), c.measurementFree);
    EXPECT_EQ(details->GetMeasurementList()->GetStringSelection(), L"No Measurement");
    EXPECT_FALSE(details->GetTaxList()->IsEnabled());
    EXPECT_EQ(details->GetTaxList()->GetStringSelection(), L"VAT");
    // The income type list always holds its three entries. It shows Manufacturing when the
    // inherited type was read, and the page's own default when that read failed.
    EXPECT_EQ(details->GetIncomeTypeList()->GetCount(), 3u);
    EXPECT_FALSE(details->GetIncomeTypeList()->IsEnabled());
    EXPECT_EQ(details->GetIncomeTypeList()->GetStringSelection(), c.incomeType);
    frame->Destroy();
    Pump();
  }
}

// The tabs stand in one order, whichever way the form came to them: opened
// on a stored item, opened while a look-up failed, a new item saved, or a
// save that adds "Stock" or "Ingredients" to the tabs already there. The
// page that was showing stays chosen.
TEST_F(ItemFormGui, TheTabsStandInOneOrderWhicheverWayTheyCame) {
  // Traded items have no Ingredients tab; manufactured ones have it between Details and Prices.
  const std::vector<uint32_t> traded{Tabs::kStock, Tabs::kDetails, Tabs::kPrices, Tabs::kIncome, Tabs::kOutcome};
  const std::vector<uint32_t> made{Tabs::kStock,  Tabs::kDetails, Tabs::kIngredients,
                                   Tabs::kPrices, Tabs::kIncome,  Tabs::kOutcome};
  int bakery = 0;
  Committed([&] { bakery = NewGroup(L"Bakery").GetId(); });
  const int bolt = StoredItem(L"Bolt");
  const int bread = StoredItem(L"Rye bread", Invoice::kSourceTrading, 0, 0, 1.0, bakery);
  const int repair = StoredItem(L"Repair", Invoice::kSourceService);
  const int nut = StoredItem(L"Nut");
  // Fills a name only when the field is empty, as for a new item, then chooses the income type and
  // saves. Returns false when the Details page is missing.
  auto saveAs = [this](ItemFrame* frame, const wchar_t* incomeType) {
    auto* details = dynamic_cast<ItemPage3*>(frame->GetForm()->GetPage(Tabs::kDetails));
    if (!details) return false;
    if (details->GetNameEdit()->GetValue().empty()) details->GetNameEdit()->SetValue(L"Rye flour");
    Choose(details->GetIncomeTypeList(), incomeType);
    return frame->GetForm()->Save();
  };
  struct Case {
    const char* name;
    std::function<ItemFrame*()> open;
    std::vector<uint32_t> tabs;
    uint32_t chosen;
  };
  const Case cases[] = {
      {"opened", [&] { return Open(bolt); }, traded, Tabs::kStock},
      {"opened while a look-up fails",
       [&] {
         // The failing reads last only while this object exists, here around a single Open.
         FailingStatements groupReads(L"ITEM_GROUPS");
         return Open(bread);
       },
       traded, Tabs::kStock},
      {"a new item saved",
       [&] {
         ItemFrame* frame = Open(0);
         // nullptr is returned when the save fails, so the ASSERT_TRUE in the loop reports the
         // case.
         return frame && saveAs(frame, L"Trading") ? frame : nullptr;
       },
       traded, Tabs::kDetails},
      {"a service saved as traded",
       [&] {
         ItemFrame* frame = Open(repair);
         if (!frame) return frame;
         frame->GetForm()->SelectPage(Tabs::kDetails);
         return saveAs(frame, L"Trading") ? frame : nullptr;
       },
       traded, Tabs::kDetails},
      {"a traded item saved as made",
       [&] {
         ItemFrame* frame = Open(nut);
         if (!frame) return frame;
         frame->GetForm()->SelectPage(Tabs::kPrices);
         return saveAs(frame, L"Manufacturing") ? frame : nullptr;
       },
       made, Tabs::kPrices},
  };
  // For each case, the ids, the current page, and the notebook's captions are checked against
  // Tabs::Caption of every expected id, in order.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemFrame* frame = c.open();
    ASSERT_TRUE(frame);
    EXPECT_EQ(TabIds(frame->GetForm()), c.tabs);
    EXPECT_EQ(frame->GetForm()->GetCurrentPageId(), c.chosen);
    std::vector<std::wstring> captions, expected;
    for (size_t tab = 0; tab < frame->GetForm()->GetTabCtrl()->GetPageCount(); ++tab)
      captions.push_back(frame->GetForm()->GetTabCtrl()->GetPageText(tab).ToStdWstring());
    for (uint32_t id : c.tabs) expected.push_back(Tabs::Caption(id));
    EXPECT_EQ(captions, expected);
    frame->Destroy();
    Pump();
  }
}

// Every read of the item groups fails (a lost connection) while the form
// of an item in a group builds its pages. While each box is up its loop runs
// the form's update-UI handlers and queued calls; none of them builds a page
// again. One box per failed look-up, then the form with what was filled, and
// no box after that on its own. What the details page could not read is not
// written over by a later save.
TEST_F(ItemFormGui, AFailedLookUpWhilePagesAreBuiltShowsOneBoxEach) {
  // The item has a measurement, a tax and a group, all of which must survive a save after the
  // group reads failed.
  const int kg = NewMeasurement(L"Kilogram", L"kg");
  const int vat = NewTax(L"VAT", 18.0);
  int bakery = 0;
  Committed([&] { bakery = NewGroup(L"Bakery").GetId(); });
  const int bread = StoredItem(L"Rye bread", Invoice::kSourceTrading, kg, vat, 1.0, bakery);

  // From here until Stop, every statement on ITEM_GROUPS fails.
  FailingStatements groupReads(L"ITEM_GROUPS");
  const size_t before = m_messages.Shown().size();
  auto boxes = [&] { return m_messages.Shown().size() - before; };
  // While each box is up, the callback runs update-UI on every top-level window and the pending
  // events, as a real modal loop would. The cap at 30 boxes ends a loop that keeps raising boxes
  // instead of hanging the test.
  m_messages.WhileShown([&] {
    if (boxes() > 30) return;  // a road without end stops here
    for (wxWindow* window : wxTopLevelWindows) window->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxTheApp->ProcessPendingEvents();
  });
  ItemFrame* frame = Open(bread);
  ASSERT_TRUE(frame);
  ItemForm* form = frame->GetForm();
  // The tabs' look-up of the income type, and the stock page's measurement.
  EXPECT_EQ(boxes(), 2u);
  EXPECT_EQ(form->GetCurrentPageId(), Tabs::kStock);
  form->SelectPage(Tabs::kDetails);
  // The details page's group name; the lists are then left unfilled.
  EXPECT_EQ(boxes(), 3u);
  // Each box matches one failed statement, so no failure went unreported and none was reported
  // twice.
  EXPECT_EQ(static_cast<size_t>(groupReads.Failed()), boxes());
  // Further pumping raises no box, so nothing left queued repeats a look-up.
  for (int i = 0; i < 5; ++i) Pump();
  EXPECT_EQ(boxes(), 3u);
  for (int tab = 0; tab < form->GetTabCount(); ++tab) {
    SCOPED_TRACE(form->GetTabPageId(tab));
    // Each tab page has at most one child, so no page was built twice.
    EXPECT_LE(form->GetTabCtrl()->GetPage(tab)->GetChildren().size(), 1u);  // no page made twice
  }
  auto* details = dynamic_cast<ItemPage3*>(form->FindPage(Tabs::kDetails));
  ASSERT_TRUE(details);
  EXPECT_EQ(details->GetNameEdit()->GetValue(), L"Rye bread");

  // Failures and the callback are stopped before the save. The lists the page could not fill must
  // not overwrite the stored measurement, tax and group.
  groupReads.Stop();
  m_messages.WhileShown({});
  details->GetNameEdit()->SetValue(L"Rye bread, sliced");
  ASSERT_TRUE(form->Save());
  const Invoice::Item saved(bread);
  EXPECT_EQ(saved.GetName(), L"Rye bread, sliced");
  EXPECT_EQ(saved.GetMeasurementId(), kg);
  EXPECT_EQ(saved.GetTaxId(), vat);
  EXPECT_EQ(saved.GetGroupId(), bakery);
}

// The details page labels its fields; a group has no code, no pieces in
// package and no base unit to edit.
TEST_F(ItemFormGui, TheDetailsPageLabelsItsFieldsAndAGroupEditsNoCodeOrUnits) {
  // Each label's control id paired with the text it must show, mnemonics included.
  const std::pair<int, const wchar_t*> labels[] = {
      {ItemPage3::kNameLabel, L"&Item:"},          {ItemPage3::kGroupLabel, L"&Group:"},
      {ItemPage3::kCodeLabel, L"&Code:"},          {ItemPage3::kPiecesLabel, L"Pieces in Package:"},
      {ItemPage3::kBaseUnitLabel, L"Base Unit:"},  {ItemPage3::kMeasurementLabel, L"&Measurement:"},
      {ItemPage3::kTaxLabel, L"&Tax:"},            {ItemPage3::kIncomeTypeLabel, L"Default Income Type:"}};
  for (const bool group : {false, true}) {
    SCOPED_TRACE(group);
    ItemFrame* frame = Open(0, group);
    ASSERT_TRUE(frame);
    auto* details = dynamic_cast<ItemPage3*>(frame->GetForm()->GetPage(Tabs::kDetails));
    ASSERT_TRUE(details);
    for (const auto& [id, text] : labels) {
      wxWindow* label = details->FindWindow(id);
      ASSERT_TRUE(label) << id;
      EXPECT_EQ(label->GetLabel(), text);
    }
    // A group has no code, pieces or base unit, so these three controls are disabled only for the
    // group.
    for (int id : {ItemPage3::kCode, ItemPage3::kPieces, ItemPage3::kBaseUnit})
      EXPECT_EQ(details->FindWindow(id)->IsEnabled(), !group) << id;
    frame->Destroy();
    Pump();
  }
}

// A double click on the prices or the ingredients list edits the selected
// row; with no row selected it does nothing.
TEST_F(ItemFormGui, ADoubleClickEditsTheSelectedRowOnly) {
  // One price group gives the prices list exactly one row.
  const int flour = StoredItem(L"Rye flour");
  const int bread = StoredItem(L"Rye bread", Invoice::kSourceManufacturing);
  NewPriceGroup(L"Retail", 2);
  ItemFrame* frame = Open(bread);
  ASSERT_TRUE(frame);
  ItemForm* form = frame->GetForm();

  form->SelectPage(Tabs::kPrices);
  auto* prices = dynamic_cast<ItemPage5*>(form->GetPage(Tabs::kPrices));
  ASSERT_TRUE(prices);
  ASSERT_EQ(prices->GetList()->GetRowCount(), 1u);
  // With no row selected, the double click opens no dialog and leaves the frame unmodified.
  prices->OnDoubleClick();
  EXPECT_FALSE(frame->IsModified());
  SelectRow(prices->GetList(), 0);
  ModalScript priceScript;
  priceScript.Then<EditPriceDlg>([](EditPriceDlg& dialog) {
    dialog.GetModeButton(EditPriceLogic::kEqual)->SetValue(true);
    dialog.GetValueEdit()->ChangeValue(FormatAmount(1.5));
    dialog.OnOK();
  });
  prices->OnDoubleClick();
  RunScript(priceScript);
  EXPECT_DOUBLE_EQ(prices->GetList()->GetRow(0).GetCell(1).AsDouble(), 1.5);
  EXPECT_TRUE(frame->IsModified());

  form->SelectPage(Tabs::kIngredients);
  auto* ingredients = dynamic_cast<ItemPage4*>(form->GetPage(Tabs::kIngredients));
  ASSERT_TRUE(ingredients);
  SearchRecorder search({flour});
  ItemDependencyDlg::SetSearchOverride(search.Search());
  ModalScript newScript;
  newScript.Then<ItemDependencyDlg>([](ItemDependencyDlg& dialog) {
    dialog.GetTriggerEdit()->ChangeValue(FormatAmount(1.0));
    dialog.GetQuantityEdit()->ChangeValue(FormatAmount(0.6));
    dialog.OnOK();
  });
  // Adds the first ingredient through the page's own handler, with flour supplied by the search
  // override.
  ingredients->OnNewDependency();
  RunScript(newScript);
  ASSERT_EQ(ingredients->GetList()->GetRowCount(), 1u);
  ingredients->GetList()->UnselectAll();
  // The quantity column staying at 0.6 shows that no edit dialog ran.
  ingredients->OnDoubleClick();  // nothing selected: no dialog
  EXPECT_DOUBLE_EQ(ingredients->GetList()->GetRow(0).GetCell(2).AsDouble(), 0.6);
  SelectRow(ingredients->GetList(), 0);
  ModalScript editScript;
  // Only the quantity is changed, and the row count staying at 1 shows the edit replaced the row
  // instead of adding one.
  editScript.Then<ItemDependencyDlg>([](ItemDependencyDlg& dialog) {
    dialog.GetQuantityEdit()->ChangeValue(FormatAmount(0.8));
    dialog.OnOK();
  });
  ingredients->OnDoubleClick();
  RunScript(editScript);
  ASSERT_EQ(ingredients->GetList()->GetRowCount(), 1u);
  EXPECT_DOUBLE_EQ(ingredients->GetList()->GetRow(0).GetCell(2).AsDouble(), 0.8);
}

TEST_F(ItemFormGui, NameAndCodeTakeNoMoreThanTheirColumnsHold) {
  ItemFrame* frame = Open(0);
  ASSERT_TRUE(frame);
  auto* details = dynamic_cast<ItemPage3*>(frame->GetForm()->GetPage(Tabs::kDetails));
  ASSERT_TRUE(details);
  // The strings are filled to 100 and 50 characters; the appended "more" must be dropped by the
  // edits' length limits.
  const std::wstring name(100, L'n');
  const std::wstring code(50, L'c');
  details->GetNameEdit()->SetValue(name);
  details->GetNameEdit()->AppendText(L"more");
  details->GetCodeEdit()->SetValue(code);
  details->GetCodeEdit()->AppendText(L"more");
  EXPECT_EQ(details->GetNameEdit()->GetValue().ToStdWstring(), name);
  EXPECT_EQ(details->GetCodeEdit()->GetValue().ToStdWstring(), code);

  platform::MessageBoxRecorder boxes;
  ASSERT_TRUE(frame->GetForm()->Save());
  // A save of text at full length shows no box, and both values are stored whole.
  EXPECT_TRUE(boxes.Shown().empty());
  const Invoice::Item item(frame->GetObjectId());
  EXPECT_EQ(item.GetName(), name);
  EXPECT_EQ(item.GetCode(), code);
}

// The receipt of a supplier invoice and the issue of a client invoice are
// those invoices' lines: the item's Income and Outcome pages neither edit
// nor delete them, and say which invoice each belongs to.
TEST_F(ItemFormGui, LinesOfInvoicesAreNeitherEditedNorDeletedOnTheItemsPages) {
  const int flour = StoredItem(L"Flour");
  // Saves an invoice with the given number and type and returns its id, for the stock moves to
  // refer to.
  auto newInvoice = [](const std::wstring& number, int type) {
    Invoice::Invoice invoice;
    invoice.SetInvoiceNum(number);
    invoice.SetInvoiceType(type);
    invoice.SetDate(Ole(2006, 3, 9));
    invoice.SetPaidOn(Ole(2006, 3, 9));
    invoice.Save();
    return invoice.GetId();
  };
  Committed([&] {
    // 200 are received on one invoice and 20 issued on the other, so the stock is 200 − 20 = 180,
    // both before and after the save below.
    Receive(flour, 200.0, newInvoice(L"0003/06", 1));
    Issue(flour, 20.0, newInvoice(L"0011/06", 0));
  });
  ItemFrame* frame = Open(flour);
  ASSERT_TRUE(frame);
  ItemForm* form = frame->GetForm();
  const struct {
    uint32_t page;
    const wchar_t* invoice;
  } pages[] = {{Tabs::kIncome, L"Income Invoice 0003/06"}, {Tabs::kOutcome, L"Outcome Invoice 0011/06"}};
  for (const auto& [pageId, invoice] : pages) {
    SCOPED_TRACE(pageId);
    form->SelectPage(pageId);
    auto* page = dynamic_cast<StockMovesPage*>(form->GetPage(pageId));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->GetList()->GetRowCount(), 1u);
    SelectRow(page->GetList(), 0);
    const std::wstring refusal = std::wstring(L"This line belongs to ") + invoice +
                                 L". Its lines are changed and deleted in the invoice's own form.";

    bool dialogShown = false;
    // Any dialog would be caught and cancelled here; dialogShown staying false shows that none
    // opened.
    ModalScript script;  // a stock dialog shown would be cancelled
    script.Then<wxDialog>([&](wxDialog& dialog) {
      dialogShown = true;
      dialog.EndModal(wxID_CANCEL);
    });
    const size_t shownBefore = m_messages.Shown().size();
    Command(frame, ItemForm::ID_PROPERTIES);
    Pump();
    EXPECT_FALSE(dialogShown);
    ASSERT_EQ(m_messages.Shown().size(), shownBefore + 1);
    EXPECT_EQ(m_messages.Shown().back().text, refusal);

    // Yes is queued in case the delete asks first. Either way, the second box counted is the same
    // refusal, and the row stays with the frame unmodified.
    m_messages.QueueAnswer(platform::IDYES);
    Command(frame, ItemForm::ID_DELETE_SELECTED);
    ASSERT_EQ(m_messages.Shown().size(), shownBefore + 2);
    EXPECT_EQ(m_messages.Shown().back().text, refusal);
    EXPECT_EQ(page->GetList()->GetRowCount(), 1u);
    EXPECT_FALSE(frame->IsModified());
  }
  // The save's result is not checked; the stock and row counts show that neither invoice line was
  // changed.
  form->Save();
  EXPECT_DOUBLE_EQ(Stock(flour), 180.0);
  EXPECT_EQ(Rows(L"ITEM_INPUT", L"ITEM_OBJECT_ID", flour), 1);
  EXPECT_EQ(Rows(L"ITEM_OUTPUT", L"ITEM_OBJECT_ID", flour), 1);
}

// One receipt open in two item frames: both change it, the first saves.
// The second save would replace a row that is gone; it is refused, says the
// change was made in another window and offers to load what is stored, again
// when tried once more (No keeps the edits), and leaves one receipt and the
// stock moved once. Yes loads the stored receipt, and a change made again
// on it is saved.
TEST_F(ItemFormGui, AReceiptChangedInTwoFramesIsStoredOnce) {
  const int bolt = StoredItem(L"Bolt");
  Committed([&] { Receive(bolt, 6.0); });
  // Opens the item in a new frame and changes its one receipt to the given quantity through the
  // Properties dialog. Returns the form, or nullptr after a failed expectation.
  auto openAndChange = [&](double quantity) {
    ItemFrame* frame = Open(bolt);
    EXPECT_TRUE(frame);
    if (!frame) return static_cast<ItemForm*>(nullptr);
    ItemForm* form = frame->GetForm();
    form->SelectPage(Tabs::kIncome);
    auto* income = dynamic_cast<ItemPage6*>(form->GetPage(Tabs::kIncome));
    EXPECT_TRUE(income && income->GetList()->GetRowCount() == 1u);
    if (!income || income->GetList()->GetRowCount() != 1u) return static_cast<ItemForm*>(nullptr);
    SelectRow(income->GetList(), 0);
    ModalScript script;
    script.Then<ItemInputDlg>([quantity](ItemInputDlg& dialog) {
      dialog.GetQuantityEdit()->ChangeValue(FormatAmount(quantity));
      dialog.OnOK();
    });
    Command(frame, ItemForm::ID_PROPERTIES);
    RunScript(script);
    EXPECT_TRUE(frame->IsModified());
    return form;
  };
  ItemForm* first = openAndChange(7.0);
  ItemForm* second = openAndChange(5.0);
  ASSERT_TRUE(first && second);

  // The first frame's save replaces the receipt of 6 with 7.
  ASSERT_TRUE(first->Save());
  EXPECT_DOUBLE_EQ(Stock(bolt), 7.0);
  // With no answer queued, the stale-save question is shown on both tries. The edits are kept, and
  // the database still holds one receipt and a stock of 7.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const size_t shownBefore = m_messages.Shown().size();
    EXPECT_FALSE(second->Save()) << attempt;
    ASSERT_EQ(m_messages.Shown().size(), shownBefore + 1) << attempt;
    EXPECT_EQ(m_messages.Shown().back().text,
              StaleSaveQuestion(Invoice::StaleRowException(L"a stock line", true)));
    EXPECT_EQ(m_messages.Shown().back().style, platform::MB_YESNO | platform::MB_ICONEXCLAMATION);
    EXPECT_TRUE(second->GetItemFrame()->IsModified());
    EXPECT_EQ(Rows(L"ITEM_INPUT", L"ITEM_OBJECT_ID", bolt), 1) << attempt;
    EXPECT_DOUBLE_EQ(Stock(bolt), 7.0) << attempt;
  }

  // Yes loads the stored receipt instead of saving: the save still returns false, but the frame is
  // no longer modified.
  m_messages.QueueAnswer(platform::IDYES);
  EXPECT_FALSE(second->Save());
  EXPECT_FALSE(second->GetItemFrame()->IsModified());
  auto* income = dynamic_cast<ItemPage6*>(second->GetPage(Tabs::kIncome));
  ASSERT_TRUE(income);
  ASSERT_EQ(income->GetList()->GetRowCount(), 1u);
  SelectRow(income->GetList(), 0);
  ModalScript script;
  script.Then<ItemInputDlg>([](ItemInputDlg& dialog) {
    dialog.GetQuantityEdit()->ChangeValue(FormatAmount(5.0));
    dialog.OnOK();
  });
  // The reloaded receipt is edited again, and this save succeeds without a box, replacing 7 with 5
  // rather than adding to it.
  Command(second->GetItemFrame(), ItemForm::ID_PROPERTIES);
  RunScript(script);
  const size_t shown = m_messages.Shown().size();
  EXPECT_TRUE(second->Save());
  EXPECT_EQ(m_messages.Shown().size(), shown);
  EXPECT_EQ(Rows(L"ITEM_INPUT", L"ITEM_OBJECT_ID", bolt), 1);
  EXPECT_DOUBLE_EQ(Stock(bolt), 5.0);
}

}  // namespace
}  // namespace corvane::test
