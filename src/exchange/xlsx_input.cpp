/*
 * Reads one sheet of an XLSX workbook into the rows a CSV of it would give. openWorkbook checks
 * the archive and lists its sheets; readXlsx picks one, loads the shared strings and date styles
 * that its cells refer to by index, and then streams the sheet through SheetReader. evenRows
 * finally gives the rows their CSV shape. Parts pass through readPart piece by piece, and limits
 * on rows, columns and text stop the stream as soon as one is exceeded. A cell that cannot be
 * taken as plain text or a number ends the reading with its place in the message.
 */
#include "exchange/xlsx_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>

#include "container/error_message.h"
#include "exchange/xml_stream.h"
#include "exchange/zip_archive.h"
#include "views/cell_number.h"

namespace exchange {

namespace {

// The longest text of one cell, 1 MiB. SheetReader applies it both while a value is collected and
// once a shared string has been looked up.
constexpr std::size_t kMaxTextBytes = 1u << 20;
// What the texts read may take in all, each counted with its string: one
// shared string can be copied into every cell, and a part of empty strings
// packs into almost nothing.
constexpr std::size_t kMaxHeldTextBytes = 64u << 20;

// Counting the string object too means that even an empty text costs something, so a flood of
// empty cells reaches the limit as well.
std::size_t heldBytes(std::string_view text) { return sizeof(std::string) + text.size(); }

// Reads a part of the archive through an XML stream.
container::ErrorMessage readPart(ZipArchive& zip, const std::string& name, XmlStream& xml) {
  container::ErrorMessage error = zip.read(name, [&](std::string_view piece) { return xml.feed(piece); });
  // An error without words is taken to mean that the XML stream refused a piece, and the stream's
  // own reason is filled in. finish() is asked only after the whole part was fed without error.
  if (error && error->empty()) error = "its part " + name + ": " + xml.error();
  if (!error && !xml.finish()) error = "its part " + name + ": " + xml.error();
  return error;
}

// A sheet's title as the user sees it, and the archive name of the part that holds its cells.
struct Sheet {
  std::string name, part;
};

// "worksheets/sheet1.xml" beside the workbook part, or "/xl/worksheets/…".
std::string partPath(std::string_view target) {
  // Archive names carry no leading slash, so an absolute target only loses it:
  // "/xl/worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml". A relative target is put under
  // "xl/", where the workbook part lies.
  if (!target.empty() && target.front() == '/') return std::string(target.substr(1));
  std::string path = "xl/";
  path += target;
  return path;
}

container::ErrorMessage readSheets(ZipArchive& zip, std::vector<Sheet>& sheets) {
  std::map<std::string, std::string, std::less<>> targets;
  XmlStream relations({.start = [&](std::string_view name, const char** attributes) {
    if (name != "Relationship") return;
    const auto id = XmlStream::attribute(attributes, "Id");
    const auto target = XmlStream::attribute(attributes, "Target");
    if (id && target) targets.emplace(std::string(*id), partPath(*target));
  }});
  if (auto error = readPart(zip, "xl/_rels/workbook.xml.rels", relations)) return error;
  XmlStream workbook({.start = [&](std::string_view name, const char** attributes) {
    if (name != "sheet") return;
    const auto title = XmlStream::attribute(attributes, "name");
    const auto id = XmlStream::attribute(attributes, "id");
    if (!title || !id) return;
    if (const auto target = targets.find(*id); target != targets.end())
      sheets.push_back({std::string(*title), target->second});
  }});
  if (auto error = readPart(zip, "xl/workbook.xml", workbook)) return error;
  // An empty list is an error, which lets readXlsx fall back on sheets.front() without a test.
  if (sheets.empty()) return std::string("it has no sheet");
  return std::nullopt;
}

// Fills `strings` so that a cell's index finds its text. A workbook without this part has no
// shared strings, which is no error.
container::ErrorMessage readSharedStrings(ZipArchive& zip, std::vector<std::string>& strings) {
  if (!zip.has("xl/sharedStrings.xml")) return std::nullopt;
  // A string is the text of its runs; phonetic guides (rPh) are not part
  // of it.
  bool inText = false;
  int phonetic = 0;
  std::size_t held = 0;
  // `hold` has to stop the stream that is built after it with callbacks that use it, so it goes
  // through this pointer, set before any reading starts.
  XmlStream* stream = nullptr;
  const auto hold = [&](std::string_view text) {
    if ((held += heldBytes(text)) <= kMaxHeldTextBytes) return true;
    stream->stop("its shared strings are more text than a workbook of a table holds");
    return false;
  };
  XmlStream xml({.start =
                     [&](std::string_view name, const char**) {
                       // Every si adds a string, even one without text; leaving one out would
                       // shift the index of all that follow.
                       if (name == "si" && hold({})) strings.emplace_back();
                       if (name == "rPh") ++phonetic;
                       // A t inside rPh never turns collecting on, so the reading aid is dropped
                       // while the runs around it are joined.
                       if (name == "t" && phonetic == 0) inText = true;
                     },
                 .end =
                     [&](std::string_view name) {
                       if (name == "rPh") --phonetic;
                       if (name == "t") inText = false;
                     },
                 .text =
                     [&](std::string_view text) {
                       if (inText && !strings.empty() && hold(text)) strings.back() += text;
                     }});
  stream = &xml;
  return readPart(zip, "xl/sharedStrings.xml", xml);
}

// Whether a number format shows a date or a time: the built-in ones, and a
// format code with day, month, year, hour or second letters outside its
// quoted texts and [colour] brackets.
bool isDateFormat(int id, std::string_view code) {
  if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58)) return true;
  bool quoted = false, bracket = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    // These three make the next character a literal, a space of its width or a fill, so that
    // character is skipped: the d in "0\d" makes no date.
    if (c == '\\' || c == '_' || c == '*') {
      ++i;
      continue;
    }
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    // Brackets are passed over whole, so the d of "[Red]0.00" does not count. An elapsed time such
    // as "[h]:mm" is still found, by the m after the bracket.
    if (c == '[') bracket = true;
    if (c == ']') bracket = false;
    if (bracket) continue;
    if (std::string_view("dmyhsDMYHS").find(c) != std::string_view::npos) return true;
  }
  return false;
}

