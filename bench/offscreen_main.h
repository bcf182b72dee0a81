#pragma once
// The main of the window's benchmarks: a QApplication on the offscreen
// platform unless told otherwise, as no screen is needed to measure the
// window's own work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

inline int runOffscreenBenchmarks(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
