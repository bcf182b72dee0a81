#pragma once
// What in an open save points nowhere sensible, found without changing
// anything: references outside their table or null where the column has no
// null, player references past category 1, texts whose pointer leaves the
// text areas, values the column's own check would refuse, and a spill area
// with no room for a new text. As data, so that a window can list the
// findings and jump to each cell.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "container/checksum.h"
#include "container/table_directory.h"
#include "workbook/workbook.h"

namespace compare {

enum class Problem {
  ReferenceOutside,  // aims outside its table's records
  ReferenceNull,     // no record, in a column that always names one
  LaterCategory,     // a player reference landing past player category 1
  TextOutside,       // a text pointer that leaves the two text areas
  Refused,           // a value the column's check would refuse or change
  SpillFull,         // the spill area has no free space for a new text
};

// One finding. A cell's: page, grid row and column, record number, column
// title and the text shown. A finding of the whole file (the spill area)
// has page 0. Then the facts of its problem, for each face to word in its
// own language (the ones a problem has no use for stay 0 or empty).
struct Finding {
  int page = 0, row = 0, column = 0;
  std::string record, title, value;
  Problem problem = Problem::Refused;
  // ReferenceOutside, LaterCategory: the table aimed at, and its records.
  container::TableId target = container::TableId::Players;
  std::int64_t targetRecords = 0;
  // ReferenceOutside: a reference that aims inside a record rather than at
  // its start: how many bytes in.
  std::int64_t bytesIntoRecord = 0;
  // ReferenceOutside of a statistics index: the index stored.
  std::optional<std::int64_t> storedIndex;
  // LaterCategory: the record of `target` it lands on, past the players of
  // category 1.
  std::int64_t landsOnRecord = 0;
  // TextOutside: the byte the pointer aims at, and the first and last byte
  // of the text areas.
  std::int64_t aimsAt = 0, textFirst = 0, textLast = 0;
  // Refused: the text the check would make of the value; nothing when it
  // would refuse it.
  std::optional<std::string> changedTo;
};

struct CheckReport {
  std::vector<Finding> findings;   // in page, row and column order
  std::size_t spillBytes = 0;      // size of the spill area
  std::size_t spillFreeBytes = 0;  // of it, free for new texts
  container::ChecksumOrder checksum = container::ChecksumOrder::None;
  bool clean() const { return findings.empty(); }
};

// Whether a cell's text differs from the file as opened or last saved.
using EditedCell = std::function<bool(int page, int row, int column)>;

// The stored pointers are read from the file as opened or last saved. A
// cell edited since (as `edited` tells) is checked by its text only: the
// next save writes its bytes anew, so the old ones no longer count. Without
// `edited`, every cell is taken as stored.
CheckReport checkSave(const workbook::Workbook& book, const EditedCell& edited = {});

// A short name of a problem for machine-readable output ("reference-outside").
const char* problemName(Problem problem);
// What is wrong, in English, for the CLI ("outside the 30 records of 球队").
std::string describeInEnglish(const Finding& finding);

}  // namespace compare
