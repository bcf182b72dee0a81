/*
 * Follows symbolic links by hand, one hop at a time, so that a target that does not exist yet
 * still yields a path to compare or create.
 */
#include "container/link_end.h"

#include <system_error>

#include "container/native_file.h"

namespace container {

namespace fs = std::filesystem;

namespace {

// As many links as Linux follows in one path before it gives up with ELOOP.
constexpr int kMostLinks = 40;

// The place a new file through `path` would take, in one spelling.
fs::path placeOf(const fs::path& path) {
  std::error_code ec;
  const fs::path end = fs::absolute(followLinks(path).path, ec);
  // Also resolves linked folders in the part that exists, which followLinks leaves alone.
  const fs::path normal = fs::weakly_canonical(end, ec);
  return ec ? end.lexically_normal() : normal;
}

}  // namespace

bool namesDescriptor(const fs::path& path) {
  const std::string text = utf8FromPath(path.lexically_normal());
  return text.rfind("/proc/", 0) == 0 || text.rfind("/dev/fd/", 0) == 0 || text == "/dev/stdout" ||
         text == "/dev/stderr" || text == "/dev/stdin";
}

LinkEnd followLinks(fs::path path) {
  LinkEnd end;
  // Assumed until a hop finds the end: 40 links pass, as the 41st look meets no link; a 41st link
  // leaves this true.
  end.endless = true;
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) {
      end.endless = false;
      break;
    }
    if (namesDescriptor(fs::absolute(path, ec))) end.throughDescriptor = true;
    fs::path next = fs::read_symlink(path, ec);
    if (ec) {
      end.endless = false;
      break;
    }
    // A relative target counts from the link's own folder: /a/b/x to ../c gives /a/b/../c.
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  end.path = path;
  return end;
}

bool namesSameFile(const std::string& a, const std::string& b) {
  const fs::path first = pathFromUtf8(a), second = pathFromUtf8(b);
  std::error_code ec;
  if (fs::exists(first, ec) && fs::exists(second, ec)) return fs::equivalent(first, second, ec) && !ec;
  return placeOf(first) == placeOf(second);
}

}  // namespace container
