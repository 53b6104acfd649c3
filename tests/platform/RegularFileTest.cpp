#include "platform/RegularFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "NamedPipe.h"
#include "TestEnvironment.h"

namespace {

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

TEST(RegularFileTest, ReadsTheBytesInTurnAndFailsPastTheEnd) {
  corvane::test::TempDir dir;
  WriteText(dir / "data.bin", "0123456789");
  platform::RegularFile file;
  std::wstring why = L"left over";
  ASSERT_TRUE(file.Open(dir / "data.bin", why));
  EXPECT_EQ(why, L"");
  EXPECT_EQ(file.GetSize(), 10u);
  std::vector<uint8_t> bytes(6);
  ASSERT_TRUE(file.Read(bytes.data(), 4));
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "0123");
  ASSERT_TRUE(file.Read(bytes.data(), 0));
  ASSERT_TRUE(file.Read(bytes.data(), 6));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "456789");
  EXPECT_FALSE(file.Read(bytes.data(), 1));

  // A second file in the same object; the size is the one it had when opened.
  WriteText(dir / "short.bin", "ab");
  ASSERT_TRUE(file.Open(dir / "short.bin", why));
  WriteText(dir / "short.bin", "");
  EXPECT_EQ(file.GetSize(), 2u);
  EXPECT_FALSE(file.Read(bytes.data(), 2));  // the file shrank under it
}

// What is no regular file is refused with the words that name it, a named
// pipe without blocking; a file that is not there with the system's words.
TEST(RegularFileTest, RefusesWhatIsNoRegularFileInWords) {
  corvane::test::TempDir dir;
  const corvane::test::NamedPipe pipe(dir / "pipe");
  ASSERT_TRUE(pipe.IsMade());
  struct Case {
    std::filesystem::path path;
    std::wstring why;
  };
  const Case cases[] = {
      {dir.Path(), L"it is a folder, not a file."},
      {pipe.Path(), L"it is a named pipe, not a file."},
      {"/dev/null", L"it is a device, not a file."},
  };
  for (const Case& c : cases) {
    platform::RegularFile file;
    std::wstring why;
    EXPECT_FALSE(file.Open(c.path, why)) << c.path;
    EXPECT_EQ(why, c.why) << c.path;
    uint8_t byte = 0;
    EXPECT_FALSE(file.Read(&byte, 1)) << c.path;
  }
  EXPECT_FALSE(pipe.WasOpened());
  platform::RegularFile file;
  std::wstring why;
  EXPECT_FALSE(file.Open(dir / "missing", why));
  EXPECT_NE(why, L"");
}

// A refusal that ends with the system's words ends as a sentence, with one
// full stop, whether those words end with one or not.
TEST(RegularFileTest, AReasonEndsTheSentenceWithOneFullStop) {
  struct Case {
    std::wstring why;
    std::wstring sentence;
  };
  const Case cases[] = {
      {L"No such file or directory", L"Cannot open x: No such file or directory."},
      {L"it is a folder, not a file.", L"Cannot open x: it is a folder, not a file."},
      {L"is it there?", L"Cannot open x: is it there?"},
      {L"error while writing to output stream\n", L"Cannot open x: error while writing to output stream."},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ReasonSentence(L"Cannot open x", c.why), c.sentence);
  EXPECT_EQ(platform::EndAsSentence(L"The file could not be written"), L"The file could not be written.");
}

}  // namespace
