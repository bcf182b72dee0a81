// Opening a save: reading and loading it apart from the workbook, then
// putting the loaded save in the place of the open one.
#include <algorithm>
#include <chrono>
#include <utility>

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
// directions and the scroll position. The cursor goes where its row
// remains (see Workbook::adopt); the selection goes, as it does whenever
// the rows change under it.
void carryColumns(const views::Grid& from, views::Grid& to) {
  for (int column = 0; column < from.columnCount() && column < to.columnCount(); ++column) {
    to.setColumnWidth(column, from.columnWidth(column));
    to.setSortAscending(column, from.sortAscending(column));
  }
  to.savedScrollPos = from.savedScrollPos;
}

// The rows of a page, its header row included.
int rowCountOf(const container::SaveTables& tables, bool withTables, int page) {
  return withTables ? static_cast<int>(tables.table(container::tableOfPage(page)).region.count) + 1 : 1;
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
    // The records of the pages left for later are copied with them.
    const auto copies = control.decoding == PageDecoding::AllNow ? container::RecordCopies::All
                                                                 : container::RecordCopies::FirstTableOnly;
    if (Status s = container::locateTables(next.bytes, next.kind, loaded.tables, copies); !s) {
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
    loaded.checkContext.statCount = static_cast<std::int64_t>(located.region(TableId::PlayerStats).count);
  }
  const bool allNow = control.decoding == PageDecoding::AllNow;
  for (int page = 1; page <= container::kPageCount; ++page) {
    views::Grid& g = loaded.grids[static_cast<std::size_t>(page - 1)];
    g = blankGrid(page);
    const int rows = rowCountOf(located, withTables, page);
    // A page left for later gets its rows then too: making them room for
    // their cells touches every one of them.
    if (!allNow && page != 1 && rows > 1) {
      loaded.undecoded[static_cast<std::size_t>(page - 1)] = true;
    } else {
      g.setRowCount(rows);
      views::numberRows(g);
    }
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
      if (loaded.undecoded[static_cast<std::size_t>(page - 1)]) continue;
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

void Workbook::decodePage(int page) {
  const auto at = static_cast<std::size_t>(page - 1);
  views::Grid& grid = grids_.at(at);
  container::copyRecords(image_.bytes, tables_.table(container::tableOfPage(page)));
  grid.setRowCount(rowCountOf(tables_, true, page));
  views::numberRows(grid);
  if (const tables::Table* t = tableOf(page)) tables::loadTable(*t, tables_, grid);
  const PageCursor cursor = std::exchange(waitingCursors_.at(at), PageCursor{});
  grid.setCursor(cursor.row, cursor.column);
}

Workbook::PageCursor Workbook::cursorOf(std::size_t at) const {
  if (waitingCursors_[at].row >= 0) return waitingCursors_[at];
  return {grids_[at].cursorRow(), grids_[at].cursorColumn()};
}

// The pages the file left undecoded go with it: their view state is all a
// page keeps, and that needs no cells.
void Workbook::close() {
  undecoded_.reset();
  for (std::size_t at = 0; at < grids_.size(); ++at) {
    views::Grid blank = blankGrid(static_cast<int>(at) + 1);
    carryColumns(grids_[at], blank);
    grids_[at] = std::move(blank);
  }
  waitingCursors_ = {};
  image_ = {};
  tables_ = {};
  checkContext_ = {};
  checksumOrder_ = container::ChecksumOrder::None;
  lastLoadMilliseconds_ = 0;
  fileOpen_ = false;
  markSaved();
  readOnly_ = false;
  diskStamp_.reset();
  notifyAllPages();
}

void Workbook::adopt(LoadedSave loaded) {
  undecoded_.reset();
  const bool withTables = container::hasTables(loaded.image.kind);
  for (std::size_t at = 0; at < grids_.size(); ++at) {
    views::Grid& next = loaded.grids[at];
    const PageCursor cursor = cursorOf(at);
    waitingCursors_[at] = {};
    carryColumns(grids_[at], next);
    if (cursor.row < rowCountOf(loaded.tables, withTables, static_cast<int>(at) + 1)) {
      // A page yet to be decoded takes its cursor with its rows.
      if (loaded.undecoded[at])
        waitingCursors_[at] = cursor;
      else
        next.setCursor(cursor.row, cursor.column);
    }
    grids_[at] = std::move(next);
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
  if (std::ranges::find(loaded.undecoded, true) != loaded.undecoded.end()) {
    undecoded_ = std::make_unique<DeferredPages>(loaded.undecoded, [this](int page) { decodePage(page); });
  }
  notifyAllPages();
}

// Told from the located tables, which count the rows of a page not yet
// decoded too.
void Workbook::notifyAllPages() {
  for (int page = 1; page <= container::kPageCount; ++page) {
    const int rows = fileOpen_ ? rowCountOf(tables_, hasTables(), page) : 1;
    notifyChanged({page, 0, 0, rows - 1, grids_.at(static_cast<std::size_t>(page - 1)).columnCount() - 1});
  }
}

}  // namespace workbook
