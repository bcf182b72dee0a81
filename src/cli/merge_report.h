#pragma once
// What a merge did, as text, csv or json: the cells it applies, the
// conflicts and which side each took, and the records it could not find.
#include <ostream>

#include "compare/save_merge.h"
#include "workbook/workbook.h"

namespace cli {

enum class ReportFormat { Text, Csv, Json };

// Titles are BASE's; record numbers are BASE's and THEIRS'.
void writeMergeReport(std::ostream& out, ReportFormat format, const compare::MergePlan& plan,
                      const workbook::Workbook& base, compare::Match match, compare::Prefer prefer);

}  // namespace cli
