/*
 * Runs the corvane-newdb command line. It parses the arguments into a PATH, a schema version and
 * register flags, then does one of three things: prints the stored database path, stores the path
 * of an existing database, or creates a new database and optionally stores its path. A new
 * database of the current schema also gets the shipped template files listed in it, inside one
 * transaction. An older schema is made by the legacy code, without templates. The stored path is
 * kept in one registry key and value, shared by reading and writing.
 */
#include "tools/NewDbCommand.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

#include "common/RegistryHelpers.h"
#include "data/Connection.h"
#include "data/DbException.h"
#include "data/LegacySchema.h"
#include "data/Schema.h"
#include "data/Settings.h"
#include "data/TransactionScope.h"
#include "data/objects/Template.h"
#include "platform/TextCodec.h"
#include "tools/ShippedTemplates.h"

namespace {

// Registry key and value holding the main program's database path; --registered reads them and
// Register writes them.
const std::wstring kSettingsKey = L"Software\\Corvane\\Settings";
const std::wstring kDatabaseFileValue = L"DatabaseFile";

void PrintUsage(std::ostream& err) {
  err << "Usage: corvane-newdb [--register] [--schema VERSION] PATH\n"
         "       corvane-newdb --register-existing PATH\n"
         "       corvane-newdb --registered\n"
         "Creates an empty Corvane database (schema "
      << platform::ToUtf8(schema::kCurrentVersionText)
      << ") at PATH. --register also stores PATH as the main program's\n"
         "database, in place of one stored before; --register-existing stores an existing file;\n"
         "--registered prints the stored one.\n"
         "PATH may be host:/path/file.fdb (or host/port:...) on a Firebird server, logged in as\n"
         "ISC_USER with ISC_PASSWORD, else as the login file ~/.config/corvane/login gives.\n"
         "--schema makes the file of an older schema version instead, for trying the upgrade:";
  // The versions printed here are exactly those IsKnownSchema accepts besides the current one.
  for (const std::wstring& version : legacy::KnownVersions()) err << " " << platform::ToUtf8(version);
  err << ".\n";
}

bool IsCurrentSchema(const std::string& version) {
  // An empty version means --schema was not given, so it counts as the current schema.
  return version.empty() || platform::FromUtf8(version) == schema::kCurrentVersionText;
}

bool IsKnownSchema(const std::string& version) {
  const auto& known = legacy::KnownVersions();
  return IsCurrentSchema(version) ||
         std::find(known.begin(), known.end(), platform::FromUtf8(version)) != known.end();
}

std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  auto absolute = std::filesystem::absolute(path, error);
  // If the path cannot be made absolute, it is returned unchanged. For example, "db/../new.fdb"
  // run from /home/u becomes "/home/u/new.fdb".
  return error ? path : absolute.lexically_normal().string();
}

// Stores path as the main program's database; one stored before is
// replaced, and named.
bool Register(const std::string& path, std::ostream& out, std::ostream& err) {
  // The old value is read before the write, so the replaced path can be named afterwards. It is
  // not named when it is empty or equal to the new path.
  const std::optional<std::wstring> before = RegReadString(kSettingsKey, kDatabaseFileValue);
  if (RegWriteString(kSettingsKey, kDatabaseFileValue, platform::FromUtf8(path)) != kRegSuccess) {
    err << "corvane-newdb: could not store " << path << " as the database of Corvane.\n";
    return false;
  }
  out << "Stored " << path << " as the database of Corvane";
  if (before && !before->empty() && platform::ToUtf8(*before) != path)
    out << ", in place of " << platform::ToUtf8(*before) << " (that database is left as it is)";
  out << ".\n";
  return true;
}

// Lists the shipped templates that are there in the new database, the
// default one as DEF_TEMPLATE.
void ListShippedTemplates(const std::string& path, std::ostream& out) {
  const std::filesystem::path folder = ShippedTemplateFolder();
  // The connection is closed at the end only on success. If an exception is thrown, RunNewDb's
  // handler disconnects instead.
  ConnectDatabaseFile(path);
  {
    TransactionScope scope;
    for (const ShippedTemplate& shipped : ShippedTemplates()) {
      const std::filesystem::path file = folder / shipped.fileName;
      std::error_code missing;
      // A template file that is absent, or whose existence cannot be checked, is skipped without a
      // message.
      if (!std::filesystem::exists(file, missing)) continue;
      Invoice::Template listed;
      listed.SetName(shipped.name);
      listed.SetFileName(platform::FromUtf8(file.string()));
      listed.Save();
      // This runs after Save, so the template already has the id that SetDefaultTemplate stores.
      if (shipped.isDefault) SetDefaultTemplate(listed.GetId());
      out << "Listed the template \"" << platform::ToUtf8(shipped.name) << "\" (" << file.string() << ")"
          << (shipped.isDefault ? ", the default" : "") << ".\n";
    }
    scope.Commit();
  }
  DisconnectDatabase();
}

}  // namespace

