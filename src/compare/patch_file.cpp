/*
 * Turns a comparison of two saves into diff lines, writes such lines as JSON and reads them back.
 * forEachDiffLineView walks pages, rows and cells and hands each line on as views; forEachDiffLine
 * copies those into owned texts, and both forms of writeDiffJson feed a JsonDiffWriter. In the
 * other direction readDiffJson parses the document with a sink, so readDiffLine checks and stores
 * each difference while parsing goes on, and readHeader looks at the rest afterwards.
 */
#include "compare/patch_file.h"

#include "compare/block_writer.h"
#include "compare/diff_line_bound.h"
#include "compare/json.h"
#include "container/table_directory.h"

namespace compare {

namespace {

const char* matchName(Match match) { return match == Match::Name ? "name" : "row"; }

// The JSON form written line by line.
class JsonDiffWriter {
 public:
  // Writes everything up to the opening bracket of the list; the destructor writes the end. The
  // document is therefore whole only once the writer is gone.
  JsonDiffWriter(std::ostream& out, Match match, const PatchHeader* header) : writer_(out) {
    std::string& block = writer_.block();
    block += '{';
    if (header) {
      block += "\"patch\": {\"version\": " + std::to_string(header->version) +
               ", \"kind\": " + jsonString(header->kind) + ", \"title\": " + jsonString(header->title) +
               ", \"description\": " + jsonString(header->description) + "}, ";
    }
    block += "\"match\": ";
    block += jsonString(matchName(match));
    block += ", \"differences\": [";
  }
  // Runs before writer_ is destroyed, so the closing brackets still go into its block. With no
  // line written the list closes at once, as "[]".
  ~JsonDiffWriter() { writer_.block() += first_ ? "]}\n" : "\n]}\n"; }
  // A copy would write the closing brackets a second time.
  JsonDiffWriter(const JsonDiffWriter&) = delete;
  JsonDiffWriter& operator=(const JsonDiffWriter&) = delete;

  // Views into d are enough here, since the line is written out before this call returns.
  void line(const DiffLine& d) {
    const auto view = [](const std::optional<std::string>& text) {
      return text ? std::optional<std::string_view>(*text) : std::nullopt;
    };
    line(DiffLineView{d.table, view(d.rowA), view(d.rowB), view(d.title), view(d.a), view(d.b), view(d.key)});
  }
  void line(const DiffLineView& d) {
    std::string& block = writer_.block();
    // The comma goes before each line but the first, so none is left hanging after the last.
    block += first_ ? "\n  " : ",\n  ";
    block += "{\"table\": ";
    appendJsonString(block, d.table);
    for (const auto& [name, value] : {std::pair<const char*, const std::optional<std::string_view>*>{"row_a", &d.rowA},
                                      {"row_b", &d.rowB},
                                      {"title", &d.title},
                                      {"a", &d.a},
                                      {"b", &d.b},
                                      {"key", &d.key}}) {
      block += ", \"";
      block += name;
      block += "\": ";
      // Absent is written as null and empty as "", and reading keeps the two apart.
      if (*value) {
        appendJsonString(block, **value);
      } else {
        block += "null";
      }
    }
    block += '}';
    first_ = false;
    writer_.lineDone();
  }

