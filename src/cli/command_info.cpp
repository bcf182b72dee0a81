/*
 * Prints what is known of a save: its path, kind, size, checksum and, where the kind holds tables,
 * the place and size of each table. The save is opened read-only, and one of two printers reads
 * the same Workbook, as JSON with --json and as aligned text without it. Both must ask hasTables
 * before they touch base offset, regions or pointer list.
 */
#include <sstream>

#include "cli/arguments.h"
#include "cli/cli.h"
#include "cli/process.h"
#include "compare/json.h"
#include "workbook/workbook.h"

namespace cli {

using compare::jsonString;

namespace {

using container::TableId;

// Builds one JSON object on a single line. The keys are the same for each kind of save: without
// tables, baseOffset and the three areas at the end are null and "tables" is an empty array, so a
// reader need not test for missing keys.
void printJson(const workbook::Workbook& book, std::ostream& out) {
  const container::SaveImage& image = book.image();
  const bool tables = book.hasTables();
  out << "{\"path\": " << jsonString(image.fullPath) << ", \"kind\": " << jsonString(container::kindName(image.kind))
      << ", \"kindNumber\": " << static_cast<int>(image.kind) << ", \"extension\": " << jsonString(image.extension)
      << ", \"fileSize\": " << image.bytes.size() << ", \"baseOffset\": ";
  // The base offset is dereferenced only under this test; a kind without tables gets null.
  if (tables)
    out << *container::baseOffset(image.kind);
  else
    out << "null";
  // The literals carry their own quotes because they bypass jsonString, while null has to stay
  // unquoted to be a JSON null.
  out << ", \"checksum\": " << (book.hasLeadingChecksum() ? "\"valid\"" : "\"none\"") << ", \"checksumOrder\": "
      << (book.hasLeadingChecksum() ? jsonString(container::checksumOrderName(book.checksumOrder())) : "null")
      << ", \"tables\": [";
  if (tables) {
    // Pages count from 1, so the separator goes before each entry except page 1 and no comma
    // trails the last.
    for (int page = 1; page <= container::kPageCount; ++page) {
      const TableId id = container::tableOfPage(page);
      const container::TableInfo& info = container::infoOf(id);
      const container::TableRegion& r = book.tables().region(id);
      out << (page > 1 ? ", " : "") << "{\"page\": " << page << ", \"tab\": " << jsonString(info.tab)
          << ", \"slug\": " << jsonString(info.slug) << ", \"slot\": " << info.slot << ", \"start\": " << r.start
          << ", \"size\": " << r.size << ", \"recordSize\": " << r.recordSize << ", \"count\": " << r.count
          << ", \"capacity\": " << r.capacity << ", \"decoded\": " << (info.decoded ? "true" : "false") << "}";
    }
  }
  out << "]";
  // Each branch also writes the brace that closes the whole object, so a key added later must go
  // in before it, in both.
  if (tables) {
    const container::PlayerPointerList& list = book.tables().pointerList();
    const container::TableRegion& spill = book.tables().region(TableId::SpillArea);
    const container::TableRegion& main = book.tables().region(TableId::MainTextArea);
    out << ", \"playerPointerList\": {\"start\": " << list.start << ", \"size\": " << list.size
        << ", \"liveCount\": " << list.storedLiveCount << "}, \"spillArea\": {\"start\": " << spill.start
        << ", \"size\": " << spill.size << "}, \"mainTextArea\": {\"start\": " << main.start
        << ", \"size\": " << main.size << "}}\n";
  } else {
    out << ", \"playerPointerList\": null, \"spillArea\": null, \"mainTextArea\": null}\n";
  }
}

// Gives the same facts for people to read. Kinds without tables return early, and the code after
// that return relies on it when it dereferences the base offset and reads regions.
void printText(const workbook::Workbook& book, std::ostream& out) {
  const container::SaveImage& image = book.image();
  // Both arms of the checksum choice are std::string, since the valid case is joined from several
  // pieces.
  out << "path: " << image.fullPath << "\n"
      << "kind: " << container::kindName(image.kind) << " (" << static_cast<int>(image.kind) << ", " << image.extension
      << ")\n"
      << "file size: " << image.bytes.size() << "\n"
      << "checksum: "
      << (book.hasLeadingChecksum() ? "valid (bytes 0-3 are the CRC-32 of the rest, " +
                                          std::string(container::checksumOrderName(book.checksumOrder())) + "-endian)"
                                    : std::string("none"))
      << "\n";
  if (!book.hasTables()) {
    out << "base offset: none (this kind holds no tables)\n";
    return;
  }
  out << "base offset: " << *container::baseOffset(image.kind) << "\n\n"
      << "page  slot   start      size       record  count  capacity  decoded  table\n";
  for (int page = 1; page <= container::kPageCount; ++page) {
    const TableId id = container::tableOfPage(page);
    const container::TableInfo& info = container::infoOf(id);
    const container::TableRegion& r = book.tables().region(id);
    // The buffer takes only the numeric columns, whose widths match the heading above. Tab and
    // slug go through the stream instead, so a long name is not cut off at 160 bytes. The slot is
    // shown in hexadecimal here but in decimal in the JSON: slot 26 is 0x01A here and 26 there.
    char line[160];
    std::snprintf(line, sizeof line, "%4d  0x%03X  %-9zu  %-9zu  %6zu  %5zu  %8zu  %-7s  ", page, info.slot, r.start,
                  r.size, r.recordSize, r.count, r.capacity, info.decoded ? "yes" : "no");
    out << line << info.tab << " (" << info.slug << ")\n";
  }
  const container::PlayerPointerList& list = book.tables().pointerList();
  const container::TableRegion& spill = book.tables().region(TableId::SpillArea);
  const container::TableRegion& main = book.tables().region(TableId::MainTextArea);
  out << "\nplayer pointer list: start " << list.start << ", size " << list.size << ", live count "
      << list.storedLiveCount << "\nspill text area: start " << spill.start << ", size " << spill.size
      << "\nmain text area: start " << main.start << ", size " << main.size << "\n";
}

}  // namespace

int runInfo(const std::vector<std::string>& args, Environment& env) {
  Arguments parsed;
  if (auto error = Arguments::parse(args, {}, {"--json"}, parsed)) {
    env.err << "info: " << *error << "\n";
    return kBadInput;
  }
  // Checked apart from the parse error, so the message can say what was expected.
  if (parsed.positional().size() != 1) {
    env.err << "info: expected one FILE\n";
    return kBadInput;
  }
  workbook::Workbook book;
  if (container::Status s = book.open(parsed.positional()[0], container::OpenAccess::ReadOnly); !s) {
    env.err << s.message() << "\n";
    return kBadInput;
  }
  if (parsed.has("--json"))
    printJson(book, env.out);
  else
    printText(book, env.out);
  // finishOutput has the last word on the exit code, after the text has been written to env.out.
  return finishOutput(env, "info", kSuccess);
}

}  // namespace cli
