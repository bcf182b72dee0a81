/*
 * Writes rows of strings as CSV text and reads such text back. Both writers quote through
 * appendCsvField. Reading is one pass over the bytes in forEachCsvRow, which gathers a field, then
 * a row, and hands the row to a sink; parseCsv is that same pass with a sink that stores the rows.
 */
#include "exchange/csv.h"

namespace exchange {

void appendCsvField(std::string& out, std::string_view text) {
  // A plain scan: find_first_of looks each character up in the set of four
  // with a call of its own, which a diff of millions of fields feels.
  const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
  std::size_t plain = 0;
  while (plain < text.size() && !special(text[plain])) ++plain;
  if (plain == text.size()) {
    out.append(text.data(), text.size());
    return;
  }
  out += '"';
  for (char c : text) {
    // A quote inside is written twice: a"b comes out as "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string csvField(std::string_view text) {
  std::string out;
  appendCsvField(out, text);
  return out;
}

std::string csvLine(const CsvRow& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += csvField(fields[i]);
  }
  return line + "\r\n";
}

std::optional<CsvError> forEachCsvRow(std::string_view doc, const CsvRowSink& take, std::size_t maxFields,
                                      std::size_t maxRows) {
  if (doc.substr(0, 3) == "\xEF\xBB\xBF") doc.remove_prefix(3);
  std::size_t rowsTaken = 0;
  std::optional<CsvError> refused;
  CsvRow row;
  std::string field;
  std::size_t line = 1;
  std::size_t i = 0;
  bool rowStarted = false;
  auto endField = [&] {
    row.push_back(std::move(field));
    // A moved-from string has unspecified content, so it is cleared before the next field is
    // gathered.
    field.clear();
  };
  // The row goes to the sink as soon as it ends, and is emptied for the next.
  auto endRow = [&] {
    endField();
    ++rowsTaken;
    refused = take(row, line);
    row.clear();
    rowStarted = false;
  };
  while (i < doc.size()) {
    if (refused) return refused;
    // Checked only while bytes remain, so a document of exactly maxRows rows passes, with or
    // without a final line end. Blank lines count as rows too.
    if (rowsTaken == maxRows) {
      return CsvError{line, "more than " + std::to_string(maxRows) + " lines; the table has fewer records"};
    }
    const char c = doc[i];
    // A quote opens a quoted field only at the field's start; in ab"c it is plain text.
    if (c == '"' && field.empty()) {
      const std::size_t quoteLine = line;
      ++i;
      bool closed = false;
      while (i < doc.size()) {
        if (doc[i] == '"') {
          if (i + 1 < doc.size() && doc[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        if (doc[i] == '\n') ++line;
        field += doc[i++];
      }
      if (!closed) return CsvError{quoteLine, "a quoted field is never closed"};
      // Keeps a last line holding only "" from being lost, since its field is empty.
      rowStarted = true;
      if (i < doc.size() && doc[i] != ',' && doc[i] != '\n' && doc[i] != '\r') {
        return CsvError{line, "text after a closing quote"};
      }
      continue;
    }
    if (c == ',') {
      // A comma promises one more field: with maxFields 3, "a,b,c," is refused at its third comma,
      // when row holds two.
      if (row.size() + 1 >= maxFields) {
        return CsvError{line, "more than " + std::to_string(maxFields) + " fields; the table has fewer columns"};
      }
      endField();
      rowStarted = true;
      ++i;
    } else if (c == '\r' && i + 1 < doc.size() && doc[i + 1] == '\n') {
      endRow();
      i += 2;
      ++line;
    } else if (c == '\n') {
      // A blank line reaches the sink as a row of one empty field.
      endRow();
      ++i;
      ++line;
    } else {
      field += c;
      rowStarted = true;
      ++i;
    }
  }
  if (rowStarted || !field.empty()) endRow();
  return refused;
}

std::optional<CsvError> parseCsv(std::string_view doc, std::vector<CsvRow>& rows, std::size_t maxFields,
                                 std::size_t maxRows) {
  rows.clear();
  return forEachCsvRow(
      doc,
      [&rows](CsvRow& row, std::size_t) {
        // Moving the row out is fine, as endRow clears it after the sink returns.
        rows.push_back(std::move(row));
        return std::optional<CsvError>();
      },
      maxFields, maxRows);
}

}  // namespace exchange
