/*
 * Opens one save read-only, runs the core's check over it and prints the report as text or as
 * JSON. Both writers work from the same report and differ only in layout, and the exit code tells
 * a script whether the report was clean without reading the output. Bad arguments, a file that
 * does not open and a save without tables end with kBadInput before any checking starts.
 */
#include "cli/arguments.h"
#include "cli/cli.h"
#include "cli/process.h"
#include "compare/json.h"
#include "compare/save_check.h"

namespace cli {

using compare::jsonString;

namespace {

std::string checksumText(container::ChecksumOrder order) {
  return order == container::ChecksumOrder::None ? "none"
                                                 : "valid (" + std::string(container::checksumOrderName(order)) + ")";
}

// Page 0 marks a finding that belongs to no table, so it must not reach tableOfPage; it is named
// "file" instead.
std::string_view slugOf(int page) {
  return page ? container::infoOf(container::tableOfPage(page)).slug : std::string_view("file");
}

void writeText(std::ostream& out, const compare::CheckReport& report) {
  for (const compare::Finding& f : report.findings) {
    // A page 0 finding has no row or column worth printing, so it gets a shorter line. The JSON
    // form keeps the same fields for both sorts.
    if (f.page == 0) {
      out << "spill-area: " << compare::describeInEnglish(f) << "\n";
      continue;
    }
    out << slugOf(f.page) << " row " << f.record << " column " << f.title << ": " << f.value << ": "
        << compare::describeInEnglish(f) << "\n";
  }
  out << "spill area: " << report.spillFreeBytes << " of " << report.spillBytes << " bytes free\n";
  out << "checksum: " << checksumText(report.checksum) << "\n";
  if (report.clean()) out << "clean\n";
}

void writeJson(std::ostream& out, const std::string& path, const compare::CheckReport& report) {
  out << "{\"path\": " << jsonString(path) << ", \"findings\": [";
  for (std::size_t i = 0; i < report.findings.size(); ++i) {
    const compare::Finding& f = report.findings[i];
    // The separator goes before each entry, not after it, so no comma trails the last one: the
    // first gets a bare line break, later ones a comma first.
    out << (i ? ",\n  " : "\n  ") << "{\"table\": " << jsonString(slugOf(f.page)) << ", \"page\": " << f.page
        << ", \"row\": " << jsonString(f.record) << ", \"column\": " << f.column
        << ", \"title\": " << jsonString(f.title) << ", \"value\": " << jsonString(f.value)
        << ", \"problem\": " << jsonString(compare::problemName(f.problem))
        << ", \"message\": " << jsonString(compare::describeInEnglish(f)) << "}";
  }
  // With no findings the bracket closes at once and gives "[]"; otherwise it goes on its own line.
  // Without a checksum the order is a bare null, not the string "null".
  out << (report.findings.empty() ? "]" : "\n]") << ", \"spillArea\": {\"size\": " << report.spillBytes
      << ", \"free\": " << report.spillFreeBytes
      << "}, \"checksum\": " << jsonString(report.checksum == container::ChecksumOrder::None ? "none" : "valid")
      << ", \"checksumOrder\": "
      << (report.checksum == container::ChecksumOrder::None ? std::string("null")
                                                            : jsonString(container::checksumOrderName(report.checksum)))
      << "}\n";
}

}  // namespace

int runCheck(const std::vector<std::string>& args, Environment& env) {
  Arguments parsed;
  if (auto error = Arguments::parse(args, {}, {"--json"}, parsed); error || parsed.positional().size() != 1) {
    env.err << "check: " << (error ? *error : std::string("expected one FILE")) << "\n";
    return kBadInput;
  }
  workbook::Workbook book;
  if (container::Status s = book.open(parsed.positional()[0], container::OpenAccess::ReadOnly); !s) {
    env.err << s.message() << "\n";
    return kBadInput;
  }
  // A file can open and still hold no tables, so this is asked separately from the open above and
  // before checkSave reads the book.
  if (!book.hasTables()) {
    env.err << "check: " << parsed.positional()[0] << " is not a save with tables (kinds 1 to 6)\n";
    return kBadInput;
  }
  const compare::CheckReport report = compare::checkSave(book);
  if (parsed.has("--json")) {
    writeJson(env.out, parsed.positional()[0], report);
  } else {
    writeText(env.out, report);
  }
  return finishOutput(env, "check", report.clean() ? kSuccess : kDifferent);
}

}  // namespace cli
