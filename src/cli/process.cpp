/*
 * Has unfinished save files removed when the process is stopped, and turns failed output into an
 * exit code. Both finishing functions share one flush and check; they differ in message and code,
 * depending on whether a save already exists.
 */
#include "cli/process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>

#include "container/error_message.h"
#include "container/file_io.h"
#include "container/native_file.h"

namespace cli {

void setUpSignals() {
  container::callOnStop(container::removeUnfinishedSaveFiles);
#if !defined(_WIN32)
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

namespace {

// Flushes standard output; the system's reason when a write to it failed.
container::ErrorMessage outputFailure(Environment& env) {
  // Cleared so that an older, unrelated error is not given as the reason.
  errno = 0;
  env.out.flush();
  if (env.out) return std::nullopt;
  const int error = errno;
  // An empty string still means failure, only without a known reason, as when an earlier write
  // failed and this flush set no errno.
  return error ? std::string(": ") + std::strerror(error) : std::string();
}

}  // namespace

int finishOutput(Environment& env, const char* command, int exitCode) {
  const auto failure = outputFailure(env);
  if (!failure) return exitCode;
  env.err << command << ": cannot write to standard output" << *failure << "\n";
  return kBadInput;
}

int finishOutputAfterSave(Environment& env, const char* command) {
  const auto failure = outputFailure(env);
  if (!failure) return kSuccess;
  env.err << command << ": the save was written, but its report could not be written to standard output" << *failure
          << "; do not run the command again\n";
  return kSavedReportLost;
}

}  // namespace cli
