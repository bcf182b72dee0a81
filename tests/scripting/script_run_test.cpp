// Recipes over a workbook: what a script reads and how its writes go
// through the columns' checks, all or nothing; what the sandbox withholds;
// and the stops at the time limit, the stop flag and the memory cap, which
// a pcall cannot swallow.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "scripting/script_run.h"
#include "support/small_sample.h"
#include "workbook/workbook.h"

namespace {

// Runs short Lua sources against a small sample roster and checks what each run leaves behind: the
// printed lines, the result's counts and error, and the book's cells and modified flag. Each test
// sets its options, calls the fixture's run helper, which is the one path into the script engine,
// and then reads the book through lookups by column title and record number. The parameterised
// suite at the end puts a valid write ahead of each refused source, so it also shows that the
// write is undone.
constexpr int kPlayers = 1;

class Recipe : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no script runs on a book that did
  // not open.
  void SetUp() override {
    ASSERT_TRUE(roster_.written());
    ASSERT_TRUE(book_.open(roster_.path()).ok());
  }
  // The chunk name given here is the one that the expected messages quote, as in "test.lua:2:".
  // Printed lines are cleared first, so a test that compares two runs must copy the first run's
  // lines.
  scripting::ScriptResult run(const std::string& source) {
    printed_.clear();
    options_.print = [this](std::string_view line) { printed_.push_back(std::string(line)); };
    return scripting::runScript(book_, source, "test.lua", options_);
  }
  // Row 0 holds the titles. A title that is not found fails the test without ending it, and the
  // empty text returned is no cell's value.
  std::string cell(int row, const std::string& title) {
    const views::Grid& grid = book_.grid(kPlayers);
    for (int column = 0; column < grid.columnCount(); ++column)
      if (grid.cell(0, column) == title) return grid.cell(row, column);
    ADD_FAILURE() << "no column " << title;
    return {};
  }
  // The grid row of a record number.
  int rowOf(int record) {
    // The search starts below the title row. Record numbers are compared as text, and a missing
    // one gives row 0 after marking the test failed.
    const views::Grid& grid = book_.grid(kPlayers);
    for (int row = 1; row < grid.rowCount(); ++row)
      if (grid.cell(row, 0) == std::to_string(record)) return row;
    ADD_FAILURE() << "no record " << record;
    return 0;
  }

  // A folder of each test's own: ctest runs the cases side by side.
  test_support::SmallSampleRoster roster_{"corvane-recipe-" + std::to_string(::getpid())};
  workbook::Workbook book_;
  // Kept between the runs of one test: a seed, input or limit holds until it is changed, and run
  // replaces only the print callback.
  scripting::ScriptOptions options_;
  std::vector<std::string> printed_;
};

TEST_F(Recipe, ReadsNumbersAsNumbersAndTextsAsTextsInEitherLanguage) {
  const int row = rowOf(2);
  const auto result = run(R"(
    local r = row("players", 2)
    print(math.type(r["出生年"]), type(r["姓"]), r["Last name"] == r["姓"], r["序号"], tostring(r))
    print(count("players"), count(1) == count("球员"), row("players", 99999) == nil)
  )");
  ASSERT_TRUE(result.ok()) << *result.error;
  ASSERT_EQ(printed_.size(), 2u);
  EXPECT_EQ(printed_[0], "integer\tstring\ttrue\t2\tplayers row 2");
  // The grid's row count includes the title row, hence the minus one. A table can be named by
  // slug, page number or Chinese title, and a record past the end reads as nil instead of raising
  // an error.
  EXPECT_EQ(printed_[1], std::to_string(book_.grid(kPlayers).rowCount() - 1) + "\ttrue\ttrue");
  EXPECT_TRUE(result.batches.empty());
  EXPECT_FALSE(book_.modified());
  (void)row;
}

TEST_F(Recipe, WritesGoThroughTheColumnsChecksAndReportTheOutcome) {
  const int row = rowOf(3);
  const std::string yearBefore = cell(row, "出生年");
  const auto result = run(R"(
    local r = row("players", 3)
    r["出生年"] = 1990
    print(r:set("Birth month", 5.0))
    print(r:set("出生日", 99999))
    print(r:set("出生年", "abc"))
  )");
  ASSERT_TRUE(result.ok()) << *result.error;
  EXPECT_EQ(cell(row, "出生年"), "1990");
  // The script passes the float 5.0. Its value is whole, so the cell takes it and holds "5", not
  // "5.0".
  EXPECT_EQ(cell(row, "出生月"), "5");
  ASSERT_EQ(printed_.size(), 3u);
  EXPECT_EQ(printed_[0], "applied\tnil");
  EXPECT_EQ(printed_[1].rfind("put back\tout of range ", 0), 0u) << printed_[1];
  EXPECT_EQ(printed_[2], "put back\tnot a whole number");
  // Applied are 1990 and 5.0; rejected are 99999 and "abc". A rejected value does not fail the
  // run, and the year keeps the 1990 written before "abc" was tried.
  EXPECT_EQ(result.applied, 2);
  EXPECT_EQ(result.rejected, 2);
  ASSERT_EQ(result.notes.size(), 2u);
  EXPECT_EQ(result.notes[0].typed, "99999");
  ASSERT_EQ(result.batches.size(), 1u);
  EXPECT_EQ(result.batches[0].page, kPlayers);
  EXPECT_TRUE(book_.modified());
  EXPECT_NE(yearBefore, "");
}

