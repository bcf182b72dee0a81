/*
 * Writes pages of a save into an XLSX workbook through libxlsxwriter and returns its bytes.
 * tablesXlsx has the library write a temporary file, calls writeSheet for each page, closes the
 * workbook, reads the file back and removes it. writeSheet takes its titles and rows from
 * tableHeader and tableRows, as the CSV does, and hangs a validation on each checked column. The
 * validation and allowedValuesText both go through checked, boundsOf and listedValues, so a
 * sheet's rule and the message beside it agree. Constant memory mode rules the order of writing:
 * column widths come first, then rows from top to bottom.
 */
#include "exchange/table_xlsx.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "container/error_message.h"
#include "container/native_file.h"
#include "exchange/table_csv.h"
#include "tables/table_engine.h"
#include "views/cell_number.h"

namespace exchange {

namespace {

// Ranges this narrow are offered as a list to choose from.
constexpr std::int64_t kListedValues = 12;
// Excel's limits for an input message.
constexpr std::size_t kInputTitleBytes = 32, kInputMessageBytes = 255;

bool isNumberKind(views::CellKind kind) {
  return kind == views::CellKind::Integer || kind == views::CellKind::PositiveReal ||
         kind == views::CellKind::BoundedReal;
}

// The number a cell's text is, when that number's shortest text is the
// cell's text itself: a sheet then shows the very text the CSV holds.
std::optional<double> exactNumber(std::string_view text) {
  if (text.empty() || text.size() > 24) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must take up the whole text, so "12a" is none. from_chars also reads "inf" and
  // "nan", which a sheet cannot store as numbers; they stay text.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  // "007" parses as 7, whose shortest text is "7"; it is refused here, so writeSheet stores it as
  // a string and the zeros are kept.
  if (views::shortestText(value) != text) return std::nullopt;
  return value;
}

// A text's width in a sheet's character widths: CJK characters take two.
std::size_t displayWidth(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Continuation bytes add nothing, so each character counts once, at its lead byte. A lead byte
    // from 0xE0 up starts a character of three or four bytes and counts two: "序号" is six bytes and
    // four wide, "é" is two bytes and one wide.
    if ((byte & 0xC0) == 0x80) continue;
    width += byte >= 0xE0 ? 2 : 1;
  }
  return width;
}

// A text cut to at most `bytes` bytes without splitting a character.
std::string cutTo(std::string text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // text[end] is the first byte to be dropped; while it continues a character, the cut moves left
  // to that character's start. Cutting the five bytes of "ab序" to 4 moves end from 4 to 2 and
  // leaves "ab".
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

std::string sheetName(int page, tables::TitleLanguage language) {
  const container::TableInfo& info = container::infoOf(container::tableOfPage(page));
  return std::string(language == tables::TitleLanguage::English ? info.tabEn : info.tab);
}

// Whether a grid column has a check that applies. Grid column 0 is the record number and has no
// entry in table->columns, so column c is described by columns[c - 1]. The callers rely on a true
// result before they dereference tableOf(page).
bool checked(const workbook::Workbook& book, int page, int column) {
  const tables::Table* table = book.tableOf(page);
  return table && table->decoded() && workbook::Workbook::editable(page) && column >= 1 &&
         static_cast<std::size_t>(column) <= table->columns.size() &&
         table->columns[static_cast<std::size_t>(column - 1)].checked;
}

// The values of a whole-number column narrow enough to offer as a list, or
// none: the sheet's list and its input message name the same values.
std::vector<std::string> listedValues(views::CellKind kind, const tables::ColumnBounds& bounds) {
  // The difference is one less than the count of values: bounds 0 to 11 give twelve values and are
  // listed, 0 to 12 give none and the column falls back to a range.
  std::vector<std::string> values;
  if (kind != views::CellKind::Integer || bounds.maximum - bounds.minimum >= kListedValues) return values;
  for (std::int64_t v = bounds.minimum; v <= bounds.maximum; ++v) values.push_back(std::to_string(v));
  return values;
}

// Both limits are allowed values. They go to the library as doubles, for whole-number and decimal
// checks alike.
void requireBetween(lxw_data_validation& validation, std::uint8_t type, const tables::ColumnBounds& bounds) {
  validation.validate = type;
  validation.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
  validation.minimum_number = static_cast<double>(bounds.minimum);
  validation.maximum_number = static_cast<double>(bounds.maximum);
}

// Puts one column's check on its `rows` record cells. The validation structure only points at the
// list, title and message, so those locals have to stay alive and unchanged until the call at the
// end. Without records there is no range to check, and nothing is added.
void addValidation(lxw_worksheet* sheet, const workbook::Workbook& book, int page, int column, int rows,
                   tables::TitleLanguage language) {
  if (rows < 1 || !checked(book, page, column)) return;
  const tables::Table& table = *book.tableOf(page);
  const tables::Column& described = table.columns[static_cast<std::size_t>(column - 1)];
  const tables::ColumnBounds bounds = tables::boundsOf(table, column, book.checkContext());
  lxw_data_validation validation{};
  std::vector<std::string> listed = listedValues(described.cell, bounds);
  std::vector<char*> list;
  switch (described.cell) {
    case views::CellKind::Integer:
      if (!listed.empty()) {
        for (std::string& value : listed) list.push_back(value.data());
        // libxlsxwriter finds the end of a value list by its null pointer.
        list.push_back(nullptr);
        validation.validate = LXW_VALIDATION_TYPE_LIST;
        validation.value_list = list.data();
      } else {
        requireBetween(validation, LXW_VALIDATION_TYPE_INTEGER, bounds);
      }
      break;
    case views::CellKind::BoundedReal:
      requireBetween(validation, LXW_VALIDATION_TYPE_DECIMAL, bounds);
      break;
    case views::CellKind::PositiveReal:
      validation.validate = LXW_VALIDATION_TYPE_DECIMAL;
      validation.criteria = LXW_VALIDATION_CRITERIA_GREATER_THAN;
      validation.value_number = 0;
      break;
    case views::CellKind::Text:
    case views::CellKind::Colour:
      // Text and colour columns get neither a rule nor an input message, though allowedValuesText
      // has words for both.
      return;
  }
  std::string title = cutTo(std::string(tables::titleOf(described, language)), kInputTitleBytes);
  std::string message = cutTo(allowedValuesText(book, page, column, language), kInputMessageBytes);
  validation.ignore_blank = LXW_VALIDATION_ON;
  validation.show_input = LXW_VALIDATION_ON;
  validation.input_title = title.data();
  validation.input_message = message.data();
  const auto at = static_cast<lxw_col_t>(column);
  // Sheet row 0 is the header, so the records fill rows 1 to `rows`, both included: three records
  // give rows 1 to 3.
  worksheet_data_validation_range(sheet, 1, at, static_cast<lxw_row_t>(rows), at, &validation);
}

// Adds one sheet and fills it. Column numbers are the same in the header, the grid and the sheet,
// while sheet row r + 1 holds grid row rows[r].
void writeSheet(lxw_workbook* workbook, lxw_format* bold, const workbook::Workbook& book, int page,
                tables::TitleLanguage language) {
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName(page, language).c_str());
  const views::Grid& grid = book.grid(page);
  const std::vector<std::string> header = tableHeader(book, page, language);
  const std::vector<int> rows = tableRows(book, page);
  const tables::Table* table = book.tableOf(page);
  std::vector<bool> number(header.size(), false);
  number[0] = true;
  // The table is read only when there are titles after the record number's. A table that is only
  // located has the record number alone, and this loop then does not run.
  for (std::size_t c = 1; c < header.size(); ++c) number[c] = isNumberKind(table->columns[c - 1].cell);

  // Widths first: libxlsxwriter writes a row out as soon as the next one
  // starts.
  std::vector<std::size_t> widths(header.size());
  char buffer[views::kCellTextBuffer];
  for (std::size_t c = 0; c < header.size(); ++c) {
    widths[c] = displayWidth(header[c]);
    for (int row : rows) widths[c] = std::max(widths[c], displayWidth(grid.cellView(row, static_cast<int>(c), buffer)));
    constexpr std::size_t kWidest = 60;
    // The widest text sets the width, held to 60 and with 2 added as a margin: a widest text of 10
    // gives 12, one of 200 gives 62.
    worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                         static_cast<double>(std::min(widths[c], kWidest) + 2), nullptr);
  }
  for (std::size_t c = 0; c < header.size(); ++c) {
    worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), header[c].c_str(), bold);
    addValidation(sheet, book, page, static_cast<int>(c), static_cast<int>(rows.size()), language);
  }
  worksheet_freeze_panes(sheet, 1, 0);
  std::string text;
  // Rows have to be written in rising order: in constant memory mode a row that was left behind is
  // already in the file and takes no more cells.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto at = static_cast<lxw_row_t>(r + 1);
    for (std::size_t c = 0; c < header.size(); ++c) {
      const std::string_view cell = grid.cellView(rows[r], static_cast<int>(c), buffer);
      // An empty cell is left out of the sheet. SheetReader puts an empty text in such a gap when
      // the sheet is read back.
      if (cell.empty()) continue;
      if (number[c]) {
        if (const auto value = exactNumber(cell)) {
          worksheet_write_number(sheet, at, static_cast<lxw_col_t>(c), *value, nullptr);
          continue;
        }
      }
      // The view need not end in a NUL, which the C call needs; one string serves all cells, so
      // its memory is reused.
      text.assign(cell);
      worksheet_write_string(sheet, at, static_cast<lxw_col_t>(c), text.c_str(), nullptr);
    }
  }
}

