#pragma once
// Where a path leads once its symbolic links are followed, and whether two
// paths lead to one file: what a save checks before it writes, so that no
// spelling of a path (./x, a link, a second hard link) slips past.
#include <filesystem>
#include <string>

namespace container {

// Where a chain of symbolic links ends, which may not exist yet (a save
// through a dangling link creates it). `throughDescriptor`: a link on the
// way is one of the system's names for an open file (/dev/stdout,
// /proc/self/fd/1), whose target is a shell's redirection, not a file to
// replace.
struct LinkEnd {
  std::filesystem::path path;
  bool throughDescriptor = false;
  // The chain never ends (a loop, or more links than the system follows):
  // `path` is then one of its links, not a place to write.
  bool endless = false;
};
LinkEnd followLinks(std::filesystem::path path);

// True for the system's names of open descriptors (/dev/stdout, /proc/…).
bool namesDescriptor(const std::filesystem::path& path);

// Whether two UTF-8 paths name one file: by device and inode where both
// exist, else by where each would be created, links followed and the path
// made absolute and normal.
bool namesSameFile(const std::string& a, const std::string& b);

}  // namespace container
