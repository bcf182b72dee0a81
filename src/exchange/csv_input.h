#pragma once
// The checks every CSV a user hands the program goes through, the command
// line's and the window's alike: the file taken in whole only when it is of
// a sane size (a file or device that never ends, --input /dev/zero, is
// refused after a bounded read, never held in memory), and a cell's text
// taken only when it is UTF-8 without a NUL. Each refusal is a value with
// its facts, worded by whoever shows it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

struct CsvInputLimits {
  std::uintmax_t fileBytes = 256ull << 20;
  std::size_t lineBytes = 16u << 20;
};

enum class CsvInputErrorKind {
  IsFolder,      // the path names a folder
  CannotRead,    // opening or reading failed; `reason` says why
  FileTooLarge,  // more than `limit` bytes
  LineTooLong,   // line `line` has more than `limit` bytes
};

struct CsvInputError {
  CsvInputErrorKind kind = CsvInputErrorKind::CannotRead;
  std::string file;      // as given, UTF-8
  std::size_t line = 0;  // 1-based, for LineTooLong
  std::uintmax_t limit = 0;
  std::string reason;  // the system's words, for CannotRead
};

// Reads the file whole into out, or says why not. A regular file over the
// limit is refused from its size, before a byte of it is read.
std::optional<CsvInputError> readCsvInput(const std::string& path, std::string& out, const CsvInputLimits& limits = {});

// "\"in.csv\" is larger than 256 MB; that is no table of this game".
std::string describeInEnglish(const CsvInputError& error);

enum class CellTextFault {
  NulByte,  // a NUL would cut the text short in the save
  NotUtf8,  // stray bytes would turn into replacement characters
};

struct CellTextProblem {
  CellTextFault fault = CellTextFault::NulByte;
  std::size_t byte = 0;  // 1-based byte of the cell where the fault starts
};

// Why a cell's text cannot be taken as it stands, or nothing when it can.
std::optional<CellTextProblem> cellTextProblem(std::string_view text);

// "it holds a NUL byte", "it is not UTF-8 (byte 2)".
std::string describeInEnglish(const CellTextProblem& problem);

// The text with NUL, control and invalid bytes shown as \xNN, for messages.
std::string printableText(std::string_view text);

}  // namespace exchange
