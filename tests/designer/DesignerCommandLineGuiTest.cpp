// The designer started with a template file whose name is not ASCII opens
// that file, under the C locale as under C.UTF-8: the name on the command
// line reaches the file system as the bytes that were given. Its windows are
// made under the locale it was started with, so that the toolkit's own texts
// come in the user's language.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ProgramProcess.h"
#include "Locales.h"
#include "TestEnvironment.h"
#include "template/CPlandelDoc.h"

namespace corvane::test {
namespace {

TEST(DesignerCommandLineGuiTest, ATemplateWithANonAsciiNameOpensUnderEveryLocale) {
  TempDir dir;
  const std::filesystem::path file = dir / "Rechnung-M\xc3\xbcller.zlt";
  CPlandelDoc doc;
  doc.OnNewDocument();
  doc.Save(file);
  for (const char* locale : {"C", "C.UTF-8"}) {
    SCOPED_TRACE(locale);
    ProgramProcess designer(
        CORVANE_DESIGNER, {file.string()},
        {std::string("LC_ALL=") + locale, "XDG_CONFIG_HOME=" + (dir / "config").string()});
    ASSERT_GT(designer.Pid(), 0);
    // The main window names the opened file.
    std::vector<std::string> titles;
    EXPECT_TRUE(PollUntil(
        [&] {
          titles = WindowTitles(designer.Pid());
          for (const std::string& title : titles)
            if (title == "Rechnung-M\xc3\xbcller.zlt - Corvan Designer") return true;
          return false;
        },
        std::chrono::seconds(60)))
        << (titles.empty() ? std::string("no window") : titles[0]);
  }
}

TEST(DesignerCommandLineGuiTest, ItsWindowsAreMadeUnderTheLocaleItWasStartedWith) {
  ASSERT_TRUE(InstalledLocale("de_DE.UTF-8"));
  TempDir dir;
  for (const char* locale : {"de_DE.UTF-8", "C"}) {
    SCOPED_TRACE(locale);
    ProgramProcess designer(CORVANE_DESIGNER, {},
                            {std::string("LC_ALL=") + locale, "XDG_CONFIG_HOME=" + (dir / "config").string()});
    ASSERT_GT(designer.Pid(), 0);
    std::string made;
    EXPECT_TRUE(PollUntil(
        [&] {
          made = WindowLocale(designer.Pid(), "Untitled - Corvan Designer");
          return !made.empty();
        },
        std::chrono::seconds(60)));
    EXPECT_EQ(made, locale);
  }
}

}  // namespace
}  // namespace corvane::test
