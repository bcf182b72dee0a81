#pragma once
// One open save with its 29 grids. Every change to cells goes through here
// (an edit, a paste, a row paste, a sort, an import): the workbook applies
// it to the grid, runs the table's check, keeps the modified flag, tells the
// listener which cells changed and returns what changed as an EditBatch.
// Nothing else writes cells: the grids are handed out read-only, and only
// their view state (widths, hidden rows, cursor, selection) is set from
// outside.
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "container/checksum.h"
#include "container/file_io.h"
#include "container/save_image.h"
#include "container/save_tables.h"
#include "container/status.h"
#include "tables/table.h"
#include "views/cell_check.h"
#include "views/clipboard_paste.h"
#include "views/grid.h"
#include "views/search.h"
#include "workbook/deferred_pages.h"
#include "workbook/edit_batch.h"

namespace workbook {

struct SaveOptions {
  bool backup = true;
  // Backup folder; empty means the default backup folder.
  std::string backupFolder;
  // Time for the backup name; now when not given.
  std::optional<std::chrono::system_clock::time_point> now;
};

enum class SaveStage { Done, NotOpen, ReadOnly, Backup, Rebuild, Write };

struct [[nodiscard]] SaveResult {
  container::Status status;
  SaveStage failedAt = SaveStage::Done;
  std::string backupPath;  // the backup written, if any
  bool ok() const { return status.ok(); }
};

// Cells that changed, for views to redraw: rows and columns inclusive.
// A text typed into one cell of a page.
struct CellText {
  int row = 0, column = 0;
  std::string text;
};

struct CellChange {
  int page = 0;
  int firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
};

// What an open reads and loads, made apart from the workbook so that it
// can be done on another thread while the workbook keeps the file it has.
struct LoadedSave {
  container::SaveImage image;
  container::SaveTables tables;
  std::array<views::Grid, container::kPageCount> grids;
  views::CheckContext checkContext;
  container::ChecksumOrder checksumOrder = container::ChecksumOrder::None;
  bool writable = false;
  std::optional<container::FileStamp> stamp;
  long long loadMilliseconds = 0;
  // Pages whose grids have their columns but not yet their rows and cells
  // (PageDecoding::FirstPageNow); the workbook that adopts the save decodes
  // them when first asked for.
  std::array<bool, container::kPageCount> undecoded{};
};

enum class PageDecoding {
  // Every page's cells, for whoever reads the loaded grids themselves.
  AllNow,
  // Page 1 now, the others once adopted and first asked for: an open that
  // shows its file sooner.
  FirstPageNow,
};

// How a load tells how far it got and learns that it should stop; both are
// used on the loading thread.
struct LoadControl {
  const std::atomic<bool>* cancel = nullptr;
  // Thousandths of the work done, rising.
  std::function<void(int permille)> progress;
  PageDecoding decoding = PageDecoding::AllNow;
};

class Workbook {
 public:
  Workbook();
  // Pages still decoding refer to this workbook where it stands.
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  // Opens a save; on failure the previous file, grids and flags stay. A file
  // that may not be written opens read-only (see readOnly()); ReadOnly access
  // never asks for write access.
  container::Status open(const std::string& path, container::OpenAccess access = container::OpenAccess::WriteIfAllowed);
  // open() in two halves. The first reads and loads into `loaded` and
  // needs no workbook, so it may run on another thread while this one goes
  // on using the workbook, or start before there is one; a set cancel flag ends it with
  // OpenCancelled. The second replaces the open file with the loaded one;
  // each page keeps its view state (widths, sort directions, the cursor
  // where its row remains).
  static container::Status readSave(const std::string& path, container::OpenAccess access, LoadedSave& loaded,
                                    const LoadControl& control = {});
  void adopt(LoadedSave loaded);
  // Refused while readOnly(); Save As works and ends read-only mode.
  SaveResult save(const SaveOptions& options = {});
  SaveResult saveAs(const std::string& path, const SaveOptions& options = {});
  // Puts the open file aside and forgets it: its image, its cells and any
  // unsaved edits go; each page keeps its view state (widths, sort
  // directions), as at the next open.
  void close();

  // The image a save with no backup and no write would produce.
  container::Status rebuildInMemory(container::Bytes& out);

