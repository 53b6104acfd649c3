#pragma once

// The program's one database attachment and its one application transaction.
// The path comes from the per-user setting "DatabaseFile" under
// "Software\Corvane\Settings"; while that is missing, an open-file dialog asks
// for the file and the answer is stored. Every failure leaves as
// Invoice::DbException: what users meet in words of the program's own
// (MakeDbException), anything else with the client library's own text.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/DbException.h"
#include "data/ibase/ibDatabase.h"
#include "data/ibase/ibException.h"
#include "platform/FileDialogs.h"

// The connected database; connects on the first call.
ibase::ibDatabase* GetDatabase();

// Asked when the database file cannot be opened, with its path and why it
// cannot be opened (DatabaseOpenFailureText, DatabaseInUseText): another
// file to try (then stored as "DatabaseFile"), or nullopt to give up. The
// program sets one at start-up; without one the failure leaves as it is.
using DatabaseRecovery =
    std::function<std::optional<std::wstring>(const std::wstring& path, const std::wstring& error)>;
void SetDatabaseRecovery(DatabaseRecovery recovery);

// The open-file dialog that asks for the database file: Firebird's .fdb
// and the older .gdb files.
platform::OpenFileRequest DatabaseFileRequest();

// Runs one statement on GetDatabase in the current transaction, as SQL
// dialect 1 unless another is given (dialect 3 knows delimited identifiers).
void ExecuteSql(const std::wstring& sql, unsigned short dialect = ibase::kDialect1);

// Begins the application transaction, rolling back one that is still open.
void BeginDbTransaction();
// Commits the open application transaction; does nothing when none is open.
// A failed commit leaves it open (the next begin or drop rolls it back).
void CommitDbTransaction();
// Rolls back the open application transaction, if any.
void DropDbTransaction();
bool IsDbTransactionOpen();

// The conversion every data-layer operation applies to a client failure: the
// client library's own text, except for what several users working on one
// server database run into, which is told in plain words:
// - another transaction changed or locked the same rows (the whole unit of
//   work was rolled back; saving again reads the other user's change);
// - a number or name is taken by another row that holds it under a unique
//   key (an invoice number by another invoice of the same kind, an address
//   caption by another address of the client, ...; UniqueKeys holds the
//   words of each key);
// - an invoice being deleted was paid meanwhile (its payment names it), or
//   a payment names an invoice deleted meanwhile;
// - the database file could not be written (its disk is full, or the file
//   may grow no larger);
// - the connection to the server was lost (the server stopped or restarted,
//   the network failed): the next GetDatabase attaches again, so the next
//   action works once the server is back.
Invoice::DbException MakeDbException(const ibase::ibException& error);
inline constexpr wchar_t kConnectionLostText[] =
    L"The connection to the database server was lost (the server may have stopped or restarted), so this "
    L"was not done and nothing of it was saved. What you have not saved stays in its window: try again once "
    L"the server is back, and the program connects again by itself.";
inline constexpr wchar_t kConcurrentChangeText[] =
    L"Another user changed the same data at the same time, so nothing was saved. Please save again.";
// An invoice delete that met another user's payment of it, or another
// user's save of it, at the same moment.
inline constexpr wchar_t kInvoiceChangedWhileDeletingText[] =
    L"Another user has just paid or changed this invoice, so it was not deleted. The list now shows the "
    L"invoice as it is stored: delete it again if it is still to go.";
// A payment of an invoice that another user (or another window) deleted
// since the payment's dialog read it.
inline constexpr wchar_t kPaidInvoiceDeletedText[] =
    L"The invoice this payment settles was deleted in the meantime (in another window or by another user), "
    L"so nothing was saved.";
inline constexpr wchar_t kDiskFullText[] =
    L"The database could not write to its disk: the disk is full (or the database file may grow no larger), "
    L"so nothing was saved. Free some space on the disk and try again.";
// A new invoice saved again takes the next free number by itself; a stored
// one keeps the number it is given.
inline constexpr wchar_t kInvoiceNumberTakenText[] =
    L"Another invoice of the same kind already has this number (another user may have just saved it), "
    L"so this invoice was not saved. Give it another number and save again; a new invoice saved again "
    L"takes the next free number by itself.";

