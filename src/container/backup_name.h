#pragma once
// The names of backups, written when a save makes one and read back when
// the window lists them: the local time of the save as 14 digits (year,
// month, day, hour, minute, second), "-n" for the n-th backup of the same
// second from the second on, then the save's extension ("20120305093007.ROS",
// "20120305093007-2.ROS"). One pair of functions, so that the list reads
// exactly what the save writes.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace container {

struct BackupStamp {
  int year = 0, month = 0, day = 0;      // local date
  int hour = 0, minute = 0, second = 0;  // local time of day
  int number = 1;                        // 1: the first backup of that second
  bool operator==(const BackupStamp&) const = default;
};

// The local time of `when` as a stamp of the first backup of its second.
BackupStamp backupStampAt(std::chrono::system_clock::time_point when);

// The file name of a backup of a save with `extension` (with its dot).
std::string backupName(const BackupStamp& stamp, std::string_view extension);

// The stamp a file name carries when it is a backup's name with exactly
// this extension (same letter case): 14 digits naming a real date and time,
// an optional "-n" with n from 2, then the extension. Nothing otherwise.
std::optional<BackupStamp> parseBackupName(std::string_view name, std::string_view extension);

}  // namespace container
