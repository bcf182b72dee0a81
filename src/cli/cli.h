#pragma once
// The entry point of corvane-cli, callable from tests.
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

struct Environment {
  std::ostream& out;
  std::ostream& err;
  // The "Backup" directory setting (empty when unset).
  std::function<std::string()> backupSetting = [] { return std::string(); };
  // How long a save waits for another program saving the same file.
  std::chrono::milliseconds lockWait{30000};
};

// kSavedReportLost: the save was written, but what the command had to say
// about it could not be; a script must not run the command again.
enum ExitCode { kSuccess = 0, kDifferent = 1, kBadInput = 2, kSavedReportLost = 3 };

int runCli(const std::vector<std::string>& args, Environment& env);

// Subcommands; args excludes the command name.
int runInfo(const std::vector<std::string>& args, Environment& env);
int runVerify(const std::vector<std::string>& args, Environment& env);
int runSample(const std::vector<std::string>& args, Environment& env);
int runExport(const std::vector<std::string>& args, Environment& env);
int runImport(const std::vector<std::string>& args, Environment& env);
int runDiff(const std::vector<std::string>& args, Environment& env);
int runPatch(const std::vector<std::string>& args, Environment& env);
int runCheck(const std::vector<std::string>& args, Environment& env);
int runEdit(const std::vector<std::string>& args, Environment& env);
int runMerge(const std::vector<std::string>& args, Environment& env);
int runRun(const std::vector<std::string>& args, Environment& env);

}  // namespace cli
