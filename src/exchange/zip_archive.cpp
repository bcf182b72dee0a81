/*
 * Lets minizip read an archive from memory by giving it file functions that work on a view of the
 * bytes and a position. open() builds that source and the handle, and read() finds an entry,
 * checks its stated size, then unpacks it piece by piece into the caller's `take`. The handle has
 * one current entry, which has() and read() both move, so `take` must not call either on the same
 * archive.
 */
#include "exchange/zip_archive.h"

#include <minizip/unzip.h>

#include <vector>

#include "container/error_message.h"
namespace exchange {

struct ZipArchive::Source {
  std::string_view bytes;
  std::uint64_t at = 0;
};

namespace {

// What is returned here comes back as `stream` in the other functions, so the opaque pointer
// serves as the open file.
voidpf openSource(voidpf opaque, const void*, int) { return opaque; }

// Near the end fewer bytes are given: of 100 bytes with `at` 90, a request for 16 takes 10. The
// subtraction needs `at` within the size, which seekSource keeps.
uLong readSource(voidpf, voidpf stream, void* buffer, uLong size) {
  auto* source = static_cast<ZipArchive::Source*>(stream);
  const std::uint64_t left = source->bytes.size() - source->at;
  const uLong taken = static_cast<uLong>(std::min<std::uint64_t>(size, left));
  std::copy_n(source->bytes.data() + source->at, taken, static_cast<char*>(buffer));
  source->at += taken;
  return taken;
}

uLong writeSource(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T tellSource(voidpf, voidpf stream) { return static_cast<ZipArchive::Source*>(stream)->at; }

long seekSource(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* source = static_cast<ZipArchive::Source*>(stream);
  std::uint64_t base = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = source->at;
  if (origin == ZLIB_FILEFUNC_SEEK_END) base = source->bytes.size();
  // Compares with the room left, so that `base + offset` cannot wrap: at 90 of 100, an offset of
  // 10 is accepted and 11 refused, leaving `at` unchanged.
  if (offset > source->bytes.size() - std::min<std::uint64_t>(base, source->bytes.size())) return -1;
  source->at = base + offset;
  return 0;
}

int closeSource(voidpf, voidpf) { return 0; }
int sourceError(voidpf, voidpf) { return 0; }

}  // namespace

ZipArchive::ZipArchive(std::unique_ptr<Source> source, void* handle) : source_(std::move(source)), handle_(handle) {}

ZipArchive::~ZipArchive() { unzClose(handle_); }

std::unique_ptr<ZipArchive> ZipArchive::open(std::string_view bytes, std::string& error) {
  auto source = std::make_unique<Source>();
  source->bytes = bytes;
  zlib_filefunc64_def functions{};
  functions.zopen64_file = openSource;
  functions.zread_file = readSource;
  functions.zwrite_file = writeSource;
  functions.ztell64_file = tellSource;
  functions.zseek64_file = seekSource;
  functions.zclose_file = closeSource;
  functions.zerror_file = sourceError;
  // Minizip keeps this address, which stays valid when the unique_ptr moves into the archive. The
  // bytes themselves are only viewed and must outlive it.
  functions.opaque = source.get();
  unzFile handle = unzOpen2_64("", &functions);
  if (!handle) {
    error = "it is no ZIP archive";
    return nullptr;
  }
  return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(source), handle));
}

bool ZipArchive::has(const std::string& name) { return unzLocateFile(handle_, name.c_str(), 1) == UNZ_OK; }

container::ErrorMessage ZipArchive::read(const std::string& name, const std::function<bool(std::string_view)>& take,
                                         const ZipLimits& limits) {
  if (unzLocateFile(handle_, name.c_str(), 1) != UNZ_OK) return "it has no part " + name;
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(handle_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    return "its part " + name + " is damaged";
  // Bit 0 of the flags: the entry is encrypted, which minizip would only
  // report as damage once the password was missing.
  if (info.flag & 1u) return "its part " + name + " is encrypted; save the workbook without a password";
  // By default 100,000 packed bytes may become 20,000,000 (ratio 200), while 20,100,000 gives 201
  // and is refused. The 1 avoids dividing by a packed size of zero.
  const auto overLimits = [&](std::uint64_t unpacked) {
    return unpacked > limits.entryBytes || (unpacked > limits.ratioFreeBytes &&
                                            unpacked / std::max<std::uint64_t>(info.compressed_size, 1) > limits.ratio);
  };
  const std::string bomb = "its part " + name + " unpacks far larger than a workbook's (a zip bomb?)";
  if (overLimits(info.uncompressed_size)) return bomb;
  if (unzOpenCurrentFile(handle_) != UNZ_OK) return "its part " + name + " cannot be unpacked";
  std::vector<char> buffer(1 << 16);
  std::uint64_t unpacked = 0;
  container::ErrorMessage error;
  // Failures leave by `break`, not `return`, because the opened entry still has to be closed
  // below.
  for (;;) {
    const int got = unzReadCurrentFile(handle_, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (got < 0) {
      error = "its part " + name + " is damaged";
      break;
    }
    if (got == 0) break;
    // The sizes an archive states may lie: the bytes themselves are counted.
    unpacked += static_cast<std::uint64_t>(got);
    if (overLimits(unpacked)) {
      error = bomb;
      break;
    }
    if (!take({buffer.data(), static_cast<std::size_t>(got)})) {
      error = std::string();
      break;
    }
  }
  // A damaged entry fails its CRC check only here.
  if (unzCloseCurrentFile(handle_) == UNZ_CRCERROR && !error) error = "its part " + name + " is damaged";
  return error;
}

}  // namespace exchange
