#include "workbook/workbook.h"

#include <algorithm>
#include <chrono>

#include "container/file_io.h"
#include "container/large_buffer.h"
#include "container/rebuild.h"
#include "tables/table_engine.h"
#include "views/sort.h"
#include "workbook/table_list.h"

namespace workbook {

using container::Error;
using container::ErrorKind;
using container::SaveKind;
using container::Status;
using container::TableId;

std::vector<TableId> loadOrder() {
  return {TableId::Players,     TableId::Players0,   TableId::Players1,   TableId::CustomTemplates,
          TableId::MpTemplates, TableId::Legends,    TableId::Colleges,   TableId::Schedule82,
          TableId::Schedule58,  TableId::Schedule29, TableId::Schedule14, TableId::SchedulePreseason,
          TableId::PlayerStats, TableId::LastNames,  TableId::FirstNames, TableId::Lineups,
          TableId::Records,     TableId::Awards,     TableId::DraftPlan,  TableId::TeamRecords,
          TableId::HallOfFame,  TableId::Matchups};
}

Workbook::Workbook() {
  for (int page = 1; page <= container::kPageCount; ++page) mutableGrid(page) = blankGrid(page);
}

views::Grid Workbook::blankGrid(int page) {
  views::Grid g;
  g.setTag(page);
  views::setupRowNumberColumn(g);
  if (const tables::Table* t = tableOf(page)) tables::setupColumns(*t, g);
  g.setEditable(editable(page));
  return g;
}

const tables::Table* Workbook::tableOf(int page) { return tableOfPage(page); }

bool Workbook::editable(int page) {
  const tables::Table* t = tableOf(page);
  return t && t->decoded() && container::infoOf(container::tableOfPage(page)).decoded;
}

bool Workbook::changedOnDisk() const {
  if (!fileOpen_ || image_.kind == SaveKind::None) return false;
  return container::fileStampOf(image_.fullPath) != diskStamp_;
}

bool Workbook::goneFromDisk() const {
  if (!fileOpen_ || image_.kind == SaveKind::None) return false;
  return !container::fileStampOf(image_.fullPath).has_value();
}

Status Workbook::rebuild(container::Bytes& image) {
  // Saves of kinds without tables write their image back unchanged.
  if (!hasTables()) return {};
  // The writers read every page's cells and change the string pool, which
  // a page still decoding reads.
  finishDecoding();
  if (Status s = container::rebuildImage(image, tables_,
                                         [this](TableId id, container::SaveTables& located) {
                                           if (const tables::Table* t = tableOf(container::pageOf(id)))
                                             tables::storeTable(*t, located, grid(container::pageOf(id)));
                                         });
      !s)
    return s;
  // What Open refuses cannot be saved either: the image is read back as the
  // next Open would read it before a byte of it reaches the disk.
  return container::confirmSameTables(image, image_.kind, tables_);
}

Status Workbook::rebuildInMemory(container::Bytes& out) {
  if (!fileOpen_ && image_.kind == SaveKind::None) return Status::failure(Error{.kind = ErrorKind::NotOpen});
  const container::StringPool poolBefore = tables_.pool();
  container::assignLarge(out, image_.bytes);
  Status s = rebuild(out);
  if (s) container::storeLeadingChecksum(out, checksumOrder_);
  tables_.pool() = poolBefore;
  return s;
}

SaveResult Workbook::save(const SaveOptions& options) {
  if (readOnly_ && image_.kind != SaveKind::None) {
    SaveResult result;
    result.status = Status::failure(Error{.kind = ErrorKind::ReadOnly, .file = image_.fileName});
    result.failedAt = SaveStage::ReadOnly;
    return result;
  }
  return saveTo(image_.fullPath, options);
}

SaveResult Workbook::saveAs(const std::string& path, const SaveOptions& options) {
  SaveResult result = saveTo(path, options);
  if (result.ok()) {
    image_.fullPath = path;
    image_.fileName = container::fileNameOf(path);
    readOnly_ = false;
  }
  return result;
}

SaveResult Workbook::saveTo(const std::string& path, const SaveOptions& options) {
  SaveResult result;
  if (image_.kind == SaveKind::None) {
    result.status = Status::failure(Error{.kind = ErrorKind::NotOpen});
    result.failedAt = SaveStage::NotOpen;
    return result;
  }
  // Rebuild first, into a copy: a save refused because its new texts do not
  // fit leaves nothing behind, not even a backup.
  const container::StringPool poolBefore = tables_.pool();
  container::Bytes rebuilt;
  container::assignLarge(rebuilt, image_.bytes);
  if (Status s = rebuild(rebuilt); !s) {
    tables_.pool() = poolBefore;
    result.status = s;
    result.failedAt = SaveStage::Rebuild;
    return result;
  }
  // A checksum that was valid when the file was opened stays valid, in the
  // byte order it had.
  container::storeLeadingChecksum(rebuilt, checksumOrder_);
  // The backup keeps what the save replaces: the file as it stands on disk
  // now, which another program may have written since Open (replaceFile
  // reads it at the moment of saving). A new path, or a file deleted since
  // Open, has nothing to keep.
  const bool backupWanted = options.backup && container::fileStampOf(path).has_value();
  // The new file is written and flushed before the backup, and the backup
  // before the switch: whatever fails leaves neither behind.
  container::BackupRequest backup{options.backupFolder, image_.extension, image_.bytes,
                                  options.now.value_or(std::chrono::system_clock::now())};
  container::ReplaceResult replaced = container::replaceFile(path, rebuilt, backupWanted ? &backup : nullptr);
  if (!replaced.ok()) {
    tables_.pool() = poolBefore;
    result.status = replaced.status;
    result.failedAt = replaced.failedAt == container::ReplaceStep::Backup ? SaveStage::Backup : SaveStage::Write;
    return result;
  }
  result.backupPath = std::move(replaced.backupPath);
  image_.bytes = std::move(rebuilt);
  markSaved();
  diskStamp_ = container::fileStampOf(path);
  return result;
}

EditOutcome Workbook::editCell(int page, int row, int column, const std::string& text) {
  views::Grid& g = mutableGrid(page);
  EditOutcome outcome;
  outcome.batch.page = page;
  if (!editable(page) || row < 1 || column < 1 || !g.contains(row, column) || g.rowHidden(row)) {
    // The header row, the record numbers that map rows to records, the
    // tables that are only shown, and a row the filter hides (no one sees
    // what would be typed into it) are never written by an edit.
    if (g.contains(row, column)) outcome.text = g.cell(row, column);
    outcome.result = views::CheckResult::PutBack;
    return outcome;
  }
  const std::string before = g.cell(row, column);
  static_cast<views::CheckOutcome&>(outcome) = checkFor(page)(g, row, column, before, text);
  if (outcome.result != views::CheckResult::Accepted)
    outcome.batch.notes.push_back({row, column, text, outcome.result});
  if (before != outcome.text) {
    outcome.batch.cells.push_back({row, column, before, outcome.text});
    g.setCell(row, column, outcome.text);
  }
  noteState(outcome.batch);
  notifyChanged({page, row, column, row, column});
  return outcome;
}

views::CellCheck Workbook::checkFor(int page) const {
  const tables::Table* t = tableOf(page);
  return [t, this](const views::Grid& g, int row, int column, const std::string& before, const std::string& text) {
    return t && t->decoded() ? tables::checkCell(*t, checkContext_, g, row, column, before, text)
                             : views::keepCellText(text);
  };
}

views::CellCheck Workbook::recordingCheck(int page, EditBatch& batch) const {
  batch.page = page;
  return [check = checkFor(page), &batch](const views::Grid& g, int row, int column, const std::string& before,
                                          const std::string& text) {
    views::CheckOutcome outcome = check(g, row, column, before, text);
    if (before != outcome.text) batch.cells.push_back({row, column, before, outcome.text});
    if (outcome.result != views::CheckResult::Accepted) batch.notes.push_back({row, column, text, outcome.result});
    return outcome;
  };
}

void Workbook::undo(const EditBatch& batch) {
  if (batch.page < 1 || batch.page > container::kPageCount) return;
  views::Grid& g = mutableGrid(batch.page);
  if (!batch.rowOrder.empty()) {
    views::moveRows(g, views::inverseRowOrder(batch.rowOrder));
    notifyChanged({batch.page, 1, 0, g.rowCount() - 1, g.columnCount() - 1});
  }
  if (!batch.cells.empty()) state_ = batch.stateBefore;
  putTexts(batch, false);
}

void Workbook::redo(const EditBatch& batch) {
  if (batch.page < 1 || batch.page > container::kPageCount) return;
  views::Grid& g = mutableGrid(batch.page);
  if (!batch.rowOrder.empty()) {
    views::moveRows(g, batch.rowOrder);
    notifyChanged({batch.page, 1, 0, g.rowCount() - 1, g.columnCount() - 1});
  }
  if (!batch.cells.empty()) state_ = batch.stateAfter;
  putTexts(batch, true);
}

void Workbook::putTexts(const EditBatch& batch, bool after) {
  if (batch.cells.empty()) return;
  views::Grid& g = mutableGrid(batch.page);
  CellChange block{batch.page, batch.cells.front().row, batch.cells.front().column, batch.cells.front().row,
                   batch.cells.front().column};
  const auto put = [&](const CellEdit& edit) {
    g.setCell(edit.row, edit.column, after ? edit.after : edit.before);
    block.firstRow = std::min(block.firstRow, edit.row);
    block.firstColumn = std::min(block.firstColumn, edit.column);
    block.lastRow = std::max(block.lastRow, edit.row);
    block.lastColumn = std::max(block.lastColumn, edit.column);
  };
  // A cell written twice by one change ends with its first text before
  // when undone and its last text after when redone.
  if (after) {
    for (const CellEdit& edit : batch.cells) put(edit);
  } else {
    for (auto it = batch.cells.rbegin(); it != batch.cells.rend(); ++it) put(*it);
  }
  g.setCursor(block.firstRow, block.firstColumn);
  if (block.lastRow > block.firstRow || block.lastColumn > block.firstColumn)
    g.setSelection(block.firstRow, block.firstColumn, block.lastRow, block.lastColumn);
  notifyChanged(block);
}

void Workbook::notifyChanged(const CellChange& change) {
  if (listener_) listener_(change);
}

void Workbook::noteState(EditBatch& batch) {
  batch.stateBefore = state_;
  if (!batch.cells.empty()) state_ = ++lastState_;
  batch.stateAfter = state_;
}

}  // namespace workbook
