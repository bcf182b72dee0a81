#pragma once
// A full-capacity sample roster (every table at its capacity) of a seed,
// written to a temporary file and opened: the saves the comparison
// benchmarks work on. Null when it cannot be written or opened.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "sample/sample_save.h"
#include "workbook/workbook.h"

inline std::unique_ptr<workbook::Workbook> openFullSample(std::uint64_t seed, const std::string& prefix) {
  const auto path = std::filesystem::temp_directory_path() / (prefix + std::to_string(seed) + ".ROS");
  sample::SampleOptions options;
  options.scale = sample::Scale::Full;
  options.seed = seed;
  auto book = std::make_unique<workbook::Workbook>();
  const bool ok = sample::writeSampleFile(path.string(), options).ok() && book->open(path.string()).ok();
  std::filesystem::remove(path);
  if (!ok) book.reset();
  return book;
}
