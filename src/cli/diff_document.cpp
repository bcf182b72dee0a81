/*
 * Prints a save difference as text or csv and reads a csv or json diff back into lines. Both
 * writers walk the same line views and append to a BlockWriter, whose destructor writes out the
 * last partial block. In the csv form an absent value and an empty one look alike, so the reader
 * uses the title to tell a cell line from a record line. Reading picks the json or the csv reader
 * by the first visible character and returns nothing on success, or one line of explanation.
 */
#include "cli/diff_document.h"

#include <algorithm>
#include <map>

#include "compare/block_writer.h"
#include "compare/diff_line_bound.h"
#include "container/table_directory.h"
#include "exchange/csv.h"

namespace cli {

using compare::BlockWriter;

namespace {

// The order is the order of the fields writeDiffCsv appends. "key" stays last, so that the header
// without it is simply the first six names.
constexpr const char* kCsvColumns[] = {"table", "row_a", "row_b", "title", "a", "b", "key"};

std::optional<std::string> readCsvForm(std::string_view document, compare::DiffLines& lines) {
  // Each row becomes its line as it is read: a document of millions of rows
  // is never held twice.
  exchange::CsvRow header;
  // Header name to field index, so the columns of a document may come in any order and unknown
  // ones are ignored.
  std::map<std::string, std::size_t> fieldOf;
  std::size_t line = 0;  // rows read, the header included
  // Holds a refusal by the callback, whose text already starts with "line N: ". It is returned as
  // it stands, while an error of the csv parser itself gets that prefix added at the end.
  std::optional<std::string> refused;
  compare::DiffLineBound bound;
  const auto take = [&](exchange::CsvRow& fields, std::size_t) -> std::optional<exchange::CsvError> {
    const auto refuse = [&](std::string why) {
      refused = std::move(why);
      return exchange::CsvError{line, *refused};
    };
    if (++line == 1) {
      header = std::move(fields);
      // Columns without a name may repeat, since nothing looks them up.
      for (std::size_t i = 0; i < header.size(); ++i) {
        // Two "b" columns could each be the one meant.
        if (!fieldOf.emplace(header[i], i).second && !header[i].empty())
          return refuse("line 1: the header names \"" + header[i] + "\" twice");
      }
      // "a" and "key" are missing from this list because a document may do without them.
      for (const char* needed : {"table", "row_a", "row_b", "title", "b"}) {
        if (!fieldOf.count(needed)) return refuse(std::string("line 1: the header has no \"") + needed + "\" column");
      }
      return std::nullopt;
    }
    if (fields.size() == 1 && fields[0].empty()) return std::nullopt;  // a blank line
    if (fields.size() != header.size()) {
      return refuse("line " + std::to_string(line) + ": " + std::to_string(fields.size()) +
                    " fields, but the header has " + std::to_string(header.size()));
    }
    // An empty field is an absent value: a record only on one side, or a
    // line without a key.
    const auto field = [&](const char* name) -> std::optional<std::string> {
      // The text is moved out of the row, so each name can be asked for only once per row.
      const auto found = fieldOf.find(name);
      if (found == fieldOf.end() || fields[found->second].empty()) return std::nullopt;
      return std::move(fields[found->second]);
    };
    DiffLine d;
    d.table = field("table").value_or("");
    d.rowA = field("row_a");
    d.rowB = field("row_b");
    d.title = field("title");
    d.key = field("key");
    // A cell's texts may be empty; they are absent only for a record line,
    // and the A side in a file without an "a" column (a patch that does
    // not say what it expects to find).
    if (d.title) {
      if (fieldOf.count("a")) d.a = std::move(fields[fieldOf["a"]]);
      d.b = std::move(fields[fieldOf["b"]]);
    } else {
      // On a record line an empty field means that the value is absent, so both sides go through
      // field().
      d.a = field("a");
      d.b = field("b");
    }
    // Asked before the line is stored, so that a line over the bound is never added to lines.
    if (auto tooMany = bound.take(d)) return refuse("line " + std::to_string(line) + ": " + *tooMany);
    lines.push_back(std::move(d));
    return std::nullopt;
  };
  lines.reserveText(document.size());
  if (auto error = exchange::forEachCsvRow(document, take, 64)) {
    if (refused) return refused;
    return "line " + std::to_string(error->line) + ": " + error->message;
  }
  // Not even a header row was read. A document with a header and no rows is accepted and gives no
  // lines.
  if (line == 0) return std::string("empty; it needs at least a header line");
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

// A cell line reads "T row 3/5 column C: 70 -> 75 [K]", where "/5" appears only if the record
// numbers differ and "[K]" only if there is a key.
void writeDiffText(std::ostream& out, const compare::SaveDifference& difference, const workbook::Workbook& a) {
  BlockWriter writer(out);
  compare::forEachDiffLineView(difference, a, [&writer](const compare::DiffLineView& d) {
    std::string& line = writer.block();
    line += d.table;
    line += " row ";
    // A missing row number marks a record held by one side only; the other side's number is then
    // dereferenced, so a line needs at least one of the two.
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
  compare::forEachDiffLineView(difference, a, [&](const compare::DiffLineView& d) {
    std::string& line = writer.block();
    exchange::appendCsvField(line, d.table);
    // An absent value is an empty field.
    for (const std::optional<std::string_view>* field : {&d.rowA, &d.rowB, &d.title, &d.a, &d.b}) {
      line += ',';
      if (*field) exchange::appendCsvField(line, **field);
    }
    // The comma is written even without a key: the reader refuses a row whose field count differs
    // from the header's.
    if (columns == 7) {
      line += ',';
      if (d.key) exchange::appendCsvField(line, *d.key);
    }
    line += "\r\n";
    writer.lineDone();
  });
}

std::optional<std::string> readDiffDocument(std::string_view document, compare::DiffLines& lines,
                                            compare::DiffDocumentHead* head) {
  // Used only to look past a byte order mark and white space; the chosen reader gets the document
  // from its first byte. An empty document goes to the csv reader, which reports it as such.
  std::string_view rest = document;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  const auto first = rest.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && (rest[first] == '{' || rest[first] == '['))
    return compare::readDiffJson(document, lines, head);
  return readCsvForm(document, lines);
}

}  // namespace cli
