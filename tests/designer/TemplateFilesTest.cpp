#include "designer/TemplateFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "TestEnvironment.h"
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
                                       platform::FromUtf8(std::generic_category().message(ENOENT)));
  EXPECT_EQ(boxes.Shown()[1].text.rfind(L"Cannot write the file " + unwritable + L": ", 0), 0u)
      << platform::ToUtf8(boxes.Shown()[1].text);
  EXPECT_EQ(boxes.Shown()[2].text.rfind(L"Cannot open " + platform::WideFromPath(broken) + L":\n", 0), 0u)
      << platform::ToUtf8(boxes.Shown()[2].text);
  for (const platform::ShownMessage& shown : boxes.Shown()) EXPECT_EQ(shown.caption, designer::kAppTitle);
}

}  // namespace
