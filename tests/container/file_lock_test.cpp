// The lock a save holds from reading to replacing: whichever path names the
// save, a second saver waits for the first.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "container/file_io.h"
#include "container/file_lock.h"
#include "container/native_file.h"

namespace container {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

class FileLockTest : public ::testing::Test {
 protected:
  // The random number keeps runs at the same time out of each other's folder. Names with a space
  // and Chinese characters send each path through the UTF-8 conversion. The save has to exist
  // before a test starts, because acquire fails on a missing one.
  void SetUp() override {
    folder_ = fs::temp_directory_path() / pathFromUtf8("corvane 锁 " + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    save_ = utf8FromPath(folder_ / pathFromUtf8("名单 一.ROS"));
    ASSERT_TRUE(writeFileAtomically(save_, Bytes{1, 2, 3}));
  }
  // The error_code overload reports a failed removal without throwing. Locks are locals of the
  // test bodies, so they are destroyed before this runs.
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // Another path to the same save: the name in capitals where the file
  // system ignores letter case, else a symbolic link.
  std::string otherSpelling() const {
#if defined(_WIN32)
    return utf8FromPath(folder_ / pathFromUtf8("名单 一.ros"));
#else
    const fs::path link = folder_ / "link.ROS";
    // Works once per test: create_symlink throws if the link already exists.
    fs::create_symlink(pathFromUtf8(save_), link);
    return utf8FromPath(link);
#endif
  }

  fs::path folder_;
  std::string save_;
};

// The first lock stays held through the loop, so both paths must meet it, which shows that the
// lock belongs to the file and not to the spelling of its path. Each attempt gives up after 100 ms
// and must end holding nothing.
TEST_F(FileLockTest, ASecondSaverWaitsForTheFirstWhateverPathItUses) {
  FileLock first;
  ASSERT_TRUE(first.acquire(save_, milliseconds(0)));
  for (const std::string& path : {save_, otherSpelling()}) {
    FileLock second;
    const Status status = second.acquire(path, milliseconds(100));
    EXPECT_FALSE(status) << path;
    EXPECT_NE(status.message().find("being saved by another program"), std::string::npos) << status.message();
    EXPECT_FALSE(second.held());
  }
  first.release();
  FileLock second;
  // A wait of 0 ms shows that release frees the save at once.
  EXPECT_TRUE(second.acquire(save_, milliseconds(0)));
}

// The lock must not shut out its own holder, who reads and replaces the save while it is held. The
// second read goes by path again and must find the new bytes 4, 5, so the replacement really took
// the save's place.
TEST_F(FileLockTest, TheHolderMayReadAndReplaceTheSave) {
  FileLock lock;
  ASSERT_TRUE(lock.acquire(save_, milliseconds(0)));
  Bytes read;
  ASSERT_TRUE(readSaveFile(save_, read, OpenAccess::WriteIfAllowed));
  EXPECT_EQ(read, (Bytes{1, 2, 3}));
  const Status replaced = writeFileAtomically(save_, Bytes{4, 5});
  ASSERT_TRUE(replaced) << replaced.message();
  ASSERT_TRUE(readSaveFile(save_, read));
  EXPECT_EQ(read, (Bytes{4, 5}));
}

// acquire does not create the save it is asked to lock. The message must carry the file name in
// UTF-8, as it was passed in.
TEST_F(FileLockTest, AMissingSaveIsNamedInTheMessage) {
  FileLock lock;
  const std::string missing = utf8FromPath(folder_ / pathFromUtf8("没有.ROS"));
  const Status status = lock.acquire(missing, milliseconds(0));
  ASSERT_FALSE(status);
  EXPECT_NE(status.message().find("没有.ROS"), std::string::npos) << status.message();
}

}  // namespace
}  // namespace container
