// A login of the office's own on a server as Debian installs it: a new user
// may not create databases until SYSDBA grants it, and the database tool
// says which grant is missing and how it is given; given so, the same
// command makes the database. A program started without ISC_USER and
// ISC_PASSWORD (from the desktop's menu) logs in from the user's login file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FirebirdServer.h"
#include "ServerQuery.h"
#include "TestEnvironment.h"
#include "data/Connection.h"
#include "data/ibase/ibData.h"
#include "data/ibase/ibReader.h"
#include "platform/TextCodec.h"

namespace {

using corvane::test::FirebirdServer;

constexpr char kUser[] = "corvane";
constexpr char kUserPassword[] = "choose-one";

// The lines of a text that follow "SQL> ", as an isql-fb script.
std::string SqlLines(const std::string& text) {
  std::istringstream lines(text);
  std::string script;
  for (std::string line; std::getline(lines, line);)
    if (const size_t at = line.find("SQL> "); at != std::string::npos) script += line.substr(at + 5) + "\n";
  return script;
}

int RunIsqlAsSysdba(const FirebirdServer& server, const std::filesystem::path& script, const std::string& sql,
                    std::string* output) {
  std::ofstream(script) << sql;
  return server.Run(
      {"isql-fb", "-q", "-user", "SYSDBA", "-password", FirebirdServer::kPassword, "-i", script.string()},
      output);
}

// The current user of a connection made as the program makes it, with what
// this process's environment and login file give.
std::wstring CurrentUserOf(const std::string& path) {
  ConnectDatabaseFile(path);
  std::wstring user;
  {
    ibase::ibReader reader(GetDatabase());
    reader.Open(L"SELECT CAST(CURRENT_USER AS VARCHAR(40)) FROM RDB$DATABASE");
    ibase::ibData data(&reader);
    if (reader.Fetch()) user = data.GetString(0);
  }
  DisconnectDatabase();
  while (!user.empty() && user.back() == L' ') user.pop_back();
  return user;
}

TEST(ServerLogin, ANewUserIsToldTheMissingGrantAndMakesTheDatabaseOnceItIsGiven) {
  corvane::test::TempDir dir;
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  FirebirdServer server(dir / "server");
  const std::string path = server.DatabasePath("invoices.fdb");
  std::string output;
  // The office's login, made as SYSDBA; nothing else is granted to it.
  const std::string userDatabase = server.DatabasePath("users.fdb");
  ASSERT_EQ(RunIsqlAsSysdba(server, dir / "user.sql",
                            "CREATE DATABASE '" + userDatabase + "';\nCREATE USER " + kUser + " PASSWORD '" +
                                kUserPassword + "';\nCOMMIT;\nDROP DATABASE;\n",
                            &output),
            0)
      << output;
  const std::vector<std::string> asUser = {"env", std::string("ISC_USER=") + kUser,
                                           std::string("ISC_PASSWORD=") + kUserPassword, CORVANE_NEWDB, path};

  EXPECT_EQ(server.Run(asUser, &output), 1) << output;
  const std::string refusal = platform::ToUtf8(CreateRefusedText(path, kUser));
  EXPECT_NE(output.find(refusal), std::string::npos) << output;
  EXPECT_NE(output.find("GRANT CREATE DATABASE TO USER corvane;"), std::string::npos) << output;
  EXPECT_FALSE(std::filesystem::exists(dir / "server" / "db" / "invoices.fdb"));

  // What the refusal says to do, done as it says.
  ASSERT_EQ(RunIsqlAsSysdba(server, dir / "grant.sql", SqlLines(refusal), &output), 0) << output;
  EXPECT_FALSE(std::filesystem::exists(dir / "server" / "db" / "corvane-grant.fdb"));
  EXPECT_EQ(server.Run(asUser, &output), 0) << output;
  // The user owns what it made.
  EXPECT_EQ(corvane::test::QueryServer(
                path, L"SELECT TRIM(RDB$OWNER_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'INVOICES'"),
            L"CORVANE");

  // Started without the variables, the program takes the login file.
  unsetenv("ISC_USER");
  unsetenv("ISC_PASSWORD");
  std::filesystem::create_directories(LoginFilePath().parent_path());
  std::ofstream(LoginFilePath()) << "export ISC_USER=" << kUser << " ISC_PASSWORD='" << kUserPassword
                                 << "'\n";
  ::chmod(LoginFilePath().c_str(), 0600);
  EXPECT_EQ(CurrentUserOf(path), L"CORVANE");
}

// A password the server refuses, in the variables or in the login file: the
// database tool says where the login goes, in the words the programs use,
// whether it makes a database or registers one that is there; nothing is
// made or stored.
TEST(ServerLogin, TheDatabaseToolSaysWhereTheLoginGoesWhenTheServerRefusesIt) {
  corvane::test::TempDir dir;
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  FirebirdServer server(dir / "server");
  const std::string existing = server.DatabasePath("office.fdb");
  const std::string fresh = server.DatabasePath("new.fdb");
  std::string output;
  ASSERT_EQ(server.Run({CORVANE_NEWDB, existing}, &output), 0) << output;
  std::filesystem::create_directories(LoginFilePath().parent_path());
  std::ofstream(LoginFilePath()) << "export ISC_USER=SYSDBA ISC_PASSWORD='not-the-password'\n";
  ::chmod(LoginFilePath().c_str(), 0600);

  const std::vector<std::string> wrongVariables = {"env", "ISC_USER=SYSDBA", "ISC_PASSWORD=not-the-password"};
  const std::vector<std::string> loginFileOnly = {"env", "-u", "ISC_USER", "-u", "ISC_PASSWORD"};
  const struct {
    const std::vector<std::string>* login;
    std::vector<std::string> arguments;
    std::string path;
  } cases[] = {
      {&wrongVariables, {fresh}, fresh},
      {&wrongVariables, {"--register-existing", existing}, existing},
      {&loginFileOnly, {fresh}, fresh},
      {&loginFileOnly, {"--register", fresh}, fresh},
      {&loginFileOnly, {"--register-existing", existing}, existing},
  };
  for (const auto& run : cases) {
    std::vector<std::string> command = *run.login;
    command.push_back(CORVANE_NEWDB);
    command.insert(command.end(), run.arguments.begin(), run.arguments.end());
    EXPECT_EQ(server.Run(command, &output), 1) << output;
    EXPECT_NE(output.find(platform::ToUtf8(LoginRefusedText(run.path, "SYSDBA"))), std::string::npos)
        << ::testing::PrintToString(command) << "\n" << output;
    EXPECT_EQ(output.find("Your user name and password are not defined"), std::string::npos) << output;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "server" / "db" / "new.fdb"));
  EXPECT_NE(server.Run({CORVANE_NEWDB, "--registered"}, &output), 0) << output;
}

}  // namespace