TEST_F(Recipe, RowsComeInRecordOrderAndAFilterChoosesThem) {
  // Starting at -1 lets record 0 pass the strict comparison, which also catches a record that
  // comes twice. The filter keeps records 2, 3 and 4, so chosen ends at 3.
  const auto result = run(R"(
    local last, all, chosen = -1, 0, 0
    for r in rows("players") do
      assert(r["序号"] > last); last = r["序号"]; all = all + 1
    end
    for r in rows("players", "序号 < 5 and 序号 >= 2") do chosen = chosen + 1 end
    print(all == count("players"), chosen)
  )");
  ASSERT_TRUE(result.ok()) << *result.error;
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_EQ(printed_[0], "true\t3");
}

TEST_F(Recipe, FindsPlayersByNameAndBirthDate) {
  const int row = rowOf(4);
  const std::string last = cell(row, "姓"), first = cell(row, "名");
  const std::string birth = cell(row, "出生年") + "-" + cell(row, "出生月") + "-" + cell(row, "出生日");
  // Names are spliced unescaped into single-quoted Lua strings, so the sample's must hold no quote
  // or backslash. The birth date is given once as year-month-day text and once as a table of three
  // numbers.
  const auto result =
      run("local l, f = ...\n"
          "local all = find_player('" +
          last + "', '" + first +
          "')\n"
          "local born = find_player('" +
          last + "', '" + first + "', '" + birth +
          "')\n"
          "local wrong = find_player('" +
          last + "', '" + first +
          "', {1, 1, 1})\n"
          "local found = false\n"
          "for _, r in ipairs(born) do found = found or r['序号'] == 4 end\n"
          "print(#all >= #born, found, #wrong, #find_player('', 'nobody at all'))\n");
  ASSERT_TRUE(result.ok()) << *result.error;
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_EQ(printed_[0], "true\ttrue\t0\t0");
}

TEST_F(Recipe, ReadsTheCsvTheUserGaveByItsName) {
  const std::string path = testing::TempDir() + "corvane-recipe-input-" + std::to_string(::getpid()) + ".csv";
  // The byte order mark must not stick to the first title, or looking up "姓" would give nil. The
  // quoted comma must stay inside its cell. The temporary stream closes at the end of this
  // statement, so the file is complete before the script reads it.
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF姓,名,技.扣篮\r\nA,\"B, C\",70\r\n";
  options_.inputs["ratings"] = path;
  const auto result = run(R"(
    local sheet = read_csv("ratings")
    print(#sheet, sheet[1]["姓"], sheet[1]["名"], sheet[1]["技.扣篮"] + 1)
  )");
  ASSERT_TRUE(result.ok()) << *result.error;
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_EQ(printed_[0], "1\tA\tB, C\t71");
  const auto missing = run("read_csv('other')");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error->find("test.lua:1: read_csv: no CSV named \"other\" was given"), std::string::npos)
      << *missing.error;
}

TEST_F(Recipe, TheSameSeedDrawsTheSameNumbers) {
  options_.seed = 42;
  ASSERT_TRUE(run("print(math.random(1, 1000000), math.random())").ok());
  const std::vector<std::string> first = printed_;
  // The second run must start again from the seed; a generator carried over from the first would
  // print other numbers.
  ASSERT_TRUE(run("print(math.random(1, 1000000), math.random())").ok());
  EXPECT_EQ(printed_, first);
  options_.seed = 43;
  ASSERT_TRUE(run("print(math.random(1, 1000000), math.random())").ok());
  EXPECT_NE(printed_, first);
}

// print joins its values with tabs however long they are: the line grows
// past the buffer Lua starts with at a tab as well as at a value.
TEST_F(Recipe, PrintsLongValuesOnOneLine) {
  const auto result = run("print(string.rep('x', 5000), 1, string.rep('y', 9000), nil)");
  ASSERT_TRUE(result.ok()) << *result.error;
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_EQ(printed_[0], std::string(5000, 'x') + "\t1\t" + std::string(9000, 'y') + "\tnil");
}

