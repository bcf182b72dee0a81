// What opening and saving a save cost against the least opening could
// cost. The floor reads the sample file and pulls every field that the
// decoded tables show out of its record into a std::vector<std::int32_t>:
// no text, no grid. Open + load is the workbook's Open of the same file,
// every table loaded into its grid; its counters give the ratio to the
// floor measured in the same run, and the memory the grids and the process
// take. Rebuild is what every save does before it writes (every record of
// every table rebuilt from its row), and verify what `corvane-cli verify`
// does: open, rebuild, compare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "container/codec.h"
#include "container/file_io.h"
#include "container/save_tables.h"
#include "sample/sample_save.h"
#include "tables/column.h"
#include "workbook/table_list.h"
#include "workbook/workbook.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRealistic = static_cast<std::int64_t>(sample::Scale::Realistic);
constexpr auto kFull = static_cast<std::int64_t>(sample::Scale::Full);

// One sample file per scale, written once for the whole run.
const std::string& samplePath(sample::Scale scale) {
  static std::map<sample::Scale, std::string> paths;
  std::string& path = paths[scale];
  if (path.empty()) {
    const auto folder = std::filesystem::temp_directory_path() / "corvane_bench_floor";
    std::filesystem::create_directories(folder);
    path = (folder / ("sample" + std::to_string(static_cast<int>(scale)) + ".ROS")).string();
    sample::SampleOptions options;
    options.scale = scale;
    if (!sample::writeSampleFile(path, options).ok()) std::abort();
  }
  return path;
}

sample::Scale scaleOf(const benchmark::State& state) { return static_cast<sample::Scale>(state.range(0)); }

// The floor once: read, locate, every shown field as 32 bits. Returns the
// number of fields.
std::size_t floorOnce(const std::string& path, std::vector<std::int32_t>& fields) {
  std::ifstream in(path, std::ios::binary);
  const container::Bytes image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  container::SaveTables located;
  if (!container::locateTables(image, container::SaveKind::Roster, located)) std::abort();
  std::size_t count = 0;
  for (const tables::Table& table : workbook::allTables())
    count += table.columns.size() * located.table(table.id).records.count();
  fields.clear();
  fields.reserve(count);
  for (const tables::Table& table : workbook::allTables()) {
    const container::RecordArray& records = located.table(table.id).records;
    for (std::size_t k = 0; k < records.count(); ++k) {
      const container::ByteSpan record = records.record(k);
      for (const tables::Column& c : table.columns) {
        const std::uint32_t word =
            c.kind == tables::FieldKind::Detached ? 0 : container::readWord(record, c.field.offset);
        const std::uint32_t mask = c.field.bits >= 32 ? 0xFFFFFFFFU : (1U << c.field.bits) - 1U;
        fields.push_back(static_cast<std::int32_t>(c.field.shift >= 32 ? 0 : (word >> c.field.shift) & mask));
      }
    }
  }
  return count;
}

// The floor's time, the best of a few runs, once per scale.
double floorSeconds(sample::Scale scale) {
  static std::map<sample::Scale, double> seconds;
  double& best = seconds[scale];
  if (best == 0) {
    std::vector<std::int32_t> fields;
    best = 1e9;
    for (int run = 0; run < 5; ++run) {
      const auto started = Clock::now();
      floorOnce(samplePath(scale), fields);
      benchmark::DoNotOptimize(fields.data());
      best = std::min(best, std::chrono::duration<double>(Clock::now() - started).count());
    }
  }
  return best;
}

// Resident memory of the process now, in MiB.
double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

std::size_t gridBytes(const workbook::Workbook& book) {
  std::size_t bytes = 0;
  for (int page = 1; page <= container::kPageCount; ++page) bytes += book.grid(page).cellBytes();
  return bytes;
}

void BM_Floor(benchmark::State& state) {
  const std::string& path = samplePath(scaleOf(state));
  std::vector<std::int32_t> fields;
  std::size_t count = 0;
  for (auto _ : state) {
    count = floorOnce(path, fields);
    benchmark::DoNotOptimize(fields.data());
  }
  state.counters["fields"] = static_cast<double>(count);
}

void BM_OpenAndLoad(benchmark::State& state) {
  const sample::Scale scale = scaleOf(state);
  const std::string& path = samplePath(scale);
  const double floor = floorSeconds(scale);
  double total = 0;
  double loading = 0;
  std::size_t cells = 0;
  for (auto _ : state) {
    workbook::Workbook book;
    const auto started = Clock::now();
    if (!book.open(path)) {
      state.SkipWithError("the sample does not open");
      return;
    }
    total += std::chrono::duration<double>(Clock::now() - started).count();
    loading += static_cast<double>(book.lastLoadMilliseconds());
    cells = gridBytes(book);
  }
  const double each = total / static_cast<double>(state.iterations());
  state.counters["floor_ms"] = floor * 1e3;
  state.counters["open_ms"] = each * 1e3;
  // The part of it that fills the grids; the rest reads and locates.
  state.counters["grids_ms"] = loading / static_cast<double>(state.iterations());
  state.counters["ratio"] = each / floor;
  state.counters["grid_MiB"] = static_cast<double>(cells) / (1024.0 * 1024.0);
}

