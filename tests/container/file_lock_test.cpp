// The lock a save holds from reading to replacing: whichever path names the
// save, a second saver waits for the first.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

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
  EXPECT_TRUE(second.acquire(save_, milliseconds(0)));
}

#if defined(_WIN32)
// The lock is a file in the temporary folder: nothing of it stays there once
// the last holder lets go, so an uninstall leaves nothing behind. The
// temporary folder is one of this test's own (TMP), which no other test
// program locks in.
TEST_F(FileLockTest, TheLockFileGoesWithItsLastHolder) {
  const fs::path temporary = folder_ / "temp";
  fs::create_directories(temporary);
  struct TemporaryFolder {
    std::wstring old = _wgetenv(L"TMP") ? _wgetenv(L"TMP") : L"";
    ~TemporaryFolder() { _wputenv_s(L"TMP", old.c_str()); }
  } restore;
  ASSERT_EQ(_wputenv_s(L"TMP", temporary.c_str()), 0);
  const fs::path locks = temporary / "corvane-locks";
  {
    FileLock first;
    ASSERT_TRUE(first.acquire(save_, milliseconds(0)));
    EXPECT_FALSE(fs::is_empty(locks));
    {
      FileLock waiting;
      EXPECT_FALSE(waiting.acquire(otherSpelling(), milliseconds(0)));
    }
    EXPECT_FALSE(fs::is_empty(locks)) << "the holder's lock went with the one that waited";
    // Another save's lock, let go first, leaves the folder to this one.
    const std::string otherSave = utf8FromPath(folder_ / "other.ROS");
    ASSERT_TRUE(writeFileAtomically(otherSave, Bytes{4}));
    FileLock other;
    ASSERT_TRUE(other.acquire(otherSave, milliseconds(0)));
    other.release();
    EXPECT_FALSE(fs::is_empty(locks));
    first.release();
    EXPECT_FALSE(fs::exists(locks));
    FileLock again;
    EXPECT_TRUE(again.acquire(save_, milliseconds(0)));
  }
}
#endif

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

TEST_F(FileLockTest, ANewPathIsLockedUntilItsFirstSaverHasMadeIt) {
  const std::string fresh = utf8FromPath(folder_ / pathFromUtf8("新 一.ROS"));
  FileLock first;
  ASSERT_TRUE(first.acquire(fresh, milliseconds(0), FileLock::Missing::LockFolder));
  std::vector<std::string> spellings{fresh, utf8FromPath(folder_ / "." / pathFromUtf8("新 一.ROS"))};
#if !defined(_WIN32)
  fs::create_symlink(pathFromUtf8("新 一.ROS"), folder_ / "dangling.ROS");
  spellings.push_back(utf8FromPath(folder_ / "dangling.ROS"));
#endif
  for (const std::string& path : spellings) {
    FileLock second;
    const Status status = second.acquire(path, milliseconds(100), FileLock::Missing::LockFolder);
    EXPECT_FALSE(status) << path;
    EXPECT_NE(status.message().find("being saved by another program"), std::string::npos) << status.message();
  }
  // The first saver makes the file: a second one now locks that file, which
  // a third one waits for.
  ASSERT_TRUE(writeFileAtomically(fresh, Bytes{7}));
  first.release();
  FileLock second, third;
  ASSERT_TRUE(second.acquire(fresh, milliseconds(0), FileLock::Missing::LockFolder));
  EXPECT_FALSE(third.acquire(fresh, milliseconds(50)));
  // The lock on the folder went with the file's: another new path is free.
  EXPECT_TRUE(third.acquire(utf8FromPath(folder_ / "other.ROS"), milliseconds(0), FileLock::Missing::LockFolder));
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
