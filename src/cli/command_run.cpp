// "run": a recipe, a Lua script, over a save. The script runs all or
// nothing; what it changed is then reported, checked by --strict and saved
// as an edit's changes are.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/cell_edits.h"
#include "cli/cli.h"
#include "cli/run_watchdog.h"
#include "container/error_message.h"
#include "container/native_file.h"
#include "edits/seeded_random.h"
#include "scripting/script_file.h"
#include "scripting/script_run.h"
#include "views/cell_number.h"
#include "workbook/workbook.h"

namespace cli {

namespace {

constexpr double kLongestTimeLimit = 24.0 * 3600;

// "--time-limit S": seconds above zero, a fraction allowed.
std::optional<std::chrono::milliseconds> timeLimitArgument(const std::string& text) {
  const std::optional<double> seconds = views::exactReal(text);
  // Written as !(x > 0) rather than x <= 0, so that a NaN, which fails every ordering comparison,
  // is turned away as well.
  if (!seconds || !(*seconds > 0) || *seconds > kLongestTimeLimit) return std::nullopt;
  // Rounded up so that no accepted limit becomes zero: 0.0004 seconds is 0.4 ms and is kept as 1
  // ms. The cap above holds the product to 86400000, well within long long.
  return std::chrono::milliseconds(static_cast<long long>(std::ceil(*seconds * 1000)));
}

// "--input NAME=CSV", each name once.
container::ErrorMessage inputArguments(const std::vector<std::string>& given,
                                       std::map<std::string, std::string>& inputs) {
  for (const std::string& input : given) {
    // The first '=' splits the argument, so the path may hold more of them: "a=b=c.csv" gives the
    // name "a" and the path "b=c.csv". An empty name or an empty path is refused.
    const auto equals = input.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == input.size())
      return "--input " + input + ": expected NAME=CSV";
    if (!inputs.emplace(input.substr(0, equals), input.substr(equals + 1)).second)
      return "--input " + input.substr(0, equals) + " is given twice";
  }
  return std::nullopt;
}

}  // namespace

int runRun(const std::vector<std::string>& args, Environment& env) {
  Arguments parsed;
  if (auto error = Arguments::parse(args, {"--output", "--seed", "--input", "--time-limit", "--backup-dir"},
                                    {"--no-backup", "--strict", "--dry-run"}, parsed);
      error || parsed.positional().size() != 2) {
    env.err << "run: " << (error ? *error : std::string("expected SCRIPT FILE")) << "\n";
    return kBadInput;
  }
  if (parsed.has("--no-backup") && parsed.value("--backup-dir")) {
    env.err << "run: --backup-dir and --no-backup exclude each other\n";
    return kBadInput;
  }
  scripting::ScriptOptions options;
  // The limit when --time-limit is absent. With it, an unusable value returns below, so timeLimit
  // holds a value by the time the watchdog dereferences it.
  options.limits.timeLimit = std::chrono::seconds(10);
  if (const auto given = parsed.value("--time-limit")) {
    options.limits.timeLimit = timeLimitArgument(*given);
    if (!options.limits.timeLimit) {
      env.err << "run: --time-limit " << *given << ": expected seconds above 0, at most a day\n";
      return kBadInput;
    }
  }
  if (const auto error = inputArguments(parsed.values("--input"), options.inputs)) {
    env.err << "run: " << *error << "\n";
    return kBadInput;
  }
  // Left empty when --seed is absent; a fresh seed is drawn only once the script has been read, so
  // a run refused before that prints no seed.
  std::optional<std::uint64_t> seed;
  if (const auto given = parsed.value("--seed")) {
    seed = seedArgument(*given);
    if (!seed) {
      env.err << "run: --seed " << *given << ": expected a whole number from 0 to " << UINT64_MAX << "\n";
      return kBadInput;
    }
  }
  const std::string& scriptPath = parsed.positional()[0];
  std::string source;
  if (const auto error = scripting::readScriptFile(scriptPath, source)) {
    env.err << "run: " << *error << "\n";
    return kBadInput;
  }
  // Printed ahead of the script's own output, so that a run with a drawn seed can be repeated by
  // passing the number to --seed. A seed the user gave is not echoed.
  if (!seed) {
    seed = edits::freshSeed();
    env.out << "seed " << *seed << "\n";
  }
  options.seed = *seed;
  options.print = [&env](std::string_view line) { env.out << line << "\n"; };

  // Both live until runRun returns, so the lock object is still there while finishEdits works on
  // the book.
  workbook::Workbook book;
  container::FileLock lock;
  if (const auto failed = openForEditing("run", parsed, book, lock, env, 1)) return *failed;
  const std::string name = container::utf8FromPath(container::pathFromUtf8(scriptPath).filename());
  // The lambda bounds the watchdog's life: it is destroyed as soon as runScript returns, before
  // any reporting or saving. Were it still armed during finishEdits, it could end the process in
  // the middle of a save, and its "nothing was written" might be untrue.
  const scripting::ScriptResult result = [&] {
    const RunWatchdog watchdog(
        *options.limits.timeLimit,
        "run: " + name + ": stopped: the script ran past its time limit\nrun: nothing was written\n");
    return scripting::runScript(book, source, name, options);
  }();
  if (!result.ok()) {
    env.err << "run: " << *result.error << "\nrun: nothing was written\n";
    return kBadInput;
  }
  if (parsed.has("--dry-run")) {
    for (const workbook::EditBatch& batch : result.batches) {
      // Column 0 of a row holds the record's label and row 0 the column titles; the two tell the
      // reader which cell an edit concerns.
      const views::Grid& grid = book.grid(batch.page);
      for (const workbook::CellEdit& edit : batch.cells)
        reportChange(env, batch.page, grid.cell(edit.row, 0), grid.cell(0, edit.column), edit);
    }
  }
  for (const scripting::ScriptNote& note : result.notes) {
    // Only values the checks put back are reported as rejected; notes with another result are
    // passed over here.
    if (note.result != views::CheckResult::PutBack) continue;
    const views::Grid& grid = book.grid(note.page);
    reportRejected(env, grid.cell(note.row, 0), grid.cell(0, note.column), note.typed);
  }
  return finishEdits("run", parsed, book, {result.applied, result.normalised, result.rejected}, env, 0, 1);
}

}  // namespace cli
