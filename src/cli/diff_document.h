#pragma once
// The printed forms of a diff (text, csv, json) and the reading back of the
// csv and json forms that patch applies. One line a differing cell, or one
// line for a record only in A or only in B (no title, no texts).
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "compare/save_diff.h"

namespace cli {

// "--match row|name" (row when not given); an unknown value is reported.
std::optional<compare::Match> matchArgument(const Arguments& parsed, const char* command, std::ostream& err);

struct DiffLine {
  std::string table;  // slug
  std::optional<std::string> rowA, rowB;
  std::optional<std::string> title, a, b;
  std::optional<std::string> key;  // the record's key, by name only
};

// The lines of a difference between saves, in order, one at a time (one
// line refilled, as two unrelated saves differ in millions of cells);
// titles are A's.
void forEachDiffLine(const compare::SaveDifference& difference, const workbook::Workbook& a,
                     const std::function<void(const DiffLine&)>& take);

void writeDiffText(std::ostream& out, const compare::SaveDifference& difference, const workbook::Workbook& a);
// Csv columns table,row_a,row_b,title,a,b (then key when matched by name),
// with a byte order mark, as export writes.
void writeDiffCsv(std::ostream& out, const compare::SaveDifference& difference, const workbook::Workbook& a,
                  compare::Match match);
void writeDiffJson(std::ostream& out, const compare::SaveDifference& difference, const workbook::Workbook& a,
                   compare::Match match);

// Reads either form (json when it starts with "{" or "["); on failure one line
// saying what and where.
std::optional<std::string> readDiffDocument(std::string_view document, std::vector<DiffLine>& lines);

}  // namespace cli
