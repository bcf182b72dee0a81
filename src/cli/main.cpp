/*
 * Sets up the console, arguments and signals, fills an environment with the streams and settings,
 * and returns what runCli returns.
 */
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "cli/cli.h"
#include "cli/console.h"
#include "cli/process.h"
#include "views/cell_number.h"
#ifdef CORVANE_WITH_SETTINGS
#include "settings/directory_settings.h"
#endif

int main(int argc, char** argv) {
  // A named object, so that it lasts until main returns and covers all output of runCli.
  const cli::Utf8Console console;
  const std::vector<std::string> args = cli::commandLineArguments(argc, argv);
  cli::setUpSignals();
  cli::Environment env{std::cout, std::cerr};
  // Seconds a save waits for another program saving the same file.
  if (const char* wait = std::getenv("CORVANE_LOCK_WAIT_SECONDS"); wait && *wait) {
    const std::optional<double> seconds = views::exactReal(wait);
    // Other values leave lockWait as it was; 0.25 becomes 250 ms.
    if (seconds && *seconds >= 0 && *seconds < 86400)
      env.lockWait = std::chrono::milliseconds(static_cast<long long>(*seconds * 1000));
  }
#if defined(CORVANE_WITH_SETTINGS)
  env.backupSetting = [] { return settings::readDirectorySetting("Backup"); };
#elif defined(_WIN32)
  env.backupSetting = cli::registryBackupSetting;
#endif
  return cli::runCli(args, env);
}