// Which cell styles show dates.
container::ErrorMessage readDateStyles(ZipArchive& zip, std::vector<bool>& dateStyle) {
  // Without styles `dateStyle` stays empty, and SheetReader then takes no cell for a date.
  if (!zip.has("xl/styles.xml")) return std::nullopt;
  std::map<int, std::string> codes;
  int inCellFormats = 0;
  // A missing or unreadable number counts as 0.
  const auto number = [](std::optional<std::string_view> text) {
    int value = 0;
    if (text) std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
  };
  XmlStream xml({.start =
                     [&](std::string_view name, const char** attributes) {
                       if (name == "numFmt") {
                         // The numFmt elements come before cellXfs in a stylesheet, so the codes
                         // are all known when the cell styles below look them up.
                         codes[number(XmlStream::attribute(attributes, "numFmtId"))] =
                             std::string(XmlStream::attribute(attributes, "formatCode").value_or(""));
                       } else if (name == "cellXfs") {
                         ++inCellFormats;
                       } else if (name == "xf" && inCellFormats) {
                         // A cell's style number counts the xf elements inside cellXfs alone. The
                         // xf elements of other lists are passed over, as they would shift the
                         // numbering.
                         const int id = number(XmlStream::attribute(attributes, "numFmtId"));
                         const auto code = codes.find(id);
                         dateStyle.push_back(isDateFormat(id, code == codes.end() ? "" : code->second));
                       }
                     },
                 .end =
                     [&](std::string_view name) {
                       if (name == "cellXfs") --inCellFormats;
                     }});
  return readPart(zip, "xl/styles.xml", xml);
}

// "AB" of "AB12" as the 0-based column 27; -1 when it is no reference.
long columnOfReference(std::string_view reference) {
  long column = 0;
  std::size_t i = 0;
  for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
    // Base 26 with digits 1 to 26: for "AB", A gives 1, then 1 * 26 + 2 = 28, returned as 27.
    column = column * 26 + (reference[i] - 'A' + 1);
    // Checked at each letter, so a long run of letters cannot overflow. "XFD" gives 16384 and
    // passes, "XFE" does not.
    if (column > 1 << 14) return -1;
  }
  return i == 0 ? -1 : column - 1;
}

// The reverse of columnOfReference, for messages: column 27 starts with n = 28, which gives 'B'
// and leaves n = 1, which gives 'A' in front of it.
std::string columnName(std::size_t column) {
  std::string name;
  for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
    name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
  return name;
}

