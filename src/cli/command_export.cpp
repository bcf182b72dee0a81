/*
 * Writes one table of a save as CSV, or one or all tables as an XLSX workbook, to a file or to the
 * output stream. The options are checked against each other before the save is opened, read-only.
 * The document is then built whole in memory, so a failure while building it leaves the output
 * file untouched.
 */
#include <vector>


#include "cli/arguments.h"
#include "cli/cli.h"
#include "cli/process.h"
#include "cli/table_argument.h"
#include "container/file_io.h"
#include "container/link_end.h"
#include "container/native_file.h"
#include "exchange/table_csv.h"
#include "exchange/table_xlsx.h"
#include "tables/titles.h"
#include "workbook/workbook.h"

namespace cli {

namespace {

// Looks at the last extension alone: "T.XLSX" counts, "t.xlsx.csv" does not, nor does a file named
// just ".xlsx", which has no extension to std::filesystem.
bool endsWithXlsx(const std::string& path) {
  const std::string extension = container::utf8FromPath(container::pathFromUtf8(path).extension());
  std::string lower;
  // Folds ASCII letters by hand, so the result does not depend on the locale and bytes of
  // multi-byte characters pass unchanged.
  for (char c : extension) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower == ".xlsx";
}

}  // namespace

int runExport(const std::vector<std::string>& args, Environment& env) {
  Arguments parsed;
  if (auto error = Arguments::parse(args, {"--table", "--output", "--titles", "--format"}, {"--all"}, parsed);
      error || parsed.positional().size() != 1) {
    env.err << "export: " << (error ? *error : std::string("expected one FILE")) << "\n";
    return kBadInput;
  }
  const auto output = parsed.value("--output");
  // The format the name says, unless told.
  const std::string format = parsed.value("--format").value_or(output && endsWithXlsx(*output) ? "xlsx" : "csv");
  if (format != "csv" && format != "xlsx") {
    env.err << "export: --format takes csv or xlsx, not \"" << format << "\"\n";
    return kBadInput;
  }
  const bool all = parsed.has("--all");
  // Equal flags mean both options were given or neither was, so one test refuses both cases.
  if (all == parsed.value("--table").has_value()) {
    env.err << "export: give either --table T or --all\n";
    return kBadInput;
  }
  // Also catches --all without --output or --format, since the format then falls back to csv.
  if (all && format != "xlsx") {
    env.err << "export: --all writes one workbook of every table: give --format xlsx or an --output ending in .xlsx\n";
    return kBadInput;
  }
  // Stays empty with --all; the code below reads it only when a single table was asked for.
  std::optional<container::TableId> table;
  if (!all) {
    table = tableArgument(parsed.value("--table"), "export", env.err);
    if (!table) return kBadInput;
  }
  // Reached only when --format xlsx was given outright, as the format is otherwise taken from an
  // output name.
  if (format == "xlsx" && !output) {
    env.err << "export: a workbook is written to a file: give --output X.xlsx\n";
    return kBadInput;
  }
  const auto titles = parsed.value("--titles").value_or("zh");
  if (titles != "zh" && titles != "en") {
    env.err << "export: --titles takes zh or en, not \"" << titles << "\"\n";
    return kBadInput;
  }
  const auto language = titles == "en" ? tables::TitleLanguage::English : tables::TitleLanguage::Chinese;
  const std::string& file = parsed.positional()[0];
  // Has to be settled before writing, or the export would replace the save it was made from.
  if (output && container::namesSameFile(*output, file)) {
    env.err << "export: --output \"" << *output << "\" is the save being read; choose another file\n";
    return kBadInput;
  }
  workbook::Workbook book;
  if (container::Status s = book.open(file, container::OpenAccess::ReadOnly); !s) {
    env.err << s.message() << "\n";
    return kBadInput;
  }
  std::string document;
  if (format == "xlsx") {
    std::vector<int> pages;
    if (all) {
      // Pages are numbered from 1, so the last one is kPageCount itself.
      for (int page = 1; page <= container::kPageCount; ++page) pages.push_back(page);
    } else {
      pages.push_back(container::pageOf(*table));
    }
    if (const auto error = exchange::tablesXlsx(book, pages, language, document)) {
      env.err << "export: " << *error << "\n";
      return kBadInput;
    }
  } else {
    // The table is set here: csv together with --all was refused above.
    document = exchange::tableCsv(book, container::pageOf(*table), language);
  }
  if (output) {
    // Points into document, which must stay unchanged until the write is done.
    const container::ByteSpan bytes(reinterpret_cast<const std::uint8_t*>(document.data()), document.size());
    if (container::Status s = container::writeTextOutput(*output, bytes); !s) {
      env.err << "export: " << s.message() << "\n";
      return kBadInput;
    }
  } else {
    env.out << document;
  }
  return finishOutput(env, "export", kSuccess);
}

}  // namespace cli