  bool fileOpen() const { return fileOpen_; }
  // Whether the cells differ from the file as opened or last saved: each
  // change of cells moves the workbook to a new state, an undo or a redo
  // back to the one its batch noted; modified is any state but the saved
  // one. Only the workbook sets it.
  bool modified() const { return state_ != savedState_; }
  bool hasLeadingChecksum() const { return checksumOrder_ != container::ChecksumOrder::None; }
  // The byte order of the leading checksum found at Open; each save writes
  // the new one in that order.
  container::ChecksumOrder checksumOrder() const { return checksumOrder_; }
  // The open file could not be opened for writing: it can be looked at and
  // edited, and saved only under another name.
  bool readOnly() const { return readOnly_; }
  // The file's size or modification time differ from those noted at Open or
  // at the last successful save (or the file is gone): something else wrote
  // it, and saving now would overwrite that.
  bool changedOnDisk() const;
  // The open file is no longer on disk: deleted or moved away since Open
  // or the last save.
  bool goneFromDisk() const;
  long long lastLoadMilliseconds() const { return lastLoadMilliseconds_; }

  const container::SaveImage& image() const { return image_; }
  const container::SaveTables& tables() const { return tables_; }
  bool hasTables() const { return container::hasTables(image_.kind); }

  // page 1..29; a page the open left undecoded is decoded first.
  const views::Grid& grid(int page) const {
    if (undecoded_) undecoded_->ensure(page);
    return grids_.at(static_cast<std::size_t>(page - 1));
  }
  // Decodes the pages the open left undecoded on a thread of their own, so
  // that the first look at one finds it ready.
  void decodeRestInBackground() {
    if (undecoded_) undecoded_->decodeRestInBackground();
  }

  // View state of a page; cells are never touched.
  void setCursor(int page, int row, int column) { mutableGrid(page).setCursor(row, column); }
  void setSelection(int page, int row1, int column1, int row2, int column2) {
    mutableGrid(page).setSelection(row1, column1, row2, column2);
  }
  void clearSelection(int page) { mutableGrid(page).clearSelection(); }
  void setColumnWidth(int page, int column, int width) { mutableGrid(page).setColumnWidth(column, width); }
  // The window's row filter: a hidden row takes no paste, Del or typed edit.
  void setRowHidden(int page, int row, bool hidden) { mutableGrid(page).setRowHidden(row, hidden); }
  void clearCursor(int page) { mutableGrid(page).clearCursor(); }
  void setSavedScrollPos(int page, int position) { mutableGrid(page).savedScrollPos = position; }
  // "查找": moves the cursor to the row found.
  std::optional<int> findRow(int page, const views::SearchRequest& request) {
    return views::findRow(mutableGrid(page), request);
  }
  static bool editable(int page);
  // The table a page shows (nothing outside 1..29).
  static const tables::Table* tableOf(int page);
  // What the checks know of the open file (its record counts).
  const views::CheckContext& checkContext() const { return checkContext_; }

  // The edit protocol: one edited or imported cell. The table check decides
  // from the cell's text before and the text typed into (row, column); the
  // batch holds the cell when its text changed.
  EditOutcome editCell(int page, int row, int column, const std::string& text);
  // The page's check: what it makes of a text typed into (row, column) of
  // the grid, without writing anything. It refers to this workbook.
  views::CellCheck checkFor(int page) const;

  // Undo puts back the texts before a batch (a sort: the rows where they
  // stood), redo the texts after; no check runs again. The workbook returns
  // to the state the batch noted (rows moved by a sort change none), the
  // listener hears of the cells, and the cursor goes to the changed cells.
  void undo(const EditBatch& batch);
  void redo(const EditBatch& batch);

  void setChangeListener(std::function<void(const CellChange&)> listener) { listener_ = std::move(listener); }

 private:
  SaveResult saveTo(const std::string& path, const SaveOptions& options);
  container::Status rebuild(container::Bytes& image);
  // A page's grid as the workbook starts it: its columns, no records.
  static views::Grid blankGrid(int page);
  static bool loadGrids(LoadedSave& loaded, const LoadControl& control);
  // Gives a page the open left undecoded its rows and cells.
  void decodePage(int page);
  // A cursor carried to a page that has no rows yet.
  struct PageCursor {
    int row = -1, column = -1;
  };
  PageCursor cursorOf(std::size_t at) const;
  // Every page decoded: before the records are written.
  void finishDecoding() {
    if (undecoded_) undecoded_->finishAll();
  }

