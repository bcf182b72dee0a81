/*
 * Reads a whole file into a string, 64 KB at a time, and gives nullopt on success or an English
 * message.
 */
#include "scripting/script_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "container/native_file.h"

namespace scripting {

container::ErrorMessage readScriptFile(const std::string& path, std::string& text) {
  bool notRegular = false;
  // Cleared so that an older failure is not reported as this one's.
  errno = 0;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      container::openFile(container::pathFromUtf8(path), "rb", &notRegular), &std::fclose);
  if (!file) {
    if (notRegular) return "\"" + path + "\" is not a file";
    return "cannot read \"" + path + "\": " + std::strerror(errno ? errno : ENOENT);
  }
  text.clear();
  char buffer[1 << 16];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get())) {
    // Checked before the append, so that `text` never grows past the bound.
    if (text.size() + got > kScriptBytes)
      return "\"" + path + "\" is larger than " + std::to_string(kScriptBytes >> 20) + " MB; that is no script";
    text.append(buffer, got);
  }
  // fread gives 0 at the end and on an error alike; ferror tells them apart.
  if (std::ferror(file.get())) return "cannot read \"" + path + "\": " + std::strerror(errno ? errno : EIO);
  return std::nullopt;
}

}  // namespace scripting
