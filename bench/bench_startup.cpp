// `corvane FILE` from the start of its process until its caption names the
// file, against a bare Qt window with a small table started the same way
// (bench/startup/bare_window.cpp), each the median of the runs. Both run on
// the X display in DISPLAY (Xvfb will do: xvfb-run -s '-screen 0 1280x900x24'):
// the caption is watched on the display, so the programs run as users start
// them, unchanged. CORVANE_STARTUP_PROGRAM names another corvane to measure.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sample/sample_save.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(20);

std::string samplePath(sample::Scale scale) {
  const auto path = std::filesystem::temp_directory_path() /
                    (scale == sample::Scale::Full ? "corvane_startup_full.ROS" : "corvane_startup.ROS");
  if (!std::filesystem::exists(path)) {
    sample::SampleOptions options;
    options.scale = scale;
    if (!sample::writeSampleFile(path.string(), options).ok()) return {};
  }
  return path.string();
}

// Watches the display for a new top-level window whose caption holds a text.
class CaptionWatch {
 public:
  CaptionWatch() : connection_(xcb_connect(nullptr, &screenNumber_)) {
    if (xcb_connection_has_error(connection_)) return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber_; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    netWmName_ = atom("_NET_WM_NAME");
    xcb_flush(connection_);
    // The programs started must not hold the display's connection open.
    ::fcntl(xcb_get_file_descriptor(connection_), F_SETFD, FD_CLOEXEC);
  }
  ~CaptionWatch() { xcb_disconnect(connection_); }
  bool ok() const { return !xcb_connection_has_error(connection_); }

  // Drops what the windows of an earlier run did.
  void forgetPast() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
  }
  // Waits until a window's caption holds `text`; false past `deadline`.
  bool waitFor(const std::string& text, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const bool found = handle(event, text);
        std::free(event);
        if (found) return true;
      }
      pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (::poll(&descriptor, 1, static_cast<int>(std::max<long long>(left, 0))) < 0) return false;
    }
    return false;
  }

 private:
  xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
  }

  bool captionHolds(xcb_window_t window, const std::string& text) {
    for (xcb_atom_t name : {netWmName_, xcb_atom_t{XCB_ATOM_WM_NAME}}) {
      xcb_get_property_reply_t* reply = xcb_get_property_reply(
          connection_, xcb_get_property(connection_, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
      if (!reply) continue;
      const std::string caption(static_cast<const char*>(xcb_get_property_value(reply)),
                                static_cast<std::size_t>(xcb_get_property_value_length(reply)));
      std::free(reply);
      if (caption.find(text) != std::string::npos) return true;
    }
    return false;
  }

  bool handle(xcb_generic_event_t* event, const std::string& text) {
    switch (event->response_type & 0x7f) {
      case XCB_CREATE_NOTIFY: {
        const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        // The caption may have come before the watch did.
        return captionHolds(window, text);
      }
      case XCB_PROPERTY_NOTIFY: {
        const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (changed->atom != netWmName_ && changed->atom != XCB_ATOM_WM_NAME) return false;
        return captionHolds(changed->window, text);
      }
      default:
        return false;
    }
  }

  int screenNumber_ = 0;
  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  xcb_atom_t netWmName_ = XCB_ATOM_NONE;
};

// Milliseconds from starting `program FILE` until a caption names FILE.
std::optional<double> startUpMilliseconds(CaptionWatch& watch, const char* program, const std::string& file) {
  watch.forgetPast();
  const std::string name = std::filesystem::path(file).filename().string();
  std::vector<std::string> arguments{program, file};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const Clock::time_point started = Clock::now();
  if (posix_spawn(&child, program, nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
  const bool shown = watch.waitFor(name, started + kPatience);
  const Clock::time_point ended = Clock::now();
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  if (!shown) return std::nullopt;
  return std::chrono::duration<double, std::milli>(ended - started).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each run starts the bare window, then corvane, on the same file, so that
// both meet the same load on the machine.
void startUpAgainstBareWindow(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs an X display (run under xvfb-run)");
    return;
  }
  const std::string file = samplePath(static_cast<sample::Scale>(state.range(0)));
  if (file.empty()) {
    state.SkipWithError("cannot write the sample");
    return;
  }
  // The programs' settings and recent files stay out of the user's own.
  const auto home = std::filesystem::temp_directory_path() / "corvane_startup_home";
  std::filesystem::create_directories(home);
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  // Another build of corvane (say, the one before a change) when named.
  const char* corvaneProgram = std::getenv("CORVANE_STARTUP_PROGRAM");
  if (corvaneProgram == nullptr) corvaneProgram = CORVANE_PROGRAM;
  // One connection for the whole run: the display may refuse a process's
  // second one while it still tears down the first.
  static CaptionWatch watch;
  if (!watch.ok()) {
    state.SkipWithError("cannot connect to the X display");
    return;
  }
  std::vector<double> bare;
  std::vector<double> corvane;
  for (auto _ : state) {
    const std::optional<double> bareRun = startUpMilliseconds(watch, CORVANE_BARE_WINDOW, file);
    const std::optional<double> corvaneRun = startUpMilliseconds(watch, corvaneProgram, file);
    if (!bareRun || !corvaneRun) {
      state.SkipWithError("a program did not show the file's name in its caption");
      return;
    }
    bare.push_back(*bareRun);
    corvane.push_back(*corvaneRun);
    state.SetIterationTime(*corvaneRun / 1000.0);
  }
  state.counters["bare_ms"] = median(bare);
  state.counters["corvane_ms"] = median(corvane);
  state.counters["ratio"] = median(corvane) / median(bare);
}
BENCHMARK(startUpAgainstBareWindow)
    ->Arg(static_cast<int>(sample::Scale::Realistic))
    ->Arg(static_cast<int>(sample::Scale::Full))
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
