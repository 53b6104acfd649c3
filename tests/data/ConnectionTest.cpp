/*
 * Tests how the program reaches its Firebird database and what it tells the user when it cannot:
 * GetDatabase connecting once, from the stored path or from the open-file dialog; the texts for
 * files that cannot be opened; the recovery callback; application transactions and
 * TransactionScope; DbException translation of engine errors; and the login chosen for server and
 * in-process paths. ConnectionTest disconnects and deletes the stored path in SetUp and builds a
 * fresh schema database in a temporary folder, so each test starts unconnected. Some tests change
 * ISC_USER, ISC_PASSWORD or XDG_CONFIG_HOME in the process environment and set them back at the
 * end.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ibase.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TestDatabase.h"
#include "common/RegistryHelpers.h"
#include "data/Connection.h"
#include "data/DbException.h"
#include "data/ObjectHandle.h"
#include "data/TransactionScope.h"
#include "data/UniqueKeys.h"
#include "data/ibase/ibData.h"
#include "data/ibase/ibReader.h"
#include "platform/FileDialogs.h"
#include "platform/ProcessFiles.h"
#include "platform/RegistryStore.h"
#include "platform/TextCodec.h"

// The POSIX process environment, passed to posix_spawnp so isql starts with the same variables as
// the test.
extern char** environ;

namespace {

using corvane::test::CallRecorder;
using corvane::test::FailingOperation;
using ibase::ibOperation;

// Key under which the user's database path is stored, in the value DatabaseFile.
const std::wstring kSettingsKey = L"Software\\Corvane\\Settings";

// Empty optional when no path is stored; the tests use it to see whether GetDatabase wrote the
// path or left it as it was.
std::optional<std::wstring> StoredPath() {
  return RegReadString(kSettingsKey, L"DatabaseFile");
}

// The connection as the program makes it: from the stored path or the dialog.
class ConnectionTest : public ::testing::Test {
protected:
  // Disconnecting before deleting the stored path makes the next GetDatabase look the path up
  // again instead of reusing a connection from an earlier test.
  void SetUp() override {
    DisconnectDatabase();
    platform::RegistryStore::User().DeleteValue(kSettingsKey, L"DatabaseFile");
    m_path = (m_dir / "app.fdb").string();
    corvane::test::MakeSchemaDatabase(m_path);
  }
  void TearDown() override {
    // The handler captures this, so it is removed before the fixture goes away.
    platform::SetOpenFileHandler(nullptr);
    DisconnectDatabase();
  }

  // Answers the open-file dialog with the given path (nullopt: cancel) and counts the questions.
  void AnswerDialog(std::optional<std::wstring> answer) {
    // The lambda holds its own copy of answer and returns it for every request, recording the last
    // request so tests can check the dialog's filter and defaults.
    platform::SetOpenFileHandler([this, answer](const platform::OpenFileRequest& request) {
      ++m_questions;
      m_lastRequest = request;
      return answer;
    });
  }

  corvane::test::TempDir m_dir;
  std::string m_path;
  // Number of times the dialog was shown; tests that expect no dialog check that it stays 0.
  int m_questions = 0;
  platform::OpenFileRequest m_lastRequest;
};

TEST_F(ConnectionTest, ConnectsToTheStoredPathOnceAsSysdba) {
  RegWriteString(kSettingsKey, L"DatabaseFile", platform::FromUtf8(m_path));
  AnswerDialog(std::nullopt);
  CallRecorder recorder;
  // Both calls return the same pointer: the connection is made once and then reused.
  ibase::ibDatabase* first = GetDatabase();
  ibase::ibDatabase* second = GetDatabase();
  EXPECT_EQ(first, second);
  ASSERT_TRUE(first->IsConnected());
  EXPECT_EQ(m_questions, 0);
  // Exactly one attach is recorded, and its parameter block carries the built-in user and password
  // because the stored path is a local file.
  const auto attaches = recorder.Of(ibOperation::Attach);
  ASSERT_EQ(attaches.size(), 1u);
  EXPECT_EQ(attaches[0].parameterBlock, ibase::ibDatabase::BuildParameterBlock("SYSDBA", "pondcrest"));
}

TEST_F(ConnectionTest, AsksForTheFileWhileNoPathIsStoredAndStoresTheAnswer) {
  // With no stored path the dialog is the only source, and its answer is then stored as the path.
  AnswerDialog(platform::FromUtf8(m_path));
  ASSERT_TRUE(GetDatabase()->IsConnected());
  EXPECT_EQ(m_questions, 1);
  EXPECT_EQ(m_lastRequest.defaultExtension, L"fdb");
  // Pairs of label and pattern separated by '|', with both extensions in both cases.
  EXPECT_EQ(m_lastRequest.filter, L"Corvane database (*.fdb, *.gdb)|*.fdb;*.gdb;*.FDB;*.GDB|All files|*|");
  EXPECT_TRUE(m_lastRequest.initialFile.empty());
  EXPECT_TRUE(m_lastRequest.hideReadOnly);
  EXPECT_EQ(StoredPath(), platform::FromUtf8(m_path));
}

TEST_F(ConnectionTest, CancelledDialogSaysNoPathIsGiven) {
  AnswerDialog(std::nullopt);
  try {
    // Cancelling the dialog ends in a DbException with this text, and nothing is stored.
    GetDatabase();
    FAIL() << "connected without a path";
  } catch (const Invoice::DbException& error) {
    EXPECT_EQ(error.GetText(), L"Path to the database is not specified.");
  }
  EXPECT_FALSE(StoredPath().has_value());
}

// Another program (here the engine's own isql) holds the file open
// in-process: the refusal names the file and that program, in words.
TEST_F(ConnectionTest, AFileThatAnotherProgramHoldsOpenIsRefusedInWords) {
  // The pipe becomes isql's standard input; while the test holds the write end open, isql keeps
  // waiting and keeps the file attached.
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 onto descriptor 0 makes the read end isql's stdin, and the child closes the write end so
  // only the test holds it.
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  std::string program = "isql-fb", quiet = "-q", user = "-user", sysdba = "SYSDBA", path = m_path;
  char* argv[] = {program.data(), quiet.data(), user.data(), sysdba.data(), path.data(), nullptr};
  pid_t holder = 0;
  // posix_spawnp searches PATH for isql-fb; the assertion stops the test if it cannot be started.
  ASSERT_EQ(::posix_spawnp(&holder, "isql-fb", &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(input[0]);
  // isql attaches at once and then waits for its input.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Polls every 5 ms for up to 60 seconds until another process has the file open; after the time
  // limit the test goes on and the text check fails.
  while (platform::OtherProcessesWithFileOpen(m_path).empty() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));

  // The expected refusal names the file, the program and its process id, followed by the shared
  // advice text.
  const std::wstring expected = L"The database " + platform::FromUtf8(m_path) +
                                L" is open in another program (isql-fb, process " + std::to_wstring(holder) + L")" +
                                kDatabaseInUseAdvice;
  // The path is stored only once isql holds the file, so GetDatabase goes straight to it without
  // the dialog.
  RegWriteString(kSettingsKey, L"DatabaseFile", platform::FromUtf8(m_path));
  try {
    GetDatabase();
    ADD_FAILURE() << "connected to a file another program holds";
  } catch (const Invoice::DbException& error) {
    EXPECT_EQ(error.GetText(), expected);
  }
  ::close(input[1]);  // isql ends at the end of its input
  ::waitpid(holder, nullptr, 0);
  // Free again: the same path connects.
  EXPECT_NE(GetDatabase(), nullptr);
}

// A failed connection is not kept: each call tries the stored path again and fails again, and the
// dialog is not shown while a path is stored.
TEST_F(ConnectionTest, WrongStoredPathFailsEveryTimeWithoutAsking) {
  const std::string wrong = (m_dir / "gone.fdb").string();
  RegWriteString(kSettingsKey, L"DatabaseFile", platform::FromUtf8(wrong));
  AnswerDialog(platform::FromUtf8(m_path));
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      GetDatabase();
      FAIL() << "connected to a missing file";
    } catch (const Invoice::DbException& error) {
      EXPECT_NE(error.GetText().find(L"gone.fdb"), std::wstring::npos);
    }
  }
  // The dialog's answer, the working path, was never asked for.
  EXPECT_EQ(m_questions, 0);
  // Once the path is right, the next call connects.
  RegWriteString(kSettingsKey, L"DatabaseFile", platform::FromUtf8(m_path));
  // Rewriting the stored path is enough, since the failed attempts left no connection behind.
  EXPECT_TRUE(GetDatabase()->IsConnected());
}

// The engine's own words, none of which a refusal to open shows.
const std::vector<std::wstring> kEngineWords = {
    L"I/O error",          L"operation for file",   L"Error while",
    L"File name too long", L"not a valid database", L"Unable to complete network request",
    L"on-disk structure",  L"Failed to establish"};

// A port of 127.0.0.1 that is bound but not listening: a connection to it is
// refused. Held while the object lives.
class RefusingPort {
public:
  // Binding to port 0 lets the system choose a free loopback port, which getsockname reads back;
  // without listen, connections to it are refused. If any step fails, m_port stays 0, which the
  // test asserts against.
  RefusingPort() {
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
      m_port = ntohs(address.sin_port);
  }
  // The port stays taken until the socket is closed here.
  ~RefusingPort() {
    if (m_socket >= 0) ::close(m_socket);
  }
  int Port() const { return m_port; }

private:
  // -1 until socket succeeds, so the destructor closes only a real descriptor.
  int m_socket = -1;
  int m_port = 0;
};

// A stored database that cannot be opened is told in the program's words,
// naming the path, and what the failure was; never in the engine's words.
TEST_F(ConnectionTest, AStoredDatabaseThatCannotBeOpenedIsToldInWordsWithItsPath) {
  // Each case makes the path fail in a different way: a missing file, a missing folder, an
  // over-long name, a folder, an empty file, a file of text, a header from another engine version
  // and a refused network port.
  const std::filesystem::path folder = m_dir.Path() / "folder";
  std::filesystem::create_directories(folder);
  // The temporary ofstream creates an empty file and closes it at once.
  std::ofstream(m_dir.Path() / "empty.fdb");
  // A non-empty file holding only plain text.
  std::ofstream(m_dir.Path() / "letter.fdb") << std::string(20000, 'x');
  // The same database with the on-disk structure of another engine version
  // in its header (11 in place of 12, in the word at byte 18).
  const std::filesystem::path older = m_dir.Path() / "older.fdb";
  std::filesystem::copy_file(m_path, older);
  {
    // The stream is scoped so the byte is written and the file closed before the engine opens it.
    std::fstream header(older, std::ios::in | std::ios::out | std::ios::binary);
    header.seekp(18);
    // Writes a single byte, leaving the rest of the header unchanged.
    header.put(static_cast<char>(11));
  }
  RefusingPort refusing;
  ASSERT_NE(refusing.Port(), 0);
  struct Case {
    std::string path;
    const wchar_t* says;
  };
  // A 300-character name exceeds the common 255-byte file name limit; the network case uses the
  // host/port: form to reach the refusing port.
  for (const Case& test : {
           Case{(m_dir.Path() / "gone.fdb").string(), L" does not exist"},
           Case{(m_dir.Path() / "no-folder" / "app.fdb").string(), L" does not exist"},
           Case{(m_dir.Path() / (std::string(300, 'a') + ".fdb")).string(), L" is too long"},
           Case{folder.string(), L" is a folder, not a database file"},
           Case{(m_dir.Path() / "empty.fdb").string(), L" cannot be read as a database"},
           Case{(m_dir.Path() / "letter.fdb").string(), L" is not a database file"},
           Case{older.string(), L" was made by another version of the Firebird database engine"},
           Case{"127.0.0.1/" + std::to_string(refusing.Port()) + ":/srv/app.fdb", L" cannot be reached"},
       }) {
    // Adds the path to every failure message of this iteration.
    SCOPED_TRACE(test.path);
    // Each case overwrites the stored path; since none connects, each GetDatabase tries the new
    // one.
    RegWriteString(kSettingsKey, L"DatabaseFile", platform::FromUtf8(test.path));
    std::wstring told;
    try {
      GetDatabase();
      ADD_FAILURE() << "opened";
    } catch (const Invoice::DbException& error) {
      told = error.GetText();
    }
    // The text must contain the path immediately followed by the case's phrase, and none of the
    // engine's phrases.
    EXPECT_NE(told.find(platform::FromUtf8(test.path) + test.says), std::wstring::npos) << told;
    for (const std::wstring& engine : kEngineWords)
      EXPECT_EQ(told.find(engine), std::wstring::npos) << platform::ToUtf8(told);
  }
}

// The failures that no test here can bring about (a root test process reads
// any file; a name server may be slow), as the engine reports them.
TEST(DatabaseOpenFailure, EachKindOfFailureIsToldInWordsWithThePath) {
  // A server path; DatabaseOpenFailureText is given engine exceptions directly, with status codes
  // and an errno value, without any connection.
  const std::string path = "office:/srv/corvane/app.fdb";
  struct Case {
    std::vector<long> codes;
    int systemError;
    const wchar_t* says;
  };
  // ENOTDIR, EROFS and EACCES or EPERM each get their own phrase; EIO gets only the general
  // "cannot be opened: " phrase, and a code with no phrase of its own is told with the engine's
  // error number.
  for (const Case& test : {
           Case{{isc_io_error, isc_io_open_err}, EACCES, L" may not be opened"},
           Case{{isc_io_error, isc_io_open_err}, EPERM, L" may not be opened"},
           Case{{isc_io_error, isc_io_open_err}, ENOTDIR, L" runs through a file as if it were a folder"},
           Case{{isc_io_error, isc_io_open_err}, EROFS, L" lies on a disk that may only be read"},
           Case{{isc_io_error, isc_io_open_err}, EIO, L" cannot be opened: "},
           Case{{isc_network_error, isc_net_lookup_err}, 0, L" cannot be found on the network"},
           Case{{isc_network_error, isc_net_connect_err}, ECONNREFUSED, L" cannot be reached"},
           Case{{isc_db_corrupt}, 0, L" is damaged"},
           Case{{isc_bad_checksum}, 0, L" is damaged"},
           Case{{isc_shutdown, isc_shutdown}, 0, L" has been shut down by its administrator"},
           Case{{isc_wrong_ods}, 0, L" was made by another version"},
           Case{{isc_unavailable}, 0, L" cannot be opened (Firebird error 335544375)."},
       }) {
    const std::wstring told =
        DatabaseOpenFailureText(path, ibase::ibException("engine text", test.codes, test.systemError));
    EXPECT_NE(told.find(platform::FromUtf8(path) + test.says), std::wstring::npos) << platform::ToUtf8(told);
    // The engine's own message never reaches the text shown.
    EXPECT_EQ(told.find(L"engine text"), std::wstring::npos);
  }
}

// When the stored path fails, the recovery callback gets the path and the error text; returning
// nullopt gives up with the DbException, and returning a path makes GetDatabase connect to it and
// store it.
TEST_F(ConnectionTest, AFileThatCannotBeOpenedIsReplacedByTheOneTheRecoveryChooses) {
  const std::string wrong = (m_dir / "gone.fdb").string();
  RegWriteString(kSettingsKey, L"DatabaseFile", platform::FromUtf8(wrong));
  std::vector<std::wstring> asked;
  std::optional<std::wstring> answer;  // first: give up
  // The callback captures answer by reference, so changing answer between the two calls changes
  // its reply.
  SetDatabaseRecovery([&](const std::wstring& path, const std::wstring& error) {
    asked.push_back(path);
    EXPECT_NE(error.find(L"gone.fdb"), std::wstring::npos);
    return answer;
  });
  EXPECT_THROW(GetDatabase(), Invoice::DbException);
  // Giving up leaves the stored path as it was.
  EXPECT_EQ(StoredPath(), platform::FromUtf8(wrong));  // kept when the user gives up
  answer = platform::FromUtf8(m_path);
  EXPECT_TRUE(GetDatabase()->IsConnected());
  SetDatabaseRecovery(nullptr);
  // Each GetDatabase call asked once about the same failing stored path, so it appears twice.
  EXPECT_EQ(asked, (std::vector<std::wstring>{platform::FromUtf8(wrong), platform::FromUtf8(wrong)}));
  EXPECT_EQ(StoredPath(), platform::FromUtf8(m_path));
}

// Helpers read and write SETTINGS rows through GetDatabase, inside whatever transaction is open at
// the time.
class ApplicationTransactionTest : public corvane::test::SchemaDatabaseTest {
protected:
  // The count is cast to INTEGER so GetLong can read column 0 of the single row that Fetch brings.
  int CountSettings(const std::wstring& field) {
    ibase::ibReader reader(GetDatabase());
    reader.Open(L"SELECT CAST(COUNT(*) AS INTEGER) FROM SETTINGS WHERE SETT_FIELD = '" + field + L"'");
    ibase::ibData data(&reader);
    reader.Fetch();
    return data.GetLong(0);
  }

  // Inserts an OBJECTS row and a SETTINGS row under its id, the way a save does.
  int InsertSetting(const std::wstring& field) {
    ExecuteSql(
        L"INSERT INTO OBJECTS (CREATED_ON,MODIFIED_ON,CREATED_BY,MODIFIED_BY) VALUES "
        L"(CURRENT_TIMESTAMP,CURRENT_TIMESTAMP,NULL,NULL);");
    // The new object's id is read back as the largest OBJECT_ID, which is the row just inserted as
    // long as nothing else inserts between the two statements.
    ibase::ibReader reader(GetDatabase());
    reader.Open(L"SELECT MAX(OBJECT_ID) AS NEWEST_OBJECT_ID FROM OBJECTS");
    ibase::ibData data(&reader);
    reader.Fetch();
    const int id = data.GetLong(0);
    ExecuteSql(L"INSERT INTO SETTINGS (OBJECT_ID,SETT_FIELD,SETT_VALUE) VALUES (" + std::to_wstring(id) +
               L",'" + field + L"','x');");
    return id;
  }
};

TEST_F(ApplicationTransactionTest, ScopeThatCommitsKeepsRowsAndIds) {
  // Id 0 marks an object not yet saved; copy shares its id with handle, so an id set on handle
  // shows through copy.
  ObjectHandle handle(0);
  ObjectHandle copy(handle);
  {
    TransactionScope scope;
    EXPECT_TRUE(IsDbTransactionOpen());
    handle.SetId(InsertSetting(L"kept"));
    // Commit ends the scope, so its destructor has nothing left to roll back.
    scope.Commit();
    EXPECT_FALSE(scope.IsActive());
  }
  EXPECT_FALSE(IsDbTransactionOpen());
  EXPECT_EQ(CountSettings(L"kept"), 1);
  EXPECT_GT(copy.GetId(), 0);
  // A later rollback does not take back what was committed.
  { TransactionScope scope; }
  EXPECT_GT(copy.GetId(), 0);
}

TEST_F(ApplicationTransactionTest, ScopeWithoutCommitRollsBackAndTakesIdsBack) {
  // Id 41 is already nonzero, so the rollback leaves it alone.
  ObjectHandle stored(41);  // a loaded object: its id is not touched
  ObjectHandle fresh(0);
  ObjectHandle copy(fresh);
  {
    TransactionScope scope;
    const int id = InsertSetting(L"dropped");
    fresh.SetId(id);
    EXPECT_EQ(copy.GetId(), id);
    EXPECT_EQ(CountSettings(L"dropped"), 1);  // readers see the open transaction
  }
  EXPECT_FALSE(IsDbTransactionOpen());
  EXPECT_EQ(CountSettings(L"dropped"), 0);
  // The rollback sets ids given during the scope back to 0, through every copy of the handle.
  EXPECT_EQ(fresh.GetId(), 0);
  EXPECT_EQ(copy.GetId(), 0);
  EXPECT_EQ(stored.GetId(), 41);
}

// The failing statement throws before Commit, and unwinding runs the scope's destructor, which
// also rolls back the first insert.
TEST_F(ApplicationTransactionTest, FailedStatementLeavesAsDbExceptionAndTheScopeRollsBack) {
  try {
    TransactionScope scope;
    InsertSetting(L"before");
    ExecuteSql(L"INSERT INTO NO_SUCH_TABLE VALUES (1);");
    scope.Commit();
    FAIL() << "statement on a missing table succeeded";
  } catch (const Invoice::DbException& error) {
    // The engine text keeps its line break between the message and the table name.
    EXPECT_NE(error.GetText().find(L"Table unknown\nNO_SUCH_TABLE"), std::wstring::npos)
        << platform::ToUtf8(error.GetText());
  }
  EXPECT_EQ(CountSettings(L"before"), 0);
}

// A second Begin does not nest: it rolls back the first transaction, so only the second insert
// survives the commit.
TEST_F(ApplicationTransactionTest, BeginRollsBackTheOpenTransactionFirst) {
  BeginDbTransaction();
  InsertSetting(L"first");
  BeginDbTransaction();
  InsertSetting(L"second");
  CommitDbTransaction();
  EXPECT_EQ(CountSettings(L"first"), 0);
  EXPECT_EQ(CountSettings(L"second"), 1);
}

// With no open transaction neither call reaches the client library, so the recorder stays empty.
TEST_F(ApplicationTransactionTest, CommitAndDropWithoutTransactionDoNothing) {
  EXPECT_FALSE(IsDbTransactionOpen());
  CallRecorder recorder;
  EXPECT_NO_THROW(CommitDbTransaction());
  EXPECT_NO_THROW(DropDbTransaction());
  EXPECT_TRUE(recorder.Calls().empty());
}

// While FailingOperation lives, commits fail; the scope stays active so its destructor can still
// roll back.
TEST_F(ApplicationTransactionTest, FailedCommitKeepsTheTransactionOpenForTheScopeToRollBack) {
  {
    TransactionScope scope;
    InsertSetting(L"unsure");
    {
      FailingOperation failing(ibOperation::Commit);
      EXPECT_THROW(scope.Commit(), Invoice::DbException);
    }
    EXPECT_TRUE(scope.IsActive());
    EXPECT_TRUE(IsDbTransactionOpen());
  }
  EXPECT_FALSE(IsDbTransactionOpen());
  EXPECT_EQ(CountSettings(L"unsure"), 0);
}

// The destructor must not throw when the rollback fails, and afterwards no transaction counts as
// open.
TEST_F(ApplicationTransactionTest, ScopeDestructorSwallowsAFailedRollback) {
  auto scope = std::make_unique<TransactionScope>();
  {
    FailingOperation failing(ibOperation::Rollback);
    EXPECT_NO_THROW(scope.reset());
  }
  EXPECT_FALSE(IsDbTransactionOpen());
  // Ends the client transaction left over from the failed rollback, so it does not stay open into
  // later tests.
  GetDatabase()->GetTransaction()->Rollback();  // what the client still runs
}

// copy and assigned keep the text after the original is destroyed, so each holds its own copy of
// it.
TEST(DbException, CopiesOwnTheirText) {
  auto original = std::make_unique<Invoice::DbException>(L"Object not found!");
  Invoice::DbException copy(*original);
  Invoice::DbException assigned(L"other");
  assigned = *original;
  original.reset();
  EXPECT_EQ(copy.GetText(), L"Object not found!");
  EXPECT_EQ(assigned.GetText(), L"Object not found!");
}

// The engine message arrives as UTF-8 and is converted to wide text, accented letters included;
// TranslateDbErrors turns a thrown engine exception into a DbException and passes a normal return
// value through.
TEST(DbException, CarriesTheClientTextConvertedFromUtf8) {
  const ibase::ibException error("violation of PRIMARY or UNIQUE KEY constraint \"PR_X\"\nžćč");
  EXPECT_EQ(MakeDbException(error).GetText(), L"violation of PRIMARY or UNIQUE KEY constraint \"PR_X\"\nžćč");
  EXPECT_THROW(TranslateDbErrors([&] { throw error; }), Invoice::DbException);
  EXPECT_EQ(TranslateDbErrors([] { return 7; }), 7);
}

// Known status codes and constraint names map to fixed texts; a constraint that no rule covers
// keeps the engine text, converted to wide.
TEST(DbException, ConflictsBetweenUsersAreToldInPlainWords) {
  struct Case {
    std::vector<long> codes;
    std::string text;
    std::wstring told;
  };
  const std::string conflict =
      "deadlock\nupdate conflicts with concurrent update\nconcurrent transaction number is 81";
  const std::string numberTaken =
      "violation of PRIMARY or UNIQUE KEY constraint \"UQ_ITEM_INVOICES_NUM_TYPE\" on table \"INVOICES\"\n"
      "Problematic key value is (\"INVOICE_NUM\" = '0007/06', \"INVOICE_TYPE\" = 0)";
  const std::string countryTaken =
      "violation of PRIMARY or UNIQUE KEY constraint \"UQ_COUNTRIES_NAME\" on table \"COUNTRIES\"\n"
      "Problematic key value is (\"NAME\" = 'Freedonia0')";
  // Ids come from the generator: a primary key met twice is no user's doing.
  const std::string primaryKey =
      "violation of PRIMARY or UNIQUE KEY constraint \"PR_COUNTRIES\" on table \"COUNTRIES\"\n"
      "Problematic key value is (\"OBJECT_ID\" = 7)";
  // A delete of an invoice that a payment names, which another user saved at
  // the same moment; a payment of an invoice that another user deleted.
  const std::string paidMeanwhile =
      "violation of FOREIGN KEY constraint \"FR_PAYMENTS_REF_OBJ\" on table \"PAYMENTS\"\n"
      "Foreign key references are present for the record\nProblematic key value is (\"OBJECT_ID\" = 13)";
  const std::string invoiceGone =
      "violation of FOREIGN KEY constraint \"FR_PAYMENTS_REF_OBJ\" on table \"PAYMENTS\"\n"
      "Foreign key reference target does not exist\nProblematic key value is (\"REFERENCE_OBJECT_ID\" = 13)";
  const std::string otherReference =
      "violation of FOREIGN KEY constraint \"FR_ITEMS_TAXES\" on table \"ITEMS\"\n"
      "Foreign key references are present for the record";
  // The choice rests on the codes and the constraint name together: paidMeanwhile and
  // otherReference carry the same codes, yet only the first maps to a fixed text.
  for (const Case& test : {
           Case{{isc_deadlock, isc_update_conflict, isc_concurrent_transaction},
                conflict,
                kConcurrentChangeText},
           Case{{isc_lock_conflict}, "lock conflict on no wait transaction", kConcurrentChangeText},
           Case{{isc_lock_timeout}, "lock time-out on wait transaction", kConcurrentChangeText},
           Case{{isc_unique_key_violation}, numberTaken, kInvoiceNumberTakenText},
           Case{{isc_unique_key_violation}, countryTaken, kCountryNameTakenText},
           Case{{isc_unique_key_violation}, primaryKey, platform::FromUtf8(primaryKey)},
           Case{{isc_foreign_key, isc_foreign_key_references_present}, paidMeanwhile,
                kInvoiceChangedWhileDeletingText},
           Case{{isc_foreign_key, isc_foreign_key_target_doesnt_exist}, invoiceGone, kPaidInvoiceDeletedText},
           Case{{isc_foreign_key, isc_foreign_key_references_present}, otherReference,
                platform::FromUtf8(otherReference)},
           Case{{}, "Column 3 is not in the row", L"Column 3 is not in the row"},
       }) {
    // An empty code list with any text leaves that text unchanged.
    EXPECT_EQ(MakeDbException(ibase::ibException(test.text, test.codes)).GetText(), test.told) << test.text;
  }
}

// A host name or address before the colon makes a server path, while an absolute path, a name with
// no colon, a colon after "./" or a drive letter stays a local file.
TEST(DatabaseLogin, ServersTakeTheClientsOwnLoginInProcessFilesTheBuiltInOne) {
  struct Case {
    const char* path;
    bool server;
  };
  for (const Case& test : {Case{"/srv/corvane/invoices.fdb", false}, Case{"invoices.fdb", false},
                           Case{"./a:b.fdb", false}, Case{"C:\\Invoices\\invoices.gdb", false},
                           Case{"127.0.0.1:/srv/db.fdb", true}, Case{"office-server:/srv/db.fdb", true},
                           Case{"127.0.0.1/3051:/srv/db.fdb", true}, Case{"inet://server/srv/db.fdb", true},
                           Case{"[::1]:/srv/db.fdb", true}, Case{"server:invoices", true}}) {
    EXPECT_EQ(IsServerPath(test.path), test.server) << test.path;
  }
}

// The built-in password belongs to the built-in user alone: another user
// named in ISC_USER never gets it sent for them.
TEST(DatabaseLogin, TheBuiltInPasswordGoesOnlyWithTheBuiltInUser) {
  // Server paths take ISC_USER and ISC_PASSWORD; the built-in password is added only when the
  // user, compared without regard to case, is the built-in one and the password is unset or empty.
  struct Case {
    const char* user;      // ISC_USER, nullptr: not set
    const char* password;  // ISC_PASSWORD, nullptr: not set
    const char* sentUser;
    const char* sentPassword;
  };
  for (const Case& test : {Case{nullptr, nullptr, "SYSDBA", "pondcrest"}, Case{"anna", "s3cret", "anna", "s3cret"},
                           Case{"anna", nullptr, "anna", ""}, Case{"anna", "", "anna", ""},
                           Case{"SYSDBA", nullptr, "SYSDBA", "pondcrest"}, Case{"sysdba", "", "sysdba", "pondcrest"},
                           Case{"SYSDBAX", nullptr, "SYSDBAX", ""}, Case{nullptr, "s3cret", "SYSDBA", "s3cret"}}) {
    const std::string label = std::string(test.user ? test.user : "(unset)") + " / " +
                              (test.password ? test.password : "(unset)");
    // Overwriting with setenv and clearing with unsetenv keeps the previous case's values from
    // reaching this one.
    test.user ? setenv("ISC_USER", test.user, 1) : unsetenv("ISC_USER");
    test.password ? setenv("ISC_PASSWORD", test.password, 1) : unsetenv("ISC_PASSWORD");
    const DatabaseLogin server = LoginFor("office:/srv/db.fdb");
    EXPECT_EQ(server.user, test.sentUser) << label;
    EXPECT_EQ(server.password, test.sentPassword) << label;
    // A file opened in-process keeps the built-in pair whatever is set.
    EXPECT_EQ(LoginFor("/srv/db.fdb").user, "SYSDBA") << label;
    EXPECT_EQ(LoginFor("/srv/db.fdb").password, "pondcrest") << label;
  }
  // Both variables are cleared so later tests see no login left from here.
  unsetenv("ISC_USER");
  unsetenv("ISC_PASSWORD");
}

// The login file is written for a shell to load as well: the program reads
// the same assignments out of it.
TEST(DatabaseLogin, TheLoginFileIsReadAsAShellReadsItsAssignments) {
  // Covers the export prefix, several assignments on one line, single and double quotes, backslash
  // escapes, comments after '#', CRLF endings and a last line with no newline; names must match
  // exactly, so MY_ISC_USER and ISC_USERS set nothing.
  struct Case {
    const char* text;
    std::optional<std::string> user;
    std::optional<std::string> password;
  };
  const Case cases[] = {
      {"export ISC_USER=corvane ISC_PASSWORD='choose-one'\n", "corvane", "choose-one"},
      {"ISC_USER=anna\nISC_PASSWORD=\"it's \\\"mine\\\"\"\n", "anna", "it's \"mine\""},
      {"# the office's login\n\n  export ISC_USER=anna   # her own\r\nexport ISC_PASSWORD=a\\ b'#c'\n",
       "anna", "a b#c"},
      {"ISC_USER=anna", "anna", std::nullopt},
      {"export ISC_PASSWORD='' OTHER=1\n", std::nullopt, ""},
      {"MY_ISC_USER=x ISC_USERS=y\n", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    const LoginFileValues values = ParseLoginFile(test.text);
    EXPECT_EQ(values.user, test.user) << test.text;
    EXPECT_EQ(values.password, test.password) << test.text;
  }
}

// A program started from the menu has no ISC_USER or ISC_PASSWORD: it takes
// the login file, which only its user may read; the variables, where set,
// come first.
TEST(DatabaseLogin, AProgramWithoutTheVariablesTakesTheLoginFileItsUserAloneMayRead) {
  // XDG_CONFIG_HOME sends the login file into a temporary folder, so LoginFilePath can be checked
  // and written without touching the real configuration.
  corvane::test::TempDir dir;
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  unsetenv("ISC_USER");
  unsetenv("ISC_PASSWORD");
  const std::filesystem::path file = LoginFilePath();
  EXPECT_EQ(file, dir / "config" / "corvane" / "login");
  // With neither the variables nor a file, the built-in user is used.
  EXPECT_EQ(LoginFor("office:/srv/db.fdb").user, "SYSDBA");  // no file yet

  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "export ISC_USER=corvane ISC_PASSWORD='choose-one'\n";
  ::chmod(file.c_str(), 0600);
  DatabaseLogin login = LoginFor("office:/srv/db.fdb");
  EXPECT_EQ(login.user, "corvane");
  EXPECT_EQ(login.password, "choose-one");
  EXPECT_EQ(LoginFor("/srv/db.fdb").user, "SYSDBA");  // a file opened in-process

  setenv("ISC_USER", "anna", 1);
  login = LoginFor("office:/srv/db.fdb");
  // ISC_USER alone replaces the file's login completely: the file's password is not paired with
  // it, so the password is empty.
  EXPECT_EQ(login.user, "anna");
  EXPECT_EQ(login.password, "");
  unsetenv("ISC_USER");

  // Each mode lets the group or others read or write the file, and each makes LoginFor refuse with
  // advice to run chmod 600 on it.
  for (const mode_t mode : {0640, 0604, 0620, 0644}) {
    ::chmod(file.c_str(), mode);
    std::wstring said;
    try {
      LoginFor("office:/srv/db.fdb");
    } catch (const Invoice::DbException& refused) {
      said = refused.GetText();
    }
    EXPECT_NE(said.find(L"chmod 600 " + platform::WideFromPath(file)), std::wstring::npos) << mode;
  }
  // The refusal of a server's login says where the login goes.
  EXPECT_NE(LoginRefusedText("office:/srv/db.fdb", "anna").find(platform::WideFromPath(file)),
            std::wstring::npos);
  // Points XDG_CONFIG_HOME back to the process-wide temporary config folder rather than unsetting
  // it.
  setenv("XDG_CONFIG_HOME", (corvane::test::ProcessTempDir() / "config").c_str(), 1);
}

// A server that does not let the user create databases: the refusal names
// the grant and how it is given; other failures keep their own words.
TEST(DatabaseCreate, AServersRefusalToCreateNamesTheMissingGrant) {
  // A server path with a port; CreateFailure turns the engine's no-permission refusal into text
  // naming the missing grant, and passes other errors through as the engine text.
  const std::string path = "office-server/3051:/srv/corvane/invoices.fdb";
  const ibase::ibException refused("no permission for CREATE access to DATABASE /srv/corvane/invoices.fdb",
                                   {isc_no_priv});
  const std::wstring said = CreateFailure(refused, path, "corvane").GetText();
  EXPECT_EQ(said, CreateRefusedText(path, "corvane"));
  // The text names the user, the grant and the built-in user that can give it, and the statements
  // to grant, then create and drop a database on the same server.
  for (const wchar_t* part :
       {L"the user corvane", L"grant CREATE DATABASE", L"SYSDBA", L"GRANT CREATE DATABASE TO USER corvane;",
        L"CREATE DATABASE 'office-server/3051:/srv/corvane/corvane-grant.fdb';", L"DROP DATABASE;"})
    EXPECT_NE(said.find(part), std::wstring::npos) << part;
  // For a server path given as an alias with no folder, the database for the grant goes under /tmp
  // on that server.
  EXPECT_NE(CreateRefusedText("office:invoices", "anna").find(L"'office:/tmp/corvane-grant.fdb'"),
            std::wstring::npos);
  const ibase::ibException other("I/O error during \"open\" operation", {isc_io_error});
  // A failure other than a missing grant keeps the engine's own words.
  EXPECT_EQ(CreateFailure(other, path, "corvane").GetText(), L"I/O error during \"open\" operation");
}

}  // namespace