// A number as the text a CSV would hold: whole numbers without ".0", any
// other the shortest text that reads back as the same number.
std::optional<std::string> numberText(std::string_view stored) {
  double value = 0;
  const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
  // The whole stored text has to be a finite number; otherwise there is no text and the caller
  // refuses the cell.
  if (ec != std::errc() || end != stored.data() + stored.size() || !std::isfinite(value)) return std::nullopt;
  if (value == 0) return std::string("0");
  constexpr double kExactWhole = 9007199254740992.0;  // 2^53
  // Below 2^53 a double holds every whole number exactly and fits a long long. So "12.0" gives
  // "12" and "1e3" gives "1000", while "0.5" goes to shortestText.
  if (value == std::trunc(value) && std::fabs(value) < kExactWhole)
    return std::to_string(static_cast<long long>(value));
  return views::shortestText(value);
}

// Builds the rows of one sheet from its XML events. start opens a row or a cell, text collects the
// cell's value, and end judges the cell and stores it. rows_.size() is the number of the current
// row and the last row's size is the next free column; the checks on order and repeats rest on
// both. The strings, styles, request and rows are held by reference and must outlive the reader.
class SheetReader {
 public:
  SheetReader(const std::vector<std::string>& strings, const std::vector<bool>& dateStyle, const XlsxRequest& request,
              std::string sheet, std::vector<CsvRow>& rows)
      : strings_(strings),
        dateStyle_(dateStyle),
        request_(request),
        sheet_(std::move(sheet)),
        rows_(rows),
        xml_({.start = [this](std::string_view name, const char** attributes) { start(name, attributes); },
              .end = [this](std::string_view name) { end(name); },
              .text = [this](std::string_view text) { this->text(text); }}) {}

  XmlStream& xml() { return xml_; }

 private:
  void start(std::string_view name, const char** attributes) {
    if (name == "row") {
      // A row without a number, or with an unreadable one, follows the last row.
      std::size_t row = rows_.size() + 1;
      if (const auto given = XmlStream::attribute(attributes, "r"))
        std::from_chars(given->data(), given->data() + given->size(), row);
      // Rows must rise, and the limit is tested before the resize below, so a huge row number
      // cannot make it allocate.
      if (row < rows_.size() + 1 || row > request_.maxRows) {
        return xml_.stop(row > request_.maxRows ? "sheet \"" + sheet_ + "\" has more rows than the table can hold"
                                                : "sheet \"" + sheet_ + "\" repeats row " + std::to_string(row));
      }
      // Rows a sheet leaves out are empty.
      rows_.resize(row, CsvRow{""});
      // The new row starts without cells, so that its size is the next free column. After row 2, a
      // row numbered 5 adds rows 3 and 4 as blank lines and row 5 with no cell yet.
      rows_.back().clear();
    } else if (name == "c") {
      cell_ = {};
      // A cell that names no type holds a number.
      cell_.type = std::string(XmlStream::attribute(attributes, "t").value_or("n"));
      // A cell without a reference goes right after the last one stored.
      std::size_t column = rows_.empty() ? 0 : rows_.back().size();
      if (const auto reference = XmlStream::attribute(attributes, "r")) {
        const long given = columnOfReference(*reference);
        if (given < 0)
          return xml_.stop("sheet \"" + sheet_ + "\" has a cell named \"" + std::string(*reference) + "\"");
        column = static_cast<std::size_t>(given);
      }
      cell_.column = column;
      if (const auto style = XmlStream::attribute(attributes, "s")) {
        std::size_t index = 0;
        std::from_chars(style->data(), style->data() + style->size(), index);
        // A style number beyond the list counts as no date.
        cell_.date = index < dateStyle_.size() && dateStyle_[index];
      }
      inCell_ = true;
    } else if (inCell_ && (name == "v" || name == "t")) {
      // v holds a stored value, t the text of an inline string. An inline string in several runs
      // has several t elements, and their texts are joined in cell_.value.
      collecting_ = true;
    } else if (inCell_ && name == "f") {
      // Only the presence of a formula is noted; its text is not collected, and the cell's value
      // is the stored result.
      cell_.formula = true;
    }
  }

  void text(std::string_view text) {
    if (!collecting_) return;
    // Tested before the piece is added, so the value never grows past the limit.
    if (cell_.value.size() + text.size() > kMaxTextBytes)
      return xml_.stop("sheet \"" + sheet_ + "\" has a cell longer than a table holds");
    cell_.value += text;
  }

