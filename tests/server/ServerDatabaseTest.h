#pragma once

// A test on a Firebird server of its own: a new database made there by
// corvane-newdb and attached as the program attaches, logged in as SYSDBA
// through ISC_USER and ISC_PASSWORD, with settings of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "FirebirdServer.h"
#include "TestEnvironment.h"
#include "data/Connection.h"

namespace corvane::test {

class ServerDatabaseTest : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", (m_dir / "config").c_str(), 1);
    m_server = std::make_unique<FirebirdServer>(m_dir / "server");
    m_path = m_server->DatabasePath("office.fdb");
    std::string output;
    ASSERT_EQ(m_server->Run({CORVANE_NEWDB, m_path}, &output), 0) << output;
    setenv("ISC_USER", "SYSDBA", 1);
    setenv("ISC_PASSWORD", FirebirdServer::kPassword, 1);
    ConnectDatabaseFile(m_path);
  }
  void TearDown() override {
    DisconnectDatabase();
    m_server.reset();
    unsetenv("ISC_USER");
    unsetenv("ISC_PASSWORD");
  }

  TempDir m_dir;
  std::unique_ptr<FirebirdServer> m_server;
  std::string m_path;
};

}  // namespace corvane::test
