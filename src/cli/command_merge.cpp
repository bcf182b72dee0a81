#include <filesystem>
#include <sstream>
#include <system_error>

#include "cli/arguments.h"
#include "cli/cell_edits.h"
#include "cli/cli.h"
#include "cli/diff_document.h"
#include "cli/merge_report.h"
#include "cli/table_argument.h"
#include "compare/save_merge.h"
#include "container/file_io.h"
#include "container/link_end.h"
#include "container/native_file.h"

namespace cli {

namespace {

// The files on the command line, in order.
enum MergeFile : std::size_t { kBase = 0, kMine = 1, kTheirs = 2 };

// No --prefer is a valid answer, Prefer::None. An empty result means a bad value whose message is
// already written, so the caller tests the optional and not the preference in it.
std::optional<compare::Prefer> preferArgument(const Arguments& parsed, std::ostream& err) {
  const auto prefer = parsed.value("--prefer");
  if (!prefer) return compare::Prefer::None;
  if (*prefer == "mine") return compare::Prefer::Mine;
  if (*prefer == "theirs") return compare::Prefer::Theirs;
  err << "merge: --prefer takes mine or theirs, not \"" << *prefer << "\"\n";
  return std::nullopt;
}

// Same contract as preferArgument: a missing option gives Text, and an empty result means the
// complaint has been printed.
std::optional<ReportFormat> formatArgument(const Arguments& parsed, std::ostream& err) {
  const std::string format = parsed.value("--format").value_or("text");
  if (format == "text") return ReportFormat::Text;
  if (format == "csv") return ReportFormat::Csv;
  if (format == "json") return ReportFormat::Json;
  err << "merge: --format takes text, csv or json, not \"" << format << "\"\n";
  return std::nullopt;
}

// A report may not take the place of a file the merge reads or writes:
// refused before anything is opened, as is a report that could not be
// written wherever it goes (no such folder, a folder, a loop of links), so
// that a refusal writes nothing. Says why and returns false.
bool usableReportPath(const Arguments& parsed, const std::string& report, std::ostream& err) {
  const std::pair<const char*, std::string> files[] = {{"BASE", parsed.positional()[kBase]},
                                                       {"MINE", parsed.positional()[kMine]},
                                                       {"THEIRS", parsed.positional()[kTheirs]},
                                                       {"OUT", *parsed.value("--output")}};
  for (const auto& [name, path] : files) {
    if (container::namesSameFile(report, path)) {
      err << "merge: --report \"" << report << "\" is " << name << "; choose another file\n";
      return false;
    }
  }
  const container::LinkEnd end = container::followLinks(container::pathFromUtf8(report));
  const std::filesystem::path folder = end.path.has_parent_path() ? end.path.parent_path() : ".";
  std::error_code ec;
  const char* problem = end.endless                                   ? "it is a loop of symbolic links"
                        : std::filesystem::is_directory(end.path, ec) ? "it is a folder"
                        : !std::filesystem::is_directory(folder, ec)  ? "its folder does not exist"
                                                                      : nullptr;
  if (problem) err << "merge: cannot write the report " << report << ": " << problem << "\n";
  return problem == nullptr;
}

// The report once the merge is done: after the save, and after the locks
// are let go, so that a reader that is slow to come (a FIFO) holds up no
// other save. `saved`: OUT was written, so a report lost now must not be
// mistaken for a merge that did not happen.
int writeReportFile(const std::string& report, const std::string& text, bool saved, int exitCode, Environment& env) {
  const container::ByteSpan bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  const container::Status s = container::writeTextOutput(report, bytes);
  if (s) return exitCode;
  if (!saved) {
    env.err << "merge: cannot write the report " << report << ": " << s.message() << "\n";
    return kBadInput;
  }
  env.err << "merge: the save was written, but its report could not be written to " << report << ": " << s.message()
          << "; do not run the command again\n";
  return kSavedReportLost;
}

}  // namespace

int runMerge(const std::vector<std::string>& args, Environment& env) {
  Arguments parsed;
  if (auto error =
          Arguments::parse(args, {"--output", "--match", "--table", "--prefer", "--report", "--format", "--backup-dir"},
                           {"--dry-run", "--no-backup"}, parsed);
      error || parsed.positional().size() != 3) {
    env.err << "merge: " << (error ? *error : std::string("expected three files, BASE, MINE and THEIRS")) << "\n";
    return kBadInput;
  }
  if (!parsed.value("--output")) {
    env.err << "merge: needs --output OUT (THEIRS itself is left as it is unless named there)\n";
    return kBadInput;
  }
  if (parsed.has("--no-backup") && parsed.value("--backup-dir")) {
    env.err << "merge: --backup-dir and --no-backup exclude each other\n";
    return kBadInput;
  }
  const auto match = matchArgument(parsed, "merge", env.err);
  const auto prefer = preferArgument(parsed, env.err);
  const auto format = formatArgument(parsed, env.err);
  if (!match || !prefer || !format) return kBadInput;
  const auto reportPath = parsed.value("--report");
  if (reportPath && !usableReportPath(parsed, *reportPath, env.err)) return kBadInput;
  compare::MergeOptions options{*match, std::nullopt};
  if (parsed.value("--table")) {
    const auto table = tableArgument(parsed.value("--table"), "merge", env.err);
    if (!table) return kBadInput;
    options.page = container::pageOf(*table);
  }

  workbook::Workbook base, mine, theirs;
  for (auto [book, file] : {std::pair{&base, kBase}, std::pair{&mine, kMine}}) {
    if (container::Status s = book->open(parsed.positional()[file], container::OpenAccess::ReadOnly); !s) {
      env.err << s.message() << "\n";
      return kBadInput;
    }
  }
  container::FileLock lock;
  if (const auto failed = openForEditing("merge", parsed, theirs, lock, env, kTheirs)) return *failed;
  if (const auto why = compare::mergeable(base, mine, theirs)) {
    env.err << "merge: " << compare::describeInEnglish(*why) << "\n";
    return kBadInput;
  }

  const compare::MergePlan plan = compare::planMerge(base, mine, theirs, options);
  std::ostringstream report;
  writeMergeReport(reportPath ? report : env.out, *format, plan, base, *match, *prefer);

  std::vector<PlannedCell> planned;
  for (const compare::MergeEntry& entry : plan.entries) {
    if (const auto text = entry.typed(*prefer)) {
      planned.push_back({entry.page, entry.rowTheirs, entry.column, entry.recordTheirs,
                         base.grid(entry.page).cell(0, entry.column), *text});
    }
  }
  int code = applyAndSave("merge", parsed, theirs, planned, env, 0, kTheirs);
  lock.release();
  // Written only when the merge went through: a report of a merge that
  // wrote nothing would say it happened.
  if (reportPath && (code == kSuccess || code == kSavedReportLost))
    code = writeReportFile(*reportPath, report.str(), !parsed.has("--dry-run"), code, env);
  // Conflicts left as THEIRS want a look, as differences do after diff.
  const bool leftOpen = *prefer == compare::Prefer::None && plan.count(compare::MergeState::Conflict) > 0;
  return code == kSuccess && leftOpen ? kDifferent : code;
}

}  // namespace cli
