#include "designer/TemplateFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "TestEnvironment.h"
#include "common/RegistryHelpers.h"
#include "common/TemplateFile.h"
#include "platform/MessageBox.h"
#include "platform/TextCodec.h"

namespace {

// Keeps the template in a TemplateFile, as the designer's document does.
class FileStorage : public designer::TemplateStorage {
public:
  void NewTemplate() override { m_file = TemplateFile(); }
  void LoadTemplate(const std::wstring& path) override { m_file.Load(platform::PathFromWide(path)); }
  void SaveTemplate(const std::wstring& path) override { m_file.Save(platform::PathFromWide(path)); }
  bool IsTemplateModified() const override { return false; }

private:
  TemplateFile m_file;
};

// A file that cannot be opened or written is told once, in one message:
// the reason that names the file is not put after a heading that names it
// again; a reason without the file gets the heading.
TEST(TemplateFilesTest, AFileThatCannotBeOpenedOrSavedIsToldInOneMessage) {
  corvane::test::TempDir dir;
  FileStorage storage;
  designer::TemplateFiles files(storage, L"Software\\Test\\TemplateFiles");
  platform::MessageBoxRecorder boxes;

  const std::wstring missing = platform::WideFromPath(dir / "invoice.zlt");
  EXPECT_FALSE(files.Open(missing));
  const std::wstring unwritable = platform::WideFromPath(dir / "no folder" / "copy.zlt");
  EXPECT_FALSE(files.SaveAs(unwritable));
  const std::filesystem::path broken = dir / "broken.zlt";
  std::ofstream(broken, std::ios::binary) << "not a template";
  EXPECT_FALSE(files.Open(platform::WideFromPath(broken)));

  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[0].text, L"Cannot open the file " + missing + L": " +
                                       platform::FromUtf8(std::generic_category().message(ENOENT)) + L".");
  EXPECT_EQ(boxes.Shown()[1].text, L"Cannot write the file " + unwritable + L": " +
                                       platform::FromUtf8(std::generic_category().message(ENOENT)) + L".");
  EXPECT_EQ(boxes.Shown()[2].text.rfind(L"Cannot open " + platform::WideFromPath(broken) + L":\n", 0), 0u)
      << platform::ToUtf8(boxes.Shown()[2].text);
  for (const platform::ShownMessage& shown : boxes.Shown()) EXPECT_EQ(shown.caption, designer::kAppTitle);
}

// A file named from the working folder and the same file named by its
// whole path are one file: the recent-file list holds it once, whole.
TEST(TemplateFilesTest, TheRecentFileListKeepsWholePaths) {
  corvane::test::TempDir dir;
  FileStorage storage;
  designer::TemplateFiles files(storage, L"Software\\Test\\RecentWholePaths");
  platform::MessageBoxRecorder boxes;
  const std::filesystem::path whole = dir / "long.zlt";
  TemplateFile().Save(whole);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  const bool opened = files.Open(L"./long.zlt");
  std::filesystem::current_path(before);
  ASSERT_TRUE(opened);
  EXPECT_EQ(files.GetPath(), platform::WideFromPath(whole));
  ASSERT_TRUE(files.SaveAs(platform::WideFromPath(whole)));
  EXPECT_EQ(files.RecentFiles(), std::vector<std::wstring>{platform::WideFromPath(whole)});
  EXPECT_TRUE(files.OpenRecent(0)) << "opened again from another working folder";
  EXPECT_TRUE(boxes.Shown().empty());
}

// A file opened through links, to itself or to its folder, is one entry of
// the recent-file list, under its real path; the document keeps the name it
// was opened by, and a save through it writes the file and keeps the link.
TEST(TemplateFilesTest, AFileOpenedThroughLinksIsOneRecentFile) {
  corvane::test::TempDir dir;
  FileStorage storage;
  designer::TemplateFiles files(storage, L"Software\\Test\\RecentLinks");
  platform::MessageBoxRecorder boxes;
  const std::filesystem::path base = std::filesystem::canonical(dir.Path());
  std::filesystem::create_directory(base / "rf");
  const std::filesystem::path real = base / "rf" / "a.zlt";
  TemplateFile().Save(real);
  std::filesystem::create_directory_symlink(base / "rf", base / "rflink");
  std::filesystem::create_symlink(real, base / "alink.zlt");
  const std::wstring realPath = platform::WideFromPath(real);
  const std::filesystem::path other = base / "b.zlt";
  TemplateFile().Save(other);

  for (const std::filesystem::path& named : {real, base / "rflink" / "a.zlt", base / "alink.zlt"}) {
    ASSERT_TRUE(files.Open(platform::WideFromPath(named))) << named;
    EXPECT_EQ(files.GetPath(), platform::WideFromPath(named));
    EXPECT_EQ(files.GetTitle(), platform::WideFromPath(named.filename()));
    EXPECT_EQ(files.RecentFiles(), std::vector<std::wstring>{realPath}) << named;
  }
  ASSERT_TRUE(files.Save(nullptr));
  EXPECT_TRUE(std::filesystem::is_symlink(base / "alink.zlt")) << "the save kept the link";
  EXPECT_EQ(files.RecentFiles(), std::vector<std::wstring>{realPath});

  // A list written by an earlier version, holding the file under a link, is
  // mended by the next open of the file.
  const std::wstring list = std::wstring(L"Software\\Test\\RecentLinks\\") + designer::kRecentFileSection;
  RegWriteString(list, L"File1", platform::WideFromPath(other));
  RegWriteString(list, L"File2", platform::WideFromPath(base / "alink.zlt"));
  ASSERT_TRUE(files.Open(platform::WideFromPath(base / "rflink" / "a.zlt")));
  EXPECT_EQ(files.RecentFiles(), (std::vector<std::wstring>{realPath, platform::WideFromPath(other)}));
  EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
