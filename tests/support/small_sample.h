#pragma once
// A small sample roster written into a folder of its own under the test
// temporary directory, removed again at the end: the save the tests that
// edit a workbook start from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "sample/sample_save.h"

namespace test_support {

class SmallSampleRoster {
 public:
  explicit SmallSampleRoster(const std::string& folderName)
      : folder_(std::filesystem::path(testing::TempDir()) / folderName) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / "sample.ROS").string();
    sample::SampleOptions options;
    options.scale = sample::Scale::Small;
    written_ = sample::writeSampleFile(path_, options).ok();
  }
  ~SmallSampleRoster() { std::filesystem::remove_all(folder_); }
  SmallSampleRoster(const SmallSampleRoster&) = delete;
  SmallSampleRoster& operator=(const SmallSampleRoster&) = delete;

  const std::string& path() const { return path_; }
  bool written() const { return written_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
  bool written_ = false;
};

}  // namespace test_support
