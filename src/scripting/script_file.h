#pragma once
// A script read from a file the user named: whole, bounded (a recipe is a
// page of text; a device that never ends is refused after a bounded read).
#include <cstddef>
#include <optional>
#include <string>

#include "container/error_message.h"

namespace scripting {

inline constexpr std::size_t kScriptBytes = 4u << 20;

// The file's text, or the error in English.
container::ErrorMessage readScriptFile(const std::string& path, std::string& text);

}  // namespace scripting
