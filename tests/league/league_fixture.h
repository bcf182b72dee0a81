#pragma once
// A sample save opened in a Workbook for the league-table tests: its bytes
// can be crafted before opening, and a save can be rebuilt in memory or
// written and reopened.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "../workbook/grid_backdoor.h"
#include "container/codec.h"
#include "container/file_io.h"
#include "container/save_kind.h"
#include "container/string_pool.h"
#include "container/table_directory.h"
#include "sample/sample_save.h"
#include "workbook/workbook.h"

namespace league_test {

using container::Bytes;
using container::TableId;

inline constexpr std::size_t kTeamRecordSize = 764;

// A folder of its own for the running test.
inline std::string testFolder(const std::string& prefix) {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = prefix + info->test_suite_name() + "_" + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / name;
  std::filesystem::create_directories(folder);
  return folder.string();
}

inline Bytes sampleBytes(sample::Scale scale, container::SaveKind kind, std::uint64_t seed) {
  sample::SampleOptions options;
  options.kind = kind;
  options.scale = scale;
  options.seed = seed;
  return sample::writeSample(options);
}

class OpenedSample {
 public:
  explicit OpenedSample(Bytes bytes, container::SaveKind kind = container::SaveKind::Roster)
      : bytes_(std::move(bytes)), path_(testFolder("league_") + "/save" + std::string(container::kindExtension(kind))) {
    reopen();
  }

  workbook::Workbook& book() { return *book_; }
  Bytes& bytes() { return bytes_; }
  const container::TableRegion& region(TableId id) const { return book_->tables().region(id); }
  const views::Grid& grid(TableId id) const { return book_->grid(container::pageOf(id)); }
  // The grid behind the edit protocol, for tampering no user can do.
  views::Grid& tamperedGrid(TableId id) { return workbook::GridBackdoor::grid(*book_, container::pageOf(id)); }
  std::string cell(TableId id, int row, int column) { return grid(id).cell(row, column); }
  views::CheckOutcome edit(TableId id, int row, int column, const std::string& text) {
    return book_->editCell(container::pageOf(id), row, column, text);
  }

  // Image offset of record k of a table.
  std::size_t recordAt(TableId id, std::size_t k) const { return region(id).start + k * region(id).recordSize; }

  // Writes the (crafted) bytes and opens them again.
  void reopen() {
    ASSERT_TRUE(container::writeFileAtomically(path_, bytes_).ok());
    book_ = std::make_unique<workbook::Workbook>();
    const container::Status opened = book_->open(path_);
    ASSERT_TRUE(opened.ok()) << opened.message();
  }

  void putWord(std::size_t position, std::uint32_t value) { container::writeLeUint(bytes_, position, 4, value); }

  // The value a reference field at `position` holds for record `index`.
  std::uint32_t pointerTo(TableId target, std::size_t recordSize, std::size_t position, std::size_t index) const {
    const auto to = static_cast<std::int64_t>(region(target).start + index * recordSize);
    return static_cast<std::uint32_t>(container::encodePointer(position, to));
  }
  std::uint32_t teamPointer(std::size_t position, std::size_t index) const {
    return pointerTo(TableId::Teams, kTeamRecordSize, position, index);
  }
  std::uint32_t playerPointer(std::size_t position, std::size_t index) const {
    return pointerTo(TableId::Players, container::kPlayerRecordSize, position, index);
  }

  // The image a save would write now.
  Bytes rebuilt() {
    Bytes out;
    const container::Status s = book_->rebuildInMemory(out);
    EXPECT_TRUE(s.ok()) << s.message();
    return out;
  }

  // Saves (no backup) and opens the saved file.
  void saveAndReopen() {
    workbook::SaveOptions options;
    options.backup = false;
    const workbook::SaveResult saved = book_->save(options);
    ASSERT_TRUE(saved.ok()) << saved.status.message();
    ASSERT_TRUE(container::readSaveFile(path_, bytes_).ok());
    reopen();
  }

  // Places a text after the strings of the spill area (where a save keeps
  // it) and returns its image offset.
  std::size_t placeSpillText(const std::string& text) {
    const container::TableRegion& spill = region(TableId::SpillArea);
    std::size_t at = spill.start;
    // After the last string: the first run of 64 zero bytes, past one NUL.
    const auto run = container::findZeroRun(container::ByteSpan(bytes_).subspan(spill.start, spill.size), 64);
    if (run) at = spill.start + *run + (*run % 2) + 2;
    const Bytes encoded = container::encodeText(text);
    std::copy(encoded.begin(), encoded.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
    return at;
  }

 private:
  Bytes bytes_;
  std::string path_;
  std::unique_ptr<workbook::Workbook> book_;
};

}  // namespace league_test
