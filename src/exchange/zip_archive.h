#pragma once
// A ZIP archive held in memory (an XLSX workbook is one), read with
// minizip. It is untrusted input: an entry is unpacked only within a cap
// on its size and on how far it grows over its packed size, so that a zip
// bomb is refused instead of filling the memory.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "container/error_message.h"

namespace exchange {

struct ZipLimits {
  std::uint64_t entryBytes = 1ull << 30;
  // Beyond `ratioFreeBytes`, an entry may be at most this many times its
  // packed size: real workbooks pack 5 to 50 times.
  std::uint64_t ratio = 200;
  std::uint64_t ratioFreeBytes = 16u << 20;
};

class ZipArchive {
 public:
  // Nothing (and why in `error`) when the bytes are no ZIP archive.
  static std::unique_ptr<ZipArchive> open(std::string_view bytes, std::string& error);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  bool has(const std::string& name);
  // Unpacks an entry, handing its bytes on in pieces; the error when the
  // entry is missing, damaged or over the limits, or when `take` returns
  // false (its own reason is then the caller's).
  container::ErrorMessage read(const std::string& name, const std::function<bool(std::string_view)>& take,
                               const ZipLimits& limits = {});

  // The bytes minizip reads through its file functions.
  struct Source;

 private:
  ZipArchive(std::unique_ptr<Source> source, void* handle);
  std::unique_ptr<Source> source_;
  void* handle_;
};

}  // namespace exchange
