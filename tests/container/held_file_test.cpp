// Replacing a save that another program holds open. Only Windows refuses
// that; elsewhere a rename over an open file always works.
#if defined(_WIN32)
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "container/file_io.h"
#include "container/native_file.h"

namespace container {
namespace {

namespace fs = std::filesystem;

// Plays the other program from within the test: hold opens the save through a second handle and
// release closes it. handle_ is INVALID_HANDLE_VALUE whenever nothing is held.
class HeldFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / pathFromUtf8("corvane 占用 " + std::to_string(GetCurrentProcessId()));
    // Process ids are reused, so a folder left by an earlier run may have this name. Leftover
    // files would upset the entry counts.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = utf8FromPath(folder_ / pathFromUtf8("名单 一.ROS"));
    ASSERT_TRUE(writeFileAtomically(path_, Bytes{1, 2, 3}));
  }
  void TearDown() override {
    // Must come before the removal: Windows does not delete a file whose open handle does not
    // share deletion. It also covers a test that stopped early at a failed ASSERT.
    release();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // Opens the save as the game does: reading, sharing neither writes nor
  // deletes.
  void hold() {
    handle_ = CreateFileW(pathFromUtf8(path_).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle_, INVALID_HANDLE_VALUE);
  }
  void release() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    // Resetting the handle makes a second call do nothing, so TearDown can call release after a
    // test already has.
    handle_ = INVALID_HANDLE_VALUE;
  }
  // Counts what lies in the folder; the empty braces make the end iterator. One entry means the
  // save alone.
  std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {})); }

  fs::path folder_;
  std::string path_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// The hold outlasts the whole call, so the write has to give up and report it. The bytes 1, 2, 3
// from SetUp must still be there.
TEST_F(HeldFile, AFileStillHeldFailsNamingTheGameAndKeepsItsBytes) {
  hold();
  const Status status = writeFileAtomically(path_, Bytes{9, 9});
  ASSERT_FALSE(status);
  EXPECT_NE(status.message().find("NBA 2K12"), std::string::npos) << status.message();
  EXPECT_NE(status.message().find("名单 一.ROS"), std::string::npos) << status.message();
  release();
  Bytes bytes;
  ASSERT_TRUE(readSaveFile(path_, bytes));
  EXPECT_EQ(bytes, (Bytes{1, 2, 3}));
  EXPECT_EQ(entries(), 1u);  // no temporary file left beside it
}

TEST_F(HeldFile, AFileReleasedWhileRetryingIsReplaced) {
  hold();
  std::thread releaser([this] {
    // The write begins while the save is held and succeeds only if its retries go on for longer
    // than these 300 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    release();
  });
  const Status status = writeFileAtomically(path_, Bytes{9, 9});
  // Join before the ASSERT below: a failed ASSERT returns from the test, and destroying a thread
  // that is still joinable ends the program. It also makes sure the thread is done with handle_
  // before TearDown uses it.
  releaser.join();
  ASSERT_TRUE(status) << status.message();
  Bytes bytes;
  ASSERT_TRUE(readSaveFile(path_, bytes));
  EXPECT_EQ(bytes, (Bytes{9, 9}));
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
}  // namespace container
#endif
