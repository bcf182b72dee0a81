/*
 * Takes a user's CSV file into memory under two size bounds, and tells whether a cell's text can
 * be stored as it stands. readCsvInput turns away folders and oversized regular files before
 * opening them, then reads in pieces and tests both bounds for each piece. cellTextProblem and
 * printableText share utf8Length, so the bytes one reports as not UTF-8 are the ones the other
 * escapes. Failures travel as values, which the describeInEnglish overloads turn into text.
 */
#include "exchange/csv_input.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "container/native_file.h"

namespace exchange {

namespace {

// The shift rounds down to whole units of 2^20 bytes: a limit of 1.5 of them reads "1 MB".
std::string megabytes(std::uintmax_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

// Length of the UTF-8 sequence starting at text[i] (1 to 4), or 0 when the
// bytes there are not one (overlong forms, surrogates and values past
// U+10FFFF included).
std::size_t utf8Length(std::string_view text, std::size_t i) {
  // The cast matters where char is signed: bytes from 0x80 up would otherwise compare as negative.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // These bound the second byte alone. E0 80 would start an overlong form, ED A0 a surrogate and
  // F4 90 a value past U+10FFFF, so those leads narrow the range.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must precede the reads below: a sequence cut off by the end of the text gives 0 instead of
  // reading past it.
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

std::optional<CsvInputError> readCsvInput(const std::string& path, std::string& out, const CsvInputLimits& limits) {
  namespace fs = std::filesystem;
  const fs::path file = container::pathFromUtf8(path);
  const auto refusal = [&path](CsvInputErrorKind kind, std::uintmax_t limit = 0, std::size_t line = 0) {
    CsvInputError error;
    error.kind = kind;
    error.file = path;
    error.limit = limit;
    error.line = line;
    if (kind == CsvInputErrorKind::CannotRead) error.reason = std::strerror(errno);
    return error;
  };
  std::error_code ec;
  // With an error code these queries do not throw; a path that cannot be examined falls through to
  // the open, which reports it.
  if (fs::is_directory(file, ec)) return refusal(CsvInputErrorKind::IsFolder);
  if (fs::is_regular_file(file, ec)) {
    const auto size = fs::file_size(file, ec);
    if (!ec && size > limits.fileBytes) return refusal(CsvInputErrorKind::FileTooLarge, limits.fileBytes);
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return refusal(CsvInputErrorKind::CannotRead);
  // Read in pieces, so that a device or pipe without end is stopped at the
  // first bound it passes.
  std::string document;
  std::size_t lineStart = 0, lineNumber = 1;
  std::string piece(1u << 20, '\0');
  // The last, short read puts the stream in a failed state yet still delivers bytes, so gcount
  // decides and not the stream's state.
  while (in) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0) break;
    const std::size_t scanFrom = document.size();
    if (document.size() + got > limits.fileBytes) return refusal(CsvInputErrorKind::FileTooLarge, limits.fileBytes);
    document.append(piece, 0, got);
    for (std::size_t i = scanFrom; i < document.size(); ++i) {
      if (document[i] != '\n') continue;
      // Leaves lineStart and lineNumber on the overlong line, so the test after the loop refuses
      // it under the right number.
      if (i - lineStart > limits.lineBytes) break;
      lineStart = i + 1;
      ++lineNumber;
    }
    // Also catches a line whose end has not arrived yet, so input without line breaks is stopped
    // too.
    if (document.size() - lineStart > limits.lineBytes)
      return refusal(CsvInputErrorKind::LineTooLong, limits.lineBytes, lineNumber);
  }
  if (in.bad()) return refusal(CsvInputErrorKind::CannotRead);
  // Reached on success alone; a refusal leaves the caller's out as it was.
  out = std::move(document);
  return std::nullopt;
}

std::string describeInEnglish(const CsvInputError& error) {
  const std::string file = "\"" + error.file + "\"";
  switch (error.kind) {
    case CsvInputErrorKind::IsFolder:
      return file + " is a folder, not a CSV file";
    case CsvInputErrorKind::CannotRead:
      return "cannot read " + file + (error.reason.empty() ? "" : ": " + error.reason);
    case CsvInputErrorKind::FileTooLarge:
      return file + " is larger than " + megabytes(error.limit) + "; that is no table of this game";
    case CsvInputErrorKind::LineTooLong:
      return file + " line " + std::to_string(error.line) + " is longer than " + megabytes(error.limit) +
             "; that is no table of this game";
  }
  return file;
}

std::optional<CellTextProblem> cellTextProblem(std::string_view text) {
  // NUL is valid UTF-8, so it needs its own search. That search runs first: for the bytes FF 00
  // the answer is the NUL at byte 2, not the stray FF.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos)
    return CellTextProblem{CellTextFault::NulByte, nul + 1};
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8Length(text, i);
    if (length == 0) return CellTextProblem{CellTextFault::NotUtf8, i + 1};
    i += length;
  }
  return std::nullopt;
}

std::string describeInEnglish(const CellTextProblem& problem) {
  if (problem.fault == CellTextFault::NulByte) return "it holds a NUL byte";
  return "it is not UTF-8 (byte " + std::to_string(problem.byte) + ")";
}

std::string printableText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8Length(text, i);
    const auto lead = static_cast<unsigned char>(text[i]);
    // Tabs and line breaks count as control bytes here, so a message stays on one line.
    if (length == 0 || (length == 1 && lead < 0x20)) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", lead);
      out += escaped;
      // Steps over one byte only, so that what follows a bad lead is judged afresh: E4 41 becomes
      // \xE4 and then A.
      ++i;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out;
}

}  // namespace exchange
