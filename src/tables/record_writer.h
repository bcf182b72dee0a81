#pragma once
// How storing writes a record: where each column's share goes, worked out
// once for a table and the grid its rows come from, and the writing of one
// row by it. The mirror of loading's decodeSteps: a plain bit field, a
// word held whole and a rating take their share straight from the number
// their cell holds; every other field goes through encodeNumber, and a
// cell holding no number through its text.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tables/field_codec.h"
#include "tables/table.h"
#include "views/cell_format.h"
#include "views/grid.h"

namespace tables {

// Stores a text column's cell and returns its pointer: `textIndex` counts
// the table's text columns in column order.
using TextWriter = std::function<std::int32_t(int textIndex, std::size_t position, const std::string& text)>;

struct WriteStep {
  // The ways from Bits on read the number the cell holds.
  enum class Way : std::uint8_t {
    Text,      // the pointer the text writer gives for the cell's text
    FromText,  // the cell's text read as the encoder reads it
    Bits,      // ((held - bias, plus `wrap` when that is negative) & mask) << shift
    Rating,    // ratingByte of the held single, << shift
    AsColumn,  // encodeNumber of the held number
  };
  const Column* column = nullptr;
  std::uint32_t gridColumn = 0;
  Way way = Way::FromText;
  views::CellFormat format = views::CellFormat::Text;  // how the grid column holds its numbers
  std::uint32_t word = 0;
  // The bits of the word the share is added to: none where the share is
  // the whole word (a text's or a reference's pointer, a real).
  std::uint32_t keep = 0xFFFFFFFFU;
  std::uint32_t none = 0;  // the slot of a cell that holds no number: its text is read instead
  int textIndex = -1;
  std::uint32_t shift = 0;
  std::uint32_t mask = 0xFFFFFFFFU;
  std::uint32_t wrap = 0;
  std::int64_t bias = 0;
};

struct WritePlan {
  // Texts first, in record order: new texts reach the string pool in that
  // order. The other shares only add up in their words; they follow in
  // column order, the order their cells lie in.
  std::vector<WriteStep> steps;
  std::size_t words = 0;
  std::size_t heldColumns = 0;  // the columns of the grid the plan was made for
};

// The plan for records of `words` words whose rows come from `grid` (null:
// from cells given as texts).
WritePlan writePlan(const Table& table, std::size_t words, const views::Grid* grid);

// Writes one row of cells into `record`: `sums` (plan.words entries) holds
// the kept bits of each word on entry and is scratch afterwards; every
// step adds its share, the words are written, then the table completes the
// record.
void writeRecord(const Table& table, const WritePlan& plan, const RowCells& cells, std::span<std::uint8_t> record,
                 std::size_t recordPosition, const References& references, std::span<std::uint32_t> sums,
                 const TextWriter& writeText);

}  // namespace tables
