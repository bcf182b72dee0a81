#pragma once
// One open-and-save round of arbitrary bytes, shared by the fuzz target and
// the test that replays the inputs it once crashed on.
//
// Input layout: the first byte chooses the kind; the rest is the file as a
// roster would hold it. For kinds whose header lies further in, zero bytes
// are inserted after the first 12 so that the same bytes land at that
// kind's base offset (pointers are self-relative, so the layout holds).
// The file is opened through the workbook exactly as the editor opens it,
// rebuilt in memory, edited in one cell and rebuilt again; each rebuilt
// image must open again to the same tables.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "container/save_kind.h"
#include "workbook/workbook.h"

namespace fuzzing {

inline const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                           : std::filesystem::temp_directory_path();
    std::filesystem::path made = base / ("corvane-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
}

inline container::SaveKind kindOfSelector(std::uint8_t selector) {
  // Rosters nearly always: every kind shares the layout, and the small base
  // offset keeps the files small and the runs fast.
  if (selector < 247) return container::SaveKind::Roster;
  return static_cast<container::SaveKind>(1 + selector % 9);
}

// What a save would write opens again, to the same tables: empty when it
// does, otherwise what broke.
inline std::string reopenedAsBefore(const workbook::Workbook& book, const container::Bytes& rebuilt,
                                    const std::filesystem::path& opened) {
  std::filesystem::path path = opened;
  path.replace_filename("rebuilt" + opened.extension().string());
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(rebuilt.data()), static_cast<std::streamsize>(rebuilt.size()));
  }
  workbook::Workbook again;
  if (const container::Status s = again.open(path.string()); !s) return "a rebuilt save does not open: " + s.message();
  if (again.hasTables() != book.hasTables()) return "a rebuilt save opens without its tables";
  if (!book.hasTables()) return {};
  for (const container::TableInfo& info : container::allTables()) {
    const container::TableRegion& before = book.tables().region(info.id);
    const container::TableRegion& after = again.tables().region(info.id);
    if (before.start != after.start || before.size != after.size || before.count != after.count)
      return "a rebuilt save opens with " + std::string(info.slug) + " elsewhere";
  }
  return {};
}

// Empty when every promise held; otherwise what broke.
inline std::string runOpenSaveCase(std::span<const std::uint8_t> input) {
  if (input.empty()) return {};
  const container::SaveKind kind = kindOfSelector(input[0]);
  const std::span<const std::uint8_t> payload = input.subspan(1);
  std::string file;
  file.reserve(payload.size());
  const std::size_t head = std::min<std::size_t>(12, payload.size());
  file.append(reinterpret_cast<const char*>(payload.data()), head);
  if (const auto base = container::baseOffset(kind); base && *base > 12 && payload.size() > 12)
    file.append(*base - 12, '\0');
  file.append(reinterpret_cast<const char*>(payload.data()) + head, payload.size() - head);

  const std::filesystem::path path = scratchFolder() / ("case" + std::string(container::kindExtension(kind)));
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
  }

  workbook::Workbook book;
  if (!book.open(path.string())) return {};
  if (book.image().bytes.size() != file.size()) return "the image read is not the file";
  if (book.hasTables()) {
    for (const container::TableInfo& info : container::allTables()) {
      const container::TableRegion& r = book.tables().region(info.id);
      if (r.start + r.size > file.size()) return "a table reaches past the end of the file";
    }
  }

  container::Bytes rebuilt;
  container::Status rebuiltOk = book.rebuildInMemory(rebuilt);
  if (rebuiltOk && rebuilt.size() != file.size()) return "a rebuild changed the length of the file";
  if (!book.hasTables() && rebuilt != book.image().bytes) return "a save without tables changed the file";
  if (rebuiltOk) {
    if (std::string broken = reopenedAsBefore(book, rebuilt, path); !broken.empty()) return broken;
  }

  // One edited cell, chosen by the input's last bytes, then a rebuild again.
  if (book.hasTables() && input.size() >= 4) {
    const std::uint8_t* tail = input.data() + input.size() - 3;
    const int page = 1 + tail[0] % container::kPageCount;
    const views::Grid& grid = book.grid(page);
    if (book.editable(page) && grid.rowCount() > 1 && grid.columnCount() > 1) {
      const int row = 1 + tail[1] % (grid.rowCount() - 1);
      const int column = 1 + tail[2] % (grid.columnCount() - 1);
      static constexpr std::array<const char*, 6> kTexts{"", "0", "-1", "99999999999", "新名字", "Zed\xC3"};
      book.editCell(page, row, column, kTexts[tail[2] % kTexts.size()]);
      if (container::Status s = book.rebuildInMemory(rebuilt); s) {
        if (rebuilt.size() != file.size()) return "a rebuild after an edit changed the length of the file";
        if (std::string broken = reopenedAsBefore(book, rebuilt, path); !broken.empty()) return broken;
      }
    }
  }
  return {};
}

}  // namespace fuzzing
