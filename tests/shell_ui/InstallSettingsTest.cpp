/*
 * Checks the install settings kept in the registry store: the FS flag counts as set only for a
 * stored non-zero value, and the install path reads as empty when absent.
 */
#include "shell/ui/InstallSettings.h"

#include <gtest/gtest.h>

#include "common/RegistryHelpers.h"
#include "platform/RegistryStore.h"

TEST(InstallSettingsTest, FsFlagIsSetOnlyWhenStoredAndNotZero) {
  EXPECT_FALSE(IsFsFlagSet());  // missing
  RegWriteDword(kSettingsKey, L"FS", 1);
  EXPECT_TRUE(IsFsFlagSet());
  // Clearing writes zero rather than deleting the value, as the read below succeeds and overwrites
  // the 7 with 0.
  ClearFsFlag();
  EXPECT_FALSE(IsFsFlagSet());
  uint32_t stored = 7;
  EXPECT_EQ(RegReadDword(kSettingsKey, L"FS", &stored), kRegSuccess);
  EXPECT_EQ(stored, 0u);
}

TEST(InstallSettingsTest, InstallPathIsEmptyWhenMissing) {
  // The value is removed before and after, also when the test fails.
  struct NoInstallPath {
    NoInstallPath() { Remove(); }
    ~NoInstallPath() { Remove(); }
    static void Remove() { platform::RegistryStore::User().DeleteValue(kSettingsKey, L"InstallPath"); }
  } missing;
  // The fixture above removed the value, so this covers the missing case.
  EXPECT_EQ(ReadInstallPath(), L"");
  RegWriteString(kSettingsKey, L"InstallPath", L"/opt/Corvane/");
  EXPECT_EQ(ReadInstallPath(), L"/opt/Corvane/");
}
