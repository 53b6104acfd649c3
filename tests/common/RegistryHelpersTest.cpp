/*
 * Checks the registry helpers against the process's user store. Writing creates missing keys, and
 * strings come back NUL-terminated, as UTF-16 or, through the narrow reader, as UTF-8. Missing
 * values and short buffers give the not-found and more-data codes, with the size needed reported
 * back.
 */
#include "common/RegistryHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/RegistryStore.h"

// Every test works on a key of its own in the process's store, which the test
// main points at a throwaway config folder.

TEST(RegistryHelpersTest, WritingToAMissingKeyCreatesKeyAndValue) {
  // A key of each run's own: the store keeps what a run created.
  static int run = 0;
  // The static counter gives each repetition of the test in one process a new key name.
  const std::wstring key = L"Software\\Corvane\\Created" + std::to_wstring(++run);
  ASSERT_FALSE(platform::RegistryStore::User().KeyExists(key));
  EXPECT_EQ(RegWriteString(key, L"DatabaseFile", L"/data/Invoice.gdb"), kRegSuccess);
  EXPECT_TRUE(platform::RegistryStore::User().KeyExists(key));
  EXPECT_EQ(RegReadString(key, L"DatabaseFile"), L"/data/Invoice.gdb");
}

TEST(RegistryHelpersTest, StringsReadBackAsUtf16WithTerminator) {
  const std::wstring key = L"Software\\Corvane\\Utf16";
  ASSERT_EQ(RegWriteString(key, L"Name", L"A\u0416"), kRegSuccess);
  uint8_t buffer[16];
  std::memset(buffer, 0xAB, sizeof buffer);
  uint32_t size = sizeof buffer;
  ASSERT_EQ(RegReadValue(key, L"Name", buffer, &size), kRegSuccess);
  // Two UTF-16 code units and a two-byte terminator make 6 bytes, and the size reports exactly
  // what was written.
  ASSERT_EQ(size, 6u);
  const uint8_t expected[] = {0x41, 0, 0x16, 0x04, 0, 0};
  EXPECT_EQ(std::memcmp(buffer, expected, sizeof expected), 0);
  EXPECT_EQ(buffer[6], 0xAB);  // nothing written past the value

  ASSERT_EQ(RegWriteString(key, L"Empty", L""), kRegSuccess);
  size = sizeof buffer;
  ASSERT_EQ(RegReadValue(key, L"Empty", buffer, &size), kRegSuccess);
  EXPECT_EQ(size, 2u);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[1], 0);
}

TEST(RegistryHelpersTest, NarrowReadGivesUtf8WithTerminator) {
  ASSERT_EQ(RegWriteString(L"Software\\Corvane\\Narrow", L"DatabaseFile", L"/d/\u0436.gdb"), kRegSuccess);
  char buffer[1024];
  uint32_t size = sizeof buffer;
  ASSERT_EQ(RegReadValueA("Software\\Corvane\\Narrow", "DatabaseFile", buffer, &size), kRegSuccess);
  // The narrow form counts UTF-8 bytes: three ASCII characters, two bytes for the letter, four
  // more characters and the NUL make 10.
  EXPECT_EQ(size, 10u);
  EXPECT_STREQ(buffer, "/d/\xD0\xB6.gdb");
}

TEST(RegistryHelpersTest, MissingValueIsNotFoundAndLeavesBufferAlone) {
  const std::wstring key = L"Software\\Corvane\\Missing";
  uint8_t buffer[8];
  std::memset(buffer, 0xAB, sizeof buffer);
  uint32_t size = sizeof buffer;
  EXPECT_EQ(RegReadValue(key, L"Nothing", buffer, &size), kRegNotFound);
  // A failed read leaves the caller's buffer alone, so every byte still holds the fill pattern.
  for (uint8_t b : buffer) EXPECT_EQ(b, 0xAB);
  size = sizeof buffer;
  EXPECT_EQ(RegReadValueA("Software\\Corvane\\Missing", "Nothing", buffer, &size), kRegNotFound);

  uint32_t number = 77;
  EXPECT_EQ(RegReadDword(key, L"Nothing", &number), kRegNotFound);
  // On failure the DWORD reader zeroes its output rather than leaving the earlier 77.
  EXPECT_EQ(number, 0u);
  EXPECT_EQ(RegReadString(key, L"Nothing"), std::nullopt);
  EXPECT_EQ(RegReadBinary(key, L"Nothing"), std::nullopt);
  // Reading opened (created) the key, as the registry helpers always do.
  EXPECT_TRUE(platform::RegistryStore::User().KeyExists(key));
}

TEST(RegistryHelpersTest, TooSmallBufferGivesMoreDataAndTheSizeNeeded) {
  const std::wstring key = L"Software\\Corvane\\Small";
  ASSERT_EQ(RegWriteString(key, L"Path", L"abcd"), kRegSuccess);
  uint8_t buffer[9];
  uint32_t size = sizeof buffer;
  EXPECT_EQ(RegReadValue(key, L"Path", buffer, &size), kRegMoreData);
  // On a short buffer the size is set to the bytes needed: four UTF-16 characters and the
  // terminator make 10.
  EXPECT_EQ(size, 10u);
  // The narrow read needs only 5 bytes, so a size of 4 is given to force the short case.
  size = 4;
  EXPECT_EQ(RegReadValueA("Software\\Corvane\\Small", "Path", buffer, &size), kRegMoreData);
  EXPECT_EQ(size, 5u);  // "abcd" and its terminator
  size = 0;
  EXPECT_EQ(RegReadValue(key, L"Path", nullptr, &size), kRegSuccess);  // size query
  EXPECT_EQ(size, 10u);
}

TEST(RegistryHelpersTest, DwordAndBinaryRoundTrip) {
  const std::wstring key = L"Software\\Corvane\\Numbers";
  ASSERT_EQ(RegWriteDword(key, L"FS", 0x80000001u), kRegSuccess);
  uint32_t number = 0;
  ASSERT_EQ(RegReadDword(key, L"FS", &number), kRegSuccess);
  EXPECT_EQ(number, 0x80000001u);

  // A 44-byte value with a few leading bytes set and the rest zero.
  const uint8_t placement[44] = {44, 0, 0, 0, 1, 2, 3};
  ASSERT_EQ(RegWriteBinary(key, L"Main", placement, sizeof placement), kRegSuccess);
  uint8_t read[44] = {};
  uint32_t size = sizeof read;
  ASSERT_EQ(RegReadValue(key, L"Main", read, &size), kRegSuccess);
  EXPECT_EQ(size, 44u);
  EXPECT_EQ(std::memcmp(read, placement, sizeof placement), 0);
  EXPECT_EQ(RegReadBinary(key, L"Main"), std::string(reinterpret_cast<const char*>(placement), 44));
  // A DWORD read of a 44-byte value does not fit.
  EXPECT_EQ(RegReadDword(key, L"Main", &number), kRegMoreData);
  // Even this size mismatch leaves the output zeroed.
  EXPECT_EQ(number, 0u);
}

TEST(RegistryHelpersTest, TextEndsAtItsFirstNul) {
  const std::wstring key = L"Software\\Corvane\\Nul";
  // The wstring is built with an explicit length of 5, so the NUL and what follows it reach the
  // writer.
  ASSERT_EQ(RegWriteString(key, L"Cut", std::wstring(L"ab\0cd", 5)), kRegSuccess);
  EXPECT_EQ(RegReadString(key, L"Cut"), L"ab");
}