 private:
  BlockWriter writer_;
  bool first_ = true;
};

// A diff without "patch" or "match" passes, and head then keeps those fields as they came. Head
// may be null, in which case the checks still run.
std::optional<std::string> readHeader(const JsonValue& root, DiffDocumentHead* head) {
  const JsonValue* patch = root.member("patch");
  if (patch) {
    const JsonValue* version = patch->type == JsonValue::Type::Object ? patch->member("version") : nullptr;
    if (!version || version->type != JsonValue::Type::Number ||
        version->text.find_first_not_of("0123456789") != std::string::npos || version->text.size() > 6)
      return std::string("\"patch\" needs a whole-number \"version\"");
    // Cannot throw: the text is one to six digits by now, since the parser gives a number at least
    // one digit and "-1", "1.0" and "1e3" fail the digit test above.
    const int number = std::stoi(version->text);
    // Formats count from 1: a 0 is no format this program ever wrote.
    if (number < 1) return "\"patch\" has \"version\" " + version->text + "; patch formats start at 1";
    // The version is told even of a file refused, so that a window can
    // say in its own words that it is too new.
    if (head) {
      head->header.emplace();
      head->header->version = number;
    }
    if (number > kPatchFormatVersion) {
      return "made by a newer version of Corvane (patch format " + version->text + "; this one reads up to format " +
             std::to_string(kPatchFormatVersion) + ")";
    }
    // The kind is what keeps a patch off a save of another kind: when it is
    // there, it names one.
    const JsonValue* kind = patch->member("kind");
    if (kind && (kind->type != JsonValue::Type::String || kind->text.empty()))
      return std::string("\"kind\" in \"patch\" needs the extension of a save, as \".ROS\"");
    // Filled aside and moved in whole, replacing the header that held only the version. A title or
    // description that is no string is passed over and stays empty.
    if (head) {
      PatchHeader header;
      header.version = number;
      for (auto [name, field] : {std::pair{"kind", &header.kind}, std::pair{"title", &header.title},
                                 std::pair{"description", &header.description}}) {
        const JsonValue* value = patch->member(name);
        if (value && value->type == JsonValue::Type::String) *field = value->text;
      }
      head->header = std::move(header);
    }
  }
  if (const JsonValue* match = root.member("match")) {
    // A match this program does not know would pair records some other way
    // than the patch was made with.
    std::optional<Match> read;
    if (match->type == JsonValue::Type::String && match->text == "name") read = Match::Name;
    if (match->type == JsonValue::Type::String && match->text == "row") read = Match::Row;
    if (!read) return std::string("\"match\" is \"row\" or \"name\"");
    if (head) head->match = read;
  }
  return std::nullopt;
}

// One item of "differences" as a line, or why it is none.
std::optional<std::string> readDiffLine(JsonValue& item, std::size_t index, DiffLineBound& bound, DiffLines& lines) {
  // The item is read once: its texts move into the line.
  const auto text = [&](std::string_view name, std::optional<std::string>& out) -> bool {
    // The parser refuses repeated keys, so the first match is the only one. A missing member and a
    // null both leave out absent and count as fine; a number, list or other type does not.
    for (std::size_t i = 0; i < item.memberNames.size(); ++i) {
      if (item.memberNames[i] != name) continue;
      JsonValue& v = item.memberValues[i];
      if (v.type == JsonValue::Type::Null) return true;
      if (v.type != JsonValue::Type::String) return false;
      out = std::move(v.text);
      return true;
    }
    return true;
  };
  DiffLine d;
  std::optional<std::string> table;
  // Only the table has to be there. The type test comes first, so an item such as 5 is refused
  // before its members are looked at.
  if (item.type != JsonValue::Type::Object || !text("table", table) || !table || !text("row_a", d.rowA) ||
      !text("row_b", d.rowB) || !text("title", d.title) || !text("a", d.a) || !text("b", d.b) || !text("key", d.key)) {
    return "difference " + std::to_string(index) + ": expected texts or null for table, row_a, row_b, title, a, b, key";
  }
  // A cell's new text may be empty, never absent: null would empty the
  // cell without the diff saying so.
  if (d.title && !d.b) return "difference " + std::to_string(index) + ": \"b\" is null, but a cell needs its text";
  d.table = std::move(*table);
  // Asked before the line is stored, so a line past the bounds never takes room in lines.
  if (auto tooMany = bound.take(d)) return "difference " + std::to_string(index) + ": " + *tooMany;
  lines.push_back(std::move(d));
  return std::nullopt;
}

}  // namespace

// One DiffLineView is reused for all calls, so each path below must set or reset all its fields,
// or a value from the line before would show through.
void forEachDiffLineView(const SaveDifference& difference, const workbook::Workbook& a,
                         const std::function<void(const DiffLineView&)>& take) {
  DiffLineView line;
  std::vector<std::string> titles;
  // Room for textA and textB of one cell; the next cell uses the same buffers, which is why a view
  // lasts only for its own call.
  char bufferA[views::kCellTextBuffer], bufferB[views::kCellTextBuffer];
  for (const PageDifference& page : difference.pages) {
    line.table = container::infoOf(container::tableOfPage(page.page)).slug;
    const views::Grid& grid = a.grid(page.page);
    // The titles are copied from row 0 once per page, and line.title points into these copies
    // until the next page clears them.
    titles.clear();
    for (int c = 0; c < grid.columnCount(); ++c) titles.push_back(grid.cell(0, c));
    for (const RowDifference& row : page.rows) {
      if (row.key) {
        line.key = *row.key;
      } else {
        line.key.reset();
      }
      // A row without cells is a record on one side: it gives a single line with no title, and
      // that missing title is what marks it as such.
      if (row.cells.empty()) {
        line.rowA = row.rowA ? std::optional<std::string_view>(row.recordA) : std::nullopt;
        line.rowB = row.rowB ? std::optional<std::string_view>(row.recordB) : std::nullopt;
        line.title.reset();
        line.a.reset();
        line.b.reset();
        take(line);
        continue;
      }
      line.rowA = row.recordA;
      line.rowB = row.recordB;
      for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const int column = row.cells.column(i);
        // A column past A's grid gets an empty title, not an absent one, so the line still counts
        // as a cell's.
        line.title = column < grid.columnCount() ? std::string_view(titles[static_cast<std::size_t>(column)])
                                                 : std::string_view();
        line.a = row.cells.textA(i, bufferA);
        line.b = row.cells.textB(i, bufferB);
        take(line);
      }
    }
  }
}

