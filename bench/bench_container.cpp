// Open + locate + rebuild of sample saves, and the cost of the leading
// checksum on a save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "container/checksum.h"
#include "container/rebuild.h"
#include "container/save_tables.h"
#include "sample/sample_save.h"
#include "workbook/workbook.h"

namespace {

namespace fs = std::filesystem;

container::Bytes sampleBytes(sample::Scale scale, bool checksum = false) {
  sample::SampleOptions options;
  options.kind = container::SaveKind::Roster;
  options.scale = scale;
  options.checksum = checksum;
  return sample::writeSample(options);
}

// A sample file on disk for the whole run.
std::string sampleFile(sample::Scale scale) {
  const fs::path path = fs::temp_directory_path() / ("corvane-bench-" + std::to_string(::getpid()) + "-" +
                                                     std::to_string(static_cast<int>(scale)) + ".ROS");
  if (!fs::exists(path)) {
    const container::Bytes bytes = sampleBytes(scale);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  return path.string();
}

// The editor's Open (read, locate, load every grid) and a rebuild of the
// whole image as a save with no edit makes it.
void openLocateRebuild(benchmark::State& state) {
  const auto scale = static_cast<sample::Scale>(state.range(0));
  const std::string path = sampleFile(scale);
  for (auto _ : state) {
    workbook::Workbook book;
    if (!book.open(path)) state.SkipWithError("open failed");
    container::Bytes rebuilt;
    if (!book.rebuildInMemory(rebuilt)) state.SkipWithError("rebuild failed");
    benchmark::DoNotOptimize(rebuilt.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(path)));
  fs::remove(path);
}
BENCHMARK(openLocateRebuild)
    ->Arg(static_cast<int>(sample::Scale::Realistic))
    ->Arg(static_cast<int>(sample::Scale::Full))
    ->Unit(benchmark::kMillisecond);

// The container alone: locate every table and splice them back, no grids.
void locateAndSplice(benchmark::State& state) {
  const container::Bytes image = sampleBytes(static_cast<sample::Scale>(state.range(0)));
  for (auto _ : state) {
    container::SaveTables tables;
    if (!container::locateTables(image, container::SaveKind::Roster, tables)) state.SkipWithError("locate failed");
    container::Bytes rebuilt = image;
    if (!container::rebuildImage(rebuilt, tables, [](container::TableId, container::SaveTables&) {})) {
      state.SkipWithError("rebuild failed");
    }
    benchmark::DoNotOptimize(rebuilt.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(image.size()));
}
BENCHMARK(locateAndSplice)
    ->Arg(static_cast<int>(sample::Scale::Realistic))
    ->Arg(static_cast<int>(sample::Scale::Full))
    ->Unit(benchmark::kMillisecond);

// What keeping the leading checksum valid adds to a save: one CRC-32 of
// the image (budget: under 5 ms for a realistic file).
void leadingChecksumOfRealisticSave(benchmark::State& state) {
  container::Bytes image = sampleBytes(sample::Scale::Realistic, true);
  for (auto _ : state) {
    container::storeLeadingChecksum(image);
    benchmark::DoNotOptimize(image.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(image.size()));
  state.counters["fileBytes"] = static_cast<double>(image.size());
}
BENCHMARK(leadingChecksumOfRealisticSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