// The process number keeps two running programs apart, and the atomic counter two calls within
// one, even on different threads. If the system names no temporary folder, the path is a bare file
// name and tablesXlsx leaves tmpdir unset.
std::filesystem::path temporaryWorkbookPath() {
  static std::atomic<unsigned> made{0};
  std::error_code ec;
  const auto folder = std::filesystem::temp_directory_path(ec);
  return folder / ("corvane-" + std::to_string(::getpid()) + "-" + std::to_string(made++) + ".xlsx");
}

}  // namespace

std::string allowedValuesText(const workbook::Workbook& book, int page, int column, tables::TitleLanguage language) {
  if (!checked(book, page, column)) return {};
  const tables::Table& table = *book.tableOf(page);
  const tables::Column& described = table.columns[static_cast<std::size_t>(column - 1)];
  const tables::ColumnBounds bounds = tables::boundsOf(table, column, book.checkContext());
  const bool english = language == tables::TitleLanguage::English;
  // Only the whole-number and bounded-real cases use this range; a text column uses its maximum
  // alone, as a byte count.
  const std::string range = std::to_string(bounds.minimum) + "…" + std::to_string(bounds.maximum);
  switch (described.cell) {
    case views::CellKind::Integer:
      if (const std::vector<std::string> listed = listedValues(described.cell, bounds); !listed.empty()) {
        std::string values;
        for (const std::string& value : listed) values += (values.empty() ? "" : ", ") + value;
        return values;
      }
      return (english ? "Whole number " : "整数 ") + range;
    case views::CellKind::BoundedReal:
      return (english ? "Number " : "数 ") + range;
    case views::CellKind::PositiveReal:
      return english ? "Number above 0" : "大于 0 的数";
    case views::CellKind::Text:
      return english ? "Text of up to " + std::to_string(bounds.maximum) + " bytes (GBK)"
                     : "最多 " + std::to_string(bounds.maximum) + " 字节（GBK）的文字";
    case views::CellKind::Colour:
      return english ? "Colour FF000000…FFFFFFFF" : "颜色 FF000000…FFFFFFFF";
  }
  return {};
}

