/*
 * Tests the output channel that stands for a printer port. System errors become numbered device
 * error codes. An open appends to what the target already holds, and a failed open or write
 * reports its code rather than waiting. Also checks which typed keys the memory console hands to
 * polling.
 */
#include "platform/output_channel.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "platform/memory_console.h"
#include "testing/temp_folder.h"

namespace platform {
namespace {

// Reads in binary, so embedded NULs and CR bytes survive the comparison.
std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Errors outside the table become 100 plus the errno value, as the EISDIR case shows.
TEST(DeviceErrorCode, SystemErrorsMapToTheCodesShown) {
  const std::pair<int, int> cases[] = {
      {ENOSPC, 61},
      {EROFS, 70},
      {EACCES, 75},
      {EPERM, 75},
      {ENOENT, 76},
      {ENOTDIR, 76},
      {ENXIO, 68},
      {ENODEV, 68},
      {EPIPE, 68},
      {EIO, 57},
      {ETIMEDOUT, 24},
      // Anything else lies outside the table of known codes.
      {EISDIR, 100 + EISDIR},
  };
  for (const auto& [error, code] : cases) EXPECT_EQ(device_error_code(error), code) << error;
}

TEST(OutputChannel, AFileKeepsWhatItHeldAndGrows) {
  testing_support::TempFolder folder;
  const auto path = folder.path() / "prn";
  {
    auto opened = open_output_channel(path);
    ASSERT_TRUE(opened.channel);
    EXPECT_EQ(opened.channel->write("first\r\n"), 0);
  }
  {
    auto opened = open_output_channel(path);
    ASSERT_TRUE(opened.channel);
    // The explicit length of 9 keeps the embedded NUL. The file ends with 7 + 9 = 16 bytes, the
    // second write added after the first.
    EXPECT_EQ(opened.channel->write(std::string("\x1B@\0second", 9)), 0);
  }
  EXPECT_EQ(contents(path), std::string("first\r\n\x1B@\0second", 16));
}

TEST(OutputChannel, FailuresGiveTheirCodesAndNeverWait) {
  testing_support::TempFolder folder;
  // /dev/full opens but refuses every write with ENOSPC, which maps to 61.
  auto full = open_output_channel("/dev/full");
  ASSERT_TRUE(full.channel);
  EXPECT_EQ(full.channel->write("x"), 61);
  EXPECT_EQ(full.channel->write("x"), 61);  // and again on every try

  auto missing = open_output_channel(folder.path() / "no" / "prn");
  EXPECT_FALSE(missing.channel);
  // A missing parent folder gives ENOENT's code 76.
  EXPECT_EQ(missing.error, 76);

  auto folder_itself = open_output_channel(folder.path());
  EXPECT_FALSE(folder_itself.channel);
  EXPECT_EQ(folder_itself.error, 100 + EISDIR);

  // A pipe that nobody reads: the open fails at once instead of waiting for a reader.
  const auto fifo = folder.path() / "fifo";
  // Makes a FIFO with no process reading it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto unread = open_output_channel(fifo);
  EXPECT_FALSE(unread.channel);
  // 68 is the code the table gives ENXIO, ENODEV and EPIPE.
  EXPECT_EQ(unread.error, 68);
}

// Keys from type() are given only to wait_key. Keys from type_while_busy() are the only ones
// poll_key returns, each once.
TEST(MemoryConsole, PollingTakesOnlyKeysPressedWhileBusy) {
  MemoryConsole console;
  Screen screen;
  console.type("a");
  console.type_while_busy("\x1B");
  EXPECT_EQ(console.poll_key(screen), std::nullopt);  // "a" waits for a question
  EXPECT_EQ(console.wait_key(screen), "a");
  EXPECT_EQ(console.poll_key(screen), "\x1B");
  EXPECT_EQ(console.poll_key(screen), std::nullopt);
}

}  // namespace
}  // namespace platform
