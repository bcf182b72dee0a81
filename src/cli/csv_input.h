#pragma once
// The CSV a command reads, taken in whole only when it is of a sane size:
// a file or device that never ends (--input /dev/zero) is refused after a
// bounded read, never held in memory.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

struct CsvInputLimits {
  std::uintmax_t fileBytes = 256ull << 20;
  std::size_t lineBytes = 16u << 20;
};

// Reads path whole into out; on failure, one line saying what is wrong.
std::optional<std::string> readCsvInput(const std::string& path, std::string& out, const CsvInputLimits& limits = {});

// Why a cell's text cannot be taken as it stands (a NUL byte, bytes that are
// not UTF-8), or nothing when it can.
std::optional<std::string> cellTextProblem(std::string_view text);

// The text with NUL, control and invalid bytes shown as \xNN, for messages.
std::string printableText(std::string_view text);

}  // namespace cli