  // The value is complete only when the c element closes, so all judging of a cell happens here.
  // Closing v or t just ends the collecting.
  void end(std::string_view name) {
    if (name == "v" || name == "t") collecting_ = false;
    if (name != "c" || !inCell_) return;
    inCell_ = false;
    if (rows_.empty()) return xml_.stop("sheet \"" + sheet_ + "\" has a cell outside its rows");
    CsvRow& row = rows_.back();
    // Made only for a refusal: the cells that pass are millions.
    const auto where = [&] {
      return "sheet \"" + sheet_ + "\" row " + std::to_string(rows_.size()) + " column " + columnName(cell_.column);
    };
    // Columns below row.size() are already taken, by a cell or by the filling of a gap. With A and
    // D stored the size is 4, so a cell in B now is refused.
    if (cell_.column < row.size()) return xml_.stop(where() + " is given twice");
    if (cell_.column >= request_.maxColumns) return xml_.stop(where() + " lies beyond every column of the table");
    std::optional<std::string> text;
    if (cell_.type == "s") {
      // The index starts out of range, so a value that is no number finds no string and ends in
      // the refusal below.
      std::size_t index = strings_.size();
      std::from_chars(cell_.value.data(), cell_.value.data() + cell_.value.size(), index);
      if (index < strings_.size()) text = strings_[index];
    } else if (cell_.type == "inlineStr" || cell_.type == "str") {
      text = cell_.value;
    } else if (cell_.type == "b") {
      // A truth value keeps its stored digit and does not become a word.
      if (cell_.value == "0" || cell_.value == "1") text = cell_.value;
    } else if (cell_.type == "e") {
      return xml_.stop(where() + " holds the error " + cell_.value + ", not a value");
    } else if (cell_.type == "d") {
      return xml_.stop(where() + " holds a date, and no column of the table is one");
    } else if (cell_.value.empty() && cell_.formula) {
      return xml_.stop(where() +
                       " holds a formula whose value was never worked out; open and save the workbook in "
                       "Excel or Calc first");
    } else if (cell_.value.empty()) {
      // Tested before the date style, so an empty cell passes even in a column formatted as dates.
      text = std::string();
    } else if (cell_.date) {
      // A date is stored as a plain day number; without this refusal it would be taken for an
      // ordinary value of the table.
      return xml_.stop(where() + " is formatted as a date, and no column of the table is one");
    } else {
      text = numberText(cell_.value);
    }
    // No text at all means a value that did not fit its type; an empty text is a value and passes.
    if (!text) return xml_.stop(where() + " holds \"" + cell_.value + "\", which is no value of its kind");
    // Needed besides the test in text(), since a shared string's length is not known from the
    // short index collected there.
    if (text->size() > kMaxTextBytes) return xml_.stop("sheet \"" + sheet_ + "\" has a cell longer than a table holds");
    // Each copy of a shared string counts anew: a string of 1000 bytes used in 1000 cells adds
    // about a million bytes here, though it is stored once in the workbook.
    if ((heldBytes_ += heldBytes(*text)) > kMaxHeldTextBytes)
      return xml_.stop("sheet \"" + sheet_ + "\" holds more text than a table does");
    // Fills the columns the sheet left out: with only A stored, a cell in D first brings the row
    // to 3 texts and then becomes the fourth. The column limit above bounds this.
    row.resize(cell_.column, std::string());
    row.push_back(std::move(*text));
  }

  // The cell being read; start resets it at each c element, so nothing carries over from the cell
  // before.
  struct Cell {
    std::string type, value;
    std::size_t column = 0;
    bool date = false, formula = false;
  };
  const std::vector<std::string>& strings_;
  const std::vector<bool>& dateStyle_;
  const XlsxRequest& request_;
  std::string sheet_;
  std::vector<CsvRow>& rows_;
  Cell cell_;
  bool inCell_ = false, collecting_ = false;
  std::size_t heldBytes_ = 0;
  // Its callbacks hold this reader's address, so the reader must not be copied or moved once it is
  // built.
  XmlStream xml_;
};

// Gives the open archive and at least one sheet, or null with `error` worded to follow the file's
// name.
std::unique_ptr<ZipArchive> openWorkbook(std::string_view bytes, std::vector<Sheet>& sheets, std::string& error) {
  if (!looksLikeZip(bytes)) {
    error = ": it is no XLSX workbook";
    return nullptr;
  }
  std::string reason;
  auto zip = ZipArchive::open(bytes, reason);
  if (!zip) {
    error = ": it is no XLSX workbook (" + reason + ")";
    return nullptr;
  }
  if (!zip->has("xl/workbook.xml")) {
    error = ": it is no XLSX workbook (it has no xl/workbook.xml)";
    return nullptr;
  }
  if (auto problem = readSheets(*zip, sheets)) {
    error = ": " + *problem;
    return nullptr;
  }
  return zip;
}