// Runs work and turns an ibase::ibException leaving it into Invoice::DbException.
template <typename Work>
decltype(auto) TranslateDbErrors(Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const ibase::ibException& error) {
    throw MakeDbException(error);
  }
}

// For tests and tools: attaches the one connection to the given file instead
// of the stored path (disconnecting first), and drops the connection again.
void ConnectDatabaseFile(const std::string& path);
// Rolls back the application transaction and detaches; never throws. The next
// GetDatabase connects afresh.
void DisconnectDatabase();

// What a database file that another program holds open in-process is
// refused with: the path, the programs that hold it where they can be seen
// ("Corvane, process 4711"), and what to do.
std::wstring DatabaseInUseText(const std::string& path);
inline constexpr wchar_t kDatabaseInUseAdvice[] =
    L". A database file opened directly serves one program at a time: close the other program, or share the "
    L"database through a Firebird server, and try again.";

// Why the database `path` could not be opened, in the program's words and
// naming the path, never in the engine's: a missing file (or folder on its
// path), no permission, a path too long, a folder or other thing that is not
// a database file, a damaged file, a file of another engine version, a
// database shut down, a server that cannot be reached or a host that cannot
// be found. Anything else is said with the engine's error number only.
// Used on the program's first attach; a file held by another program and a
// refused login have texts of their own (DatabaseInUseText,
// LoginRefusedText).
std::wstring DatabaseOpenFailureText(const std::string& path, const ibase::ibException& error);

// What a server's refusal of the login says: the database, the user that
// was refused, and how the login is given. A refused login is never met
// with the offer of another database file, which would not help.
std::wstring LoginRefusedText(const std::string& path, const std::string& user);

// What a server that does not let the user create databases answers a
// create with: the grant the user lacks, and how SYSDBA gives it.
std::wstring CreateRefusedText(const std::string& path, const std::string& user);
// The failure of creating the database `path` as `user`, in words: the
// server's refusal of the create privilege in those of CreateRefusedText,
// its refusal of the login in those of LoginRefusedText, anything else as
// MakeDbException says it.
Invoice::DbException CreateFailure(const ibase::ibException& error, const std::string& path,
                                   const std::string& user);

// For a program that handles SIGTERM and SIGINT itself (and detaches when
// it ends): the database client's own handlers of these signals would shut
// the engine down under the program; that shutdown is refused from now on.
// The client still calls the handlers that were in place before its first
// attach. Registers once per process.
void KeepDatabaseOnTerminateSignals();

// The login the program uses; the embedded engine does not check passwords.
inline constexpr char kDatabaseUser[] = "SYSDBA";
inline constexpr char kDatabasePassword[] = "pondcrest";

// True for a database reached through a Firebird server ("host:path",
// "host/port:path", "inet://host/path", "[::1]:path"); false for a file
// opened in-process (an absolute or "./" path, or one without a host).
bool IsServerPath(const std::string& path);

struct DatabaseLogin {
  std::string user;
  std::string password;
};
// The login for a database: through a server, the Firebird client's own
// ISC_USER and ISC_PASSWORD where either is set, else those of the login
// file (LoginFilePath) where it is there, else the built-in pair; the
// built-in password goes only with the built-in user, so another user
// without a password logs in without one (and the server refuses it). A
// login file that others may read is refused in words (Invoice::DbException),
// never used. An in-process file always gets the built-in pair.
DatabaseLogin LoginFor(const std::string& path);

// Creates the database file `path` through `database`, logged in as `login`
// and left attached; a failure leaves as CreateFailure says it.
void CreateDatabaseFile(ibase::ibDatabase& database, const std::string& path, const DatabaseLogin& login);

// The file that gives the server's login to a program started without
// ISC_USER and ISC_PASSWORD (from the desktop's menu, say):
// $XDG_CONFIG_HOME/corvane/login, by default ~/.config/corvane/login.
std::filesystem::path LoginFilePath();

// What a login file says, written so that a shell can load the same file:
// assignments NAME=VALUE, several on a line, an "export" before them or not,
// each value bare, in single quotes or in double quotes; blank lines and
// lines that start with # are passed by. Only ISC_USER and ISC_PASSWORD are
// taken, each where it is given.
struct LoginFileValues {
  std::optional<std::string> user;
  std::optional<std::string> password;
};
LoginFileValues ParseLoginFile(std::string_view text);