// Records and cells of the decoded tables of an open save: what a rebuild writes.
struct Rebuilt {
  std::size_t records = 0;
  std::size_t cells = 0;
};

Rebuilt rebuiltBy(const workbook::Workbook& book) {
  Rebuilt r;
  for (const tables::Table& table : workbook::allTables()) {
    const std::size_t count = book.tables().table(table.id).records.count();
    r.records += table.decoded() ? count : 0;
    r.cells += table.columns.size() * count;
  }
  return r;
}

void reportAgainstFloor(benchmark::State& state, double seconds, const Rebuilt& rebuilt) {
  const double each = seconds / static_cast<double>(state.iterations());
  state.counters["records"] = static_cast<double>(rebuilt.records);
  state.counters["cells"] = static_cast<double>(rebuilt.cells);
  state.counters["ns_per_cell"] = each * 1e9 / static_cast<double>(std::max<std::size_t>(rebuilt.cells, 1));
  state.counters["floor_ms"] = floorSeconds(scaleOf(state)) * 1e3;
  state.counters["ratio"] = each / floorSeconds(scaleOf(state));
}

// The rebuild a save makes of an open save, nothing edited.
void BM_Rebuild(benchmark::State& state) {
  workbook::Workbook book;
  if (!book.open(samplePath(scaleOf(state)))) {
    state.SkipWithError("the sample does not open");
    return;
  }
  // Pages still decoding after Open are finished by the first rebuild,
  // which is not timed.
  container::Bytes first;
  if (!book.rebuildInMemory(first)) {
    state.SkipWithError("the sample does not rebuild");
    return;
  }
  double total = 0;
  for (auto _ : state) {
    container::Bytes rebuilt;
    const auto started = Clock::now();
    const bool ok = book.rebuildInMemory(rebuilt).ok();
    total += std::chrono::duration<double>(Clock::now() - started).count();
    if (!ok || rebuilt != book.image().bytes) {
      state.SkipWithError("the rebuilt save differs from the file");
      return;
    }
  }
  reportAgainstFloor(state, total, rebuiltBy(book));
}

// Open, rebuild and compare, as verify does.
void BM_Verify(benchmark::State& state) {
  const std::string& path = samplePath(scaleOf(state));
  double total = 0;
  Rebuilt rebuilt;
  for (auto _ : state) {
    const auto started = Clock::now();
    workbook::Workbook book;
    container::Bytes image;
    const bool same = book.open(path, container::OpenAccess::ReadOnly) && book.rebuildInMemory(image).ok() &&
                      image == book.image().bytes;
    total += std::chrono::duration<double>(Clock::now() - started).count();
    if (!same) {
      state.SkipWithError("the sample does not verify");
      return;
    }
    rebuilt = rebuiltBy(book);
  }
  reportAgainstFloor(state, total, rebuilt);
}

// Memory along a session: Open, a 1,000 x 50 paste kept as its undo step,
// and a save, as resident memory of the process and bytes of the grids.
void BM_SessionMemory(benchmark::State& state) {
  const sample::Scale scale = scaleOf(state);
  const std::string& path = samplePath(scale);
  const std::string copy = path + ".session.ROS";
  for (auto _ : state) {
    const double before = residentMiB();
    workbook::Workbook book;
    if (!book.open(path)) {
      state.SkipWithError("the sample does not open");
      return;
    }
    state.counters["open_MiB"] = residentMiB() - before;
    state.counters["grid_MiB"] = static_cast<double>(gridBytes(book)) / (1024.0 * 1024.0);
    book.setCursor(1, 1, 10);
    book.setSelection(1, 1, 10, 1000, 59);
    const std::optional<std::string> block = book.copySelection(1);
    book.setCursor(1, 2, 10);
    const std::optional<workbook::EditBatch> step = block ? book.pasteClipboard(1, *block) : std::nullopt;
    std::size_t stepBytes = 0;
    if (step) {
      for (const workbook::CellEdit& edit : step->cells)
        stepBytes += sizeof edit + edit.before.capacity() + edit.after.capacity();
    }
    state.counters["edit_MiB"] = residentMiB() - before;
    state.counters["undo_step_MiB"] = static_cast<double>(stepBytes) / (1024.0 * 1024.0);
    workbook::SaveOptions options;
    options.backup = false;
    if (!book.saveAs(copy, options).ok()) {
      state.SkipWithError("the sample does not save");
      return;
    }
    state.counters["save_MiB"] = residentMiB() - before;
  }
  std::filesystem::remove(copy);
}

}  // namespace

BENCHMARK(BM_Floor)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndLoad)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Rebuild)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Verify)->Arg(kRealistic)->Arg(kFull)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SessionMemory)->Arg(kFull)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