int RunNewDb(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  // --registered is recognised only as the sole argument. Anywhere else it falls to the
  // unknown-option branch and gives exit code 2.
  if (arguments.size() == 1 && arguments[0] == "--registered") {
    auto stored = RegReadString(kSettingsKey, kDatabaseFileValue);
    if (!stored || stored->empty()) {
      err << "corvane-newdb: no database is stored for Corvane yet; "
             "corvane-newdb --register PATH makes one and stores it.\n";
      return 1;
    }
    out << platform::ToUtf8(*stored) << "\n";
    return 0;
  }
  bool registerPath = false;
  bool existing = false;
  std::string path;
  std::string version;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // --schema takes the next argument only when there is one and no version is set yet. Otherwise
    // it reaches the error branch below, which says "needs a VERSION" for a trailing --schema and
    // "given once only" for a repeated one.
    if (argument == "--schema" && i + 1 < arguments.size() && version.empty()) {
      version = arguments[++i];
      if (!IsKnownSchema(version)) {
        err << "corvane-newdb: unknown schema version " << version << ".\n";
        PrintUsage(err);
        return 2;
      }
    } else if (argument == "--register") {
      registerPath = true;
    } else if (argument == "--register-existing") {
      // --register-existing implies registering.
      registerPath = existing = true;
    } else if (argument == "-h" || argument == "--help") {
      PrintUsage(out);
      return 0;
    } else if (argument.empty() || argument[0] == '-' || !path.empty()) {
      // Say what was not understood before how it is used.
      if (argument == "--schema")
        err << (version.empty() ? "corvane-newdb: --schema needs a VERSION.\n"
                                : "corvane-newdb: --schema is given once only.\n");
      else if (!argument.empty() && argument[0] == '-')
        err << "corvane-newdb: unknown option " << argument << ".\n";
      else if (!path.empty())
        err << "corvane-newdb: one PATH only; \"" << argument << "\" is one too many.\n";
      PrintUsage(err);
      return 2;
    } else {
      path = argument;
    }
  }
  // A missing PATH, or --register-existing combined with --schema, is wrong usage.
  if (path.empty() || (existing && !version.empty())) {
    PrintUsage(err);
    return 2;
  }
  const bool server = IsServerPath(path);
  // Only local paths are made absolute, so the stored path does not depend on the working
  // directory. Server paths are kept exactly as given.
  if (!server) path = AbsolutePath(path);

  if (existing && server) {
    // Only the server can tell whether its file is there: attach to it as
    // the programs do, so that a refused login is told in their words.
    try {
      ConnectDatabaseFile(path);
      DisconnectDatabase();
    } catch (const Invoice::DbException& failure) {
      err << "corvane-newdb: cannot open " << path << ":\n" << platform::ToUtf8(failure.GetText()) << "\n";
      return 1;
    }
    return Register(path, out, err) ? 0 : 1;
  }
  std::error_code error;
  // No local existence check is made for a server path, so exists stays false there.
  const bool exists = !server && std::filesystem::exists(path, error);
  if (existing) {
    if (!exists) {
      err << "corvane-newdb: " << path << " does not exist.\n";
      return 1;
    }
    return Register(path, out, err) ? 0 : 1;
  }
  // An existing local file is refused before anything is created, so it is never overwritten.
  if (exists) {
    err << "corvane-newdb: " << path << " already exists; it is left as it is (nothing was overwritten).\n";
    return 1;
  }
  try {
    // Templates are listed only for the current schema. A legacy database is created with the
    // version's stored text and nothing else.
    if (IsCurrentSchema(version)) {
      schema::CreateEmptyDatabase(path);
      ListShippedTemplates(path, out);
    } else
      legacy::CreateDatabase(path, platform::FromUtf8(version),
                             legacy::StoredVersionText(platform::FromUtf8(version)));
  } catch (const Invoice::DbException& failure) {
    // Closes any connection the failed step left open, such as the one ListShippedTemplates opens.
    DisconnectDatabase();
    err << "corvane-newdb: could not create " << path << ":\n" << platform::ToUtf8(failure.GetText()) << "\n";
    return 1;
  }
  out << "Created " << path << " (an empty database of schema "
      << (IsCurrentSchema(version) ? platform::ToUtf8(schema::kCurrentVersionText) : version) << ").\n";
  // Storing runs only after a successful creation. If storing fails, the new database remains and
  // the exit code is 1.
  if (registerPath && !Register(path, out, err)) return 1;
  return 0;
}