container::ErrorMessage tablesXlsx(const workbook::Workbook& book, std::span<const int> pages,
                                   tables::TitleLanguage titles, std::string& out) {
  const std::filesystem::path path = temporaryWorkbookPath();
  const std::string name = container::utf8FromPath(path);
  const std::string cannotMake = "cannot make a workbook in " + container::utf8FromPath(path.parent_path());
  // Each sheet goes to its temporary file row by row instead of being held,
  // in the same folder.
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  // libxlsxwriter built by MinGW opens its files by narrow name, in the ANSI
  // code page: a temporary folder under a Chinese user name needs that form.
  std::string libraryName = name;
  // Declared outside the if because options.tmpdir points into this string, which must still be
  // there when the workbook is opened.
  std::optional<std::string> folder;
  if (!path.parent_path().empty()) {
    folder = container::narrowFolderName(path.parent_path());
    if (!folder) return cannotMake;
    libraryName = *folder + static_cast<char>(std::filesystem::path::preferred_separator) +
                  container::utf8FromPath(path.filename());
    options.tmpdir = folder->data();
  }
  lxw_workbook* workbook = workbook_new_opt(libraryName.c_str(), &options);
  if (!workbook) return cannotMake;
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);
  for (int page : pages) writeSheet(workbook, bold, book, page, titles);
  // Closing is what completes the file, so errors in writing show up here. It also frees the
  // workbook, and `bold` with it, whether or not it succeeds.
  const lxw_error closed = workbook_close(workbook);
  std::error_code ec;
  if (closed != LXW_NO_ERROR) {
    // The error_code form does not throw, and its result is ignored: a file that cannot be removed
    // does not hide the reason for the failure.
    std::filesystem::remove(path, ec);
    return std::string("cannot write the workbook: ") + lxw_strerror(closed);
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // A file that could not be opened leaves the stream failed, neither good nor at its end.
  const bool read = in.good() || in.eof();
  // Windows does not remove a file this stream still holds open, so the close comes first.
  in.close();
  std::filesystem::remove(path, ec);
  if (!read) return "cannot read back the workbook written to " + name;
  // `out` is touched only here, so after a failure the caller's string is as it was.
  out = std::move(bytes).str();
  return std::nullopt;
}

}  // namespace exchange
