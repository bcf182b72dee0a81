// A CSV as "导入到当前表…" and corvane-cli import read it: parsed, its
// header and record numbers checked against a page of a sample roster, the
// changed cells planned and each planned text checked. The first byte
// chooses the page; the rest is the document.
#include <cstdint>
#include <string_view>
#include <vector>

#include "exchange/table_csv.h"
#include "sample_book.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const workbook::Workbook& book = fuzzing::sampleBook();
  const int page = fuzzing::pageOfSelector(data[0]);
  const std::string_view document(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<exchange::CsvRow> rows;
  if (exchange::parseTableCsv(book, page, document, rows)) return 0;
  std::vector<exchange::PlannedCell> planned;
  if (exchange::planTableImport(book, page, rows, planned)) return 0;
  if (const auto refused = exchange::firstRefusedCell(planned)) {
    if (refused->problem.byte == 0 || refused->problem.byte > refused->cell->text.size()) std::abort();
  }
  return 0;
}