void forEachDiffLine(const SaveDifference& difference, const workbook::Workbook& a,
                     const std::function<void(const DiffLine&)>& take) {
  // Kept across calls so that its strings can reuse their room; a receiver that wants to keep a
  // line must copy it.
  DiffLine line;
  const auto copy = [](const std::optional<std::string_view>& from, std::optional<std::string>& to) {
    if (from) {
      to.emplace(*from);
    } else {
      to.reset();
    }
  };
  forEachDiffLineView(difference, a, [&](const DiffLineView& view) {
    line.table = view.table;
    copy(view.rowA, line.rowA);
    copy(view.rowB, line.rowB);
    copy(view.title, line.title);
    copy(view.a, line.a);
    copy(view.b, line.b);
    copy(view.key, line.key);
    take(line);
  });
}

void writeDiffJson(std::ostream& out, const SaveDifference& difference, const workbook::Workbook& a, Match match,
                   const PatchHeader* header) {
  JsonDiffWriter writer(out, match, header);
  forEachDiffLineView(difference, a, [&writer](const DiffLineView& d) { writer.line(d); });
}

void writeDiffJson(std::ostream& out, const std::vector<DiffLine>& lines, Match match, const PatchHeader* header) {
  JsonDiffWriter writer(out, match, header);
  for (const DiffLine& d : lines) writer.line(d);
}

std::optional<std::string> readDiffJson(std::string_view document, DiffLines& lines, DiffDocumentHead* head) {
  // Each difference becomes its line as it is read; after the first that
  // cannot, the rest are only parsed, so that a fault of the document or of
  // its header is told first, as it would be of a document read whole.
  std::optional<std::string> refused;
  // Raised before each item is read, so messages count differences from 1, and it goes on counting
  // after a refusal.
  std::size_t index = 0;
  DiffLineBound bound;
  const JsonItemSink sink{"differences", [&](JsonValue& item) {
                            ++index;
                            if (refused) return;
                            refused = readDiffLine(item, index, bound, lines);
                          }};
  // Unescaping never makes a text longer, so the document's size is room enough for all its texts.
  lines.reserveText(document.size());
  JsonValue root;
  // The order of these checks sets which message wins: a syntax error at the end of the document
  // is told before a bad third difference, and so is a version that is too new. Lines read before
  // a failure stay in lines.
  if (auto error = parseJson(document, root, &sink)) return error;
  if (auto error = readHeader(root, head)) return error;
  const JsonValue* list = root.member("differences");
  // The sink leaves "differences" behind as an empty array, so its type still shows whether the
  // list was there.
  if (!list || list->type != JsonValue::Type::Array) return std::string("no \"differences\" list");
  return refused;
}

}  // namespace compare
