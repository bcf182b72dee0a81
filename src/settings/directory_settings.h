#pragma once
// The game's directory settings: string values under the game's own key
// ("Software\2K Sports\NBA 2K12" of the current user on Windows, the
// platform's settings file elsewhere), read at every use, never cached.
#include <string>

namespace settings {

// The value of "Program", "Saves", "CaChe", "shoes", "Online Data",
// "Backup", "Test", ...; empty when missing.
std::string ReadDirectorySetting(const std::string& name);
void WriteDirectorySetting(const std::string& name, const std::string& value);

}  // namespace settings
