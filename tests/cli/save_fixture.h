#pragma once
// What the tests of corvane-cli share: a sample save in a folder of its
// own, the command run in-process with its output kept, and (outside
// Windows) the program itself started with its output going to given files
// or devices.
#include <fcntl.h>
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/wait.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "container/checksum.h"
#include "container/file_io.h"
#include "sample/sample_save.h"
#include "workbook/workbook.h"

namespace cli_test {

namespace fs = std::filesystem;

inline constexpr int kPlayers = 1;
inline constexpr int kBirthYear = 19;  // "出生年", an integer column 1..4095

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

#if !defined(_WIN32)  // the tests that start the program itself fork it
// Runs the program with its output going to the files (or devices) given;
// returns the raw wait status.
inline int runProgram(const std::vector<std::string>& args, const std::string& out, const std::string& err,
                      const char* lockWait = nullptr) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (lockWait) ::setenv("CORVANE_LOCK_WAIT_SECONDS", lockWait, 1);
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(outFd, 1);
    ::dup2(errFd, 2);
    std::vector<char*> argv{const_cast<char*>(CORVANE_CLI_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(CORVANE_CLI_PATH, argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}
#endif

// A sample roster "ROSTER.ROS" in a folder of its own for each test (named
// by `prefix`, the process and the test), its bytes as written, and the
// command run in-process with its output kept and its backups going to the
// folder's "backup".
class SampleSaveCli : public ::testing::Test {
 protected:
  explicit SampleSaveCli(std::string prefix, sample::Scale scale = sample::Scale::Small)
      : prefix_(std::move(prefix)), scale_(scale) {}

  void SetUp() override {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');  // a case of a parametrised test
    folder_ = fs::temp_directory_path() / ("corvane-" + prefix_ + "-" + std::to_string(::getpid()) + "-" + test);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    save_ = (folder_ / "ROSTER.ROS").string();
    writeSample(save_, container::ChecksumOrder::None, scale_);
    original_ = readFile(save_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static void writeSample(const std::string& path, container::ChecksumOrder order,
                          sample::Scale scale = sample::Scale::Small) {
    sample::SampleOptions options;
    options.scale = scale;
    options.checksum = order != container::ChecksumOrder::None;
    options.checksumOrder = order;
    ASSERT_TRUE(sample::writeSampleFile(path, options).ok());
  }
  std::string writeCsv(const std::string& text, const std::string& name = "in.csv") {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  int run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    cli::Environment env{out_, err_};
    env.backupSetting = [this] { return (folder_ / "backup").string(); };
    if (lockWait_) env.lockWait = *lockWait_;
    return cli::runCli(args, env);
  }

  std::string prefix_;
  sample::Scale scale_;
  std::optional<std::chrono::milliseconds> lockWait_;
  fs::path folder_;
  std::string save_;
  std::string original_;
  std::ostringstream out_, err_;
};

class SafeSaveCli : public SampleSaveCli {
 protected:
  SafeSaveCli() : SampleSaveCli("safe-save") { lockWait_ = std::chrono::milliseconds(300); }
  void TearDown() override {
    container::setFileStepHook({});
    SampleSaveCli::TearDown();
  }
  // A birth year for record `record` that differs from the one it has.
  std::string newYear(int record) {
    workbook::Workbook book;
    EXPECT_TRUE(book.open(save_));
    const std::string now = book.grid(kPlayers).cell(record + 1, kBirthYear);
    const std::string year = std::to_string(1950 + record);
    return year == now ? std::to_string(1900 + record) : year;
  }
  // Everything in the save's folder other than the save, the CSV and the
  // (empty) backup folder.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (name == "ROSTER.ROS" || name == "in.csv" || (name == "backup" && entry.is_directory())) continue;
      names.push_back(fs::relative(entry.path(), folder_).string());
    }
    return names;
  }
};

}  // namespace cli_test
