#include "cli/diff_document.h"

#include <algorithm>
#include <map>

#include "cli/json.h"
#include "container/table_directory.h"
#include "exchange/csv.h"

namespace cli {

namespace {

constexpr const char* kCsvColumns[] = {"table", "row_a", "row_b", "title", "a", "b", "key"};

std::string jsonOrNull(const std::optional<std::string>& text) { return text ? jsonString(*text) : "null"; }

// A diff may run to millions of lines: they go to the stream in blocks,
// not a few bytes a write.
class BlockWriter {
 public:
  explicit BlockWriter(std::ostream& out) : out_(out) {}
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;
  ~BlockWriter() { flush(); }
  std::string& block() { return block_; }
  void lineDone() {
    if (block_.size() >= kBlockBytes) flush();
  }

 private:
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 16;
  void flush() {
    out_.write(block_.data(), static_cast<std::streamsize>(block_.size()));
    block_.clear();
  }
  std::ostream& out_;
  std::string block_;
};

std::optional<std::string> readCsvForm(std::string_view document, std::vector<DiffLine>& lines) {
  std::vector<exchange::CsvRow> rows;
  if (auto error = exchange::parseCsv(document, rows, 64))
    return "line " + std::to_string(error->line) + ": " + error->message;
  if (rows.empty()) return std::string("empty; it needs at least a header line");
  std::map<std::string, std::size_t> fieldOf;
  for (std::size_t i = 0; i < rows.front().size(); ++i) {
    // Two "b" columns could each be the one meant.
    if (!fieldOf.emplace(rows.front()[i], i).second && !rows.front()[i].empty())
      return "line 1: the header names \"" + rows.front()[i] + "\" twice";
  }
  for (const char* needed : {"table", "row_a", "row_b", "title", "b"}) {
    if (!fieldOf.count(needed)) return std::string("line 1: the header has no \"") + needed + "\" column";
  }
  for (std::size_t line = 1; line < rows.size(); ++line) {
    const exchange::CsvRow& fields = rows[line];
    if (fields.size() == 1 && fields[0].empty()) continue;  // a blank line
    if (fields.size() != rows.front().size()) {
      return "line " + std::to_string(line + 1) + ": " + std::to_string(fields.size()) +
             " fields, but the header has " + std::to_string(rows.front().size());
    }
    // An empty field is an absent value: a record only on one side, or a
    // line without a key.
    const auto field = [&](const char* name) -> std::optional<std::string> {
      const auto found = fieldOf.find(name);
      if (found == fieldOf.end() || fields[found->second].empty()) return std::nullopt;
      return fields[found->second];
    };
    DiffLine d{field("table").value_or(""),
               field("row_a"),
               field("row_b"),
               field("title"),
               field("a"),
               field("b"),
               field("key")};
    // A cell's texts may be empty; they are absent only for a record line.
    if (d.title) {
      d.a = fieldOf.count("a") ? fields[fieldOf["a"]] : std::string();
      d.b = fields[fieldOf["b"]];
    }
    lines.push_back(std::move(d));
  }
  return std::nullopt;
}

std::optional<std::string> readJsonForm(std::string_view document, std::vector<DiffLine>& lines) {
  JsonValue root;
  if (auto error = parseJson(document, root)) return error;
  const JsonValue* list = root.member("differences");
  if (!list || list->type != JsonValue::Type::Array) return std::string("no \"differences\" list");
  for (std::size_t i = 0; i < list->items.size(); ++i) {
    const JsonValue& item = list->items[i];
    const auto text = [&](const char* name, std::optional<std::string>& out) -> bool {
      const JsonValue* v = item.member(name);
      if (!v || v->type == JsonValue::Type::Null) return true;
      if (v->type != JsonValue::Type::String) return false;
      out = v->text;
      return true;
    };
    DiffLine d;
    std::optional<std::string> table;
    if (item.type != JsonValue::Type::Object || !text("table", table) || !table || !text("row_a", d.rowA) ||
        !text("row_b", d.rowB) || !text("title", d.title) || !text("a", d.a) || !text("b", d.b) ||
        !text("key", d.key)) {
      return "difference " + std::to_string(i + 1) +
             ": expected texts or null for table, row_a, row_b, title, a, b, key";
    }
    // A cell's new text may be empty, never absent: null would empty the
    // cell without the diff saying so.
    if (d.title && !d.b) return "difference " + std::to_string(i + 1) + ": \"b\" is null, but a cell needs its text";
    d.table = *table;
    lines.push_back(std::move(d));
  }
  return std::nullopt;
}

}  // namespace

std::optional<compare::Match> matchArgument(const Arguments& parsed, const char* command, std::ostream& err) {
  const std::string match = parsed.value("--match").value_or("row");
  if (match == "row") return compare::Match::Row;
  if (match == "name") return compare::Match::Name;
  err << command << ": --match takes row or name, not \"" << match << "\"\n";
  return std::nullopt;
}

void forEachDiffLine(const compare::SaveDifference& difference, const workbook::Workbook& a,
                     const std::function<void(const DiffLine&)>& take) {
  DiffLine line;
  std::vector<std::string> titles;
  for (const compare::PageDifference& page : difference.pages) {
    line.table = container::infoOf(container::tableOfPage(page.page)).slug;
    const views::Grid& grid = a.grid(page.page);
    titles.clear();
    for (int c = 0; c < grid.columnCount(); ++c) titles.push_back(grid.cell(0, c));
    for (const compare::RowDifference& row : page.rows) {
      if (row.key.empty()) {
        line.key.reset();
      } else {
        line.key = row.key;
      }
      if (row.cells.empty()) {
        line.rowA = row.rowA ? std::optional<std::string>(row.recordA) : std::nullopt;
        line.rowB = row.rowB ? std::optional<std::string>(row.recordB) : std::nullopt;
        line.title.reset();
        line.a.reset();
        line.b.reset();
        take(line);
        continue;
      }
      line.rowA = row.recordA;
      line.rowB = row.recordB;
      for (compare::CellDifference cell : row.cells) {
        line.title = cell.column < grid.columnCount() ? titles[static_cast<std::size_t>(cell.column)] : std::string();
        line.a = std::move(cell.a);
        line.b = std::move(cell.b);
        take(line);
      }
    }
  }
}

void writeDiffText(std::ostream& out, const compare::SaveDifference& difference, const workbook::Workbook& a) {
  BlockWriter writer(out);
  forEachDiffLine(difference, a, [&writer](const DiffLine& d) {
    std::string& line = writer.block();
    line += d.table;
    line += " row ";
    if (!d.rowB) {
      line += *d.rowA;
      line += ": only in A";
    } else if (!d.rowA) {
      line += *d.rowB;
      line += ": only in B";
    } else {
      line += *d.rowA;
      if (*d.rowB != *d.rowA) {
        line += '/';
        line += *d.rowB;
      }
      line += " column ";
      line += d.title.value_or("");
      line += ": ";
      line += d.a.value_or("");
      line += " -> ";
      line += d.b.value_or("");
    }
    if (d.key) {
      line += " [";
      line += *d.key;
      line += ']';
    }
    line += '\n';
    writer.lineDone();
  });
}

void writeDiffCsv(std::ostream& out, const compare::SaveDifference& difference, const workbook::Workbook& a,
                  compare::Match match) {
  const std::size_t columns = match == compare::Match::Name ? 7 : 6;
  BlockWriter writer(out);
  writer.block() += "\xEF\xBB\xBF";
  writer.block() += exchange::csvLine(exchange::CsvRow(std::begin(kCsvColumns), std::begin(kCsvColumns) + columns));
  exchange::CsvRow fields;
  forEachDiffLine(difference, a, [&](const DiffLine& d) {
    fields.assign(
        {d.table, d.rowA.value_or(""), d.rowB.value_or(""), d.title.value_or(""), d.a.value_or(""), d.b.value_or("")});
    if (columns == 7) fields.push_back(d.key.value_or(""));
    writer.block() += exchange::csvLine(fields);
    writer.lineDone();
  });
}

void writeDiffJson(std::ostream& out, const compare::SaveDifference& difference, const workbook::Workbook& a,
                   compare::Match match) {
  BlockWriter writer(out);
  writer.block() +=
      "{\"match\": " + jsonString(match == compare::Match::Name ? "name" : "row") + ", \"differences\": [";
  bool first = true;
  forEachDiffLine(difference, a, [&](const DiffLine& d) {
    std::string& line = writer.block();
    line += first ? "\n  " : ",\n  ";
    line += "{\"table\": " + jsonString(d.table);
    for (const auto& [name, value] : {std::pair<const char*, const std::optional<std::string>*>{"row_a", &d.rowA},
                                      {"row_b", &d.rowB},
                                      {"title", &d.title},
                                      {"a", &d.a},
                                      {"b", &d.b},
                                      {"key", &d.key}}) {
      line += ", \"";
      line += name;
      line += "\": ";
      line += jsonOrNull(*value);
    }
    line += '}';
    first = false;
    writer.lineDone();
  });
  writer.block() += first ? "]}\n" : "\n]}\n";
}

std::optional<std::string> readDiffDocument(std::string_view document, std::vector<DiffLine>& lines) {
  std::string_view rest = document;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  const auto first = rest.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && (rest[first] == '{' || rest[first] == '['))
    return readJsonForm(document, lines);
  return readCsvForm(document, lines);
}

}  // namespace cli
