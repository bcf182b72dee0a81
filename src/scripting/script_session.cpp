/*
 * Stands between the Lua bindings and the workbook for one run: it finds columns, rows and CSV
 * data, types values into cells and remembers how to take them back. A page's columns are looked
 * up at its first use and kept in pages_, as are its record numbers once they are asked for. Each
 * change joins the batch of its page. When the script has ended, the caller either undoes those
 * batches with putBack or takes them, with the counts and notes, through handOver.
 */
#include "scripting/script_session.h"

#include <bit>
#include <charconv>

#include "compare/record_match.h"
#include "edits/row_filter.h"
#include "exchange/csv_input.h"
#include "tables/table_engine.h"
#include "views/cell_number.h"
#include "views/record_order.h"

namespace scripting {

namespace {

std::optional<long long> wholeNumber(const std::string& text) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "1990" passes, while "" and "1990a" give nothing.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

ScriptSession::ScriptSession(workbook::Workbook& book, const ScriptOptions& options) : book_(book), options_(options) {}

ScriptSession::Page& ScriptSession::page(int number) {
  // A loop over one page comes here for each cell, so the last page skips the map. The pointer
  // relies on entries of pages_ staying in place while others are added.
  if (lastPage_ && lastPageNumber_ == number) return *lastPage_;
  auto [found, added] = pages_.try_emplace(number);
  Page& page = found->second;
  if (added) {
    page.columns = edits::pageColumns(book_, number);
    // A title shown twice names its first column, in either language.
    for (const edits::ColumnInfo& info : page.columns.columns) page.byTitle.emplace(info.title, info.column);
    // A loop of its own, since emplace keeps what is there: if column 5's titleEn equals column
    // 2's title, the name means column 2.
    for (const edits::ColumnInfo& info : page.columns.columns) page.byTitle.emplace(info.titleEn, info.column);
  }
  lastPage_ = &page;
  lastPageNumber_ = number;
  return page;
}

std::optional<int> ScriptSession::knownColumn(int number, const void* luaString) const {
  // Being const, this neither builds a page nor changes the last one. The address is only
  // compared, never read through, and a miss sends the caller to the lookup by title.
  if (!lastPage_ || lastPageNumber_ != number) {
    const auto at = pages_.find(number);
    if (at == pages_.end()) return std::nullopt;
    const auto known = at->second.byLuaString.find(luaString);
    if (known == at->second.byLuaString.end()) return std::nullopt;
    return known->second;
  }
  const auto known = lastPage_->byLuaString.find(luaString);
  if (known == lastPage_->byLuaString.end()) return std::nullopt;
  return known->second;
}

void ScriptSession::rememberColumn(int number, const void* luaString, int column) {
  page(number).byLuaString[luaString] = column;
}

std::optional<int> ScriptSession::column(int number, std::string_view title) {
  Page& found = page(number);
  const auto at = found.byTitle.find(title);
  if (at == found.byTitle.end()) return std::nullopt;
  return at->second;
}

const edits::ColumnInfo& ScriptSession::columnInfo(int number, int column) { return page(number).columns.at(column); }

std::vector<int> ScriptSession::rows(int number) { return views::rowsInRecordOrder(book_.grid(number)); }

std::optional<std::vector<int>> ScriptSession::rows(int number, const std::string& expression, std::string& error) {
  const edits::FilterParse filter = edits::parseFilter(expression, page(number).columns);
  if (filter.error) {
    error = "'" + expression + "': " + edits::describeInEnglish(*filter.error);
    return std::nullopt;
  }
  const views::Grid& grid = book_.grid(number);
  // Matched against the grid as it is now, so cells the script has already set count with their
  // new values.
  return views::inRecordOrder(grid, edits::matchingRows(grid, filter.filter));
}

int ScriptSession::rowOfRecord(int number, long long record) {
  Page& found = page(number);
  if (!found.recordsIndexed) {
    const views::Grid& grid = book_.grid(number);
    // Goes upwards from the last row, so that the first of two rows with one number wins: if rows
    // 4 and 9 both hold 12, 9 is stored first and 4 replaces it.
    for (int row = grid.rowCount() - 1; row >= 1; --row) {
      if (const auto n = views::recordNumber(grid.cell(row, 0))) found.byRecord[static_cast<long long>(*n)] = row;
    }
    found.recordsIndexed = true;
  }
  const auto at = found.byRecord.find(record);
  // 0 can mean "none" because row 0 is never indexed.
  return at == found.byRecord.end() ? 0 : at->second;
}

std::vector<int> ScriptSession::findPlayers(std::string_view last, std::string_view first,
                                            const std::vector<long long>& birth) {
  constexpr int kPlayers = 1;
  const compare::RecordKey key = compare::recordKeyOf(kPlayers);
  const views::Grid& grid = book_.grid(kPlayers);
  std::vector<int> found;
  // The two names are compared with exactly two key columns; with any other key nobody is found.
  if (key.primaryColumns.size() != 2) return found;
  for (int row = 1; row < grid.rowCount(); ++row) {
    if (grid.cell(row, key.primaryColumns[0]) != last || grid.cell(row, key.primaryColumns[1]) != first) continue;
    bool born = true;
    // Compares only the parts given, so {1990, 1} tests two columns and an empty birth accepts
    // every row. A cell that is no whole number equals no part.
    for (std::size_t i = 0; i < birth.size() && i < key.tieColumns.size(); ++i)
      born = born && wholeNumber(grid.cell(row, key.tieColumns[i])) == birth[i];
    if (born) found.push_back(row);
  }
  return views::inRecordOrder(grid, std::move(found));
}

SetOutcome ScriptSession::set(int number, int row, int column, const std::string& text) {
  workbook::EditOutcome outcome = book_.editCell(number, row, column, text);
  SetOutcome result;
  result.result = outcome.result;
  if (!outcome.batch.empty()) {
    // The index the new batch will get is taken before it is added. Sets on pages 3, 1 and 3 leave
    // two batches, with the third change in the first.
    auto [slot, added] = batchOfPage_.try_emplace(number, batches_.size());
    if (added) {
      batches_.emplace_back();
      batches_.back().page = number;
    }
    workbook::append(batches_[slot->second], outcome.batch);
  }
  switch (outcome.result) {
    case views::CheckResult::Accepted:
      ++applied_;
      // A value kept as typed needs no reason and leaves no note.
      return result;
    case views::CheckResult::Normalised:
      ++normalised_;
      break;
    case views::CheckResult::PutBack:
      ++rejected_;
      break;
  }
  // Column 1 is table->columns[0]; column 0, or a page without a table, keeps the default reason
  // but is still noted.
  if (const tables::Table* table = book_.tableOf(number);
      table && column >= 1 && static_cast<std::size_t>(column) <= table->columns.size()) {
    result.bounds = tables::boundsOf(*table, column, book_.checkContext());
    result.reason = tables::checkReasonOf(table->columns[static_cast<std::size_t>(column - 1)], result.bounds, text,
                                          outcome.result);
  }
  notes_.push_back({number, row, column, text, outcome.result, result.reason});
  return result;
}

const std::vector<exchange::CsvRow>* ScriptSession::csv(const std::string& name, std::string& error) {
  // Only a file that passed every check is kept, so a name is read, and chooseInput asked, once if
  // that succeeds and again after a failure.
  if (const auto known = csvFiles_.find(name); known != csvFiles_.end()) return &known->second;
  std::optional<std::string> path;
  if (const auto given = options_.inputs.find(name); given != options_.inputs.end())
    path = given->second;
  else if (options_.chooseInput)
    path = options_.chooseInput(name);
  if (!path) {
    error = "no CSV named \"" + name + "\" was given (--input " + name + "=FILE)";
    return nullptr;
  }
  std::string document;
  if (const auto problem = exchange::readCsvInput(*path, document)) {
    error = exchange::describeInEnglish(*problem);
    return nullptr;
  }
  std::vector<exchange::CsvRow> rows;
  if (const auto problem = exchange::parseCsv(document, rows)) {
    error = "\"" + *path + "\" line " + std::to_string(problem->line) + ": " + problem->message;
    return nullptr;
  }
  // One bad field refuses the whole file, titles included, before the script sees any of it.
  for (const exchange::CsvRow& fields : rows) {
    for (const std::string& field : fields) {
      if (const auto bad = exchange::cellTextProblem(field)) {
        error = "\"" + *path + "\": " + exchange::printableText(field) + ": " + exchange::describeInEnglish(*bad);
        return nullptr;
      }
    }
  }
  return &csvFiles_.emplace(name, std::move(rows)).first->second;
}

double ScriptSession::realOfHeldSingle(std::uint32_t bits) {
  // Different bits can share a slot, and the later value replaces the earlier, so the bits are
  // compared before a slot is used; `known` tells a filled slot from a fresh one.
  HeldReal& slot = heldReals_[(bits ^ (bits >> 12)) % heldReals_.size()];
  if (!slot.known || slot.bits != bits) {
    const std::string text = views::formatSingle(std::bit_cast<float>(bits));
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    slot = {bits, value, true};
  }
  return slot.value;
}

void ScriptSession::putBack() {
  // Undone from the last batch to the first. Both containers are then cleared together, since
  // batchOfPage_ holds indices into batches_.
  for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) book_.undo(*batch);
  batches_.clear();
  batchOfPage_.clear();
}

void ScriptSession::handOver(ScriptResult& result) {
  // Moves the batches and notes out while batchOfPage_ keeps its indices, so this comes last and
  // no set may follow.
  result.batches = std::move(batches_);
  result.applied = applied_;
  result.normalised = normalised_;
  result.rejected = rejected_;
  result.notes = std::move(notes_);
}

}  // namespace scripting
