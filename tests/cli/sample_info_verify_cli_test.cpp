/*
 * Creates sample saves through the command line entry point and checks what the info and verify
 * commands say about them. The commands run inside the test process with string streams, and pass
 * data to each other through files in a folder made for each test. The expected counts come from
 * the sample library, so the written file and the report are held against the same layout. Further
 * tests cover checksums, repeatable seeds and bad input, which must give exit code 2 and leave the
 * folder as it was.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "cli/cli.h"
#include "container/codec.h"
#include "container/save_kind.h"
#include "container/table_directory.h"
#include "sample/sample_save.h"

namespace {

namespace fs = std::filesystem;
using container::Bytes;

struct CliRun {
  int code = 0;
  std::string out, err;
};

// Uses new streams for each call and returns copies, so the results of several commands can be
// held side by side.
CliRun runCliCommand(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  cli::Environment env{out, err};
  CliRun run;
  run.code = cli::runCli(args, env);
  run.out = out.str();
  run.err = err.str();
  return run;
}

class SampleInfoVerifyCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two runs of the test program at the same time out of each other's
    // folder.
    folder_ =
        fs::temp_directory_path() / ("corvane-sample-info-verify-cli-" +
                                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                     "-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // With an error code, a failed clean-up does not throw and so does not turn a passing test
    // into a failing one.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::string file(const std::string& name) const { return (folder_ / name).string(); }
  // Sorted because directory iteration has no fixed order; two listings can then be compared
  // directly. It goes into subfolders, so a folder created by mistake shows up as well.
  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder_)) names.push_back(e.path().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path folder_;
};

// Stream buffer iterators skip no whitespace, so the bytes arrive unchanged. A file that cannot be
// opened gives an empty result.
Bytes readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
void writeAll(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Returns the counts in the order they appear in the text, which lets the caller check the order
// of the tables along with the numbers.
std::vector<std::size_t> jsonCounts(const std::string& json) {
  std::vector<std::size_t> counts;
  const std::regex count("\"count\": ([0-9]+)");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), count); it != std::sregex_iterator(); ++it) {
    counts.push_back(std::stoul((*it)[1]));
  }
  return counts;
}

// Goes through six kinds at three scales. Verify must print exactly one line, and info must list
// the count of each page.
TEST_F(SampleInfoVerifyCli, EverySampleVerifiesIdenticalAndInfoCountsMatchTheLayout) {
  const std::vector<std::pair<std::string, sample::Scale>> scales{
      {"small", sample::Scale::Small}, {"realistic", sample::Scale::Realistic}, {"full", sample::Scale::Full}};
  for (const char* kind : {"ROS", "FXG", "CMG", "SMG", "RFG", "PMG"}) {
    for (const auto& [scaleName, scale] : scales) {
      const std::string path = file(std::string("s.") + kind);
      const CliRun written =
          runCliCommand({"sample", "--kind", kind, "--output", path, "--scale", scaleName, "--seed", "11"});
      ASSERT_EQ(written.code, 0) << written.err;
      const CliRun verified = runCliCommand({"verify", path});
      EXPECT_EQ(verified.code, 0) << kind << " " << scaleName << "\n" << verified.out.substr(0, 2000);
      EXPECT_EQ(verified.out, "identical\n") << kind << " " << scaleName;

      const CliRun info = runCliCommand({"info", path, "--json"});
      ASSERT_EQ(info.code, 0) << info.err;
      std::vector<std::size_t> expected;
      // Pages are numbered from 1, and the expected list is built in page order, so info has to
      // report the tables in that order too.
      for (int page = 1; page <= container::kPageCount; ++page) {
        expected.push_back(sample::sampleCount(container::tableOfPage(page), scale));
      }
      EXPECT_EQ(jsonCounts(info.out), expected) << kind << " " << scaleName;
      EXPECT_NE(info.out.find("\"checksum\": \"none\""), std::string::npos);
      // The three scales of a kind share one path, so the file is removed before the next one is
      // written.
      fs::remove(path);
    }
  }
}

TEST_F(SampleInfoVerifyCli, SampleWithChecksumIsReportedValidAndStaysIdentical) {
  for (const char* kind : {"ROS", "FXG", "CMG", "SMG", "RFG", "PMG"}) {
    const std::string path = file(std::string("c.") + kind);
    ASSERT_EQ(runCliCommand({"sample", "--kind", kind, "--output", path, "--scale", "small", "--checksum"}).code, 0);
    const CliRun info = runCliCommand({"info", path, "--json"});
    EXPECT_NE(info.out.find("\"checksum\": \"valid\""), std::string::npos) << kind;
    EXPECT_NE(runCliCommand({"info", path}).out.find("checksum: valid"), std::string::npos) << kind;
    const CliRun verified = runCliCommand({"verify", path});
    EXPECT_EQ(verified.code, 0) << kind;
    // The second line comes with the checksum; the samples above, written without one, give
    // "identical" alone.
    EXPECT_EQ(verified.out, "identical\nchecksum: valid after rebuild\n") << kind;
  }
}

TEST_F(SampleInfoVerifyCli, SameSeedSameBytesThroughTheCommand) {
  ASSERT_EQ(
      runCliCommand({"sample", "--kind", "PMG", "--output", file("a.PMG"), "--seed", "5", "--scale", "small"}).code, 0);
  ASSERT_EQ(
      runCliCommand({"sample", "--kind", "PMG", "--output", file("b.PMG"), "--seed", "5", "--scale", "small"}).code, 0);
  ASSERT_EQ(
      runCliCommand({"sample", "--kind", "PMG", "--output", file("c.PMG"), "--seed", "6", "--scale", "small"}).code, 0);
  EXPECT_EQ(readAll(file("a.PMG")), readAll(file("b.PMG")));
  // Without this check, a command that ignored --seed would pass.
  EXPECT_NE(readAll(file("a.PMG")), readAll(file("c.PMG")));
}

TEST_F(SampleInfoVerifyCli, BadInputExitsTwoWithOneLineAndWritesNothing) {
  sample::SampleOptions options;
  options.scale = sample::Scale::Small;
  Bytes damaged = sample::writeSample(options);
  // "对战" reaching 101 records into the spill area.
  const std::size_t base = 12;
  // The pointer at base + 0x1D8 says where the "对战" records begin. The pointer 12 bytes further on
  // is then set to that place plus 101 * 12 = 1212 bytes. Its own position goes into
  // encodePointer, because the stored value depends on where the field stands.
  const auto matchups = static_cast<std::size_t>(container::resolvePointer(damaged, base + 0x1D8));
  container::writeLeUint(damaged, base + 0x1E4, 4,
                         static_cast<std::uint32_t>(
                             container::encodePointer(base + 0x1E4, static_cast<std::int64_t>(matchups + 101 * 12))));
  writeAll(file("damaged.ROS"), damaged);
  writeAll(file("short.FXG"), Bytes(1000, 0));
  // The content is a good save, so the extension is the one thing left to refuse.
  writeAll(file("roster.rox"), sample::writeSample(options));

  struct Case {
    std::vector<std::string> args;
    std::string messagePart;
  };
  const std::vector<Case> cases{
      {{"info", file("missing.ROS")}, "missing.ROS"},
      {{"verify", file("missing.ROS")}, "missing.ROS"},
      {{"info", file("damaged.ROS"), "--json"}, "对战"},
      {{"verify", file("damaged.ROS")}, "对战"},
      {{"info", file("short.FXG")}, "shorter than the table header"},
      {{"verify", file("roster.rox")}, "extension"},
      {{"info"}, "FILE"},
      {{"info", file("damaged.ROS"), "--colour"}, "--colour"},
      {{"sample", "--kind", "XYZ", "--output", file("new.XYZ")}, "XYZ"},
      {{"sample", "--kind", "SRO", "--output", file("new.SRO")}, "SRO"},
      {{"sample", "--kind", "ROS", "--output", file("new.ROS"), "--scale", "huge"}, "huge"},
      {{"sample", "--kind", "ROS", "--output", file("new.ROS"), "--seed", "-3"}, "-3"},
      {{"sample", "--kind", "ROS"}, "--output"},
      {{"sample", "--kind", "ROS", "--output", file("no/such/folder/new.ROS")}, "new.ROS"},
      {{"frobnicate"}, "frobnicate"},
  };
  for (const Case& c : cases) {
    // Taken again for each case, so a stray file is blamed on the command that made it.
    const auto before = listing();
    const CliRun run = runCliCommand(c.args);
    EXPECT_EQ(run.code, 2) << c.args.front() << " " << c.messagePart;
    EXPECT_NE(run.err.find(c.messagePart), std::string::npos) << run.err;
    // An unknown command may print more than one line, so it is excused from the line count but
    // not from the other checks.
    if (c.args.front() != "frobnicate") {
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // Holds for --json as well: a damaged file must not leave half a report on standard output.
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(listing(), before) << c.messagePart;
  }
  // The listing compares names, not contents, so the bytes of the damaged file are checked here.
  EXPECT_EQ(readAll(file("damaged.ROS")), damaged);
}

}  // namespace
