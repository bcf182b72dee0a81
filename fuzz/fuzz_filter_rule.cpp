// The filter expressions of "筛选" and edit --where, and the change rules of
// a mass edit, read against a page of a sample roster. The first byte
// chooses the page; the rest, up to the first line break, is a filter (run
// over the page's rows when it reads), and what follows is a rule (checked
// again as a rule value when it reads).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "edits/change_rule.h"
#include "edits/page_columns.h"
#include "edits/row_filter.h"
#include "sample_book.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const workbook::Workbook& book = fuzzing::sampleBook();
  const int page = fuzzing::pageOfSelector(data[0]);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t split = text.find('\n');
  const std::string_view filterText = text.substr(0, split);
  const std::string_view ruleText = split == std::string_view::npos ? std::string_view() : text.substr(split + 1);

  const edits::PageColumns columns = edits::pageColumns(book, page);
  const edits::FilterParse filter = edits::parseFilter(filterText, columns);
  if (!filter.error) edits::matchingRows(book.grid(page), filter.filter);
  const edits::RuleParse rule = edits::parseRule(ruleText, columns);
  if (rule.rule && edits::checkRule(*rule.rule, columns)) std::abort();  // a rule read is a rule that checks
  return 0;
}
