#pragma once
// Ends corvane-cli run when a script is still running well past its time
// limit. The sandbox stops a script between Lua instructions, but Lua's
// pattern matcher can backtrack for ages inside one call of the string
// library, where no clock is looked at; nothing has been written while the
// script runs, so the process may end there with its message and exit 2.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace cli {

class RunWatchdog {
 public:
  // `message` goes to standard error as it is when the watchdog fires.
  RunWatchdog(std::chrono::milliseconds limit, std::string message);
  // The script has ended: the watchdog stands down.
  ~RunWatchdog();
  RunWatchdog(const RunWatchdog&) = delete;
  RunWatchdog& operator=(const RunWatchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool scriptEnded_ = false;
  std::thread thread_;
};

}  // namespace cli