// A failing run leaves every cell, and the modified flag, as they were.
TEST_F(Recipe, AFailingScriptPutsEveryCellBack) {
  const int row = rowOf(5);
  const std::string before = cell(row, "出生年");
  const auto result = run(R"(
    for r in rows("players") do r["出生年"] = 1980 end
    row("colleges", 0)["名称"] = "Changed"
    error("halfway")
  )");
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error->find("test.lua:4: halfway"), std::string::npos) << *result.error;
  EXPECT_EQ(cell(row, "出生年"), before);
  EXPECT_TRUE(result.batches.empty());
  EXPECT_FALSE(book_.modified());
}

struct Refusal {
  const char* name;
  const char* source;
  const char* message;  // a part of the error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Refusal's namespace.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

// Recipe already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RefusedScript : public Recipe, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedScript, EndsWithAClearMessageAndChangesNothing) {
  options_.limits.timeLimit = std::chrono::milliseconds(300);
  // 32 << 20 is 33,554,432 bytes, the "32 MB" that the memory messages quote.
  options_.limits.memoryBytes = 32u << 20;
  const std::string before = cell(rowOf(1), "出生年");
  const auto result = run(std::string("row('players', 1)['出生年'] = 1970\n") + GetParam().source);
  ASSERT_FALSE(result.ok()) << GetParam().name;
  EXPECT_NE(result.error->find(GetParam().message), std::string::npos) << *result.error;
  EXPECT_EQ(cell(rowOf(1), "出生年"), before);
  EXPECT_FALSE(book_.modified());
}

// Names become test name suffixes, so they must be unique and alphanumeric. The caught cases
// matter most: if the stop were an ordinary error, pcall would catch it, and the loop would go on
// or "carried on" would be printed. FinalizerFilledInLater relies on Lua marking an object for
// finalization when setmetatable sees any __gc value, so a placeholder must be refused as well as
// a function.
INSTANTIATE_TEST_SUITE_P(
    Sandbox, RefusedScript,
    ::testing::Values(
        Refusal{"OsExecute", "os.execute('touch /tmp/x')", "test.lua:2: os.execute is withheld from scripts"},
        Refusal{"IoOpen", "io.open('/etc/passwd')", "test.lua:2: io.open is withheld from scripts"},
        Refusal{"Require", "require('socket')", "test.lua:2: require is withheld from scripts"},
        Refusal{"PackageLoadlib", "package.loadlib('x.so', 'f')", "package.loadlib is withheld"},
        Refusal{"Debug", "debug.sethook()", "debug.sethook is withheld from scripts"},
        Refusal{"Dofile", "dofile('/etc/passwd')", "dofile is withheld from scripts"},
        Refusal{"BinaryChunk", "load('\\27Lua\\84\\0')", "load of a binary chunk is withheld"},
        Refusal{"StringDump", "string.dump(print)", "attempt to call a nil value (field 'dump')"},
        Refusal{"EndlessLoop", "while true do end", "test.lua:2: stopped: the script ran past its time limit"},
        Refusal{"LoopSwallowingTheStop", "while true do pcall(function() while true do end end) end",
                "stopped: the script ran past its time limit"},
        Refusal{"MemoryBomb", "local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 1024) .. i end",
                "stopped: the script needs more than 32 MB of memory"},
        Refusal{"MemoryBombCaught", "pcall(string.rep, 'x', 1 << 30) print('carried on')",
                "stopped: the script needs more than 32 MB of memory"},
        Refusal{"EndlessFinalizer", "setmetatable({}, {__gc = function() while true do end end}) collectgarbage()",
                "test.lua:2: __gc is withheld from scripts"},
        Refusal{"FinalizerFilledInLater",
                "local mt = {__gc = true} setmetatable({}, mt) mt.__gc = function() while true do end end",
                "__gc is withheld from scripts"},
        Refusal{"UnknownTable", "rows('nowhere')", "test.lua:2: rows: unknown table \"nowhere\""},
        Refusal{"UnknownColumn", "local x = row('players', 1)['no such title']",
                "test.lua:2: players has no column \"no such title\""},
        Refusal{"RecordNumber", "row('players', 1)['序号'] = 7", "column \"序号\" cannot be changed"},
        Refusal{"BooleanValue", "row('players', 1)['出生年'] = true", "takes a number or a text, not a boolean"},
        Refusal{"NulInText", "row('players', 1)['姓'] = 'a\\0b'", "it holds a NUL byte"},
        Refusal{"SyntaxError", "for", "test.lua:2:"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(Recipe, TheStopFlagEndsARunningScript) {
  std::atomic<bool> stop{false};
  options_.limits.stop = &stop;
  int ticks = 0;
  options_.limits.tick = [&] {
    // The flag is raised from inside the run on the second tick, so the script is known to be
    // under way and no second thread is needed.
    if (++ticks == 2) stop = true;
  };
  const auto result = run("while true do end");
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error->find("stopped at the user's request"), std::string::npos) << *result.error;
  EXPECT_GE(ticks, 2);
}

}  // namespace
