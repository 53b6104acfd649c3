/*
 * Tests the logic behind the item's income dialog. It opens a new or a pending income line and
 * fills in defaults from the item, its groups and a default price group. It turns a typed quantity
 * into stored pieces, works out the line's total and records the line in a ChangeSet. Each test
 * builds rows through the StockTest fixture and constructs the logic from a ChangeSet, the edited
 * line's id (0 for a new line), an optional list of preset item ids and the caller's source type.
 * It then calls Open with a search callback before it reads or sets fields. Save only records into
 * the ChangeSet, and the database changes only when the caller applies it.
 */
#include "forms/items/ItemInputLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Locales.h"
#include "StockFixture.h"
#include "forms/dialogs/SearchQuery.h"
#include "platform/LocaleFormat.h"
#include "common/ui/AmountFormat.h"

namespace {

using corvane::test::SearchRecorder;
using Invoice::ItemInput;

// The fixture adds a kilogram measurement and an 18 % tax so that items and groups can take them
// as defaults. m_changes is the pending change set that every logic under test writes into.
class ItemInputLogicTest : public corvane::test::StockTest {
protected:
  void SetUp() override {
    StockTest::SetUp();
    m_kg = NewMeasurement(L"Kilogram", L"kg");
    m_vat = NewTax(L"VAT", 18.0);
  }

  // A stored income of the item, committed; its id.
  int StoredIncome(int itemId, double pieces, int type = Invoice::kSourceTrading, int invoiceId = 0) {
    ItemInput income;
    income.SetItemId(itemId);
    income.SetQuantity(pieces);
    income.SetBasePrice(4.0);
    income.SetTaxPercent(5.0);
    income.SetDiscountPercent(1.0);
    // The editing test reads back this kg measurement and the 0.5 base unit, which turn 10 stored
    // pieces into 5 kg.
    income.SetMeasurement(L"kg");
    income.SetBaseUnit(0.5);
    income.SetInputSourceType(type);
    income.SetInvoiceId(invoiceId);
    // The income is stored directly, outside m_changes, so that a test can then lay a pending copy
    // over the stored row.
    Committed([&] { income.Save(); });
    return income.GetId();
  }

