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

std::optional<std::string> readCsvForm(std::string_view document, std::vector<DiffLine>& lines) {
  std::vector<exchange::CsvRow> rows;
  if (auto error = exchange::parseCsv(document, rows, 64))
    return "line " + std::to_string(error->line) + ": " + error->message;
  if (rows.empty()) return std::string("empty; it needs at least a header line");
  std::map<std::string, std::size_t> fieldOf;
  for (std::size_t i = 0; i < rows.front().size(); ++i) fieldOf.emplace(rows.front()[i], i);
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

std::vector<DiffLine> diffLines(const compare::SaveDifference& difference, const workbook::Workbook& a) {
  std::vector<DiffLine> lines;
  for (const compare::PageDifference& page : difference.pages) {
    const std::string slug(container::infoOf(container::tableOfPage(page.page)).slug);
    const views::Grid& grid = a.grid(page.page);
    for (const compare::RowDifference& row : page.rows) {
      const auto number = [](const std::string& text, int gridRow) {
        return gridRow ? std::optional<std::string>(text) : std::nullopt;
      };
      const std::optional<std::string> key = row.key.empty() ? std::nullopt : std::optional<std::string>(row.key);
      if (row.cells.empty())
        lines.push_back({slug, number(row.recordA, row.rowA), number(row.recordB, row.rowB), {}, {}, {}, key});
      for (const compare::CellDifference& cell : row.cells)
        lines.push_back({slug, row.recordA, row.recordB, grid.cell(0, cell.column), cell.a, cell.b, key});
    }
  }
  return lines;
}

void writeDiffText(std::ostream& out, const std::vector<DiffLine>& lines) {
  for (const DiffLine& d : lines) {
    out << d.table << " row ";
    if (!d.rowB) {
      out << *d.rowA << ": only in A";
    } else if (!d.rowA) {
      out << *d.rowB << ": only in B";
    } else {
      out << *d.rowA;
      if (*d.rowB != *d.rowA) out << "/" << *d.rowB;
      out << " column " << d.title.value_or("") << ": " << d.a.value_or("") << " -> " << d.b.value_or("");
    }
    if (d.key) out << " [" << *d.key << "]";
    out << "\n";
  }
}

void writeDiffCsv(std::ostream& out, const std::vector<DiffLine>& lines, compare::Match match) {
  const std::size_t columns = match == compare::Match::Name ? 7 : 6;
  out << "\xEF\xBB\xBF"
      << exchange::csvLine(exchange::CsvRow(std::begin(kCsvColumns), std::begin(kCsvColumns) + columns));
  for (const DiffLine& d : lines) {
    exchange::CsvRow fields{d.table,          d.rowA.value_or(""), d.rowB.value_or(""), d.title.value_or(""),
                            d.a.value_or(""), d.b.value_or("")};
    if (columns == 7) fields.push_back(d.key.value_or(""));
    out << exchange::csvLine(fields);
  }
}

void writeDiffJson(std::ostream& out, const std::vector<DiffLine>& lines, compare::Match match) {
  out << "{\"match\": " << jsonString(match == compare::Match::Name ? "name" : "row") << ", \"differences\": [";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const DiffLine& d = lines[i];
    out << (i ? ",\n  " : "\n  ") << "{\"table\": " << jsonString(d.table) << ", \"row_a\": " << jsonOrNull(d.rowA)
        << ", \"row_b\": " << jsonOrNull(d.rowB) << ", \"title\": " << jsonOrNull(d.title)
        << ", \"a\": " << jsonOrNull(d.a) << ", \"b\": " << jsonOrNull(d.b) << ", \"key\": " << jsonOrNull(d.key)
        << "}";
  }
  out << (lines.empty() ? "]}\n" : "\n]}\n");
}

std::optional<std::string> readDiffDocument(std::string_view document, std::vector<DiffLine>& lines) {
  std::string_view rest = document;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  const auto first = rest.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && rest[first] == '{') return readJsonForm(document, lines);
  return readCsvForm(document, lines);
}

}  // namespace cli