// Rows as a CSV gives them: a row the sheet left empty is a blank line,
// and a row shorter than the header is filled with empty cells.
void evenRows(std::vector<CsvRow>& rows) {
  // Empty rows at the end, such as those that hold only formatting, are dropped, so they do not
  // turn into blank lines after the last record.
  while (!rows.empty() && std::all_of(rows.back().begin(), rows.back().end(), [](const auto& t) { return t.empty(); }))
    rows.pop_back();
  if (rows.empty()) return;
  const std::size_t width = rows.front().size();
  for (CsvRow& row : rows) {
    if (std::all_of(row.begin(), row.end(), [](const std::string& t) { return t.empty(); })) {
      row.assign(1, std::string());
      continue;
    }
    // Cells past the header that a writer stored empty are no fields.
    while (row.size() > width && row.back().empty()) row.pop_back();
    // With a header of 3, a row of 2 texts gets an empty third and a row of 5 whose last two are
    // empty is cut to 3. A row with a text in its fifth cell stays at 5, so its field count still
    // shows the excess.
    if (row.size() < width) row.resize(width);
  }
}

}  // namespace

// A ZIP signature does not yet make a workbook; openWorkbook goes on to look for xl/workbook.xml.
bool looksLikeZip(std::string_view bytes) {
  return bytes.size() >= 4 && bytes.substr(0, 4) == std::string_view("PK\3\4", 4);
}

container::ErrorMessage xlsxSheetNames(std::string_view bytes, std::vector<std::string>& names) {
  std::vector<Sheet> sheets;
  std::string error;
  if (!openWorkbook(bytes, sheets, error)) return error;
  // `names` is changed only once the workbook could be opened.
  names.clear();
  for (const Sheet& sheet : sheets) names.push_back(sheet.name);
  return std::nullopt;
}

container::ErrorMessage readXlsx(std::string_view bytes, const XlsxRequest& request, XlsxInput& input) {
  std::vector<Sheet> sheets;
  std::string error;
  auto zip = openWorkbook(bytes, sheets, error);
  if (!zip) return error;
  const Sheet* chosen = nullptr;
  const auto named = [&](std::string_view name) {
    // The result points into `sheets`, which must not change while the choice is in use.
    const auto at = std::find_if(sheets.begin(), sheets.end(), [&](const Sheet& s) { return s.name == name; });
    return at == sheets.end() ? nullptr : &*at;
  };
  // A sheet asked for by name has to exist; the preferred names and the first sheet stand in only
  // when none was asked for.
  if (request.sheet) {
    chosen = named(*request.sheet);
    if (!chosen) {
      std::string list;
      for (const Sheet& sheet : sheets) list += (list.empty() ? "\"" : ", \"") + sheet.name + "\"";
      return ": it has no sheet \"" + *request.sheet + "\" (its sheets: " + list + ")";
    }
  }
  for (const std::string& name : request.preferred) {
    // The first preferred name that matches is kept, so the order of the names is their rank.
    if (!chosen) chosen = named(name);
  }
  if (!chosen) chosen = &sheets.front();

  std::vector<std::string> strings;
  std::vector<bool> dateStyle;
  // Both lists have to be complete before the sheet is read, because its cells are resolved
  // against them as they close.
  if (auto problem = readSharedStrings(*zip, strings)) return ": " + *problem;
  if (auto problem = readDateStyles(*zip, dateStyle)) return ": " + *problem;
  input.sheet = chosen->name;
  // SheetReader numbers rows by the size of this vector, so rows left from before would make row 1
  // look repeated.
  input.rows.clear();
  SheetReader reader(strings, dateStyle, request, chosen->name, input.rows);
  if (auto problem = readPart(*zip, chosen->part, reader.xml())) {
    // The reader's own reason says where; the part's name would only hide it.
    const std::string& own = reader.xml().error();
    return ": " + (own.empty() ? *problem : own);
  }
  evenRows(input.rows);
  // Tested after evenRows, so a sheet of nothing but empty cells counts as empty too.
  if (input.rows.empty()) return ": sheet \"" + chosen->name + "\" is empty; it needs at least a header row";
  return std::nullopt;
}

}  // namespace exchange
