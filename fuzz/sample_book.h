#pragma once
// A small sample roster opened once per fuzzing process: the pages the
// readers of user input (CSV, filters, change rules) are checked against
// and the book the recipes run over.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "container/file_io.h"
#include "sample/sample_save.h"
#include "workbook/workbook.h"

namespace fuzzing {

// The book itself, for a target that edits it and puts it back.
inline workbook::Workbook& editableSampleBook() {
  // Made once and kept for the life of the process.
  static workbook::Workbook* const book = [] {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("corvane-fuzz-sample-" + std::to_string(::getpid()) + ".ROS");
    sample::SampleOptions options;
    options.scale = sample::Scale::Small;
    auto* opened = new workbook::Workbook;
    if (!container::writeFileAtomically(path.string(), sample::writeSample(options)).ok() ||
        !opened->open(path.string(), container::OpenAccess::ReadOnly).ok())
      std::abort();
    std::filesystem::remove(path);
    return opened;
  }();
  return *book;
}

inline const workbook::Workbook& sampleBook() { return editableSampleBook(); }

// Pages 1 to 29 from a byte.
inline int pageOfSelector(unsigned char selector) { return 1 + selector % container::kPageCount; }

}  // namespace fuzzing
