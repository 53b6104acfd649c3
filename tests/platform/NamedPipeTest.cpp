#include "NamedPipe.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "TestEnvironment.h"

namespace {

// Code under test that opens the pipe all the same, however often, for
// reading or for writing, returns from the open and comes to the end of
// the data at once, and the pipe tells that it was opened: a second reader
// no longer waits for good for a writer that the pipe let go of.
TEST(NamedPipeTest, EveryOpenOfTheCodeUnderTestReturnsAndIsSeen) {
  corvane::test::TempDir dir;
  const corvane::test::NamedPipe pipe(dir / "pipe");
  ASSERT_TRUE(pipe.IsMade());
  EXPECT_FALSE(pipe.WasOpened());
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int reader = ::open(pipe.Path().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    char byte = 0;
    ssize_t got = 0;
    while ((got = ::read(reader, &byte, 1)) > 0) {
    }
    EXPECT_EQ(got, 0) << "the read ended in an error";
    ::close(reader);
    EXPECT_TRUE(pipe.WasOpened());

    const int writer = ::open(pipe.Path().c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(::write(writer, "x", 1), 1);
    ::close(writer);
  }
}

}  // namespace
