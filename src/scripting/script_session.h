#pragma once
// What a running script holds of the workbook: the columns of each page it
// touched, found by either language's title, the rows it may walk, and
// every change it made, so that a failed run can put each cell back.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "edits/page_columns.h"
#include "exchange/csv.h"
#include "scripting/script_run.h"
#include "workbook/workbook.h"

namespace scripting {

// One typed value and what its column's check made of it.
struct SetOutcome {
  views::CheckResult result = views::CheckResult::Accepted;
  tables::CheckReason reason = tables::CheckReason::None;
  tables::ColumnBounds bounds;
};

class ScriptSession {
 public:
  ScriptSession(workbook::Workbook& book, const ScriptOptions& options);

  workbook::Workbook& book() { return book_; }
  const ScriptOptions& options() const { return options_; }

  // The grid column a title (Chinese or English) names on the page, or
  // nothing.
  std::optional<int> column(int page, std::string_view title);
  // A title found before by the address of its interned Lua string (which
  // the caller keeps alive), or nothing: the lookup every cell read makes.
  std::optional<int> knownColumn(int page, const void* luaString) const;
  void rememberColumn(int page, const void* luaString, int column);
  const edits::ColumnInfo& columnInfo(int page, int column);
  // Every data row in record order, or those the filter expression selects;
  // a faulty expression is an error text.
  std::vector<int> rows(int page);
  std::optional<std::vector<int>> rows(int page, const std::string& expression, std::string& error);
  // The grid row holding record number `record`, or 0.
  int rowOfRecord(int page, long long record);
  // The players whose last and first names (and, when given, birth year,
  // month and day) are these.
  std::vector<int> findPlayers(std::string_view last, std::string_view first, const std::vector<long long>& birth);

  // Types `text` into the cell through its check, as a typed edit.
  SetOutcome set(int page, int row, int column, const std::string& text);
  // The rows of a CSV the user gave under `name`, keyed by its header;
  // an error text when there is none or it cannot be read.
  const std::vector<exchange::CsvRow>* csv(const std::string& name, std::string& error);

  // Puts back every cell the run changed, newest first.
  void putBack();
  // The run's changes as the result gives them.
  void handOver(ScriptResult& result);

  // The number a script reads from a cell holding the single `bits`: the
  // double its text reads as ("113.7", not the single's 113.69999…), kept
  // for the values a page repeats so that a read makes no text.
  double realOfHeldSingle(std::uint32_t bits);

  // The error text of a binding, kept here while Lua raises it.
  std::string pendingError;
  // The row lists of the iterators handed out; they live as long as the run.
  std::deque<std::vector<int>> rowLists;

 private:
  struct TitleHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  struct Page {
    edits::PageColumns columns;
    std::unordered_map<std::string, int, TitleHash, std::equal_to<>> byTitle;
    std::unordered_map<const void*, int> byLuaString;
    std::unordered_map<long long, int> byRecord;
    bool recordsIndexed = false;
  };
  Page& page(int page);
  // The page asked for last, which nearly every call asks for again.
  Page* lastPage_ = nullptr;
  int lastPageNumber_ = 0;

  workbook::Workbook& book_;
  const ScriptOptions& options_;
  std::map<int, Page> pages_;
  std::vector<workbook::EditBatch> batches_;
  std::map<int, std::size_t> batchOfPage_;
  int applied_ = 0, normalised_ = 0, rejected_ = 0;
  std::vector<ScriptNote> notes_;
  std::map<std::string, std::vector<exchange::CsvRow>> csvFiles_;
  struct HeldReal {
    std::uint32_t bits = 0;
    double value = 0;
    bool known = false;
  };
  std::array<HeldReal, 4096> heldReals_{};
};

}  // namespace scripting
