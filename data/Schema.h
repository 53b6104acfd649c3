#pragma once

// The database schema of the program's own version, as the statements that
// build an empty database of it. New files are made from these; the upgrade
// of older files brings them to the same tables.

#include <string>
#include <vector>

namespace ibase {
class ibDatabase;
}

namespace schema {

// The program's schema version and the text stored for it in SETTINGS "version".
inline constexpr double kCurrentVersion = 1.206;
inline constexpr wchar_t kCurrentVersionText[] = L"1.206";

// The generator and trigger that fill OBJECTS.OBJECT_ID on insert: a new id is
// larger than every id handed out before; the insert returns it.
inline constexpr wchar_t kObjectIdGenerator[] = L"GEN_OBJECTS_ID";

// CREATE statements for every table, key, constraint, generator and trigger of
// the current version, in the order they run (in one transaction).
const std::vector<std::wstring>& CurrentSchemaStatements();

// The indexes on the columns the program looks rows up by or sorts by, beside
// those of the keys: the lines of an invoice, the receipts of an item, the
// issues of a receipt, the invoices of a period or a client, an item's prices, a setting
// by its name, the clients by name. A new file gets them with its tables,
// an older one with the upgrade; a file of the current version made before
// they existed gets the ones it lacks at start-up (UpdateLookupIndexes).
struct IndexDeclaration {
  const wchar_t* name;
  const wchar_t* table;
  const wchar_t* columns;  // "COLUMN" or "COLUMN, OBJECT_ID"
  bool descending;
};
const std::vector<IndexDeclaration>& LookupIndexes();
// Indexes earlier builds made on files of the current version and that the
// program no longer keeps: each either costs every save a written page per
// line on a large file, or another of LookupIndexes does its work. Start-up
// drops one only where the file holds it as it was made (UpdateLookupIndexes).
const std::vector<IndexDeclaration>& RetiredIndexes();
std::wstring CreateIndexStatement(const IndexDeclaration& index);
std::vector<std::wstring> LookupIndexStatements();

// The characters a text column of the current schema is declared to hold
// (VARCHAR (50): 50); 0 for a column that is not a text column of the table.
int TextColumnLength(const std::wstring& table, const std::wstring& column);

// The statements that add the SETTINGS row "version" with the given text,
// under a new OBJECTS row.
std::vector<std::wstring> VersionRowStatements(const std::wstring& versionText);

// Run statements on an attached database, all in one transaction or each in
// a transaction of its own; throw ibase::ibException at the first that fails
// (rolling back what the failed transaction did).
void RunInOneTransaction(ibase::ibDatabase& database, const std::vector<std::wstring>& statements);
void RunEachCommitted(ibase::ibDatabase& database, const std::vector<std::wstring>& statements);

// Creates an empty database of the current version, with its "version" row.
// Refuses an existing file; a file left half-made by a failure is removed.
// Throws Invoice::DbException.
void CreateEmptyDatabase(const std::string& path);

}  // namespace schema
