#pragma once

// Moves the stored template file paths under the install folder, once, when
// the per-user DWORD "FS" asks for it (an installer sets it after copying the
// templates). Paths that were stored under the folder the templates were
// built in are rewritten; any other path is the user's own choice and stays.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class TemplatePathRelocation {
public:
  // The folder the shipped templates were stored under at build time.
  static constexpr wchar_t kBuildTimePrefix[] = L"F:\\Program Files\\Corvane\\Corvane";

  enum class Outcome {
    NotRequested,   // "FS" missing or 0: nothing touched
    NoInstallPath,  // "InstallPath" missing or empty: nothing touched, "FS" kept for a later run
    Relocated,      // committed and "FS" cleared
  };

  // The install folder as it is put in front of a path: without one
  // trailing separator.
  static std::wstring InstallFolder(const std::wstring& installPath);

  // The stored path under the install folder; nullopt when it does not lie
  // under the build-time prefix (compared without case, either separator).
  // On an install folder of this platform ("/..."), the backslashes of the
  // moved part become slashes.
  static std::optional<std::wstring> RelocatedPath(const std::wstring& storedPath,
                                                   const std::wstring& folder);

};

// Reads "FS" and "InstallPath"; when asked to and possible, rewrites the
// paths of every template inside one TransactionScope, commits, then writes
// "FS" = 0. Throws Invoice::DbException (rolled back, "FS" kept). Start-up
// runs it once the database version is confirmed.
TemplatePathRelocation::Outcome RelocateTemplatePaths();

// The folders the shipped templates come in.
struct ShippedTemplateFolders {
  std::filesystem::path build;        // the build folder this program was made in
  std::filesystem::path underPrefix;  // an install's, below its prefix (share/corvane/templates)
  std::filesystem::path own;          // this program's: its installed folder, else the build's
};

// A shipped template's stored path whose file is gone with the folder it
// was in: the build folder (deleted after a database was made from the
// build) or an install's templates folder under any prefix (uninstalled
// after the database was moved to it). The path follows the template to
// the program's own folder, where that holds it. nullopt when the path
// stays: it lies elsewhere, its file is still there, or the program's
// folder lacks it.
std::optional<std::filesystem::path> ShippedTemplateInPlaceOf(const std::wstring& storedPath,
                                                              const ShippedTemplateFolders& folders);

struct MovedTemplate {
  std::wstring name;
  std::wstring from;
  std::wstring to;
};
// Moves every stored path ShippedTemplateInPlaceOf moves, in one
// TransactionScope; what moved, for the user to be told. Throws
// Invoice::DbException (rolled back). Start-up runs it with the program's
// folders.
std::vector<MovedTemplate> MoveGoneShippedTemplates(const ShippedTemplateFolders& folders);
// What start-up says when templates moved.
std::wstring MovedTemplatesText(const std::vector<MovedTemplate>& moved);
