#pragma once
// CSV as spreadsheets write it (RFC 4180): comma separated, fields quoted
// with double quotes when they hold a comma, a quote, CR or LF, quotes
// doubled inside. Reading accepts LF or CRLF line ends and an optional
// UTF-8 byte order mark.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

using CsvRow = std::vector<std::string>;

// One field, quoted only when it must be.
std::string csvField(std::string_view text);
// The same, appended to `out`: a long document makes no string per field.
void appendCsvField(std::string& out, std::string_view text);
// A whole line with its CRLF.
std::string csvLine(const CsvRow& fields);

struct CsvError {
  std::size_t line = 0;  // 1-based
  std::string message;
};

// Hands each row of a document to a sink as soon as it is read, with the
// number of the line it ends on; the sink may refuse it (the error is
// returned, and reading stops). The same rules and errors as parseCsv, but
// only one row is held at a time.
using CsvRowSink = std::function<std::optional<CsvError>(CsvRow& row, std::size_t line)>;
std::optional<CsvError> forEachCsvRow(std::string_view document, const CsvRowSink& take,
                                      std::size_t maxFields = static_cast<std::size_t>(-1),
                                      std::size_t maxRows = static_cast<std::size_t>(-1));

// Parses a whole document; an unterminated quote, text after a closing
// quote, a row of more than maxFields fields or more than maxRows rows is
// an error naming the line.
std::optional<CsvError> parseCsv(std::string_view document, std::vector<CsvRow>& rows,
                                 std::size_t maxFields = static_cast<std::size_t>(-1),
                                 std::size_t maxRows = static_cast<std::size_t>(-1));

}  // namespace exchange
