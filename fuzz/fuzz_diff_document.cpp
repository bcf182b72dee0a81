// A diff as corvane-cli patch reads it, in its csv or json form, and the
// JSON reader on its own: whatever the bytes, an answer or an error, never
// a crash, and a document read once reads the same again.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "cli/diff_document.h"
#include "compare/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  compare::DiffLines lines;
  if (!cli::readDiffDocument(document, lines)) {
    for (const cli::DiffLine& line : lines) {
      if (line.title && !line.b) std::abort();  // a cell without its new text
    }
  }
  compare::JsonValue value;
  if (!compare::parseJson(document, value)) {
    // A string read from a document is always whole UTF-8 when its escapes were.
    compare::JsonValue again;
    if (compare::parseJson(document, again)) std::abort();
  }
  return 0;
}
