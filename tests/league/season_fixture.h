#pragma once
// A sample save opened in a Workbook for the tests of colleges, schedules,
// player statistics and the name lists: its bytes can be crafted before
// opening, and a save can be rebuilt in memory or written and reopened.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "container/codec.h"
#include "container/file_io.h"
#include "container/save_kind.h"
#include "container/table_directory.h"
#include "sample/sample_save.h"
#include "workbook/workbook.h"

namespace season_test {

using container::Bytes;
using container::TableId;

inline constexpr TableId kSchedules[] = {TableId::Schedule82, TableId::Schedule58, TableId::Schedule29,
                                         TableId::Schedule14, TableId::SchedulePreseason};
inline constexpr TableId kSeasonTables[] = {TableId::Colleges,   TableId::Schedule82,        TableId::Schedule58,
                                            TableId::Schedule29, TableId::Schedule14,        TableId::SchedulePreseason,
                                            TableId::PlayerStats, TableId::FirstNames,       TableId::LastNames};
inline constexpr TableId kLocatedTables[] = {TableId::Arenas,    TableId::Teams,   TableId::Staff,     TableId::Plays,
                                             TableId::TeamStats, TableId::Jerseys, TableId::HeadShapes};

inline Bytes Sample(sample::Scale scale = sample::Scale::Small, container::SaveKind kind = container::SaveKind::Roster,
                    std::uint64_t seed = 11) {
  sample::SampleOptions options;
  options.kind = kind;
  options.scale = scale;
  options.seed = seed;
  return sample::WriteSample(options);
}

class SeasonBook {
 public:
  explicit SeasonBook(Bytes bytes, container::SaveKind kind = container::SaveKind::Roster) : bytes_(std::move(bytes)) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("season_") + info->test_suite_name() + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / name;
    std::filesystem::create_directories(folder);
    path_ = (folder / ("save" + std::string(container::KindExtension(kind)))).string();
    reopen();
  }

  workbook::Workbook& book() { return *book_; }
  Bytes& bytes() { return bytes_; }
  const container::TableRegion& region(TableId id) const { return book_->tables().region(id); }
  views::Grid& grid(TableId id) { return book_->grid(container::PageOf(id)); }
  const std::string& cell(TableId id, int row, int column) { return grid(id).cell(row, column); }
  std::size_t recordAt(TableId id, std::size_t k) const { return region(id).start + k * region(id).recordSize; }
  views::CheckOutcome edit(TableId id, int row, int column, const std::string& text) {
    return book_->editCell(container::PageOf(id), row, column, text);
  }

  // Writes the (crafted) bytes and opens them.
  void reopen() {
    ASSERT_TRUE(container::WriteFileAtomically(path_, bytes_).ok());
    book_ = std::make_unique<workbook::Workbook>();
    const container::Status opened = book_->open(path_);
    ASSERT_TRUE(opened.ok()) << opened.message();
  }

  // The image a save would write now.
  Bytes rebuilt() {
    Bytes out;
    const container::Status s = book_->rebuildInMemory(out);
    EXPECT_TRUE(s.ok()) << s.message();
    return out;
  }

  // Saves without a backup and opens the saved file again.
  void saveAndReopen() {
    workbook::SaveOptions options;
    options.backup = false;
    const workbook::SaveResult saved = book_->save(options);
    ASSERT_TRUE(saved.ok()) << saved.status.message();
    ASSERT_TRUE(container::ReadSaveFile(path_, bytes_).ok());
    reopen();
  }

 private:
  Bytes bytes_;
  std::string path_;
  std::unique_ptr<workbook::Workbook> book_;
};

// The bytes of one table of an image.
inline Bytes TableBytes(const Bytes& image, const container::TableRegion& region) {
  return Bytes(image.begin() + static_cast<std::ptrdiff_t>(region.start),
               image.begin() + static_cast<std::ptrdiff_t>(region.start + region.count * region.recordSize));
}

inline Bytes RecordBytes(const Bytes& image, const container::TableRegion& region, std::size_t k) {
  const auto from = image.begin() + static_cast<std::ptrdiff_t>(region.start + k * region.recordSize);
  return Bytes(from, from + static_cast<std::ptrdiff_t>(region.recordSize));
}

// Image offset a pointer field at `position` aims at.
inline std::int64_t TargetOf(const Bytes& image, std::size_t position) { return container::ResolvePointer(image, position); }

}  // namespace season_test
