/*
 * Checks that a save survives a rebuild: it is read, built again in memory and compared with the
 * original bytes, and nothing is written to disk. Equal images give "identical" and kSuccess.
 * Otherwise each run of differing bytes is listed with the place that describe finds for it, then
 * a difference in length, and the result is kDifferent.
 */
#include <algorithm>

#include "cli/arguments.h"
#include "cli/cli.h"
#include "cli/process.h"
#include "container/checksum.h"
#include "tables/table_engine.h"
#include "workbook/workbook.h"

namespace cli {

namespace {

// "table "名人堂" record 3 column 荣誉" or what is known of an offset.
std::string describe(const workbook::Workbook& book, std::size_t offset) {
  if (!book.hasTables()) return "outside any table";
  // Whatever lies before the end of the header counts, so bytes ahead of the base offset are
  // called header as well.
  if (offset < *container::baseOffset(book.image().kind) + container::kHeaderLength) return "header";
  for (const container::TableInfo& info : container::allTables()) {
    const container::TableRegion& r = book.tables().region(info.id);
    // The end is exclusive: a region with start 100 and size 50 covers offsets 100 to 149.
    if (offset < r.start || offset >= r.start + r.size) continue;
    std::string name = info.tab.empty() ? std::string(info.slug) : std::string(info.tab);
    // Leaves before the division below, which a record size of 0 would break.
    if (r.recordSize <= 1 || info.id == container::TableId::PointerList) return "table " + name;
    // Records count from 0. With start 1000 and record size 40, offset 1085 is 85 bytes in: record
    // 2, byte 5 of it.
    const std::size_t record = (offset - r.start) / r.recordSize;
    std::string text = "table " + name + " record " + std::to_string(record);
    // A region can be larger than its records in use, so an offset inside it need not belong to a
    // record.
    if (record >= r.count) return "table " + name + " after its last record";
    const int page = container::pageOf(info.id);
    // Some tables have a page number past kPageCount; tableOf is asked only for those within it.
    if (page <= container::kPageCount) {
      if (const tables::Table* table = book.tableOf(page); table && table->decoded()) {
        const std::string column = tables::describeByte(*table, (offset - r.start) % r.recordSize);
        if (!column.empty()) text += " column " + column;
      }
    }
    return text;
  }
  return "outside any table";
}

}  // namespace

int runVerify(const std::vector<std::string>& args, Environment& env) {
  Arguments parsed;
  if (auto error = Arguments::parse(args, {}, {}, parsed); error || parsed.positional().size() != 1) {
    env.err << "verify: " << (error ? *error : std::string("expected one FILE")) << "\n";
    return kBadInput;
  }
  workbook::Workbook book;
  if (container::Status s = book.open(parsed.positional()[0], container::OpenAccess::ReadOnly); !s) {
    env.err << s.message() << "\n";
    return kBadInput;
  }
  container::Bytes rebuilt;
  if (container::Status s = book.rebuildInMemory(rebuilt); !s) {
    env.err << s.message() << "\n";
    return kBadInput;
  }
  const container::Bytes& original = book.image().bytes;
  // A file that carried a valid leading checksum keeps it valid in the
  // rebuilt image; say so, since the game refuses a file whose sum is stale.
  const auto checksumLine = [&] {
    // This only prints. The exit code rests on the byte comparison alone.
    if (book.hasLeadingChecksum()) {
      env.out << "checksum: " << (container::hasLeadingChecksum(rebuilt) ? "valid" : "INVALID") << " after rebuild\n";
    }
  };
  if (rebuilt == original) {
    env.out << "identical\n";
    checksumLine();
    return finishOutput(env, "verify", kSuccess);
  }
  // Only the length that both images share can be compared byte by byte; a longer tail shows up in
  // the length line.
  const std::size_t common = std::min(rebuilt.size(), original.size());
  std::size_t i = 0;
  while (i < common) {
    if (rebuilt[i] == original[i]) {
      ++i;
      continue;
    }
    // end stops one past the run, hence the -1 in the message: if bytes 4, 5 and 6 differ, it
    // prints "bytes 4-6". The place is that of the first byte, even when the run goes on into the
    // next record.
    std::size_t end = i;
    while (end < common && rebuilt[end] != original[end]) ++end;
    env.out << "bytes " << i << "-" << (end - 1) << ": " << describe(book, i) << "\n";
    i = end;
  }
  if (rebuilt.size() != original.size()) {
    env.out << "length: " << original.size() << " bytes in the file, " << rebuilt.size() << " rebuilt\n";
  }
  checksumLine();
  return finishOutput(env, "verify", kDifferent);
}

}  // namespace cli
