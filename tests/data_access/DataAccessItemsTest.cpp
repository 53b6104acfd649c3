/*
 * Tests for the single-record saves, loads and deletes of DataAccess on items, taxes,
 * measurements, stock lines, dependencies and object headers. Tests that pin SQL text show that a
 * new record first gets an OBJECTS row, whose returned id its own row is then written under. They
 * also show that zero-valued optional fields are written as NULL and that quotes are doubled. The
 * round-trip tests show values, including full double precision and non-ASCII text, come back
 * unchanged. Others cover missing rows, saving outside a transaction, and a text too long for its
 * column, where the rollback leaves nothing stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataAccessFixture.h"
#include "data/TransactionScope.h"

namespace {

using corvane::test::CallRecorder;
using corvane::test::FailureText;

class DataAccessItems : public corvane::test::DataAccessTest {};

// The fixture's fixed "now" as the timestamp literal the saves embed in OBJECTS statements.
const wchar_t kNow[] = L"CAST ('2006-03-09 14:05:07' AS TIMESTAMP)";

// A zero defInputSourceType and every unset optional field go out as NULL. QUANTITY_ON_STOCK goes
// out as 0, and the apostrophe in the name is doubled.
TEST_F(DataAccessItems, SavingANewItemInsertsObjectsRowReturningItsIdThenItemsRowUnderThatId) {
  ItemRecord item;
  item.name = L"O'Brien";
  item.defInputSourceType = 0;
  ObjectHeader header;
  CallRecorder recorder;
  Data().SaveObjectHeader(header);
  Data().SaveItem(item, header.id.GetId());

  const int id = header.id.GetId();
  ASSERT_GT(id, 0);
  EXPECT_EQ(item.id.GetId(), id);
  // The OBJECTS insert runs as an EXECUTE BLOCK that returns the new OBJECT_ID. The ITEMS insert
  // then uses that id.
  const std::vector<std::wstring> expected = {
      std::wstring(L"EXECUTE BLOCK RETURNS (OBJECT_ID INTEGER) AS BEGIN "
                   L"INSERT INTO OBJECTS (CREATED_ON,MODIFIED_ON,CREATED_BY,MODIFIED_BY) VALUES (") +
          kNow + L"," + kNow + L",NULL,NULL) RETURNING OBJECT_ID INTO :OBJECT_ID; SUSPEND; END",
      L"INSERT INTO ITEMS "
      L"(OBJECT_ID,ITEMS_GROUP_OBJECT_ID,NAME,TAX_OBJECT_ID,MEASUREMENT_OBJECT_ID,BASE_UNIT,"
      L"QUANTITY_ON_STOCK,NUM_IN_PACK,CODE,DEF_INPUT_SOURCE_TYPE) VALUES (" +
          std::to_wstring(id) + L",NULL,'O''Brien',NULL,NULL,NULL,0,NULL,NULL,NULL);\n"};
  EXPECT_EQ(Statements(recorder), expected);
}

// The second save of the same header and item updates both rows. The first save already gave them
// ids.
TEST_F(DataAccessItems, SavingAStoredItemUpdatesBothRowsAndNeverWritesTheDefaultPrice) {
  ItemRecord item;
  item.name = L"Bolt";
  item.taxObjectId = 7;
  item.baseUnit = 0.5;
  item.quantityOnStock = 1234567.89;
  item.numInPack = 12;
  item.code = L"B-1";
  item.defaultPrice = 99.0;
  ObjectHeader header;
  Data().SaveObjectHeader(header);
  Data().SaveItem(item, header.id.GetId());
  const std::wstring id = std::to_wstring(header.id.GetId());

  CallRecorder recorder;
  Data().SaveObjectHeader(header);
  Data().SaveItem(item, header.id.GetId());
  // Only MODIFIED_ON and MODIFIED_BY change on OBJECTS. The ITEMS update lists no DEFAULT_PRICE,
  // and defInputSourceType, left at its default here, is written as 2.
  const std::vector<std::wstring> expected = {
      std::wstring(L"UPDATE OBJECTS SET MODIFIED_ON = ") + kNow + L",MODIFIED_BY = NULL WHERE OBJECT_ID = " +
          id + L";",
      L"UPDATE ITEMS SET ITEMS_GROUP_OBJECT_ID = NULL,NAME = 'Bolt',TAX_OBJECT_ID = 7,MEASUREMENT_OBJECT_ID "
      L"= "
      L"NULL,BASE_UNIT = 0.5,QUANTITY_ON_STOCK = 1234567.89,NUM_IN_PACK = 12,CODE = 'B-1',"
      L"DEF_INPUT_SOURCE_TYPE = 2 WHERE OBJECT_ID = " +
          id + L";\n"};
  EXPECT_EQ(Statements(recorder), expected);
  // defaultPrice was 99 on both saves, yet the column is still NULL.
  EXPECT_EQ(Column(L"SELECT DEFAULT_PRICE FROM ITEMS").at(0), L"NULL");
}

TEST_F(DataAccessItems, LoadAndDeleteTextsHaveTheirDoubleBlanks) {
  ItemRecord item;
  CallRecorder recorder;
  Data().LoadItem(42, item);
  Data().DeleteItem(42);
  // The temporary TaxRecord lives to the end of the full expression, long enough for the load to
  // fill it.
  Data().LoadTax(42, *std::make_unique<TaxRecord>());
  const std::vector<std::wstring> expected = {
      L"SELECT  OBJECT_ID,ITEMS_GROUP_OBJECT_ID,NAME,TAX_OBJECT_ID,MEASUREMENT_OBJECT_ID,BASE_UNIT,"
      L"QUANTITY_ON_STOCK,NUM_IN_PACK,DEFAULT_PRICE,CODE,DEF_INPUT_SOURCE_TYPE  FROM ITEMS WHERE OBJECT_ID = "
      L"42;\n",
      L"DELETE FROM ITEMS  WHERE OBJECT_ID = 42;\n",
      L"SELECT OBJECT_ID,NAME,PERCENT FROM TAXES WHERE OBJECT_ID = 42;\n"};
  EXPECT_EQ(Statements(recorder), expected);
}

TEST_F(DataAccessItems, ItemRoundTripKeepsEveryValue) {
  ItemGroupRecord group;
  group.name = L"Hardware";
  const int groupId = Store(group, &DataAccess::SaveItemGroup);
  ItemRecord item;
  item.itemsGroupObjectId = groupId;
  // Non-ASCII name and code check that wide text survives the round trip.
  item.name = L"Šraf M8 – «inox»";
  item.taxObjectId = 3;
  item.measurementObjectId = 4;
  item.baseUnit = 0.001;
  item.quantityOnStock = 1234567.5;
  item.numInPack = 100;
  item.code = L"ŠM8";
  item.defInputSourceType = 1;
  const int id = Store(item, &DataAccess::SaveItem);

  ItemRecord read;
  Data().LoadItem(id, read);
  EXPECT_EQ(read.id.GetId(), id);
  EXPECT_EQ(read.itemsGroupObjectId, groupId);
  EXPECT_EQ(read.name, item.name);
  EXPECT_EQ(read.taxObjectId, 3);
  EXPECT_EQ(read.measurementObjectId, 4);
  EXPECT_EQ(read.baseUnit, 0.001);
  EXPECT_EQ(read.quantityOnStock, 1234567.5);
  EXPECT_EQ(read.numInPack, 100);
  EXPECT_EQ(read.code, L"ŠM8");
  EXPECT_EQ(read.defInputSourceType, 1);
}

TEST_F(DataAccessItems, RealsKeepEveryDigit) {
  // Six significant digits would store 1234570 and 0.333333.
  for (double value : {1234567.89, 1.0 / 3.0, 1e-7, 98765432.125, -0.1}) {
    // 1/3 and -0.1 have no exact binary form, so exact equality proves the full double is stored,
    // not a rounded decimal.
    TaxRecord tax;
    tax.name = L"T";
    tax.percent = value;
    const int id = Store(tax, &DataAccess::SaveTax);
    TaxRecord read;
    Data().LoadTax(id, read);
    EXPECT_EQ(read.percent, value);
  }
}

TEST_F(DataAccessItems, ZeroValuesOfOptionalColumnsAreStoredAsNull) {
  ItemRecord item;
  // An empty name is stored as an empty string, not NULL, as checked at the end of this test.
  item.name = L"";
  item.defInputSourceType = 0;
  const int id = Store(item, &DataAccess::SaveItem);
  const std::wstring where = L" FROM ITEMS WHERE OBJECT_ID = " + std::to_wstring(id);
  for (const wchar_t* column : {L"ITEMS_GROUP_OBJECT_ID", L"TAX_OBJECT_ID", L"MEASUREMENT_OBJECT_ID",
                                L"BASE_UNIT", L"NUM_IN_PACK", L"CODE", L"DEF_INPUT_SOURCE_TYPE"})
    EXPECT_EQ(Column(std::wstring(L"SELECT ") + column + where).at(0), L"NULL") << column;
  EXPECT_EQ(Column(L"SELECT NAME" + where).at(0), L"");
  // QUANTITY_ON_STOCK is written as 0, not NULL, so the stored number reads back directly.
  EXPECT_EQ(ReadDouble(L"SELECT QUANTITY_ON_STOCK" + where), 0.0);

  // Loading maps the NULL columns back to zero and empty values.
  ItemRecord read;
  Data().LoadItem(id, read);
  EXPECT_EQ(read.baseUnit, 0.0);
  EXPECT_EQ(read.code, L"");
  EXPECT_EQ(read.defInputSourceType, 0);
}

TEST_F(DataAccessItems, StockLinesRoundTrip) {
  ItemRecord item;
  item.name = L"Nut";
  const int itemId = Store(item, &DataAccess::SaveItem);

  ItemInputRecord input;
  input.itemObjectId = itemId;
  input.quantity = 25.5;
  input.basePrice = 1.25;
  input.taxPercent = 18;
  input.discountPercent = 2.5;
  input.inputSourceType = 1;
  input.measurement = L"kg";
  input.baseUnit = 1000;
  const int inputId = Store(input, &DataAccess::SaveItemInput);

  ItemOutputRecord output;
  output.itemObjectId = itemId;
  output.quantity = 3;
  output.outputDestType = 3;
  output.itemInputId = inputId;
  const int outputId = Store(output, &DataAccess::SaveItemOutput);

  ItemInputRecord readInput;
  Data().LoadItemInput(inputId, readInput);
  EXPECT_EQ(readInput.id.GetId(), inputId);
  EXPECT_EQ(readInput.itemObjectId, itemId);
  EXPECT_EQ(readInput.quantity, 25.5);
  // invoiceObjectId and manuComapnyId were never set, so they read back as 0.
  EXPECT_EQ(readInput.invoiceObjectId, 0);
  EXPECT_EQ(readInput.basePrice, 1.25);
  EXPECT_EQ(readInput.taxPercent, 18.0);
  EXPECT_EQ(readInput.discountPercent, 2.5);
  EXPECT_EQ(readInput.manuComapnyId, 0);
  EXPECT_EQ(readInput.inputSourceType, 1);
  EXPECT_EQ(readInput.measurement, L"kg");
  EXPECT_EQ(readInput.baseUnit, 1000.0);

  ItemOutputRecord readOutput;
  Data().LoadItemOutput(outputId, readOutput);
  EXPECT_EQ(readOutput.quantity, 3.0);
  EXPECT_EQ(readOutput.outputDestType, 3);
  EXPECT_EQ(readOutput.itemInputId, inputId);
  EXPECT_EQ(readOutput.measurement, L"");

  // The output is deleted before the input it points to, then both tables must be empty.
  Data().DeleteItemOutput(outputId);
  Data().DeleteItemInput(inputId);
  EXPECT_EQ(CountRows(L"ITEM_INPUT"), 0);
  EXPECT_EQ(CountRows(L"ITEM_OUTPUT"), 0);
}

TEST_F(DataAccessItems, DependencyAndCarriedRemainder) {
  ItemDependencyRecord dependency;
  dependency.itemObjectId = 5;
  dependency.depItemObjectId = 6;
  dependency.triggerQuantity = 10;
  dependency.depQuantity = 0.25;
  const int id = Store(dependency, &DataAccess::SaveItemDependency);
  ItemDependencyRecord read;
  Data().LoadItemDependency(id, read);
  EXPECT_EQ(read.depItemObjectId, 6);
  EXPECT_EQ(read.depQuantity, 0.25);

  // No ITEM_DEP_MOD row exists for item 6 yet. The load finds nothing and leaves the -1 sentinel
  // as it was.
  ItemDepModRecord none;
  none.modQuantity = -1;
  Data().LoadItemDepModByDependentItem(6, none);
  EXPECT_EQ(none.modQuantity, -1);  // untouched

  ItemDepModRecord carried;
  carried.itemInputId = 9;
  carried.depItemObjectId = 6;
  carried.modQuantity = 5;
  const int modId = Store(carried, &DataAccess::SaveItemDepMod);
  carried.modQuantity = 7.5;
  // The id argument 0 is not used for a record that already has one. The save updates its own row,
  // and the count below stays at 1.
  Data().SaveItemDepMod(carried, 0);  // stored: updates its own row
  ItemDepModRecord found;
  Data().LoadItemDepModByDependentItem(6, found);
  EXPECT_EQ(found.id.GetId(), modId);
  EXPECT_EQ(found.modQuantity, 7.5);
  EXPECT_EQ(CountRows(L"ITEM_DEP_MOD"), 1);
}

TEST_F(DataAccessItems, CopiesOfARecordShareTheIdTheFirstSaveGives) {
  MeasurementRecord original;
  original.name = L"Piece";
  // The copy is taken before the first save, yet it sees the id that save assigns, so copies share
  // one id.
  MeasurementRecord copy = original;
  const int id = Store(original, &DataAccess::SaveMeasurement);
  EXPECT_EQ(copy.id.GetId(), id);
  copy.shortcut = L"pc";
  // Saving the copy updates the row the original created.
  Data().SaveMeasurement(copy, 0);  // an update, not a second row
  EXPECT_EQ(CountRows(L"MEASUREMENTS"), 1);
  MeasurementRecord read;
  Data().LoadMeasurement(id, read);
  EXPECT_EQ(read.shortcut, L"pc");
}

TEST_F(DataAccessItems, MissingRowsLeaveRecordsUntouchedAndDeleteSilently) {
  ItemGroupRecord group;
  group.name = L"kept";
  // No row 12345 exists, so the record keeps both its name and its zero id.
  Data().LoadItemGroup(12345, group);
  EXPECT_EQ(group.name, L"kept");
  EXPECT_EQ(group.id.GetId(), 0);
  // Deleting a missing row twice, and its OBJECTS header, raises no failure.
  Data().DeleteItemGroup(12345);
  Data().DeleteItemGroup(12345);
  Data().DeleteObjectHeader(12345);
}

TEST_F(DataAccessItems, ObjectHeaderRoundTripAndMissingRow) {
  ObjectHeader header;
  header.createdBy = 3;
  header.modifiedBy = 4;
  Data().SaveObjectHeader(header);
  ObjectHeader read;
  Data().LoadObjectHeader(header.id.GetId(), read);
  EXPECT_EQ(read.id.GetId(), header.id.GetId());
  // 106 is 2006 less the tm_year base of 1900. The seconds come from the fixed "now" of 14:05:07.
  EXPECT_EQ(read.createdOn.tm_year, 106);
  EXPECT_EQ(read.modifiedOn.tm_sec, 7);
  EXPECT_EQ(read.createdBy, 3);
  EXPECT_EQ(read.modifiedBy, 4);

  // Unlike the other loads, a missing header is a failure with this text, not a silent no-op.
  EXPECT_EQ(FailureText([&] { Data().LoadObjectHeader(header.id.GetId() + 100, read); }),
            L"Object not found!");
  Data().DeleteObjectHeader(header.id.GetId());
  EXPECT_EQ(CountRows(L"OBJECTS"), 1);  // only the "version" setting's row is left
}

// A row stored under an id of its own far above the numbering (as an import
// may leave) is not the row a new object just inserted.
TEST_F(DataAccessItems, ANewObjectGetsTheIdOfTheRowItInsertedNotTheLargestId) {
  ObjectHeader first;
  Data().SaveObjectHeader(first);
  // Puts a row 1000 above the first id. A new id taken from the largest OBJECT_ID would then be
  // wrong.
  Data().ExecuteSql(L"INSERT INTO OBJECTS (OBJECT_ID) VALUES (" + std::to_wstring(first.id.GetId() + 1000) + L")");
  ObjectHeader second;
  second.createdBy = 9;
  Data().SaveObjectHeader(second);
  // The new id is the next one after first, the one the insert returned, and the load below reads
  // back that row's createdBy.
  EXPECT_EQ(second.id.GetId(), first.id.GetId() + 1);
  ObjectHeader read;
  Data().LoadObjectHeader(second.id.GetId(), read);
  EXPECT_EQ(read.createdBy, 9);
}

TEST_F(DataAccessItems, ANewObjectOutsideAUnitOfWorkIsRefusedAndGetsNoId) {
  // Committing ends the transaction the fixture began, so the save that follows runs outside any
  // unit of work.
  CommitDbTransaction();
  ObjectHeader header;
  EXPECT_FALSE(FailureText([&] { Data().SaveObjectHeader(header); }).empty());
  EXPECT_LT(header.id.GetId(), 1);
  EXPECT_EQ(CountRows(L"OBJECTS"), 1);  // only the "version" setting's row
  // Reopens a transaction, leaving the fixture in the state SetUp gave it.
  BeginDbTransaction();
}

// Texts at a column's limits: MEASUREMENTS.NAME holds 50 characters.
TEST_F(DataAccessItems, TextsWithQuotesNonAsciiAndFullLengthRoundTrip) {
  // Cases include doubled quotes, several scripts, exactly 50 one-byte and 50 multi-byte
  // characters, and SQL wildcard and comment characters.
  const std::vector<std::wstring> texts = {L"it's ''quoted''", L"Ćevapi – Жълт – 東京 – ☺",
                                           std::wstring(50, L'x'), std::wstring(50, L'€'), L"%_\\;--"};
  for (const std::wstring& text : texts) {
    MeasurementRecord measurement;
    measurement.name = text;
    // The first 20 characters of each text also go into shortcut.
    measurement.shortcut = text.substr(0, 20);
    const int id = Store(measurement, &DataAccess::SaveMeasurement);
    MeasurementRecord read;
    Data().LoadMeasurement(id, read);
    EXPECT_EQ(read.name, text);
    EXPECT_EQ(read.shortcut, text.substr(0, 20));
  }
}

// A text longer than the characters its column is declared to hold is
// refused in words before the statement is sent (the database, counting
// bytes, would take a plain-ASCII one whole), inside the unit of work that a
// business object's save runs in, and nothing of it stays.
TEST_F(DataAccessItems, ATextLongerThanItsColumnIsRefusedInWords) {
  // Both texts exceed the 50-character limit, one with single-byte and one with multi-byte
  // characters. The message must report 151 and 51.
  for (const std::wstring& text : {std::wstring(151, L'x'), std::wstring(51, L'€')}) {
    ObjectHeader header;
    MeasurementRecord measurement;
    measurement.name = text;
    std::wstring failure;
    {
      // Leaving this block without Commit rolls back, so the header inserted before the refused
      // save is undone as well.
      TransactionScope scope;
      failure = FailureText([&] {
        Data().SaveObjectHeader(header);
        Data().SaveMeasurement(measurement, header.id.GetId());
        scope.Commit();
      });
    }
    EXPECT_EQ(failure, L"The name of the measurement is " + std::to_wstring(text.size()) +
                           L" characters long, but at most 50 can be stored, so nothing was saved. Shorten it "
                           L"and save again.");
    EXPECT_EQ(measurement.id.GetId(), 0);  // the refused INSERT gives no id
    // The header got an id from its insert, and the rollback resets it to 0.
    EXPECT_EQ(header.id.GetId(), 0);       // and the rollback takes the header's back
    EXPECT_EQ(CountRows(L"MEASUREMENTS"), 0);
    EXPECT_EQ(CountRows(L"OBJECTS"), 1);  // the "version" setting's row
  }
}

}  // namespace
