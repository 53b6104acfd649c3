/*
 * Rewrites stored template file paths at start-up in two ways. RelocateTemplatePaths moves paths
 * that begin with the build-time prefix under the install folder, once per request flag, inside
 * one transaction. MoveGoneShippedTemplates points paths whose file vanished with a build folder
 * or an install's templates folder at the file of the same name in the program's own folder.
 * MovedTemplatesText turns what moved into the message for the user. The helpers RelocatedPath and
 * ShippedTemplateInPlaceOf decide each path; the other functions read all templates, save the
 * changed ones and commit.
 */
#include "shell/TemplatePathRelocation.h"

#include <algorithm>
#include <cwctype>
#include <string_view>
#include <vector>

#include "data/TransactionScope.h"
#include "data/objects/Template.h"
#include "platform/TextCodec.h"
#include "shell/ui/InstallSettings.h"

namespace {

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

// Any two separators match each other, so a stored path with slashes matches the prefix; other
// characters are compared without case.
bool SameChar(wchar_t a, wchar_t b) {
  if (IsSeparator(a) && IsSeparator(b)) return true;
  return std::towlower(a) == std::towlower(b);
}

}  // namespace

// Only one trailing separator is removed: "/opt/app//" becomes "/opt/app/".
std::wstring TemplatePathRelocation::InstallFolder(const std::wstring& installPath) {
  std::wstring folder = installPath;
  if (!folder.empty() && IsSeparator(folder.back())) folder.pop_back();
  return folder;
}

std::optional<std::wstring> TemplatePathRelocation::RelocatedPath(const std::wstring& storedPath,
                                                                  const std::wstring& folder) {
  const std::wstring_view prefix = kBuildTimePrefix;
  if (storedPath.size() < prefix.size() ||
      !std::equal(prefix.begin(), prefix.end(), storedPath.begin(), SameChar))
    return std::nullopt;
  std::wstring rest = storedPath.substr(prefix.size());
  // "...\CorvaneOld\A.zlt" shares the letters but is another folder.
  if (!rest.empty() && !IsSeparator(rest.front())) return std::nullopt;
  // For example, with the folder "/opt/app" and a rest of "\Templates\A.zlt", the result is
  // "/opt/app/Templates/A.zlt". A folder not starting with '/' keeps the backslashes.
  const bool posixFolder = !folder.empty() && folder.front() == L'/';
  if (posixFolder) std::replace(rest.begin(), rest.end(), L'\\', L'/');
  return folder + rest;
}

TemplatePathRelocation::Outcome RelocateTemplatePaths() {
  using Outcome = TemplatePathRelocation::Outcome;
  // The flag is cleared only after the commit. An exception while saving leaves it set, so a later
  // start tries again.
  if (!IsFsFlagSet()) return Outcome::NotRequested;
  const std::wstring folder = TemplatePathRelocation::InstallFolder(ReadInstallPath());
  if (folder.empty()) return Outcome::NoInstallPath;

  TransactionScope scope;
  std::vector<Invoice::Template> templates;
  Invoice::GetAllTemplates(templates);
  for (Invoice::Template& stored : templates) {
    if (auto moved = TemplatePathRelocation::RelocatedPath(stored.GetFileName(), folder)) {
      stored.SetFileName(*moved);
      stored.Save();
    }
  }
  scope.Commit();
  ClearFsFlag();
  return Outcome::Relocated;
}

namespace {

// Whether `folder` is `tail`, or ends in the folders of a relative `tail`.
bool FolderEndsIn(const std::filesystem::path& folder, const std::filesystem::path& tail) {
  // The tail must have fewer parts than the folder. For example, "/usr/share/x/templates" has 5
  // parts ("/" counts), and it ends in "share/x/templates", which has 3. A trailing separator adds
  // an empty last part, which is dropped first.
  if (tail.empty()) return false;
  if (tail.is_absolute()) return folder == tail;
  std::vector<std::filesystem::path> folders(folder.begin(), folder.end());
  std::vector<std::filesystem::path> tails(tail.begin(), tail.end());
  while (!tails.empty() && tails.back().empty()) tails.pop_back();  // a trailing separator
  return !tails.empty() && tails.size() < folders.size() &&
         std::equal(tails.rbegin(), tails.rend(), folders.rbegin());
}

}  // namespace

std::optional<std::filesystem::path> ShippedTemplateInPlaceOf(const std::wstring& storedPath,
                                                              const ShippedTemplateFolders& folders) {
  // Both paths are normalised, so dot parts and doubled separators do not defeat the folder
  // comparison.
  const std::filesystem::path stored = std::filesystem::path(platform::ToUtf8(storedPath)).lexically_normal();
  const std::filesystem::path own = folders.own.lexically_normal();
  const std::filesystem::path folder = stored.parent_path();
  // A relative stored path, or an empty own folder, is left unchanged.
  if (own.empty() || !stored.is_absolute()) return std::nullopt;
  const bool build = !folders.build.empty() && folder == folders.build.lexically_normal();
  if (!build && !FolderEndsIn(folder, folders.underPrefix.lexically_normal())) return std::nullopt;
  std::error_code error;
  // A path whose file still exists stays, and so does one whose existence cannot be checked. Only
  // a file known to be gone is replaced.
  if (std::filesystem::exists(stored, error) || error) return std::nullopt;
  const std::filesystem::path shipped = own / stored.filename();
  // The replacement must be a regular file in the own folder; an error while checking counts as
  // not found.
  if (!std::filesystem::is_regular_file(shipped, error)) return std::nullopt;
  return shipped;
}

std::vector<MovedTemplate> MoveGoneShippedTemplates(const ShippedTemplateFolders& folders) {
  // Each moved template is saved inside one TransactionScope. When nothing moved, nothing was
  // saved and no commit is made.
  std::vector<MovedTemplate> moved;
  TransactionScope scope;
  std::vector<Invoice::Template> templates;
  Invoice::GetAllTemplates(templates);
  for (Invoice::Template& stored : templates) {
    if (auto shipped = ShippedTemplateInPlaceOf(stored.GetFileName(), folders)) {
      moved.push_back({stored.GetName(), stored.GetFileName(), platform::WideFromPath(*shipped)});
      stored.SetFileName(moved.back().to);
      stored.Save();
    }
  }
  if (moved.empty()) return moved;
  scope.Commit();
  return moved;
}

std::wstring MovedTemplatesText(const std::vector<MovedTemplate>& moved) {
  std::wstring text =
      L"The shipped templates that the database names are gone (the build folder they were made in was deleted, "
      L"or the install they came with was removed), so the database now names those that come with this "
      L"program:";
  // Each moved template adds a paragraph with its name, the old path and the new path.
  for (const MovedTemplate& one : moved)
    text += L"\n\n\"" + one.name + L"\": " + one.from + L"\nis now " + one.to;
  return text;
}
