/*
 * Dispatches a command line: the first argument picks a subcommand, and the rest go to its run
 * function unread. That function does its own parsing and error reporting, and its exit code is
 * returned unchanged. Nothing here opens a save or keeps state between calls.
 */
#include "cli/cli.h"

#include "cli/process.h"

namespace cli {

namespace {
// Goes to the error stream, so a script that captures the output never takes the help text for a
// result.
constexpr const char* kUsage =
    "usage: corvane-cli info FILE [--json]\n"
    "       corvane-cli export FILE --table T [--output OUT] [--titles zh|en]\n"
    "       corvane-cli import FILE --table T --input CSV [--output OUT] [--backup-dir DIR | --no-backup] [--strict] "
    "[--dry-run]\n"
    "       corvane-cli verify FILE\n"
    "       corvane-cli diff A B [--table T] [--match row|name] [--format text|csv|json|markdown] [--titles zh|en]\n"
    "       corvane-cli patch TARGET --diff D [--match row|name] [--prefer patch] [--output OUT] "
    "[--backup-dir DIR | --no-backup] [--strict] [--dry-run]\n"
    "       corvane-cli merge BASE MINE THEIRS --output OUT [--match row|name] [--table T] [--prefer mine|theirs] "
    "[--dry-run] [--report FILE] [--format text|csv|json] [--backup-dir DIR | --no-backup]\n"
    "       corvane-cli check FILE [--json]\n"
    "       corvane-cli edit FILE --table T [--where EXPR] --set 'TITLE OP VALUE' [--set ...] [--seed N] [--dry-run] "
    "[--output OUT] [--backup-dir DIR | --no-backup] [--strict]\n"
    "       corvane-cli run SCRIPT FILE [--output OUT] [--dry-run] [--seed N] [--input NAME=CSV ...] "
    "[--time-limit S] [--backup-dir DIR | --no-backup] [--strict]\n"
    "       corvane-cli --version\n"
    "       corvane-cli sample --kind KIND --output OUT [--seed N] "
    "[--scale small|realistic|full] [--checksum [little|big]] [--force]\n";
}

// Expects the subcommand first, without the program name: {"info", "a"} calls runInfo with {"a"}.
int runCli(const std::vector<std::string>& args, Environment& env) {
  // Must come before front(), which is undefined on an empty vector.
  if (args.empty()) {
    env.err << kUsage;
    return kBadInput;
  }
  const std::string& command = args.front();
  // With anything after it, --version falls through to the unknown-command error and exits with 2.
  if (command == "--version" && args.size() == 1) {
    env.out << "corvane-cli " << CORVANE_VERSION << "\n";
    return finishOutput(env, "--version", kSuccess);
  }
  // A command given alone leaves this empty; the subcommand has to refuse that itself.
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "info") return runInfo(rest, env);
  if (command == "verify") return runVerify(rest, env);
  if (command == "sample") return runSample(rest, env);
  if (command == "export") return runExport(rest, env);
  if (command == "import") return runImport(rest, env);
  if (command == "diff") return runDiff(rest, env);
  if (command == "patch") return runPatch(rest, env);
  if (command == "check") return runCheck(rest, env);
  if (command == "edit") return runEdit(rest, env);
  if (command == "merge") return runMerge(rest, env);
  if (command == "run") return runRun(rest, env);
  // Names are compared exactly, so "Info" ends here too.
  env.err << "unknown command \"" << command << "\"\n" << kUsage;
  return kBadInput;
}

}  // namespace cli
