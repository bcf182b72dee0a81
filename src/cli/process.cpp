#include "cli/process.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include "container/file_io.h"
#include "container/native_file.h"

namespace cli {

void setUpSignals() {
  container::callOnStop(container::removeUnfinishedSaveFiles);
#if !defined(_WIN32)
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

int finishOutput(Environment& env, const char* command, int exitCode) {
  errno = 0;
  env.out.flush();
  if (env.out) return exitCode;
  const int error = errno;
  env.err << command << ": cannot write to standard output" << (error ? std::string(": ") + std::strerror(error) : "")
          << "\n";
  return kBadInput;
}

}  // namespace cli
