#include <iostream>

#include <cstdlib>
#include <string>

#include "cli/cli.h"
#include "cli/process.h"
#ifdef CORVANE_WITH_SETTINGS
#include "settings/directory_settings.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  cli::setUpSignals();
  cli::Environment env{std::cout, std::cerr};
  // Seconds a save waits for another program saving the same file.
  if (const char* wait = std::getenv("CORVANE_LOCK_WAIT_SECONDS"); wait && *wait) {
    char* end = nullptr;
    const double seconds = std::strtod(wait, &end);
    if (end && *end == '\0' && seconds >= 0 && seconds < 86400)
      env.lockWait = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
  }
#ifdef CORVANE_WITH_SETTINGS
  env.backupSetting = [] { return settings::readDirectorySetting("Backup"); };
#endif
  return cli::runCli(args, env);
}
