/*
 * Brings what the platform supplies into UTF-8. On Windows that means converting the wide command
 * line and a registry value, and switching the console's code page for as long as a Utf8Console
 * lives; elsewhere the arguments pass through as they are and the console is left alone.
 */
#include "cli/console.h"

#include <iostream>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>
#endif

namespace cli {

#if defined(_WIN32)

namespace {

// The first call only measures and the second one writes. The length is passed explicitly, so no
// terminator is counted; a failed conversion gives an empty string.
std::string utf8FromWide(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int length = static_cast<int>(wide.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, out.data(), size, nullptr, nullptr);
  return out;
}

}  // namespace

std::vector<std::string> commandLineArguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  // Starts at 1 to skip the program name. If the command line could not be split, wide is null and
  // the list stays empty.
  for (int i = 1; wide && i < count; ++i) args.push_back(utf8FromWide(wide[i]));
  LocalFree(wide);
  return args;
}

// The old code page has to be read before the body changes it.
Utf8Console::Utf8Console() : previous_(GetConsoleOutputCP()) {
  SetConsoleOutputCP(CP_UTF8);
  // An exported table written to standard output keeps its CR LF line ends
  // as they are instead of gaining a second CR.
  _setmode(_fileno(stdout), _O_BINARY);
}

Utf8Console::~Utf8Console() {
  // Flushed first, as text still in the buffer would otherwise reach the console under the old
  // code page.
  std::cout.flush();
  if (previous_ != 0) SetConsoleOutputCP(previous_);
}

std::string registryBackupSetting() {
  const wchar_t* key = L"Software\\2K Sports\\NBA 2K12";
  DWORD bytes = 0;
  // Without a buffer the call only reports the size needed, in bytes.
  if (RegGetValueW(HKEY_CURRENT_USER, key, L"Backup", RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS) {
    return {};
  }
  std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
  // bytes is both input and output, so it must hold the buffer's size before the second call. A
  // reported 10 bytes gives 5 + 1 characters, so 12.
  bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  if (RegGetValueW(HKEY_CURRENT_USER, key, L"Backup", RRF_RT_REG_SZ, nullptr, value.data(), &bytes) != ERROR_SUCCESS) {
    return {};
  }
  // The returned size includes the terminator, which the loop below strips.
  value.resize(bytes / sizeof(wchar_t));
  while (!value.empty() && value.back() == L'\0') value.pop_back();
  return utf8FromWide(value);
}

#else

std::vector<std::string> commandLineArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

#endif

}  // namespace cli
