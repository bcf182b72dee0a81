// "run": a recipe from the command line. The must-hold property first: a
// script that raises a rating writes exactly the bytes of the mass edit
// doing the same. Then the save rules (--dry-run and --strict write
// nothing, a failing or refused script writes nothing and says why), and
// every shipped recipe run on a sample, checked by what it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "cli/cli.h"
#include "exchange/csv.h"
#include "save_fixture.h"

namespace {

namespace fs = std::filesystem;
using cli_test::readFile;
using Table = std::vector<exchange::CsvRow>;

class RunCommand : public cli_test::SampleSaveCli {
 protected:
  RunCommand() : SampleSaveCli("run", sample::Scale::Realistic) {}
  // Written in binary so that line ends stay as given. The stream is a temporary, closed at the
  // end of its statement, so the script is complete on disk before a run reads it. A second call
  // with the same name replaces the first script.
  std::string writeScript(const std::string& source, const std::string& name = "recipe.lua") {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << source;
    return path;
  }
  // Reads a table back through the program's own export, with the titles as row 0 and the records
  // from row 1 on. It goes through run() and so replaces out_ and err_; a caller that still needs
  // the output of an earlier run has to copy it first.
  Table exportTable(const std::string& table) {
    EXPECT_EQ(run({"export", save_, "--table", table}), 0) << err_.str();
    Table rows;
    std::string text = out_.str();
    // Drops a UTF-8 byte order mark, which would otherwise stick to the first title and keep
    // fieldOf() from finding it.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    EXPECT_FALSE(exchange::parseCsv(text, rows));
    return rows;
  }
};

// Gives the zero-based position of a title. The checks look it up in the table from before a run
// and use it on the one from after too, which relies on both exports having the same column order.
std::size_t fieldOf(const exchange::CsvRow& header, const std::string& title) {
  const auto at = std::find(header.begin(), header.end(), title);
  EXPECT_NE(at, header.end()) << title;
  return static_cast<std::size_t>(at - header.begin());
}

TEST_F(RunCommand, WritesTheSameBytesAsTheMassEditDoingTheSame) {
  const std::string script = writeScript(R"(
    for r in rows("players", "位置 = 0") do r["技.三分投篮"] = r["技.三分投篮"] + 5 end
  )");
  // Two separate outputs, so the save stays unchanged and is the same input for both commands.
  const std::string byScript = (folder_ / "script.ROS").string(), byEdit = (folder_ / "edit.ROS").string();
  ASSERT_EQ(run({"run", script, save_, "--output", byScript, "--seed", "1"}), 0) << err_.str();
  const std::string summary = out_.str();
  ASSERT_EQ(run({"edit", save_, "--table", "players", "--where", "位置 = 0", "--set", "技.三分投篮 += 5", "--seed", "1",
                 "--output", byEdit}),
            0)
      << err_.str();
  EXPECT_EQ(summary, out_.str());
  // Two commands that both did nothing would also agree, so the result must differ from the input
  // first.
  EXPECT_NE(readFile(byScript), original_);
  EXPECT_EQ(readFile(byScript), readFile(byEdit));
}

TEST_F(RunCommand, DryRunListsTheChangesAndStrictRefusesAPutBackCell) {
  // One edit that is accepted and one that is not, since there is no month 13. Both runs below use
  // this script and differ in what the refused cell does to the outcome.
  const std::string script = writeScript(R"(
    row("players", 1)["出生年"] = 1985
    row("players", 2)["出生月"] = 13
  )");
  // A refused cell does not fail an ordinary run: it is listed on standard error and the exit code
  // stays 0.
  ASSERT_EQ(run({"run", script, save_, "--seed", "1", "--dry-run"}), 0) << err_.str();
  EXPECT_NE(out_.str().find("players row 1 column 出生年: "), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find(" -> 1985\n"), std::string::npos) << out_.str();
  EXPECT_NE(err_.str().find("rejected: row 2 column 出生月: 13\n"), std::string::npos) << err_.str();
  EXPECT_EQ(readFile(save_), original_);
  // The same script now ends with 1, not the 2 of a refused script, and the accepted year is not
  // written either.
  EXPECT_EQ(run({"run", script, save_, "--seed", "1", "--strict"}), 1);
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
}

TEST_F(RunCommand, AnUnseededRunSaysItsSeedAndTheSeedRepeatsTheRun) {
  // The values come from math.random, so two outputs can be expected to match only if the seed was
  // carried over. Days stop at 28, which every month has.
  const std::string script =
      writeScript("for r in rows('players', '序号 < 20') do r['出生日'] = math.random(1, 28) end");
  const std::string a = (folder_ / "a.ROS").string(), b = (folder_ / "b.ROS").string();
  ASSERT_EQ(run({"run", script, save_, "--output", a}), 0) << err_.str();
  // The first line of the output holds the seed. Leaving out the five characters of "seed " gives
  // the value to pass on, so "seed 1234" becomes "1234".
  const std::string first = out_.str().substr(0, out_.str().find('\n'));
  ASSERT_EQ(first.rfind("seed ", 0), 0u) << out_.str();
  ASSERT_EQ(run({"run", script, save_, "--output", b, "--seed", first.substr(5)}), 0) << err_.str();
  EXPECT_EQ(readFile(a), readFile(b));
}

// A script that must be stopped. The source is put after a valid edit, and extra holds options
// added to the end of the common arguments.
struct Refused {
  const char* name;
  const char* source;
  std::vector<std::string> extra;
  const char* message;
};

void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

class RefusedRun : public RunCommand, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedRun, ExitsTwoWithAClearMessageAndWritesNothing) {
  const std::string script = writeScript(std::string("row('players', 1)['出生年'] = 1970\n") + GetParam().source);
  std::vector<std::string> args{"run", script, save_, "--seed", "1"};
  args.insert(args.end(), GetParam().extra.begin(), GetParam().extra.end());
  EXPECT_EQ(run(args), 2);
  EXPECT_NE(err_.str().find(GetParam().message), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("nothing was written"), std::string::npos) << err_.str();
  EXPECT_EQ(readFile(save_), original_);
  EXPECT_FALSE(fs::exists(folder_ / "backup"));
}

