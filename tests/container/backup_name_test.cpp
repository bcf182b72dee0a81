// Backup names as a save writes them and the backup list reads them back:
// one pair of functions, tried on a table of names.
#include "container/backup_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/local_time.h"

namespace container {

// GoogleTest finds this by the argument's namespace, so it must stay in container, outside the
// unnamed namespace below. Numbers print without padding: kMarch5 shows as 2012-3-5 9:30:7 #1, not
// as the digits of a file name.
void PrintTo(const BackupStamp& s, std::ostream* out) {
  *out << s.year << '-' << s.month << '-' << s.day << ' ' << s.hour << ':' << s.minute << ':' << s.second << " #"
       << s.number;
}

namespace {

// One row drives both directions: the file name is parsed into the stamp, and a stamp, if present,
// is written back into the same file name.
struct NameCase {
  const char* name;
  std::string fileName;
  std::string extension;
  std::optional<BackupStamp> stamp;  // nothing: not a backup's name
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class BackupNames : public ::testing::TestWithParam<NameCase> {};

// An empty stamp equals only an empty parse result, so rows with std::nullopt test refusal and
// skip the writing half. Comparing both ways keeps a lenient parser from passing: if "-02" were
// read as number 2, the writer would give "-2" and not the name that was read.
TEST_P(BackupNames, ReadBackWhatASaveWrites) {
  const NameCase& c = GetParam();
  EXPECT_EQ(parseBackupName(c.fileName, c.extension), c.stamp);
  // Every name read back is the very name written for its stamp.
  if (c.stamp) {
    EXPECT_EQ(backupName(*c.stamp, c.extension), c.fileName);
  }
}

// Number 1 stands for the first backup of its second and is written with no suffix. Later ones
// carry their number after a dash, so 2 gives "20120305093007-2.ROS".
constexpr BackupStamp kMarch5{2012, 3, 5, 9, 30, 7, 1};
constexpr BackupStamp numbered(int number) { return {2012, 3, 5, 9, 30, 7, number}; }

// The last argument turns a row's name into part of the test's name. GoogleTest accepts only
// letters, digits and underscores there and needs each name to be unique within the suite, which a
// new row must respect.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackupNames,
    ::testing::Values(NameCase{"first_of_its_second", "20120305093007.ROS", ".ROS", kMarch5},
                      NameCase{"second_of_its_second", "20120305093007-2.ROS", ".ROS", numbered(2)},
                      NameCase{"tenth_of_its_second", "20120305093007-10.ROS", ".ROS", numbered(10)},
                      NameCase{"last_a_save_tries", "20120305093007-10000.ROS", ".ROS", numbered(10000)},
                      NameCase{"leap_day", "20120229235959.PMG", ".PMG", BackupStamp{2012, 2, 29, 23, 59, 59, 1}},
                      NameCase{"other_extension", "20120305093007.FXG", ".ROS", std::nullopt},
                      NameCase{"other_letter_case", "20120305093007.ros", ".ROS", std::nullopt},
                      NameCase{"extension_alone", ".ROS", ".ROS", std::nullopt},
                      NameCase{"thirteen_digits", "2012030509300.ROS", ".ROS", std::nullopt},
                      NameCase{"words_after_the_stamp", "20120305093007 copy.ROS", ".ROS", std::nullopt},
                      NameCase{"number_one_is_never_written", "20120305093007-1.ROS", ".ROS", std::nullopt},
                      NameCase{"number_with_a_zero_in_front", "20120305093007-02.ROS", ".ROS", std::nullopt},
                      NameCase{"dash_without_number", "20120305093007-.ROS", ".ROS", std::nullopt},
                      NameCase{"number_past_what_a_save_tries", "20120305093007-999999.ROS", ".ROS", std::nullopt},
                      NameCase{"month_13", "20121305093007.ROS", ".ROS", std::nullopt},
                      NameCase{"february_30", "20120230093007.ROS", ".ROS", std::nullopt},
                      NameCase{"february_29_of_a_common_year", "20110229093007.ROS", ".ROS", std::nullopt},
                      NameCase{"hour_24", "20120305243007.ROS", ".ROS", std::nullopt},
                      NameCase{"second_60", "20120305093060.ROS", ".ROS", std::nullopt},
                      NameCase{"plain_save_name", "Roster.ROS", ".ROS", std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

// The time point is built from local clock fields and must come back as the same fields, so the
// result does not depend on the time zone of the machine. A stamp taken from a time has number 1,
// hence no suffix in the name.
TEST(BackupNames, AStampIsTheLocalTimeOfTheSave) {
  const auto when = test_support::localTime(2012, 3, 5, 9, 30, 7);
  EXPECT_EQ(backupStampAt(when), kMarch5);
  EXPECT_EQ(backupName(backupStampAt(when), ".ROS"), "20120305093007.ROS");
}

}  // namespace
}  // namespace container
