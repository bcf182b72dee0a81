#pragma once
// The main of the window's benchmarks: a QApplication on the offscreen
// platform unless told otherwise, as no screen is needed to measure the
// window's own work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

inline int runOffscreenBenchmarks(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The settings and the backups of the saves measured stay out of the user's.
  const auto home = std::filesystem::temp_directory_path() / "corvane_bench_window_home";
  std::filesystem::create_directories(home);
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
