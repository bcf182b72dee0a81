// `corvane FILE` from the start of its process until its caption names the
// file, against a bare Qt window with a small table started the same way
// (bench/startup/bare_window.cpp), each the median of the runs; and the
// same until each draws its window with the file open (the *_paint_ms
// counters). Both run on the X display in DISPLAY (Xvfb will do: xvfb-run
// -s '-screen 0 1280x900x24'): the caption and the drawing are watched on
// the display, so the programs run as users start them, unchanged.
// CORVANE_STARTUP_PROGRAM names another corvane to measure.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/damage.h>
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

// When a program's window first showed its caption, and when it was first
// drawn into after that.
struct Shown {
  Clock::time_point caption;
  Clock::time_point painted;
};

// Watches the display for a new top-level window whose caption holds a
// text, and for the first drawing into a new top-level window after that
// (through the Damage extension: a Qt window has no background the server
// would paint, so its damage is the program's own painting).
class WindowWatch {
 public:
  WindowWatch() : connection_(xcb_connect(nullptr, &screenNumber_)) {
    if (xcb_connection_has_error(connection_)) return;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present) {
      xcb_disconnect(connection_);
      connection_ = nullptr;
      return;
    }
    damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    std::free(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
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
  ~WindowWatch() {
    if (connection_) xcb_disconnect(connection_);
  }
  bool ok() const { return connection_ && !xcb_connection_has_error(connection_); }

  // Drops what the windows of an earlier run did.
  void forgetPast() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
    caption_.reset();
    painted_.reset();
  }
  // Waits until a window's caption holds `text` and a window was drawn
  // into after that; nothing past `deadline`.
  std::optional<Shown> waitFor(const std::string& text, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        handle(event, text);
        std::free(event);
      }
      if (caption_ && painted_) return Shown{*caption_, *painted_};
      pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (::poll(&descriptor, 1, static_cast<int>(std::max<long long>(left, 0))) < 0) return std::nullopt;
    }
    return std::nullopt;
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

  void noteCaption(xcb_window_t window, const std::string& text) {
    if (!caption_ && captionHolds(window, text)) caption_ = Clock::now();
  }

  void handle(xcb_generic_event_t* event, const std::string& text) {
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == damageNotify_) {
      // A window may be drawn before the file is open in it (a large save
      // still reading): what counts is the first drawing with the file.
      if (caption_ && !painted_) painted_ = Clock::now();
      // Emptied, so that the next drawing is reported too.
      xcb_damage_subtract(connection_, reinterpret_cast<xcb_damage_notify_event_t*>(event)->damage, XCB_NONE, XCB_NONE);
      xcb_flush(connection_);
      return;
    }
    switch (type) {
      case XCB_CREATE_NOTIFY: {
        const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        // Freed by the server with the window.
        xcb_damage_create(connection_, xcb_generate_id(connection_), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
        // The caption may have come before the watch did.
        noteCaption(window, text);
        return;
      }
      case XCB_PROPERTY_NOTIFY: {
        const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (changed->atom == netWmName_ || changed->atom == XCB_ATOM_WM_NAME) noteCaption(changed->window, text);
        return;
      }
      default:
        return;
    }
  }

  int screenNumber_ = 0;
  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  xcb_atom_t netWmName_ = XCB_ATOM_NONE;
  std::uint8_t damageNotify_ = 0;
  std::optional<Clock::time_point> caption_;
  std::optional<Clock::time_point> painted_;
};

// Milliseconds from starting `program FILE` until a caption names FILE, and
// until the program draws its window with the file open.
struct StartUp {
  double captionMs;
  double paintMs;
};

std::optional<StartUp> startUp(WindowWatch& watch, const char* program, const std::string& file) {
  watch.forgetPast();
  // The programs' settings and recent files stay out of the user's own, and
  // each start has its own: a program is killed as soon as it has drawn,
  // perhaps while it writes its settings (corvane notes the file it opened
  // once its first frame is out), and the lock it leaves would hold up the
  // next start's write.
  const auto home = std::filesystem::temp_directory_path() / "corvane_startup_home";
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  std::filesystem::create_directories(home, ignored);
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  const std::string name = std::filesystem::path(file).filename().string();
  std::vector<std::string> arguments{program, file};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const Clock::time_point started = Clock::now();
  if (posix_spawn(&child, program, nullptr, nullptr, argv.data(), environ) != 0) return std::nullopt;
  const std::optional<Shown> shown = watch.waitFor(name, started + kPatience);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  if (!shown) return std::nullopt;
  const auto since = [started](Clock::time_point moment) {
    return std::chrono::duration<double, std::milli>(moment - started).count();
  };
  return StartUp{since(shown->caption), since(shown->painted)};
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
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  // Another build of corvane (say, the one before a change) when named.
  const char* corvaneProgram = std::getenv("CORVANE_STARTUP_PROGRAM");
  if (corvaneProgram == nullptr) corvaneProgram = CORVANE_PROGRAM;
  // One connection for the whole run: the display may refuse a process's
  // second one while it still tears down the first.
  static WindowWatch watch;
  if (!watch.ok()) {
    state.SkipWithError("cannot connect to the X display, or it has no Damage extension");
    return;
  }
  std::vector<double> bare;
  std::vector<double> corvane;
  std::vector<double> barePaint;
  std::vector<double> corvanePaint;
  for (auto _ : state) {
    const std::optional<StartUp> bareRun = startUp(watch, CORVANE_BARE_WINDOW, file);
    const std::optional<StartUp> corvaneRun = startUp(watch, corvaneProgram, file);
    if (!bareRun || !corvaneRun) {
      state.SkipWithError("a program did not show the file's name in its caption, or drew nothing");
      return;
    }
    bare.push_back(bareRun->captionMs);
    corvane.push_back(corvaneRun->captionMs);
    barePaint.push_back(bareRun->paintMs);
    corvanePaint.push_back(corvaneRun->paintMs);
    state.SetIterationTime(corvaneRun->captionMs / 1000.0);
  }
  state.counters["bare_ms"] = median(bare);
  state.counters["corvane_ms"] = median(corvane);
  state.counters["ratio"] = median(corvane) / median(bare);
  state.counters["bare_paint_ms"] = median(barePaint);
  state.counters["corvane_paint_ms"] = median(corvanePaint);
  state.counters["paint_ratio"] = median(corvanePaint) / median(barePaint);
}
BENCHMARK(startUpAgainstBareWindow)
    ->Arg(static_cast<int>(sample::Scale::Realistic))
    ->Arg(static_cast<int>(sample::Scale::Full))
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