// The short limit in EndlessLoop keeps the test quick. In MemoryBomb each pass joins a string of 1
// << 20 bytes with the current count, so a new string of about 1 MB is stored every time and the
// 256 MB limit is passed after roughly 256 passes.
INSTANTIATE_TEST_SUITE_P(
    Sandbox, RefusedRun,
    ::testing::Values(
        Refused{"OsExecute", "os.execute('rm -rf /')", {}, "recipe.lua:2: os.execute is withheld from scripts"},
        Refused{"IoOpen", "io.open('/etc/passwd')", {}, "recipe.lua:2: io.open is withheld from scripts"},
        Refused{"Require", "require('lfs')", {}, "recipe.lua:2: require is withheld from scripts"},
        Refused{"BinaryChunk", "load('\\27Lua\\84\\0\\25\\147')", {}, "load of a binary chunk is withheld"},
        Refused{"Debug", "debug.getinfo(1)", {}, "debug.getinfo is withheld from scripts"},
        Refused{"EndlessLoop",
                "while true do end",
                {"--time-limit", "0.3"},
                "recipe.lua:2: stopped: the script ran past its time limit of 0.3 s"},
        Refused{"MemoryBomb",
                "local s = string.rep('x', 1 << 20) local t = {} while true do t[#t + 1] = s .. #t end",
                {},
                "stopped: the script needs more than 256 MB of memory"},
        Refused{"ScriptError", "local x = nil + 1", {}, "recipe.lua:2: attempt to perform arithmetic on a nil value"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST_F(RunCommand, RefusesAMissingScriptOrABadOption) {
  EXPECT_EQ(run({"run", (folder_ / "none.lua").string(), save_}), 2);
  EXPECT_NE(err_.str().find("cannot read"), std::string::npos) << err_.str();
  const std::string script = writeScript("print(1)");
  // Zero is refused as a limit and not taken to mean no limit.
  EXPECT_EQ(run({"run", script, save_, "--time-limit", "0"}), 2);
  // An input has to be given as name=path.
  EXPECT_EQ(run({"run", script, save_, "--input", "noequals"}), 2);
  // One name may not stand for two sheets, even though --input itself can be repeated.
  EXPECT_EQ(run({"run", script, save_, "--input", "a=x.csv", "--input", "a=y.csv"}), 2);
  EXPECT_EQ(readFile(save_), original_);
}

// Each shipped recipe, run on the realistic sample, and what it must have
// done to the players page (before, after, the run's standard output).
struct Shipped {
  const char* file;
  // Called after the run with both exports of the players table. A recipe that only prints has to
  // return the table unchanged, and its check reads the output.
  std::function<void(const Table& before, const Table& after, const std::string& printed)> check;
};

// Searching backwards from position 0 can match only at the start, so this picks the titles that
// begin with the prefix, in column order.
std::vector<std::string> skillTitles(const exchange::CsvRow& header) {
  std::vector<std::string> titles;
  for (const std::string& title : header)
    if (title.rfind("技.", 0) == 0) titles.push_back(title);
  return titles;
}

// Throws on an empty or non-numeric cell, which fails the test instead of passing as zero.
double number(const std::string& text) { return std::stod(text); }

const Shipped kShipped[] = {
    {"age_by_a_year.lua",
     [](const Table& before, const Table& after, const std::string&) {
       const std::size_t year = fieldOf(before[0], "出生年"), pro = fieldOf(before[0], "球龄");
       int aged = 0;
       for (std::size_t r = 1; r < before.size(); ++r) {
         // A year below the column's range (1..4095) is put back.
         const double older = number(before[r][year]) - 1;
         // 1985 has to become 1984, while a year of 1 would become 0, outside the range, and has
         // to stay 1.
         EXPECT_EQ(number(after[r][year]), older >= 1 ? older : number(before[r][year])) << "row " << r;
         // Counted and not demanded of each row; the check after the loop asks for more than half
         // of the players.
         aged += number(after[r][pro]) == number(before[r][pro]) + 1;
       }
       EXPECT_GT(aged, static_cast<int>(before.size()) / 2);
     }},
    {"raise_position.lua",
     [](const Table& before, const Table& after, const std::string&) {
       const std::size_t position = fieldOf(before[0], "位置");
       const std::vector<std::string> skills = skillTitles(before[0]);
       // Stops the check if the titles are not found as expected; with an empty list the loops
       // below would compare nothing and pass.
       ASSERT_EQ(skills.size(), 35u);
       for (std::size_t r = 1; r < before.size(); ++r) {
         for (const std::string& title : skills) {
           const std::size_t f = fieldOf(before[0], title);
           if (before[r][position] != "0") {
             EXPECT_EQ(after[r][f], before[r][f]);
           } else if (after[r][f] != before[r][f]) {
             // The cells are decimal texts of ratings, so the sum is compared with a small
             // tolerance. A rating that stayed as it was is accepted, so this binds only the cells
             // that changed.
             EXPECT_NEAR(number(after[r][f]), number(before[r][f]) + 5, 1e-3) << title;
           }
         }
       }
     }},
    {"swap_ratings.lua",
     [](const Table& before, const Table& after, const std::string&) {
       for (const std::string& title : skillTitles(before[0])) {
         const std::size_t f = fieldOf(before[0], title);
         // Both directions are compared with the values from before, so a recipe that overwrites
         // one player and then copies the result back fails.
         EXPECT_EQ(after[1][f], before[2][f]) << title;
         EXPECT_EQ(after[2][f], before[1][f]) << title;
       }
       // The surname stays in its row: the ratings change places, not the players.
       EXPECT_EQ(after[1][fieldOf(before[0], "姓")], before[1][fieldOf(before[0], "姓")]);
     }},
    {"reset_free_agents.lua",
     [](const Table& before, const Table& after, const std::string&) {
       const std::size_t free = fieldOf(before[0], "自由球员"), salary = fieldOf(before[0], "第一年工资"),
                         years = fieldOf(before[0], "合同年数");
       int agents = 0;
       for (std::size_t r = 1; r < before.size(); ++r) {
         if (before[r][free] == "1") {
           ++agents;
           EXPECT_EQ(after[r][salary], "0");
           EXPECT_EQ(after[r][years], "0");
         } else {
           EXPECT_EQ(after[r][salary], before[r][salary]);
         }
       }
       // Without a free agent in the sample the branch above would never have been tested.
       EXPECT_GT(agents, 0);
     }},
    {"nickname_initials.lua",
     [](const Table& before, const Table& after, const std::string&) {
       const std::size_t nick = fieldOf(before[0], "昵称"), last = fieldOf(before[0], "姓");
       int given = 0;
       for (std::size_t r = 1; r < before.size(); ++r) {
         // A nickname already given is kept, and without a surname there is nothing to take one
         // from, so both kinds of row must stay as they were.
         if (!before[r][nick].empty() || before[r][last].empty()) {
           EXPECT_EQ(after[r][nick], before[r][nick]);
           continue;
         }
         ++given;
         EXPECT_FALSE(after[r][nick].empty());
         // The new nickname must be the beginning of the surname. An empty text would pass as one,
         // which is why the line above rules it out first.
         EXPECT_EQ(before[r][last].rfind(after[r][nick], 0), 0u) << after[r][nick];
       }
       EXPECT_GT(given, 0);
     }},
    {"top_ten.lua",
     [](const Table& before, const Table& after, const std::string& printed) {
       EXPECT_EQ(after, before);
       const std::size_t three = fieldOf(before[0], "技.三分投篮");
       double best = 0;
       for (std::size_t r = 1; r < before.size(); ++r) best = std::max(best, number(before[r][three]));
       std::istringstream lines(printed);
       std::string line;
       // Counts the lines that contain ". ", leaving out those that begin with an s; there have to
       // be ten.
       int places = 0;
       while (std::getline(lines, line)) places += line.find(". ") != std::string::npos && line[0] != 's';
       EXPECT_EQ(places, 10) << printed;
       std::ostringstream top;
       // Stream output drops trailing zeros, so a best value of 99.0 is looked for as "99", the
       // form the recipe has to print.
       top << best;
       EXPECT_NE(printed.find("1. "), std::string::npos);
       EXPECT_NE(printed.find("): " + top.str() + "\n"), std::string::npos) << printed;
     }},
    {"dangling_references.lua",
     [](const Table& before, const Table& after, const std::string& printed) {
       EXPECT_EQ(after, before);
       // Only the closing sentence is checked, not the number in front of it.
       EXPECT_NE(printed.find(" references point nowhere\n"), std::string::npos) << printed;
     }},
};

void PrintTo(const Shipped& shipped, std::ostream* out) { *out << shipped.file; }

class ShippedRecipe : public RunCommand, public ::testing::WithParamInterface<Shipped> {};

TEST_P(ShippedRecipe, DoesWhatItSays) {
  const Table before = exportTable("players");
  // No --output is given, so the recipe changes the save itself, and the second export shows the
  // result.
  ASSERT_EQ(run({"run", std::string(CORVANE_RECIPES) + "/" + GetParam().file, save_, "--seed", "1", "--no-backup"}), 0)
      << err_.str();
  // Copied now because the next export replaces what out_ holds.
  const std::string printed = out_.str();
  const Table after = exportTable("players");
  // The checks index the later table by the rows of the earlier one, so a missing row has to stop
  // the test here.
  ASSERT_EQ(after.size(), before.size());
  GetParam().check(before, after, printed);
}

INSTANTIATE_TEST_SUITE_P(Recipes, ShippedRecipe, ::testing::ValuesIn(kShipped),
                         [](const ::testing::TestParamInfo<Shipped>& info) {
                           std::string name = fs::path(info.param.file).stem().string();
                           // The stem has already lost ".lua", whose dot a test name may not hold;
                           // without the underscores age_by_a_year.lua becomes agebyayear.
                           name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                           return name;
                         });

TEST_F(RunCommand, TheCopyRecipeTakesASheetByNameAndListsWhatItCannotPlace) {
  const Table before = exportTable("players");
  const std::size_t last = fieldOf(before[0], "姓"), first = fieldOf(before[0], "名"),
                    dunk = fieldOf(before[0], "技.扣篮");
  // A player whose name is his alone, and a name two players share.
  std::map<std::pair<std::string, std::string>, int> names;
  for (std::size_t r = 1; r < before.size(); ++r) ++names[{before[r][last], before[r][first]}];
  // Row 0 holds the titles and is never a player, so 0 can stand for "none found".
  std::size_t unique = 0;
  std::pair<std::string, std::string> shared;
  // Takes the first player who fits. A rating that is already 42 is passed over, since the
  // recipe's edit could not be seen there.
  for (std::size_t r = 1; r < before.size() && !unique; ++r)
    if (names[{before[r][last], before[r][first]}] == 1 && before[r][dunk] != "42") unique = r;
  for (const auto& [name, count] : names)
    if (count > 1) shared = name;
  ASSERT_NE(unique, 0u);
  ASSERT_FALSE(shared.first.empty() && shared.second.empty());
  // The titles are row 1, so the unique player is row 2, the unknown one row 3 and the shared name
  // row 4, the numbers the messages must give. The name columns carry English titles although the
  // export uses the Chinese ones.
  const std::string sheet =
      writeCsv("Last name,First name,技.扣篮\n" + before[unique][last] + "," + before[unique][first] +
               ",42\nNobody,Atall,50\n" + shared.first + "," + shared.second + ",60\n");
  ASSERT_EQ(run({"run", std::string(CORVANE_RECIPES) + "/copy_from_csv.lua", save_, "--input", "ratings=" + sheet,
                 "--seed", "1", "--no-backup"}),
            0)
      << err_.str();
  const std::string printed = out_.str();
  EXPECT_NE(printed.find("unmatched: row 3 Nobody Atall\n"), std::string::npos) << printed;
  // A shared name has to be reported with the players it could mean instead of one being picked.
  EXPECT_NE(printed.find("ambiguous: row 4 " + shared.first + " " + shared.second + " (序号 "), std::string::npos)
      << printed;
  const Table after = exportTable("players");
  // Only the one cell may differ. Those who share a name keep their ratings too, so the 60 in the
  // sheet was written to none of them.
  for (std::size_t r = 1; r < before.size(); ++r)
    EXPECT_EQ(after[r][dunk], r == unique ? "42" : before[r][dunk]) << "row " << r;
}

}  // namespace
