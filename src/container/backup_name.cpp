/*
 * Turns a time into a backup's file name and reads such a name back into the same fields. A stamp
 * made from a time has number 1, and backupName adds a suffix only above that. parseBackupName
 * takes off the extension, then checks the digits, the date and the suffix in turn, converting
 * text only once it is known to be digits.
 */
#include "container/backup_name.h"

#include <cstdio>
#include <ctime>

namespace container {

namespace {

constexpr std::size_t kStampDigits = 14;
constexpr std::size_t kNumberDigits = 5;

bool allDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return !text.empty();
}

// The range must lie inside the text and hold digits only. The callers ask for at most five, which
// fit an int.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// date.ok() knows month lengths and leap years: 20120229 passes, 20110229 does not.
bool realTime(const BackupStamp& s) {
  const std::chrono::year_month_day date{std::chrono::year(s.year), std::chrono::month(static_cast<unsigned>(s.month)),
                                         std::chrono::day(static_cast<unsigned>(s.day))};
  return date.ok() && s.hour < 24 && s.minute < 60 && s.second < 60;
}

}  // namespace

BackupStamp backupStampAt(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &t);
#else
  localtime_r(&t, &local);
#endif
  // tm counts years from 1900 and months from 0, so March 2012 arrives as 112 and 2.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 1};
}

std::string backupName(const BackupStamp& stamp, std::string_view extension) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%d%02d%02d%02d%02d%02d", stamp.year, stamp.month, stamp.day, stamp.hour,
                stamp.minute, stamp.second);
  std::string name = buffer;
  if (stamp.number > 1) name += "-" + std::to_string(stamp.number);
  name += extension;
  return name;
}

std::optional<BackupStamp> parseBackupName(std::string_view name, std::string_view extension) {
  if (name.size() < kStampDigits + extension.size() || !name.ends_with(extension)) return std::nullopt;
  name.remove_suffix(extension.size());
  const std::string_view digits = name.substr(0, kStampDigits);
  if (!allDigits(digits)) return std::nullopt;
  BackupStamp stamp{digitsAt(digits, 0, 4),
                    digitsAt(digits, 4, 2),
                    digitsAt(digits, 6, 2),
                    digitsAt(digits, 8, 2),
                    digitsAt(digits, 10, 2),
                    digitsAt(digits, 12, 2),
                    1};
  if (!realTime(stamp)) return std::nullopt;
  const std::string_view rest = name.substr(kStampDigits);
  if (rest.empty()) return stamp;
  // "-n": only from the second backup of a second on, written without zeros
  // in front; a save tries 10000 names at most.
  const std::string_view number = rest.substr(1);
  // The order matters: allDigits refuses the empty number of a bare "-" before front() reads its
  // first character.
  if (rest.front() != '-' || !allDigits(number) || number.front() == '0' || number.size() > kNumberDigits)
    return std::nullopt;
  stamp.number = digitsAt(number, 0, number.size());
  // "-1" gets this far and is refused, since backupName writes the first backup without a suffix.
  if (stamp.number < 2) return std::nullopt;
  return stamp;
}

}  // namespace container
