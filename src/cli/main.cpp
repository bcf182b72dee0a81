#include <iostream>

#include "cli/cli.h"
#ifdef CORVANE_WITH_SETTINGS
#include "settings/directory_settings.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  cli::Environment env{std::cout, std::cerr};
#ifdef CORVANE_WITH_SETTINGS
  env.backupSetting = [] { return settings::readDirectorySetting("Backup"); };
#endif
  return cli::runCli(args, env);
}
