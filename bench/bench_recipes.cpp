// Recipes on the full-capacity save against the mass edit doing the same
// work (targets: each script within 2x its mass edit, and under 2 s):
// reading every cell of the players page (5,000 x 388), and raising all 35
// "技." ratings of every player (175,000 typed edits; the step alternates
// between +1 and -1 so that the values stay in range).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "edits/change_rule.h"
#include "edits/mass_edit.h"
#include "edits/page_columns.h"
#include "full_sample.h"
#include "scripting/script_run.h"

namespace {

constexpr int kPlayers = 1;

workbook::Workbook* fullBook() {
  static std::unique_ptr<workbook::Workbook> book = openFullSample(5, "corvane_bench_recipes");
  return book.get();
}

std::vector<std::string> titles(const workbook::Workbook& book, bool ratingsOnly) {
  std::vector<std::string> chosen;
  for (const edits::ColumnInfo& info : edits::pageColumns(book, kPlayers).columns) {
    if (info.column == 0) continue;
    if (!ratingsOnly || info.title.rfind("技.", 0) == 0) chosen.push_back(info.title);
  }
  return chosen;
}

// The titles as a Lua table constructor.
std::string luaList(const std::vector<std::string>& titles) {
  std::string list = "{";
  for (const std::string& title : titles) list += "\"" + title + "\",";
  return list + "}";
}

void runRecipe(benchmark::State& state, const std::string& source) {
  workbook::Workbook* book = fullBook();
  if (!book) {
    state.SkipWithError("cannot write or open the full sample");
    return;
  }
  scripting::ScriptOptions options;
  std::size_t changed = 0;
  for (auto _ : state) {
    const scripting::ScriptResult result = scripting::runScript(*book, source, "bench.lua", options);
    if (!result.ok()) {
      state.SkipWithError(result.error->c_str());
      return;
    }
    changed = result.applied + result.normalised;
  }
  state.counters["cells typed"] = static_cast<double>(changed);
}

void scriptReadsEveryCell(benchmark::State& state) {
  if (!fullBook()) return state.SkipWithError("cannot write or open the full sample");
  runRecipe(state, "local titles = " + luaList(titles(*fullBook(), false)) +
                       "\nlocal n = 0\nfor r in rows('players') do\n"
                       "  for i = 1, #titles do if r[titles[i]] ~= nil then n = n + 1 end end\nend\n");
}
BENCHMARK(scriptReadsEveryCell)->Unit(benchmark::kMillisecond);

// The mass edit nearest to reading every cell: each column copied from
// itself, which reads every cell and writes none.
void massEditReadsEveryCell(benchmark::State& state) {
  workbook::Workbook* book = fullBook();
  if (!book) return state.SkipWithError("cannot write or open the full sample");
  const edits::PageColumns columns = edits::pageColumns(*book, kPlayers);
  std::vector<edits::ChangeRule> rules;
  for (const std::string& title : titles(*book, false)) {
    if (const auto rule = edits::parseRule(title + " = [" + title + "]", columns).rule) rules.push_back(*rule);
  }
  std::vector<int> rows;
  for (int row = 1; row < book->grid(kPlayers).rowCount(); ++row) rows.push_back(row);
  for (auto _ : state) {
    const edits::MassEditResult result = edits::applyMassEdit(*book, kPlayers, rows, rules, 1);
    benchmark::DoNotOptimize(result.applied);
  }
  state.counters["rules"] = static_cast<double>(rules.size());
}
BENCHMARK(massEditReadsEveryCell)->Unit(benchmark::kMillisecond);

void scriptRaisesEveryRating(benchmark::State& state) {
  if (!fullBook()) return state.SkipWithError("cannot write or open the full sample");
  // The step flips between runs, through a global the next run sees.
  runRecipe(state, "local titles = " + luaList(titles(*fullBook(), true)) +
                       "\nlocal step = row('players', 0)['技.扣篮'] > 50 and -1 or 1\n"
                       "for r in rows('players') do\n"
                       "  for i = 1, #titles do r[titles[i]] = r[titles[i]] + step end\nend\n");
}
BENCHMARK(scriptRaisesEveryRating)->Unit(benchmark::kMillisecond);

void massEditRaisesEveryRating(benchmark::State& state) {
  workbook::Workbook* book = fullBook();
  if (!book) return state.SkipWithError("cannot write or open the full sample");
  const edits::PageColumns columns = edits::pageColumns(*book, kPlayers);
  std::vector<edits::ChangeRule> up, down;
  for (const std::string& title : titles(*book, true)) {
    up.push_back(*edits::parseRule(title + " += 1", columns).rule);
    down.push_back(*edits::parseRule(title + " -= 1", columns).rule);
  }
  std::vector<int> rows;
  for (int row = 1; row < book->grid(kPlayers).rowCount(); ++row) rows.push_back(row);
  bool raise = true;
  for (auto _ : state) {
    const edits::MassEditResult result = edits::applyMassEdit(*book, kPlayers, rows, raise ? up : down, 1);
    benchmark::DoNotOptimize(result.applied);
    raise = !raise;
  }
  state.counters["rules"] = static_cast<double>(up.size());
}
BENCHMARK(massEditRaisesEveryRating)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
