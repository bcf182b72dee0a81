#pragma once
// Files for the open and save tests: a temporary folder per test, whole
// file reads and writes, and small sample saves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "container/codec.h"
#include "sample/sample_save.h"
#include "workbook/workbook.h"

namespace save_file_test {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() / ("corvane-workbook-" + std::string(info->test_suite_name()) + "-" +
                                         info->name() + "-" + std::to_string(::getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A path in the folder; "a/b" names b in the subfolder a, with the
  // platform's own separators, as the program writes paths.
  std::string file(const std::string& name) const { return (path_ / fs::path(name).make_preferred()).string(); }
  const fs::path& path() const { return path_; }
  // Names of everything in the folder, sorted.
  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(path_)) names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

inline container::Bytes readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return container::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeAll(const std::string& path, const container::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline container::Bytes seasonSample(container::SaveKind kind, bool checksum = false,
                                     sample::Scale scale = sample::Scale::Small, std::uint64_t seed = 7) {
  sample::SampleOptions options;
  options.kind = kind;
  options.scale = scale;
  options.seed = seed;
  options.checksum = checksum;
  return sample::writeSample(options);
}

inline workbook::SaveOptions noBackup() {
  workbook::SaveOptions options;
  options.backup = false;
  return options;
}

inline workbook::SaveOptions backupTo(const std::string& folder,
                                      std::optional<std::chrono::system_clock::time_point> now = std::nullopt) {
  workbook::SaveOptions options;
  options.backupFolder = folder;
  options.now = now;
  return options;
}

}  // namespace save_file_test
