// Opening a save: reading and loading it apart from the workbook, then
// putting the loaded save in the place of the open one.
#include <chrono>

#include "container/file_io.h"
#include "tables/table_engine.h"
#include "workbook/workbook.h"

namespace workbook {

using container::Error;
using container::ErrorKind;
using container::Status;
using container::TableId;

namespace {

bool cancelled(const LoadControl& control) { return control.cancel && control.cancel->load(std::memory_order_relaxed); }

void report(const LoadControl& control, int permille) {
  if (control.progress) control.progress(permille);
}

// Reading and locating take little beside loading the records into grids;
// the rest of the scale goes by the bytes of the tables loaded.
constexpr int kReadDone = 50;
constexpr int kLocated = 100;
constexpr int kAllDone = 1000;

// What a page shows of the grid the user had before: column widths, sort
// directions, the cursor where its row remains; the selection goes, as it
// does whenever the rows change under it.
void carryViewState(const views::Grid& from, views::Grid& to) {
  for (int column = 0; column < from.columnCount() && column < to.columnCount(); ++column) {
    to.setColumnWidth(column, from.columnWidth(column));
    to.setSortAscending(column, from.sortAscending(column));
  }
  to.savedScrollPos = from.savedScrollPos;
  if (from.cursorRow() < to.rowCount()) to.setCursor(from.cursorRow(), from.cursorColumn());
}

}  // namespace

Status Workbook::open(const std::string& path, container::OpenAccess access) {
  LoadedSave loaded;
  if (Status s = readSave(path, access, loaded); !s) return s;
  adopt(std::move(loaded));
  return {};
}

Status Workbook::readSave(const std::string& path, container::OpenAccess access, LoadedSave& loaded,
                          const LoadControl& control) {
  container::SaveImage& next = loaded.image;
  next.fullPath = path;
  next.fileName = container::fileNameOf(path);
  next.extension = container::extensionOf(path);
  const auto kind = container::classifyKind(next.extension);
  if (!kind) {
    return Status::failure(
        Error{.kind = ErrorKind::UnknownExtension, .file = next.fileName, .extension = next.extension});
  }
  next.kind = *kind;
  const Status stopped = Status::failure(Error{.kind = ErrorKind::OpenCancelled, .file = next.fileName});
  // Noted before reading: a write that slips in between makes a later save
  // ask once too often, never once too few.
  loaded.stamp = container::fileStampOf(path);
  if (Status s = container::readSaveFile(path, next.bytes, access, &loaded.writable); !s) return s;
  report(control, kReadDone);
  if (cancelled(control)) return stopped;

  if (container::hasTables(next.kind)) {
    if (Status s = container::locateTables(next.bytes, next.kind, loaded.tables); !s) {
      Error error = s.error();
      error.file = next.fileName;
      return Status::failure(std::move(error));
    }
  }
  loaded.checksumOrder = container::leadingChecksumOrder(next.bytes);
  report(control, kLocated);
  if (cancelled(control)) return stopped;
  if (!loadGrids(loaded, control)) return stopped;
  report(control, kAllDone);
  return {};
}

bool Workbook::loadGrids(LoadedSave& loaded, const LoadControl& control) {
  const auto started = std::chrono::steady_clock::now();
  const bool withTables = container::hasTables(loaded.image.kind);
  container::SaveTables& located = loaded.tables;
  if (withTables) {
    loaded.checkContext.teamCount = static_cast<std::int64_t>(located.region(TableId::Teams).count);
    loaded.checkContext.playerCount = static_cast<std::int64_t>(located.region(TableId::Players).count);
  }
  for (int page = 1; page <= container::kPageCount; ++page) {
    views::Grid& g = loaded.grids[static_cast<std::size_t>(page - 1)];
    g = blankGrid(page);
    const std::size_t count = withTables ? located.table(container::tableOfPage(page)).region.count : 0;
    g.setRowCount(static_cast<int>(count) + 1);
    views::numberRows(g);
  }
  if (withTables) {
    const auto bytesOf = [&located](TableId id) {
      const container::TableRegion& region = located.region(id);
      return region.count * region.recordSize;
    };
    std::size_t total = 0;
    for (TableId id : loadOrder()) total += bytesOf(id);
    std::size_t done = 0;
    for (TableId id : loadOrder()) {
      if (cancelled(control)) return false;
      const int page = container::pageOf(id);
      if (const tables::Table* t = tableOf(page))
        tables::loadTable(*t, located, loaded.grids[static_cast<std::size_t>(page - 1)]);
      done += bytesOf(id);
      if (total > 0) report(control, kLocated + static_cast<int>((kAllDone - kLocated) * done / total));
    }
  }
  loaded.loadMilliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  return true;
}

void Workbook::close() {
  for (int page = 1; page <= container::kPageCount; ++page) {
    views::Grid blank = blankGrid(page);
    carryViewState(grid(page), blank);
    mutableGrid(page) = std::move(blank);
  }
  image_ = {};
  tables_ = {};
  checkContext_ = {};
  checksumOrder_ = container::ChecksumOrder::None;
  lastLoadMilliseconds_ = 0;
  fileOpen_ = false;
  markSaved();
  readOnly_ = false;
  diskStamp_.reset();
  for (int page = 1; page <= container::kPageCount; ++page)
    notifyChanged({page, 0, 0, grid(page).rowCount() - 1, grid(page).columnCount() - 1});
}

void Workbook::adopt(LoadedSave loaded) {
  for (int page = 1; page <= container::kPageCount; ++page) {
    views::Grid& next = loaded.grids[static_cast<std::size_t>(page - 1)];
    carryViewState(grid(page), next);
    mutableGrid(page) = std::move(next);
  }
  image_ = std::move(loaded.image);
  tables_ = std::move(loaded.tables);
  checkContext_ = loaded.checkContext;
  checksumOrder_ = loaded.checksumOrder;
  lastLoadMilliseconds_ = loaded.loadMilliseconds;
  fileOpen_ = true;
  markSaved();
  readOnly_ = !loaded.writable;
  diskStamp_ = loaded.stamp;
  for (int page = 1; page <= container::kPageCount; ++page)
    notifyChanged({page, 0, 0, grid(page).rowCount() - 1, grid(page).columnCount() - 1});
}

}  // namespace workbook
