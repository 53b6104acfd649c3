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

bool SameChar(wchar_t a, wchar_t b) {
  if (IsSeparator(a) && IsSeparator(b)) return true;
  return std::towlower(a) == std::towlower(b);
}

}  // namespace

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
  const bool posixFolder = !folder.empty() && folder.front() == L'/';
  if (posixFolder) std::replace(rest.begin(), rest.end(), L'\\', L'/');
  return folder + rest;
}

TemplatePathRelocation::Outcome RelocateTemplatePaths() {
  using Outcome = TemplatePathRelocation::Outcome;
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

std::optional<std::filesystem::path> InstalledShippedTemplate(const std::wstring& storedPath,
                                                              const std::filesystem::path& buildFolder,
                                                              const std::filesystem::path& installedFolder) {
  const std::filesystem::path stored = std::filesystem::path(platform::ToUtf8(storedPath)).lexically_normal();
  if (buildFolder.empty() || installedFolder.empty() ||
      stored.parent_path() != buildFolder.lexically_normal() ||
      buildFolder.lexically_normal() == installedFolder.lexically_normal())
    return std::nullopt;
  std::error_code error;
  if (std::filesystem::exists(stored, error) || error) return std::nullopt;
  const std::filesystem::path installed = installedFolder.lexically_normal() / stored.filename();
  if (!std::filesystem::is_regular_file(installed, error)) return std::nullopt;
  return installed;
}

std::vector<MovedTemplate> MoveShippedTemplatesOutOfTheBuild(const std::filesystem::path& buildFolder,
                                                             const std::filesystem::path& installedFolder) {
  std::vector<MovedTemplate> moved;
  if (buildFolder.lexically_normal() == installedFolder.lexically_normal()) return moved;
  TransactionScope scope;
  std::vector<Invoice::Template> templates;
  Invoice::GetAllTemplates(templates);
  for (Invoice::Template& stored : templates) {
    if (auto installed = InstalledShippedTemplate(stored.GetFileName(), buildFolder, installedFolder)) {
      moved.push_back({stored.GetName(), stored.GetFileName(), platform::WideFromPath(*installed)});
      stored.SetFileName(moved.back().to);
      stored.Save();
    }
  }
  if (moved.empty()) return moved;
  scope.Commit();
  return moved;
}

std::wstring MovedTemplatesText(const std::vector<MovedTemplate>& moved) {
  std::wstring text = L"The build folder's templates are gone, so the database now names the installed ones:";
  for (const MovedTemplate& one : moved)
    text += L"\n\n\"" + one.name + L"\": " + one.from + L"\nis now " + one.to;
  return text;
}
