#pragma once
// The printed forms of a diff (text, csv; json and the lines themselves are
// compare/patch_file's, shared with the window) and the reading back of the
// csv and json forms that patch applies.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "compare/patch_file.h"
#include "compare/save_diff.h"

namespace cli {

// "--match row|name" (row when not given); an unknown value is reported.
std::optional<compare::Match> matchArgument(const Arguments& parsed, const char* command, std::ostream& err);

using compare::DiffLine;

void writeDiffText(std::ostream& out, const compare::SaveDifference& difference, const workbook::Workbook& a);
// Csv columns table,row_a,row_b,title,a,b (then key when matched by name),
// with a byte order mark, as export writes.
void writeDiffCsv(std::ostream& out, const compare::SaveDifference& difference, const workbook::Workbook& a,
                  compare::Match match);

// Reads either form (json when it starts with "{" or "["); on failure one line
// saying what and where. `head`: what a json form says besides its lines.
std::optional<std::string> readDiffDocument(std::string_view document, compare::DiffLines& lines,
                                            compare::DiffDocumentHead* head = nullptr);

}  // namespace cli
