#include "tables/record_writer.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "container/codec.h"

namespace tables {

namespace {

using Way = WriteStep::Way;

constexpr std::uint32_t kAllBits = 0xFFFFFFFFU;

std::uint32_t lowBits(int bits) { return bits >= 32 ? kAllBits : ((1U << bits) - 1U); }

// The columns in the order their shares are written.
std::vector<std::size_t> writeOrder(const Table& table) {
  std::vector<std::size_t> order(table.columns.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Texts are written in record order, whatever the column order, so that
  // a row's first name is appended before its last name, as the game's
  // own tools do.
  const auto isText = [&](std::size_t i) { return table.columns[i].kind == FieldKind::Text; };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (isText(a) != isText(b)) return isText(a);
    return isText(a) && table.columns[a].field.offset < table.columns[b].field.offset;
  });
  return order;
}

// The short way of a column whose cells hold numbers in its own format;
// false when its share is always 0 (bits placed past its word), so that the
// step can go.
bool shortWay(const Column& c, WriteStep& step) {
  const int shift = wordShift(c.field);
  const auto bits = [&](std::int64_t bias, std::uint32_t mask, std::uint32_t wrap, int at) {
    step.way = Way::Bits;
    step.bias = bias;
    step.mask = mask;
    step.wrap = wrap;
    step.shift = static_cast<std::uint32_t>(at);
    return at < 32;
  };
  switch (c.kind) {
    case FieldKind::Integer:
      if (c.encode || c.noneCode != kNoNoneCode || c.inverted) return true;
      return bits(c.bias, c.overflow == Overflow::Masked ? lowBits(c.field.bits) : kAllBits,
                  c.overflow == Overflow::NegativeWraps && c.field.bits < 32 ? 1U << c.field.bits : 0U, shift);
    case FieldKind::StatIndex:
      // A negative index is stored as its 16-bit pattern.
      return bits(0, kAllBits, 1U << 16, shift);
    case FieldKind::Colour:
      return bits(0, kAllBits, 0, 0);
    case FieldKind::Real:
      // A truncated real holds an integer and is written as a single.
      return c.truncated || bits(0, kAllBits, 0, 0);
    case FieldKind::Rating:
      step.way = Way::Rating;
      step.shift = static_cast<std::uint32_t>(shift);
      return shift < 32;
    case FieldKind::Reference:
    case FieldKind::DraftYear:
    case FieldKind::Text:
    case FieldKind::Detached:
      break;
  }
  return true;
}

std::uint32_t fromText(const WriteStep& s, const RowCells& cells, std::size_t recordPosition, const References& refs) {
  return encodeNumber(*s.column, readField(*s.column, cells.text(static_cast<int>(s.gridColumn))), recordPosition,
                      refs);
}

// A plain bit field's share, the one most cells take.
inline std::uint32_t bitsShare(const WriteStep& s, std::uint32_t held) {
  std::int64_t stored = static_cast<std::int32_t>(held) - s.bias;
  if (stored < 0) stored += s.wrap;
  return (static_cast<std::uint32_t>(stored) & s.mask) << s.shift;
}

// Every other share: `held` is the cell's slot, or the step's `none` where
// it is not read.
std::uint32_t otherShare(const WriteStep& s, std::uint32_t held, const RowCells& cells, std::size_t recordPosition,
                         const References& refs, const TextWriter& writeText) {
  if (s.way == Way::Text) {
    return static_cast<std::uint32_t>(
        writeText(s.textIndex, recordPosition + s.column->field.offset, cells.text(static_cast<int>(s.gridColumn))));
  }
  if (held == s.none) return fromText(s, cells, recordPosition, refs);
  switch (s.way) {
    case Way::Bits:
      return bitsShare(s, held);
    case Way::Rating:
      return static_cast<std::uint32_t>(ratingByte(std::bit_cast<float>(held))) << s.shift;
    case Way::AsColumn:
    case Way::Text:
    case Way::FromText:
      break;
  }
  return encodeNumber(*s.column, heldNumber(s.format, held), recordPosition, refs);
}

}  // namespace

WritePlan writePlan(const Table& table, std::size_t words, const views::Grid* grid) {
  WritePlan plan;
  plan.words = words;
  plan.heldColumns = grid ? static_cast<std::size_t>(grid->columnCount()) : 0;
  // Text indexes count the text columns in column order, as the loader
  // keeps their pointers.
  std::vector<int> textIndex(table.columns.size(), -1);
  int texts = 0;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    if (table.columns[i].kind == FieldKind::Text) textIndex[i] = texts++;
  }
  for (const std::size_t i : writeOrder(table)) {
    const Column& c = table.columns[i];
    const std::size_t word = wordIndex(c.field);
    if (c.kind == FieldKind::Detached || word >= words) continue;
    WriteStep step{.column = &c,
                   .gridColumn = static_cast<std::uint32_t>(i) + 1,
                   .word = static_cast<std::uint32_t>(word),
                   .textIndex = textIndex[i]};
    // A pointer or a real is the whole word.
    if (c.kind == FieldKind::Text || c.kind == FieldKind::Reference || c.kind == FieldKind::Real) step.keep = 0;
    const int column = static_cast<int>(step.gridColumn);
    if (c.kind == FieldKind::Text) {
      step.way = Way::Text;
    } else if (grid && column < grid->columnCount() && grid->columnFormat(column) == cellFormatOf(c)) {
      step.way = Way::AsColumn;
      step.format = cellFormatOf(c);
      step.none = views::noNumber(step.format);
      if (!shortWay(c, step)) continue;
    }
    plan.steps.push_back(step);
  }
  return plan;
}

void writeRecord(const Table& table, const WritePlan& plan, const RowCells& cells, std::span<std::uint8_t> record,
                 std::size_t recordPosition, const References& refs, std::span<std::uint32_t> sums,
                 const TextWriter& writeText) {
  const std::span<const std::uint32_t> held = cells.heldSlots();
  // Cells of a grid narrower than the plan's are read as their texts.
  const bool fromHeld = held.size() >= plan.heldColumns;
  for (const WriteStep& s : plan.steps) {
    const std::uint32_t slot = fromHeld && s.way >= Way::Bits ? held[s.gridColumn] : s.none;
    const std::uint32_t share = s.way == Way::Bits && slot != s.none
                                    ? bitsShare(s, slot)
                                    : otherShare(s, slot, cells, recordPosition, refs, writeText);
    sums[s.word] = (sums[s.word] & s.keep) + share;
  }
  container::writeLeWords(record, 0, sums.first(std::min(plan.words, sums.size())));
  if (table.hooks.completeRecord) table.hooks.completeRecord(cells, record);
}

}  // namespace tables
