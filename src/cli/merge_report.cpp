/*
 * Writes a merge plan in one of three forms, chosen by writeMergeReport. Each form walks the
 * plan's entries in order and takes its state names, table slugs, titles and taken side from the
 * same small helpers, so the forms agree on them. An unmatched entry stands for a record rather
 * than a cell: text leaves out its column and values, and json gives null for them. The plan and
 * the base workbook are only read.
 */
#include "cli/merge_report.h"

#include <string>

#include "compare/json.h"
#include "container/table_directory.h"
#include "exchange/csv.h"
#include "exchange/csv_input.h"

namespace cli {

using compare::jsonString;

namespace {

// These words appear in all three forms. The final return is reached only by a value outside the
// enumeration.
const char* stateName(compare::MergeState state) {
  switch (state) {
    case compare::MergeState::Applies:
      return "applies";
    case compare::MergeState::Conflict:
      return "conflict";
    case compare::MergeState::Unmatched:
      return "unmatched";
  }
  return "";
}

// The side whose text the cell ends with, or nothing for a record left out.
std::string takenSide(const compare::MergeEntry& entry, compare::Prefer prefer) {
  // An unmatched entry took no side. For the others typed(prefer) decides: true means that the
  // text of mine goes in, false that theirs stays.
  if (entry.state == compare::MergeState::Unmatched) return {};
  return entry.typed(prefer) ? "mine" : "theirs";
}

std::string slugOf(int page) { return std::string(container::infoOf(container::tableOfPage(page)).slug); }

std::string titleOf(const workbook::Workbook& base, const compare::MergeEntry& entry) {
  const views::Grid& grid = base.grid(entry.page);
  // Row 0 holds the titles and column 0 the record labels, so a column of 0 or one past the grid
  // gives an empty title instead of a lookup.
  return entry.column > 0 && entry.column < grid.columnCount() ? grid.cell(0, entry.column) : std::string();
}

// "3", or "3/5" when THEIRS holds the record under another number.
std::string rowText(const compare::MergeEntry& entry) {
  // A zero row means that the side does not hold the record. Without a base row the only number to
  // show is that of mine, so this test comes first.
  if (entry.rowBase == 0) return entry.recordMine + " (only in mine)";
  // One number is enough when theirs lacks the record or has it under the same number.
  if (entry.rowTheirs == 0 || entry.recordTheirs == entry.recordBase) return entry.recordBase;
  return entry.recordBase + "/" + entry.recordTheirs;
}

// One line per entry: a line end or another control character in a cell
// text is written as \xNN, as in every line report of the command line.
void writeText(std::ostream& out, const compare::MergePlan& plan, const workbook::Workbook& base,
               compare::Prefer prefer) {
  using exchange::printableText;
  for (const compare::MergeEntry& e : plan.entries) {
    out << stateName(e.state) << ": " << slugOf(e.page) << " row " << printableText(rowText(e));
    if (e.state == compare::MergeState::Applies) {
      out << " column " << titleOf(base, e) << ": " << printableText(e.base) << " -> " << printableText(e.mine);
    } else if (e.state == compare::MergeState::Conflict) {
      out << " column " << titleOf(base, e) << ": base " << printableText(e.base) << ", mine " << printableText(e.mine)
          << ", theirs " << printableText(e.theirs) << " ("
          << (takenSide(e, prefer) == "mine" ? "takes mine" : "keeps theirs") << ")";
    }
    // The key follows in every state, an unmatched record included, whenever there is one.
    if (!e.key.empty()) out << " [" << printableText(e.key) << "]";
    out << "\n";
  }
  // Written even for a plan without entries, which gives three zeros.
  out << "merge: applies " << plan.count(compare::MergeState::Applies) << ", conflicts "
      << plan.count(compare::MergeState::Conflict) << ", unmatched " << plan.count(compare::MergeState::Unmatched)
      << "\n";
}

void writeCsv(std::ostream& out, const compare::MergePlan& plan, const workbook::Workbook& base, compare::Match match,
              compare::Prefer prefer) {
  // The names must stay in the order of the fields built below. "key" is appended last in both
  // places and under the same condition, which keeps the rows as wide as the header.
  exchange::CsvRow header{"state", "table", "row_base", "row_theirs", "title", "base", "mine", "theirs", "taken"};
  if (match == compare::Match::Name) header.emplace_back("key");
  out << "\xEF\xBB\xBF" << exchange::csvLine(header);
  for (const compare::MergeEntry& e : plan.entries) {
    exchange::CsvRow fields{stateName(e.state),  slugOf(e.page), e.recordBase, e.recordTheirs,
                            titleOf(base, e),    e.base,         e.mine,       e.theirs,
                            takenSide(e, prefer)};
    if (match == compare::Match::Name) fields.push_back(e.key);
    out << exchange::csvLine(fields);
  }
}

void writeJson(std::ostream& out, const compare::MergePlan& plan, const workbook::Workbook& base, compare::Match match,
               compare::Prefer prefer) {
  // A preference that is neither mine nor theirs gives an empty name here, which is written as
  // null.
  const char* preferName = prefer == compare::Prefer::Mine ? "mine" : prefer == compare::Prefer::Theirs ? "theirs" : "";
  out << "{\"match\": " << jsonString(match == compare::Match::Name ? "name" : "row")
      << ", \"prefer\": " << (*preferName ? jsonString(preferName) : "null") << ", \"entries\": [";
  bool first = true;
  for (const compare::MergeEntry& e : plan.entries) {
    const bool cell = e.state != compare::MergeState::Unmatched;
    // Keeps an absent value apart from an empty one: a cell emptied in mine is written as "",
    // while an unmatched record has null there.
    const auto textOrNull = [](bool present, const std::string& text) { return present ? jsonString(text) : "null"; };
    // The separator goes before each entry, so no comma is left after the last one.
    out << (first ? "\n  " : ",\n  ") << "{\"state\": " << jsonString(stateName(e.state))
        << ", \"table\": " << jsonString(slugOf(e.page))
        << ", \"row_base\": " << textOrNull(e.rowBase > 0, e.recordBase)
        << ", \"row_theirs\": " << textOrNull(e.rowTheirs > 0, e.recordTheirs)
        << ", \"title\": " << textOrNull(cell, titleOf(base, e)) << ", \"base\": " << textOrNull(cell, e.base)
        << ", \"mine\": " << textOrNull(cell, e.mine) << ", \"theirs\": " << textOrNull(cell, e.theirs)
        << ", \"taken\": " << textOrNull(cell, takenSide(e, prefer))
        << ", \"key\": " << textOrNull(!e.key.empty(), e.key) << "}";
    first = false;
  }
  // Without entries the bracket closes at once and the list reads "[]"; otherwise it closes on a
  // line of its own.
  out << (first ? "]}\n" : "\n]}\n");
}

}  // namespace

void writeMergeReport(std::ostream& out, ReportFormat format, const compare::MergePlan& plan,
                      const workbook::Workbook& base, compare::Match match, compare::Prefer prefer) {
  switch (format) {
    case ReportFormat::Text:
      writeText(out, plan, base, prefer);
      break;
    case ReportFormat::Csv:
      writeCsv(out, plan, base, match, prefer);
      break;
    case ReportFormat::Json:
      writeJson(out, plan, base, match, prefer);
      break;
  }
}

}  // namespace cli