  int m_kg = 0;
  int m_vat = 0;
  ChangeSet m_changes;
  // An empty preset list, which leads to a search offering every item.
  std::vector<long> m_none;
};

// Bread's own type, measurement and tax are 0, so they come from its group. Its price and discount
// come from the default price group, and only its base unit is its own.
TEST_F(ItemInputLogicTest, ANewIncomeOnOnePresetItemTakesTheItemsDefaults) {
  const int group = StoredGroup(L"Flour", Invoice::kSourceManufacturing, m_kg, m_vat);
  const int bread = StoredItem(L"Bread", 0, 0, 0, 0.5, group);
  const int prices = NewPriceGroup(L"Buying", 1);
  SetPrice(prices, bread, 12.5, 3.0);
  SetSetting(SetInputDefaultPriceGroup, prices);

  // With exactly one preset the item is taken without asking: no search request is made and
  // CanChooseItem is false.
  std::vector<long> presets{bread};
  ItemInputLogic logic(&m_changes, 0, &presets, Invoice::kSourceTrading);
  SearchRecorder search;
  ASSERT_TRUE(logic.Open(search.Search()));

  EXPECT_TRUE(search.Requests().empty());
  EXPECT_FALSE(logic.CanChooseItem());
  EXPECT_EQ(logic.GetCaption(), L"Item's Income - New");
  EXPECT_EQ(logic.GetItemId(), bread);
  EXPECT_EQ(logic.GetItemName(), L"Bread");
  EXPECT_EQ(logic.GetPrice(), 12.5);
  EXPECT_EQ(logic.GetDiscountPercent(), 3.0);
  EXPECT_EQ(logic.GetTaxPercent(), 18.0);
  EXPECT_EQ(logic.GetMeasurementText(), L"kg");
  EXPECT_EQ(logic.GetBaseUnit(), 0.5);
  // The type of the item's top-level group.
  EXPECT_EQ(logic.GetType(), Invoice::kSourceManufacturing);
  EXPECT_TRUE(logic.IsTypeListEnabled());
  // The list is enabled because the caller's type is trading. An invoice caller fixes the type and
  // disables the list.
  const std::vector<StockListEntry> types{{L"Manufacturing", 1}, {L"Trading", 2}, {L"Invoice", 4}};
  EXPECT_EQ(logic.GetTypes(), types);
  // Kilogram is offered as a second unit only because the item has a measurement. Without one, as
  // in the next test, only Pieces remains.
  const std::vector<StockListEntry> units{{L"Pieces", kUnitPieces}, {L"Kilogram", kUnitMeasurement}};
  EXPECT_EQ(logic.GetUnits(), units);
  EXPECT_EQ(logic.GetQuantity(), 0.0);
}

TEST_F(ItemInputLogicTest, WithoutADefaultPriceListPriceAndDiscountStayZero) {
  const int nails = StoredItem(L"Nails");
  // No preset list at all runs the search. The recorder answers the first search with nails.
  ItemInputLogic logic(&m_changes, 0, nullptr, Invoice::kSourceTrading);
  // The recorder answers the n-th search with the n-th id given and records each request. An
  // answer of 0, or no id given, cancels.
  SearchRecorder search({nails});
  ASSERT_TRUE(logic.Open(search.Search()));
  EXPECT_EQ(logic.GetPrice(), 0.0);
  EXPECT_EQ(logic.GetDiscountPercent(), 0.0);
  EXPECT_EQ(logic.GetTaxPercent(), 0.0);
  EXPECT_EQ(logic.GetMeasurementText(), L"");
  EXPECT_EQ(logic.GetUnits().size(), 1u);
}

TEST_F(ItemInputLogicTest, AnIncomeInvoicesLineKeepsTheInvoiceTypeWhateverTheItemsDefault) {
  const int flour = StoredItem(L"Flour", Invoice::kSourceManufacturing);
  // A caller of type invoice forces that type on the line and disables the type list, and the
  // saved line keeps it.
  ItemInputLogic logic(&m_changes, 0, &m_none, Invoice::kSourceInvoice);
  SearchRecorder search({flour});
  ASSERT_TRUE(logic.Open(search.Search()));
  EXPECT_EQ(logic.GetType(), Invoice::kSourceInvoice);
  EXPECT_FALSE(logic.IsTypeListEnabled());
  logic.SetQuantity(2.0);
  logic.Recalculate();
  logic.Save();
  // Save leaves the line in m_changes under GetLineId. Find returns a base pointer, so the cast
  // recovers the ItemInput.
  const auto* recorded = dynamic_cast<const ItemInput*>(m_changes.Find(logic.GetLineId()));
  ASSERT_NE(recorded, nullptr);
  EXPECT_EQ(recorded->GetInputSourceType(), Invoice::kSourceInvoice);

  // Another caller gets the item's own default.
  ItemInputLogic stock(&m_changes, 0, &m_none, Invoice::kSourceTrading);
  SearchRecorder again({flour});
  ASSERT_TRUE(stock.Open(again.Search()));
  EXPECT_EQ(stock.GetType(), Invoice::kSourceManufacturing);
}

TEST_F(ItemInputLogicTest, TheSearchOffersThePresetsOrEveryItemWithTheDefaultPrices) {
  const int a = StoredItem(L"A");
  const int b = StoredItem(L"B");
  const int prices = NewPriceGroup(L"Buying", 1);
  SetSetting(SetInputDefaultPriceGroup, prices);

  // Two presets still run a search, limited to them. An empty list gives an unrestricted search
  // that carries the default price group's id.
  std::vector<long> two{a, b};
  ItemInputLogic chooser(&m_changes, 0, &two, Invoice::kSourceTrading);
  EXPECT_TRUE(chooser.CanChooseItem());
  SearchRecorder search({b});
  ASSERT_TRUE(chooser.Open(search.Search()));
  ASSERT_EQ(search.Requests().size(), 1u);
  EXPECT_EQ(search.Requests()[0].mode, kSearchItems);
  EXPECT_EQ(search.Requests()[0].presetIds, (std::vector<int32_t>{a, b}));
  EXPECT_EQ(chooser.GetItemId(), b);

  ItemInputLogic all(&m_changes, 0, &m_none, Invoice::kSourceTrading);
  SearchRecorder allSearch({a});
  ASSERT_TRUE(all.Open(allSearch.Search()));
  EXPECT_TRUE(allSearch.Requests()[0].presetIds.empty());
  EXPECT_EQ(allSearch.Requests()[0].priceGroupId, prices);
}

TEST_F(ItemInputLogicTest, AServiceItemIsRefusedAndWithoutAnItemTheDialogEnds) {
  const int repair = StoredItem(L"Repair", Invoice::kSourceService);
  ItemInputLogic logic(&m_changes, 0, &m_none, Invoice::kSourceTrading);
  SearchRecorder search({repair});
  // The service item is refused with an information message. A cancelled search also makes Open
  // return false, and neither case records anything.
  EXPECT_FALSE(logic.Open(search.Search()));
  ASSERT_EQ(m_messages.Shown().size(), 1u);
  EXPECT_EQ(m_messages.Shown()[0].text, L"Selected Item does not support input.");
  EXPECT_EQ(m_messages.Shown()[0].caption, L"Corvane");
  EXPECT_EQ(m_messages.Shown()[0].style, platform::MB_ICONINFORMATION);

  ItemInputLogic cancelled(&m_changes, 0, &m_none, Invoice::kSourceTrading);
  SearchRecorder none;
  EXPECT_FALSE(cancelled.Open(none.Search()));
  EXPECT_TRUE(m_changes.IsEmpty());
}

TEST_F(ItemInputLogicTest, ChoosingAnotherItemReplacesTheDefaultsOrKeepsWhatWasTyped) {
  const int flour = StoredItem(L"Flour", Invoice::kSourceManufacturing, m_kg, m_vat, 0.5);
  const int repair = StoredItem(L"Repair", Invoice::kSourceService);
  const int nails = StoredItem(L"Nails");
  ItemInputLogic logic(&m_changes, 0, &m_none, Invoice::kSourceTrading);
  // Answers in order: flour for Open, then a cancel, then the refused service item, then nails.
  SearchRecorder search({flour, 0, repair, nails});
  ASSERT_TRUE(logic.Open(search.Search()));
  logic.SetQuantity(7.0);
  logic.SetPrice(3.0);

  EXPECT_FALSE(logic.ChooseAnotherItem(search.Search()));  // cancelled
  EXPECT_FALSE(logic.ChooseAnotherItem(search.Search()));  // refused
  EXPECT_EQ(logic.GetItemId(), flour);
  EXPECT_EQ(logic.GetQuantity(), 7.0);
  EXPECT_EQ(logic.GetPrice(), 3.0);

  // An accepted choice drops what was typed: quantity goes back to 0, and tax, measurement and
  // type become nails' own.
  EXPECT_TRUE(logic.ChooseAnotherItem(search.Search()));
  EXPECT_EQ(logic.GetItemId(), nails);
  EXPECT_EQ(logic.GetItemName(), L"Nails");
  EXPECT_EQ(logic.GetQuantity(), 0.0);
  EXPECT_EQ(logic.GetTaxPercent(), 0.0);
  EXPECT_EQ(logic.GetMeasurementText(), L"");
  EXPECT_EQ(logic.GetType(), Invoice::kSourceTrading);
  EXPECT_EQ(search.Requests().back().presetIds, std::vector<int32_t>{});
}

// Quantity in the unit chosen, pieces stored.
struct QuantityCase {
  int quantityMethod;
  bool hasMeasurement;
  double baseUnit;
  double typed;
  double pieces;
};

class ItemInputQuantityTest : public ItemInputLogicTest,
                              public ::testing::WithParamInterface<QuantityCase> {};

TEST_P(ItemInputQuantityTest, TypedQuantityBecomesPieces) {
  const QuantityCase c = GetParam();
  SetSetting(SetQuantityMethod, c.quantityMethod);
  const int item = StoredItem(L"Sugar", Invoice::kSourceTrading, c.hasMeasurement ? m_kg : 0, 0, c.baseUnit);
  std::vector<long> presets{item};
  ItemInputLogic logic(&m_changes, 0, &presets, Invoice::kSourceTrading);
  ASSERT_TRUE(logic.Open({}));
  // The unit is the measurement only when the quantity-method setting is non-zero and the item has
  // a measurement.
  EXPECT_EQ(logic.GetUnit(), c.quantityMethod != 0 && c.hasMeasurement ? kUnitMeasurement : kUnitPieces);
  logic.SetQuantity(c.typed);
  logic.Recalculate();
  EXPECT_DOUBLE_EQ(logic.GetPieces(), c.pieces);
  logic.Save();
  const auto* recorded = dynamic_cast<const ItemInput*>(m_changes.Find(logic.GetLineId()));
  ASSERT_NE(recorded, nullptr);
  EXPECT_DOUBLE_EQ(recorded->GetQuantity(), c.pieces);
}

// In measurement mode pieces = typed / base unit, for example 25 kg / 0.5 = 50. Otherwise the
// typed number is already pieces.
INSTANTIATE_TEST_SUITE_P(Cases, ItemInputQuantityTest,
                         ::testing::Values(QuantityCase{1, true, 0.5, 25.0, 50.0},  // in kilograms
                                           QuantityCase{0, true, 0.5, 25.0, 25.0},  // in pieces
                                           QuantityCase{1, true, 0.0, 25.0,
                                                        25.0},  // base unit 0 divides by 1
                                           QuantityCase{1, false, 0.5, 25.0, 25.0},  // no measurement: pieces
                                           QuantityCase{2, true, 4.0, 8.0, 2.0}));   // any method but 0

// The total is price × quantity, less the discount, plus the tax on the discounted amount. For
// example 10 × 2 = 20, a 10 % discount gives 18, and 20 % tax adds 3.6, for 21.6. A negative
// quantity gives a negative total.
TEST_F(ItemInputLogicTest, TheTotalTakesTheDiscountThenTheTaxOnTheDiscountedAmount) {
  const int nails = StoredItem(L"Nails");
  std::vector<long> presets{nails};
  ItemInputLogic logic(&m_changes, 0, &presets, Invoice::kSourceTrading);
  ASSERT_TRUE(logic.Open({}));
  struct Case {
    double price, quantity, discount, tax, total;
  };
  // The total is the one the invoice's line shows: 18.5 x 1.25 is 23.13 to
  // the cent, and 20 % tax on that 4.63.
  for (const Case c : {Case{10, 2, 10, 20, 21.6}, Case{10, 2, 0, 0, 20}, Case{10, 2, 0, 20, 24},
                       Case{10, 2, 10, 0, 18}, Case{10, -3, 0, 0, -30}, Case{1.25, 18.5, 0, 20, 27.76}}) {
    logic.SetPrice(c.price);
    logic.SetQuantity(c.quantity);
    logic.SetDiscountPercent(c.discount);
    logic.SetTaxPercent(c.tax);
    logic.Recalculate();
    // Price and quantity in the failure message tell the looped cases apart.
    EXPECT_NEAR(logic.GetTotal(), c.total, 1e-9) << c.price << " x " << c.quantity;
  }
}

TEST_F(ItemInputLogicTest, ANewIncomeGetsATemporaryIdAndIsStoredWhenTheCallerApplies) {
  const int flour = StoredItem(L"Flour", Invoice::kSourceTrading, m_kg, m_vat, 0.5);
  SetSetting(SetQuantityMethod, 1);
  std::vector<long> presets{flour};
  ItemInputLogic logic(&m_changes, 0, &presets, Invoice::kSourceTrading);
  ASSERT_TRUE(logic.Open({}));
  logic.SetQuantity(25.0);  // kilograms
  logic.SetPrice(2.0);
  logic.Recalculate();
  logic.Save();

  // A new line gets a negative temporary id in the updated state. No ITEM_INPUT row exists until
  // ApplyCommitted, which returns an empty string here.
  EXPECT_LT(logic.GetLineId(), 0);
  EXPECT_EQ(m_changes.GetState(logic.GetLineId()), ChangeSet::kUpdated);
  EXPECT_EQ(CountRows(L"ITEM_INPUT"), 0);
  EXPECT_EQ(ApplyCommitted(m_changes), L"");
  // 25 kg at a 0.5 base unit is stored as 50 pieces, and the item's stock becomes 50.
  EXPECT_EQ(ReadDouble(L"SELECT QUANTITY FROM ITEM_INPUT"), 50.0);
  EXPECT_EQ(Value(L"SELECT MEASUREMENT FROM ITEM_INPUT"), L"kg");
  EXPECT_EQ(Value(L"SELECT INPUT_SOURCE_TYPE FROM ITEM_INPUT"), L"2");
  EXPECT_EQ(Stock(flour), 50.0);
}

TEST_F(ItemInputLogicTest, EditingStartsFromThePendingCopyAndKeepsIdAndInvoice) {
  SetSetting(SetQuantityMethod, 1);
  const int flour = StoredItem(L"Flour", Invoice::kSourceTrading, m_kg, 0, 0.5);
  const int incomeId = StoredIncome(flour, 10.0, Invoice::kSourceInvoice, 0);
  // The invoice id is only a number here: the stored line names no invoice row.
  ItemInput pending(incomeId);
  pending.SetBasePrice(6.0);
  m_changes.Add(pending);
  m_changes.Update(pending);

  ItemInputLogic logic(&m_changes, incomeId, &m_none, Invoice::kSourceTrading);
  ASSERT_TRUE(logic.Open({}));
  EXPECT_EQ(logic.GetCaption(), L"Item's Income - Edit");
  EXPECT_FALSE(logic.CanChooseItem());
  EXPECT_EQ(logic.GetPrice(), 6.0);  // the unsaved edit
  EXPECT_EQ(logic.GetPieces(), 10.0);
  // The 10 stored pieces are shown as 5 kg through the 0.5 base unit.
  EXPECT_EQ(logic.GetQuantity(), 5.0);  // 10 pieces of 0.5 kg
  EXPECT_EQ(logic.GetUnit(), kUnitMeasurement);
  EXPECT_EQ(logic.GetType(), Invoice::kSourceInvoice);
  EXPECT_FALSE(logic.IsTypeListEnabled());

  logic.SetQuantity(6.0);
  logic.Recalculate();
  logic.Save();
  EXPECT_EQ(logic.GetLineId(), incomeId);
  const auto* recorded = dynamic_cast<const ItemInput*>(m_changes.Find(incomeId));
  ASSERT_NE(recorded, nullptr);
  // 6 kg typed at a 0.5 base unit are stored as 12 pieces. Price, measurement, base unit and type
  // are kept from the copy.
  EXPECT_EQ(recorded->GetQuantity(), 12.0);
  EXPECT_EQ(recorded->GetBasePrice(), 6.0);
  EXPECT_EQ(recorded->GetMeasurement(), L"kg");
  EXPECT_EQ(recorded->GetBaseUnit(), 0.5);
  EXPECT_EQ(recorded->GetInputSourceType(), Invoice::kSourceInvoice);
  // Saving the edit replaces the pending entry rather than adding a second one.
  EXPECT_EQ(m_changes.Size(), 1u);
}

TEST_F(ItemInputLogicTest, EditingKeepsTheInvoiceIdOfTheIncome) {
  const int flour = StoredItem(L"Flour");
  const int incomeId = StoredIncome(flour, 10.0, Invoice::kSourceTrading);
  ItemInput line(incomeId);
  // Here the pending copy is recorded by Update alone. Its invoice id must survive Save even
  // though the stored row has none.
  line.SetInvoiceId(4711);  // as an invoice's pending line carries it
  m_changes.Update(line);
  ItemInputLogic logic(&m_changes, incomeId, &m_none, Invoice::kSourceTrading);
  ASSERT_TRUE(logic.Open({}));
  logic.Save();
  EXPECT_EQ(dynamic_cast<const ItemInput*>(m_changes.Find(incomeId))->GetInvoiceId(), 4711);
}

// An item without stock is refused when it is the one preset item too, as
// the dialog opens, rather than recorded and refused by the caller's save.
TEST_F(ItemInputLogicTest, AServiceItemAsTheOnePresetIsRefusedAtOpening) {
  const int repair = StoredItem(L"Repair", Invoice::kSourceService);
  const std::vector<long> presets{repair};
  ItemInputLogic logic(&m_changes, 0, &presets, Invoice::kSourceTrading);
  SearchRecorder search;
  EXPECT_FALSE(logic.Open(search.Search()));
  // The single preset is checked without a search and refused in the same way as a searched
  // service item.
  EXPECT_TRUE(search.Requests().empty());  // no search for the one preset
  ASSERT_EQ(m_messages.Shown().size(), 1u);
  EXPECT_EQ(m_messages.Shown()[0].text, L"Selected Item does not support input.");
  EXPECT_EQ(m_messages.Shown()[0].style, platform::MB_ICONINFORMATION);
  EXPECT_TRUE(m_changes.IsEmpty());

  // A code that is no source type at all is plain stock.
  const int odd = StoredItem(L"Odd", 0);
  const std::vector<long> oddPresets{odd};
  // A type code of 0 on the item leaves the caller's trading type on the line.
  ItemInputLogic fresh(&m_changes, 0, &oddPresets, Invoice::kSourceTrading);
  ASSERT_TRUE(fresh.Open({}));
  EXPECT_EQ(fresh.GetType(), Invoice::kSourceTrading);
}

// ReadAmount returns the previous value exactly when the text is that value's formatted form, so
// 0.125 and 1/3 survive a shown rounding. Other text is parsed with the user locale's decimal and
// grouping separators, and empty text gives 0.
TEST_F(ItemInputLogicTest, UntouchedAmountsKeepTheirExactValue) {
  {
    const corvane::test::ScopedUserLocale point(corvane::test::LocaleWith(L".", L","));
    EXPECT_EQ(StockLineLogic::ReadAmount(FormatAmount(0.125), 0.125), 0.125);
    EXPECT_EQ(StockLineLogic::ReadAmount(L"0.5", 0.125), 0.5);
    EXPECT_EQ(StockLineLogic::ReadAmount(L"", 3.0), 0.0);
  }
  const corvane::test::ScopedUserLocale comma(corvane::test::LocaleWith(L",", L"."));
  EXPECT_EQ(StockLineLogic::ReadAmount(FormatAmount(0.125), 0.125), 0.125);
  EXPECT_EQ(StockLineLogic::ReadAmount(L"1.234,5", 0.0), 1234.5);
  EXPECT_EQ(StockLineLogic::ReadAmount(L"0,33", 1.0 / 3.0), 1.0 / 3.0);
}

}  // namespace
