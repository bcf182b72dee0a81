#include <iostream>
#include <string>
#include <vector>

#include <cstdlib>
#include <string>

#include "cli/cli.h"
#include "cli/process.h"
#ifdef CORVANE_WITH_SETTINGS
#include "settings/directory_settings.h"
#endif

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

namespace {

std::string utf8FromWide(const wchar_t* wide, int length) {
  if (length == 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, wide, length, out.data(), size, nullptr, nullptr);
  return out;
}

// The arguments as the user typed them. The narrow argv of main() holds them
// in the ANSI code page, where a Chinese file name on a Western system
// becomes question marks.
std::vector<std::string> wideArguments() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; wide && i < count; ++i) args.push_back(utf8FromWide(wide[i], static_cast<int>(wcslen(wide[i]))));
  LocalFree(wide);
  return args;
}

#ifndef CORVANE_WITH_SETTINGS
// The "Backup" value that the desktop program keeps with QSettings, which on
// Windows is this registry value; read directly when corvane-cli is built
// without Qt.
std::string registryBackupSetting() {
  const wchar_t* key = L"Software\\2K Sports\\NBA 2K12";
  DWORD bytes = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, key, L"Backup", RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS) {
    return {};
  }
  std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  if (RegGetValueW(HKEY_CURRENT_USER, key, L"Backup", RRF_RT_REG_SZ, nullptr, value.data(), &bytes) != ERROR_SUCCESS) {
    return {};
  }
  return utf8FromWide(value.c_str(), static_cast<int>(wcslen(value.c_str())));
}
#endif

// Messages are UTF-8; the console shows them as such while we run and gets
// its own code page back afterwards.
class Utf8Console {
 public:
  Utf8Console() : previous_(GetConsoleOutputCP()) {
    SetConsoleOutputCP(CP_UTF8);
    // An exported table written to standard output keeps its CR LF line ends
    // as they are instead of gaining a second CR.
    _setmode(_fileno(stdout), _O_BINARY);
  }
  ~Utf8Console() {
    std::cout.flush();
    if (previous_ != 0) SetConsoleOutputCP(previous_);
  }
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  UINT previous_;
};

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  (void)argc;
  (void)argv;
  const Utf8Console console;
  const std::vector<std::string> args = wideArguments();
#else
  const std::vector<std::string> args(argv + 1, argv + argc);
#endif
  cli::setUpSignals();
  cli::Environment env{std::cout, std::cerr};
  // Seconds a save waits for another program saving the same file.
  if (const char* wait = std::getenv("CORVANE_LOCK_WAIT_SECONDS"); wait && *wait) {
    char* end = nullptr;
    const double seconds = std::strtod(wait, &end);
    if (end && *end == '\0' && seconds >= 0 && seconds < 86400)
      env.lockWait = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
  }
#if defined(CORVANE_WITH_SETTINGS)
  env.backupSetting = [] { return settings::readDirectorySetting("Backup"); };
#elif defined(_WIN32)
  env.backupSetting = registryBackupSetting;
#endif
  return cli::runCli(args, env);
}
