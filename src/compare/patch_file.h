#pragma once
// A diff as lines, and its JSON form: what `diff --format json` prints and
// what a patch file holds. A patch file adds a small header (its format
// version, the save kind it was made from, the match, a title and a
// description) before the lines; a diff without one reads as it always did.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "compare/diff_lines.h"
#include "compare/save_diff.h"

namespace compare {

// A line as views into the grids and titles, valid during the call that
// hands it over: a writer of millions of lines makes no string per field.
struct DiffLineView {
  std::string_view table;
  std::optional<std::string_view> rowA, rowB;
  std::optional<std::string_view> title, a, b;
  std::optional<std::string_view> key;
};

// The lines of a difference between saves, in order, one at a time;
// titles are A's. Read them while both saves stand unchanged.
void forEachDiffLineView(const SaveDifference& difference, const workbook::Workbook& a,
                         const std::function<void(const DiffLineView&)>& take);
// The same as lines that keep their texts.
void forEachDiffLine(const SaveDifference& difference, const workbook::Workbook& a,
                     const std::function<void(const DiffLine&)>& take);

// The patch format this program writes and the newest it reads.
inline constexpr int kPatchFormatVersion = 1;

struct PatchHeader {
  int version = kPatchFormatVersion;
  std::string kind;  // the extension of the save it was made from, ".ROS"
  std::string title, description;
};

// The JSON form. With a header, it comes first; the match is written
// either way.
void writeDiffJson(std::ostream& out, const SaveDifference& difference, const workbook::Workbook& a, Match match,
                   const PatchHeader* header = nullptr);
// The same for chosen lines (a window's selection).
void writeDiffJson(std::ostream& out, const std::vector<DiffLine>& lines, Match match, const PatchHeader* header);

// What a JSON diff says besides its lines: its header, when it has one
// (with the match it was made with).
struct DiffDocumentHead {
  std::optional<PatchHeader> header;
  std::optional<Match> match;
};

// Reads the JSON form; on failure one line saying what and where. A file
// of a newer format version is refused before its lines are read.
std::optional<std::string> readDiffJson(std::string_view document, DiffLines& lines, DiffDocumentHead* head = nullptr);

}  // namespace compare