  std::array<views::Grid, container::kPageCount> grids_;
  container::SaveImage image_;
  container::SaveTables tables_;
  bool fileOpen_ = false;
  // The state of the cells now, at the last open or save, and the last one
  // given out (see modified()).
  std::uint64_t state_ = 0, savedState_ = 0, lastState_ = 0;
  container::ChecksumOrder checksumOrder_ = container::ChecksumOrder::None;
  bool readOnly_ = false;
  std::optional<container::FileStamp> diskStamp_;
  long long lastLoadMilliseconds_ = 0;
  views::CheckContext checkContext_;
  std::function<void(const CellChange&)> listener_;
  // Declared after the grids and tables it fills, so that it ends first.
  std::unique_ptr<DeferredPages> undecoded_;
  // The cursor of each page the open left undecoded, set when it is.
  std::array<PageCursor, container::kPageCount> waitingCursors_{};

  // ---- Editing engine (workbook_editing.cpp) ----
  // The grid commands that write many cells at once. Each acts on one page,
  // runs every cell it writes through the page's table check (a refused
  // value keeps the cell's old text), moves the workbook to a new state when
  // a cell changed, and announces the block of cells it touched. They
  // return the cells whose text changed, or nothing when no cell went
  // through a check; the pages without a table check take no paste.
 public:
  // Ctrl+V: the clipboard block at the cursor cell.
  std::optional<EditBatch> pasteClipboard(int page, const std::string& clipboardText);
  // "粘贴行": rows from column 1 of the cursor row, in the grid's paste format.
  std::optional<EditBatch> pasteRows(int page, const std::string& clipboardText);
  // Shift+Insert, Ctrl+Shift+V: the grid's paste format at the cursor cell.
  std::optional<EditBatch> pasteGridText(int page, const std::string& clipboardText);
  // A mass edit: each text through the page's check as a typed edit, in
  // order (a later cell's check sees the cells written before it), as one
  // batch with one notice. The header row and the record numbers are left
  // alone.
  std::optional<EditBatch> editCells(int page, const std::vector<CellText>& texts);
  // Del: empties the selected cells (or the cursor cell).
  std::optional<EditBatch> deleteCells(int page);
  // Ctrl+C: the block selection (or the cursor cell) in the grid's copy
  // format; nothing when there is neither.
  std::optional<std::string> copySelection(int page) const;
  // "复制行": the selected rows, whole but without column 0.
  std::optional<std::string> copyRows(int page) const;
  // A header click: sorts the page's rows by the column in the direction
  // noted for it (descending the first time) and flips that direction. Rows
  // move whole, so the file is not marked modified. False on a page that is
  // not sorted or a column outside the grid; the batch holds the order the
  // rows took (none when no row moved).
  std::optional<EditBatch> sortByColumn(int page, int column);
  // ---- end of the editing engine ----

 private:
  views::Grid& mutableGrid(int page) {
    if (undecoded_) undecoded_->ensure(page);
    return grids_.at(static_cast<std::size_t>(page - 1));
  }
  // The page's table check wrapped to note every cell whose text it changed.
  views::CellCheck recordingCheck(int page, EditBatch& batch) const;
  void putTexts(const EditBatch& batch, bool after);
  std::optional<EditBatch> announce(int page, const views::WrittenCells& written, EditBatch batch);
  // Tells the listener of cells an operation wrote.
  void notifyChanged(const CellChange& change);
  // Every page's cells changed: a file opened or closed.
  void notifyAllPages();
  // A batch that changed cells moves the workbook to a new state.
  void noteState(EditBatch& batch);
  // The cells as they stand become the saved state.
  void markSaved() { savedState_ = state_; }

  // Tests reach a grid behind the edit protocol (a record number emptied, a
  // value no check lets through) to show what the writers make of it.
  friend struct GridBackdoor;
};

// The order in which the loaders run at Open.
std::vector<container::TableId> loadOrder();

}  // namespace workbook
