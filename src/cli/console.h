#pragma once
// What the process hands corvane-cli, in UTF-8 on every platform: its
// arguments, its console, and on Windows the desktop program's "Backup"
// setting when corvane-cli is built without Qt.
#include <string>
#include <vector>

namespace cli {

// The arguments after the program name. On Windows read as UTF-16 from the
// command line: the narrow argv holds them in the ANSI code page, where a
// Chinese file name on a Western system becomes question marks.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// While it lives, the console shows UTF-8 messages as such and standard
// output passes bytes unchanged; afterwards the console gets its own code
// page back. Nothing to do outside Windows.
class Utf8Console {
 public:
  Utf8Console();
  ~Utf8Console();
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  unsigned previous_ = 0;
};

#if defined(_WIN32)
// The "Backup" value that the desktop program keeps with QSettings, which on
// Windows is a registry value; empty when there is none.
std::string registryBackupSetting();
#endif

}  // namespace cli
