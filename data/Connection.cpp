/*
 * Holds the program's one Firebird attachment and at most one open unit of work in a process-wide
 * ConnectionState, and turns engine errors into DbException texts for the user. GetDatabase
 * attaches on first use, taking the path from the settings or a file dialog. When that attach
 * fails, it asks the recovery callback for another path. MakeDbException marks the connection lost
 * when the server went away, and the next GetDatabase called without an open unit of work attaches
 * again. LoginFor picks the user and password: the built-in login for a local file, and for a
 * server path the environment or the login file.
 */
#include "data/Connection.h"

#include <ibase.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "common/RegistryHelpers.h"
#include "data/SqlText.h"
#include "data/UniqueKeys.h"
#include "data/ibase/ibAutoTransaction.h"
#include "platform/FileDialogs.h"
#include "platform/ProcessFiles.h"
#include "platform/RegistryStore.h"
#include "platform/TextCodec.h"

namespace {

const std::wstring kSettingsKey = L"Software\\Corvane\\Settings";
const std::wstring kDatabaseFileValue = L"DatabaseFile";

DatabaseRecovery& Recovery() {
  // Empty until SetDatabaseRecovery; while empty, GetDatabase rethrows a failed attach instead of
  // asking for another path.
  static DatabaseRecovery recovery;
  return recovery;
}

struct ConnectionState {
  ibase::ibDatabase database;
  ibase::ibDatabase* connection = nullptr;  // set once connected
  std::string path;                         // of the connection
  bool lost = false;                        // the server went away under it
  // Declared after the database so that it is destroyed (rolled back) first.
  std::unique_ptr<ibase::ibAutoTransaction> transaction;
};

ConnectionState& State() {
  static ConnectionState state;
  return state;
}

std::wstring AskDatabasePath() {
  // A stored non-empty path is used without asking. A path chosen in the dialog is saved before it
  // is tried, so the next start reads it from the settings.
  if (auto stored = RegReadString(kSettingsKey, kDatabaseFileValue); stored && !stored->empty())
    return *stored;
  auto chosen = platform::AskOpenFile(DatabaseFileRequest());
  if (!chosen || chosen->empty()) throw Invoice::DbException(L"Path to the database is not specified.");
  RegWriteString(kSettingsKey, kDatabaseFileValue, *chosen);
  return *chosen;
}

// The server refused the login: another database file there would meet the
// same refusal.
class LoginRefused : public Invoice::DbException {
public:
  using DbException::DbException;
};

// How a failed attach is told: the program's first attach in the words of
// DatabaseOpenFailureText; attaching again after a lost connection, or for a
// test or tool, as MakeDbException says it.
enum class AttachWords { OpenFailure, Client };

void Connect(const std::string& path, AttachWords words = AttachWords::Client) {
  auto& state = State();
  // State changes only after the attach succeeds, so a failed Connect leaves connection, path and
  // lost as they were.
  const DatabaseLogin login = LoginFor(path);
  try {
    state.database.Connect(path, login.user, login.password);
  } catch (const ibase::ibException& error) {
    // The in-use and refused-login cases get the same words for both AttachWords values.
    if (error.HasCode(isc_already_opened)) throw Invoice::DbException(DatabaseInUseText(path));
    // LoginRefused derives from DbException; GetDatabase catches it first and rethrows it, so no
    // other file is offered for a refused login.
    if (error.HasCode(isc_login)) throw LoginRefused(LoginRefusedText(path, login.user));
    if (words == AttachWords::OpenFailure) throw Invoice::DbException(DatabaseOpenFailureText(path, error));
    throw MakeDbException(error);
  }
  state.connection = &state.database;
  state.path = path;
  state.lost = false;
}

// Gives up a connection the server dropped: its transaction and its
// attachment are released (the client refuses to end them normally), and
// the file is attached again; while that fails the connection stays lost
// and the next call tries again.
void Reconnect() {
  auto& state = State();
  // The unit of work is built on the database's transaction, so it goes first. connection is
  // cleared before the new attach, so a failed Connect leaves none handed out while lost stays
  // set.
  state.transaction.reset();
  state.connection = nullptr;
  state.database.GetTransaction()->Rollback();
  state.database.Abandon();
  Connect(state.path);
}

bool IsConnectionLost(const ibase::ibException& error) {
  // Any one of these codes in the status counts as a lost connection.
  for (long code : {isc_network_error, isc_net_read_err, isc_net_write_err, isc_conn_lost, isc_lost_db_connection,
                    isc_att_shutdown, isc_shutdown})
    if (error.HasCode(code)) return true;
  return false;
}

// Firebird folds unquoted user names to upper case: "sysdba" is SYSDBA.
bool IsBuiltInUser(const std::string& user) {
  const std::string builtIn = kDatabaseUser;
  // The lengths must match; each character of user is upper-cased before it is compared with
  // kDatabaseUser as it stands.
  return user.size() == builtIn.size() &&
         std::equal(user.begin(), user.end(), builtIn.begin(),
                    [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

Invoice::DbException MakeDbException(const ibase::ibException& error) {
  // Checks run in order and the first match wins. The lost check also sets the lost flag, but only
  // while a path is attached (DisconnectDatabase clears it); this is what sends the next
  // GetDatabase to attach again.
  if (IsConnectionLost(error)) {
    // The next GetDatabase attaches again.
    if (!State().path.empty()) State().lost = true;
    return Invoice::DbException(kConnectionLostText);
  }
  if (error.HasCode(isc_update_conflict) || error.HasCode(isc_deadlock) || error.HasCode(isc_lock_conflict) ||
      error.HasCode(isc_lock_timeout)) {
    return Invoice::DbException(kConcurrentChangeText);
  }
  if (error.HasCode(isc_unique_key_violation) || error.HasCode(isc_no_dup)) {
    // A unique violation whose text names no known key falls through to the engine's own text.
    if (const UniqueKey* key = ViolatedUniqueKey(error.GetText())) return Invoice::DbException(key->refusal);
  }
  // A payment names its invoice through FR_PAYMENTS_REF_OBJ: a payment
  // saved by another user that this transaction could not see yet stops the
  // delete of the invoice, and a deleted invoice stops the payment.
  if (error.HasCode(isc_foreign_key) && error.GetText().find("FR_PAYMENTS_REF_OBJ") != std::string::npos) {
    if (error.HasCode(isc_foreign_key_references_present))
      return Invoice::DbException(kInvoiceChangedWhileDeletingText);
    if (error.HasCode(isc_foreign_key_target_doesnt_exist)) return Invoice::DbException(kPaidInvoiceDeletedText);
  }
  // Disk full is reported only when both the I/O error and the write error codes are present.
  if (error.HasCode(isc_io_error) && error.HasCode(isc_io_write_err)) return Invoice::DbException(kDiskFullText);
  // Otherwise the engine's own text, read as UTF-8.
  return Invoice::DbException(Utf8ToWide(error.GetText()));
}

std::wstring DatabaseOpenFailureText(const std::string& path, const ibase::ibException& error) {
  const std::wstring name = platform::FromUtf8(path);
  const std::wstring file = L"The database file " + name;
  // The first matching code decides the text. Under isc_io_error, the operating system's error
  // number picks the wording. The fallback names the first engine code, or ends in a plain full
  // stop when there is none.
  if (error.HasCode(isc_net_lookup_err))
    return L"The computer named in the database path " + name +
           L" cannot be found on the network. Check the name in the path, and the network, and try again.";
  if (error.HasCode(isc_network_error))
    return L"The database server of " + name +
           L" cannot be reached: it may not be running, or the network may be down. Start the server (or "
           L"mend the network) and try again.";
  if (error.HasCode(isc_wrong_ods))
    return file +
           L" was made by another version of the Firebird database engine than the one this program works "
           L"with (Firebird 3), so it cannot be opened here. Back it up (gbak) with the version that made "
           L"it, and restore the backup with Firebird 3.";
  if (error.HasCode(isc_bad_db_format))
    return name + L" is not a database file, or it is damaged beyond reading.";
  if (error.HasCode(isc_db_corrupt) || error.HasCode(isc_bad_checksum))
    return file + L" is damaged and cannot be opened. Restore it from a backup copy.";
  if (error.HasCode(isc_shutdown))
    return L"The database " + name +
           L" has been shut down by its administrator. Try again once it is brought back online.";
  if (error.HasCode(isc_io_error)) {
    switch (error.GetSystemError()) {
      case 0:
        return file + L" cannot be read as a database: it is empty, cut short or damaged.";
      case ENOENT:
        return file + L" does not exist (or a folder on its path does not).";
      case EACCES:
      case EPERM:
        return file +
               L" may not be opened: the user that opens it (you, or the database server's user) may not "
               L"read and write it, or may not reach its folder.";
      case ENAMETOOLONG:
        return L"The database path " + name +
               L" is too long: the system takes no path, or name in it, that long.";
      case EISDIR:
        return name + L" is a folder, not a database file.";
      case ENOTDIR:
        return L"The database path " + name + L" runs through a file as if it were a folder.";
      case EROFS:
        return file + L" lies on a disk that may only be read, and the program writes to its database.";
      default:
        return file + L" cannot be opened: " + platform::FromUtf8(std::strerror(error.GetSystemError())) +
               L".";
    }
  }
  const std::vector<long>& codes = error.GetCodes();
  return L"The database " + name + L" cannot be opened" +
         (codes.empty() ? L"." : L" (Firebird error " + std::to_wstring(codes.front()) + L").");
}

std::wstring LoginRefusedText(const std::string& path, const std::string& user) {
  // The advice names the same file that ReadLoginFile reads.
  const std::wstring file = platform::WideFromPath(LoginFilePath());
  return L"The server of the database " + platform::FromUtf8(path) + L" refused the login of the user " +
         platform::FromUtf8(user) +
         L" (a missing or wrong password).\n\nGive the program the server's login in the file " + file +
         L", which only you may read (chmod 600 " + file +
         L"), as the line\n\n    export ISC_USER=name ISC_PASSWORD='password'\n\nand start the program "
         L"again. "
         L"The variables ISC_USER and ISC_PASSWORD, where they are set, take the place of the file.";
}

namespace {

// A database on the same server and in the same folder as `path`, made only
// to give a grant through it.
std::string GrantDatabasePath(const std::string& path) {
  const size_t colon = path.find(':');
  const size_t slash = path.rfind('/');
  // Examples: host:/var/db/x.fdb gives host:/var/db/corvane-grant.fdb. host:x.fdb, with no slash
  // after the colon, gives host:/tmp/corvane-grant.fdb. A path without a colon gives
  // /tmp/corvane-grant.fdb.
  if (slash != std::string::npos && colon != std::string::npos && slash > colon)
    return path.substr(0, slash + 1) + "corvane-grant.fdb";
  return path.substr(0, colon == std::string::npos ? 0 : colon + 1) + "/tmp/corvane-grant.fdb";
}

}  // namespace

std::wstring CreateRefusedText(const std::string& path, const std::string& user) {
  const std::wstring name = platform::FromUtf8(user);
  // The same grant statement appears twice in the text: in the explanation and in the isql
  // session.
  const std::wstring grant = L"GRANT CREATE DATABASE TO USER " + name + L";";
  return L"The server of the database " + platform::FromUtf8(path) + L" does not let the user " + name +
         L" create databases: the user lacks the grant CREATE DATABASE. SYSDBA gives it once, connected to "
         L"any database on that server, with the statement\n\n    " +
         grant + L"\n\nfor instance in isql-fb, on a database made for it and dropped again:\n\n" +
         L"    isql-fb -user SYSDBA -password '<the SYSDBA password>'\n    SQL> CREATE DATABASE '" +
         platform::FromUtf8(GrantDatabasePath(path)) + L"';\n    SQL> " + grant +
         L"\n    SQL> COMMIT;\n    SQL> DROP DATABASE;\n    SQL> QUIT;\n\nThen create the database again.";
}

Invoice::DbException CreateFailure(const ibase::ibException& error, const std::string& path,
                                   const std::string& user) {
  // Missing privilege is checked before the login; every other error goes through MakeDbException.
  if (error.HasCode(isc_no_priv)) return Invoice::DbException(CreateRefusedText(path, user));
  if (error.HasCode(isc_login)) return Invoice::DbException(LoginRefusedText(path, user));
  return MakeDbException(error);
}

void CreateDatabaseFile(ibase::ibDatabase& database, const std::string& path, const DatabaseLogin& login) {
  try {
    database.Create(path, login.user, login.password);
  } catch (const ibase::ibException& error) {
    throw CreateFailure(error, path, login.user);
  }
}

std::wstring DatabaseInUseText(const std::string& path) {
  std::wstring text = L"The database " + platform::FromUtf8(path) + L" is open in another program";
  const std::vector<platform::FileHolder> holders = platform::OtherProcessesWithFileOpen(path);
  // With two holders the text reads "(name, process 12, name, process 34)"; with none, no
  // parentheses are added.
  for (size_t i = 0; i < holders.size(); ++i)
    text += (i == 0 ? L" (" : L", ") + holders[i].name + L", process " + std::to_wstring(holders[i].pid);
  if (!holders.empty()) text += L")";
  return text + kDatabaseInUseAdvice;
}

void KeepDatabaseOnTerminateSignals() {
  // The lambda runs once, through the static's initializer on the first call; later calls do
  // nothing. The callback answers 1 only when the shutdown reason is a signal, and 0 for any other
  // reason.
  static const bool registered = [] {
    ISC_STATUS_ARRAY status{};
    auto refuseOnSignal = [](const int reason, const int, void*) { return reason == fb_shutrsn_signal ? 1 : 0; };
    return fb_shutdown_callback(status, refuseOnSignal, fb_shut_confirmation, nullptr) == 0;
  }();
  (void)registered;
}

bool IsServerPath(const std::string& path) {
  for (const char* protocol : {"inet://", "inet4://", "inet6://", "xnet://", "wnet://"})
    if (path.rfind(protocol, 0) == 0) return true;
  if (path.empty() || path[0] == '/' || path[0] == '.') return false;
  // A single letter before the colon is a drive, not a host.
  const size_t colon = path.find(':');
  return path[0] == '[' || (colon != std::string::npos && colon > 1);
}

std::filesystem::path LoginFilePath() {
  return platform::RegistryStore::UserConfigHome() / "corvane" / "login";
}

namespace {

// The words of one line as a shell splits them, their quotes taken off; a
// # that starts a word ends the line.
std::vector<std::string> ShellWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  // Example: export ISC_USER=clerk ISC_PASSWORD='a b' gives export, ISC_USER=clerk and
  // ISC_PASSWORD=a b.
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else if (c == '#' && !inWord) {
      break;
    } else if (c == '\'') {
      inWord = true;
      // An unclosed quote runs to the end of the line. i lands on the closing quote, which the
      // loop's ++i then steps past.
      const size_t close = std::min(line.find('\'', i + 1), line.size());
      word.append(line.substr(i + 1, close - i - 1));
      i = close;
    } else if (c == '"') {
      inWord = true;
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // Inside double quotes, a backslash escapes only a double quote, a backslash, $ and a
        // backquote; before any other character it stays in the word.
        const bool escape = line[i] == '\\' && i + 1 < line.size() &&
                            std::string_view("\"\\$`").find(line[i + 1]) != std::string_view::npos;
        word += line[escape ? ++i : i];
      }
    } else {
      inWord = true;
      // Outside quotes, a backslash takes the next character as it is; a backslash at the end of
      // the line is kept.
      word += c == '\\' && i + 1 < line.size() ? line[++i] : c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace

LoginFileValues ParseLoginFile(std::string_view text) {
  LoginFileValues values;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    // Every word on every line is checked, so a later assignment overrides an earlier one, and
    // words such as export are ignored.
    for (const std::string& word : ShellWords(text.substr(at, end - at))) {
      if (word.rfind("ISC_USER=", 0) == 0) values.user = word.substr(9);
      if (word.rfind("ISC_PASSWORD=", 0) == 0) values.password = word.substr(13);
    }
    // A last line without a newline ends at the text's end; at then passes the size and the loop
    // stops.
    at = end + 1;
  }
  return values;
}

namespace {

// The login file's values; none where there is no file. A file that others
// may read is refused rather than used.
LoginFileValues ReadLoginFile() {
  const std::filesystem::path file = LoginFilePath();
  struct stat status {};
  // A missing file, or one that is not a regular file, gives empty values, and LoginFor keeps the
  // built-in user.
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  // Any group or other permission bit refuses the file with LoginRefused, which GetDatabase passes
  // on without offering another path.
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    const std::wstring name = platform::WideFromPath(file);
    throw LoginRefused(L"The login file " + name +
                       L" may be read or changed by other users, so the program does not use it. Make it "
                       L"yours alone (chmod 600 " +
                       name + L") and start the program again.");
  }
  std::ifstream in(file, std::ios::binary);
  return ParseLoginFile(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

}  // namespace

DatabaseLogin LoginFor(const std::string& path) {
  DatabaseLogin login{kDatabaseUser, kDatabasePassword};
  // A local path always gets the built-in login.
  if (!IsServerPath(path)) return login;
  const char* user = std::getenv("ISC_USER");
  const char* password = std::getenv("ISC_PASSWORD");
  LoginFileValues given;
  // A non-empty variable of either kind means the file is not read at all, even for the value the
  // environment lacks. Example: ISC_USER=clerk alone gives user clerk with an empty password, as
  // clerk is not the built-in user.
  if ((user && *user) || (password && *password)) {
    if (user && *user) given.user = user;
    if (password && *password) given.password = password;
  } else {
    given = ReadLoginFile();
  }
  if (given.user && !given.user->empty()) login.user = *given.user;
  if (given.password && !given.password->empty())
    login.password = *given.password;
  else if (!IsBuiltInUser(login.user))
    login.password.clear();  // the built-in password is never offered for another user
  return login;
}

platform::OpenFileRequest DatabaseFileRequest() {
  platform::OpenFileRequest request;
  request.defaultExtension = L"fdb";
  // Filter pairs in wx's description|pattern form; the extensions are listed in both cases for
  // file systems that tell them apart.
  request.filter = L"Corvane database (*.fdb, *.gdb)|*.fdb;*.gdb;*.FDB;*.GDB|All files|*|";
  request.hideReadOnly = true;
  return request;
}

void SetDatabaseRecovery(DatabaseRecovery recovery) {
  Recovery() = std::move(recovery);
}

ibase::ibDatabase* GetDatabase() {
  auto& state = State();
  // Not under an open unit of work: its statements fail on the lost
  // connection until it is rolled back, so it never commits half of itself
  // on a new one.
  if (state.lost && !state.transaction) {
    // A reattach that throws leaves lost set, so the next call tries again.
    Reconnect();
    return state.connection;
  }
  if (state.connection) return state.connection;
  std::wstring path = AskDatabasePath();
  // Each path the recovery offers is saved to the settings before it is tried. The loop ends when
  // an attach succeeds, or when there is no recovery or it offers no path.
  for (;;) {
    try {
      Connect(platform::ToUtf8(path), AttachWords::OpenFailure);
      return state.connection;
    } catch (const LoginRefused&) {
      throw;
    } catch (const Invoice::DbException& error) {
      if (!Recovery()) throw;
      std::optional<std::wstring> other = Recovery()(path, error.GetText());
      if (!other || other->empty()) throw;
      path = *other;
      RegWriteString(kSettingsKey, kDatabaseFileValue, path);
    }
  }
}

void ExecuteSql(const std::wstring& sql, unsigned short dialect) {
  // GetDatabase may attach, or attach again, before the statement runs.
  ibase::ibDatabase* database = GetDatabase();
  TranslateDbErrors([&] { database->ExecuteImmediate(sql, dialect); });
}

void BeginDbTransaction() {
  auto& state = State();
  // The old unit is dropped before GetDatabase, so a lost connection is attached again and the new
  // unit starts on the new attachment.
  state.transaction.reset();
  ibase::ibDatabase* database = GetDatabase();
  TranslateDbErrors(
      [&] { state.transaction = std::make_unique<ibase::ibAutoTransaction>(database->GetTransaction()); });
}

void CommitDbTransaction() {
  auto& state = State();
  // Does nothing without an open unit; the unit is released only once Commit has returned.
  if (!state.transaction) return;
  TranslateDbErrors([&] { state.transaction->Commit(); });
  state.transaction.reset();
}

void DropDbTransaction() {
  // With the unit gone, a lost connection can be attached again by the next GetDatabase.
  State().transaction.reset();
}

bool IsDbTransactionOpen() {
  return State().transaction != nullptr;
}

void ConnectDatabaseFile(const std::string& path) {
  // A failed attach here is told in MakeDbException's words, not as a first open.
  DisconnectDatabase();
  Connect(path);
}

void DisconnectDatabase() {
  auto& state = State();
  // State is cleared before the engine calls, and an error from Disconnect is ignored. Either way
  // no connection is handed out afterwards, and GetDatabase starts from the path again.
  state.transaction.reset();
  state.connection = nullptr;
  state.path.clear();
  state.lost = false;
  state.database.GetTransaction()->Rollback();
  try {
    state.database.Disconnect();
  } catch (const ibase::ibException&) {
  }
}
