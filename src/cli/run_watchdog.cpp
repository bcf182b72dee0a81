#include "cli/run_watchdog.h"

#include <cstdio>
#include <cstdlib>

#include "cli/cli.h"

namespace cli {

namespace {

// Time the sandbox has to stop the script itself, between instructions.
constexpr auto kGrace = std::chrono::seconds(2);

}  // namespace

RunWatchdog::RunWatchdog(std::chrono::milliseconds limit, std::string message)
    : thread_([this, limit, message = std::move(message)] {
        std::unique_lock lock(mutex_);
        if (ended_.wait_for(lock, limit + kGrace, [this] { return scriptEnded_; })) return;
        // What the script printed so far comes first, as it would.
        std::fflush(stdout);
        std::fputs(message.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(kBadInput);
      }) {}

RunWatchdog::~RunWatchdog() {
  {
    std::lock_guard lock(mutex_);
    scriptEnded_ = true;
  }
  ended_.notify_one();
  thread_.join();
}

}  // namespace cli
