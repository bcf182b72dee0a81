#include "tables/field_codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "views/cell_number.h"

namespace tables {

namespace {

using container::ByteSpan;
using container::FieldSpec;

// A 32-bit shift of a 32-bit value is undefined, hence the separate case; lowBits(5) is 31 and
// lowBits(32) has all bits set.
std::uint32_t lowBits(int bits) { return bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1u); }

// Places a stored value at its field's bits of the word.
std::uint32_t place(const FieldSpec& field, std::int64_t stored) {
  // The shift counts from the aligned word: offset 6 with shift 3 gives 8 * 2 + 3 = 19. From 32 on
  // the field has no bits in this word. The value is not cut to the field here, so a caller that
  // needs that must do it beforehand.
  const int shift = wordShift(field);
  if (shift >= 32) return 0;
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(stored) << shift);
}

// container::readWord, read at once where the word lies inside the record
// (nearly always): it is asked for every field of every record at Open.
inline std::uint32_t recordWord(ByteSpan record, std::size_t offset) {
  if constexpr (std::endian::native == std::endian::little) {
    // Subtracting, rather than adding 4 to the offset, cannot overflow for a huge offset. memcpy
    // also reads an offset that is not aligned, and it gives the right number only where the
    // machine is little-endian, hence the test above.
    if (offset < record.size() && record.size() - offset >= 4) {
      std::uint32_t word = 0;
      std::memcpy(&word, record.data() + offset, 4);
      return word;
    }
  }
  return container::readWord(record, offset);
}

// The order of the steps matters: the raw bits are cut out first, a column's own decode function
// then replaces all the remaining rules, and otherwise sign, none code, clamp, inversion and bias
// follow in turn.
std::int64_t decodeInteger(const Column& c, ByteSpan record) {
  const FieldSpec& f = c.field;
  std::uint32_t raw = recordWord(record, f.offset);
  // Four bytes were read; a narrower field must not see its neighbours, so a width of 2 keeps the
  // low 16 bits.
  if (f.width < 4) raw &= lowBits(8 * f.width);
  raw = f.shift >= 32 ? 0 : (raw >> f.shift) & lowBits(f.bits);
  if (c.decode) return c.decode(raw);
  std::int64_t value = raw;
  // With 4 bits a raw 13 has its top bit set and becomes 13 - 16 = -3.
  if (c.sign != Sign::Unsigned && f.bits > 0 && (raw >> (f.bits - 1)) != 0) value -= std::int64_t{1} << f.bits;
  // A whole 32-bit word is read as the field codec reads one: signed.
  if (f.bits >= 32) value = static_cast<std::int32_t>(raw);
  // The none code is compared with the raw bits, before clamp and bias can change them, and the -1
  // is returned without the bias.
  if (c.noneCode != kNoNoneCode && static_cast<std::int64_t>(raw) == c.noneCode) return -1;
  if (c.sign == Sign::NegativeIsNone && value < 0) return -1;
  // A clamp of 0 means no cap. The cap applies before the bias: clamp 10 and bias 1 show a stored
  // 13 as 11.
  if (f.clamp != 0 && value > f.clamp) value = f.clamp;
  if (c.inverted) value = 1 - value;
  return value + c.bias;
}

// Undoes the display rules in reverse order, with the none code taken first because the shown -1
// never had a bias. A clamp cannot be undone: the shown value is what gets stored.
std::int64_t encodeInteger(const Column& c, std::int64_t shown) {
  if (c.encode) return c.encode(shown);
  if (c.noneCode != kNoNoneCode && shown == -1) return c.noneCode;
  std::int64_t stored = (c.inverted ? 1 - shown : shown) - c.bias;
  switch (c.overflow) {
    case Overflow::Carries:
      break;
    case Overflow::Masked:
      // With 4 bits 18 is cut to 2, and -1 becomes 15.
      stored &= lowBits(c.field.bits);
      break;
    case Overflow::NegativeWraps:
      // With 4 bits -3 is stored as 13. A positive value that is too large is not cut by this
      // rule.
      if (stored < 0) stored += std::int64_t{1} << c.field.bits;
      break;
  }
  return stored;
}

// Index of the record a pointer aims at.
std::int64_t referenceIndex(const Column& c, std::int32_t stored, std::size_t position, const References& refs) {
  const References::Target& table = refs.of(c.target);
  if (c.none == NoneRule::ZeroIsNone && stored == 0) return -1;
  // `position` is the place of the pointer itself, not of its record.
  const std::int64_t target = container::pointerTarget(position, stored);
  // Before the table is none, also one less than a record before it, which
  // truncating the distance toward zero would show as record 0 and a save
  // would then turn into a real reference to record 0.
  if (c.none == NoneRule::BeforeTableIsNone && target < table.start) return -1;
  // A target inside a record counts for that record: with the table at 1000 and records of 100
  // bytes, 1250 gives index 2. The record size must not be zero.
  return (target - table.start) / table.recordSize;
}

std::uint32_t referencePointer(const Column& c, std::int64_t index, std::size_t position, const References& refs) {
  if (index == -1) return 0;
  const References::Target& table = refs.of(c.target);
  // Unsigned arithmetic: a pasted absurd index wraps instead of overflowing;
  // only the low 32 bits of the pointer are stored.
  const auto target = static_cast<std::int64_t>(
      static_cast<std::uint32_t>(static_cast<std::uint64_t>(table.start) +
                                 static_cast<std::uint64_t>(index) * static_cast<std::uint64_t>(table.recordSize)));
  return static_cast<std::uint32_t>(container::encodePointer(position, target));
}

// Converting a float outside the 64-bit range to an integer is undefined, so NaN and infinities
// give 0 and huge values stop at the limits. The bound 9.2e18 lies just below 2^63. Within the
// range -3.7 gives -3.
std::int64_t truncateReal(float value) {
  if (!std::isfinite(value)) return 0;
  const double v = std::trunc(static_cast<double>(value));
  if (v >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

}  // namespace

const References::Target& References::of(container::TableId id) const {
  switch (id) {
    case container::TableId::Players:
      return players;
    case container::TableId::Colleges:
      return colleges;
    case container::TableId::HeadShapes:
      return headShapes;
    // Every other table id falls back to the teams.
    default:
      return teams;
  }
}

double roundHalfAwayFromZero(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // The small addition lifts values that binary fractions leave just under a half: 1.005 to two
  // decimals scales to slightly less than 100.5 and still gives 1.01. Working on the magnitude
  // makes -2.5 round to -3, as 2.5 rounds to 3.
  const double scaled = std::fabs(value) * scale + 1e-12;
  double whole = std::floor(scaled);
  if (scaled - whole >= 0.5) whole += 1.0;
  const double magnitude = whole / scale;
  return value < 0 ? -magnitude : magnitude;
}

// Tells which member of FieldNumber carries the value: integer, single or word. decodeNumber()
// must fill the member that belongs to this format, since its callers choose by it; a truncated
// real therefore counts as an integer.
views::CellFormat cellFormatOf(const Column& c) {
  switch (c.kind) {
    case FieldKind::Text:
      return views::CellFormat::Text;
    case FieldKind::Real:
      return c.truncated ? views::CellFormat::Integer : views::CellFormat::Single;
    case FieldKind::Rating:
      return views::CellFormat::Single;
    case FieldKind::Colour:
      return views::CellFormat::Hex;
    case FieldKind::Integer:
    case FieldKind::Reference:
    case FieldKind::StatIndex:
    case FieldKind::DraftYear:
    case FieldKind::Detached:
      break;
  }
  return views::CellFormat::Integer;
}

namespace {

// A field's value in the form its cell shows it (cellFormatOf).
FieldNumber decodeNumber(const Column& c, ByteSpan record, std::size_t recordPosition, const References& refs) {
  const FieldSpec& f = c.field;
  FieldNumber n;
  switch (c.kind) {
    case FieldKind::Integer:
      n.integer = decodeInteger(c, record);
      break;
    case FieldKind::Reference: {
      const auto stored = static_cast<std::int32_t>(recordWord(record, f.offset));
      n.integer = referenceIndex(c, stored, recordPosition + f.offset, refs);
      break;
    }
    case FieldKind::StatIndex: {
      const std::int64_t stat = container::readLeInt(record, f.offset, 2);
      n.integer = stat > refs.statCount ? -1 : stat;
      break;
    }
    case FieldKind::Real: {
      const float value = std::bit_cast<float>(recordWord(record, f.offset));
      if (c.truncated) {
        n.integer = truncateReal(value);
      } else {
        n.single = value;
      }
      break;
    }
    case FieldKind::Rating:
      // Byte 10 gives 28.333 and shows as 28.3.
      n.single = static_cast<float>(
          roundHalfAwayFromZero(static_cast<double>(container::readLeInt(record, f.offset, 1)) / 3.0 + 25.0, 1));
      break;
    case FieldKind::DraftYear: {
      const std::int64_t year = container::readLeInt(record, f.offset, 1) + 1900;
      // Byte 46 gives 1946 and so becomes 2046, while byte 47 stays 1947.
      n.integer = year < 1947 ? year + 100 : year;
      break;
    }
    case FieldKind::Colour:
      n.word = recordWord(record, f.offset);
      break;
    case FieldKind::Detached:
    case FieldKind::Text:
      break;
  }
  return n;
}

}  // namespace

std::string decodeField(const Column& c, ByteSpan record, std::size_t recordPosition, const References& refs) {
  // The text itself lies in the string pool, which is not at hand here.
  if (c.kind == FieldKind::Text) return {};
  const FieldNumber n = decodeNumber(c, record, recordPosition, refs);
  switch (cellFormatOf(c)) {
    case views::CellFormat::Single:
      return views::formatSingle(n.single);
    case views::CellFormat::Hex:
      return container::hexTextFormat(n.word, 8);
    case views::CellFormat::Integer:
    case views::CellFormat::Text:
      break;
  }
  return std::to_string(n.integer);
}

namespace {

std::uint8_t roundedRatingByte(float single) {
  const double steps = (static_cast<double>(single) - 25.0) * 3.0;
  if (!std::isfinite(steps)) return 0;
  return static_cast<std::uint8_t>(static_cast<std::int64_t>(roundHalfAwayFromZero(steps, 0)) & 0xFF);
}

// A rating byte's value as its cell holds it, and the byte that value is
// stored as again. There are only 256 of them, and a full roster has
// millions of rating cells: each is worked out once.
struct Ratings {
  std::array<float, 256> values{};
  std::array<std::uint8_t, 256> bytes{};
};

const Ratings& ratings() {
  static const Ratings kRatings = [] {
    Ratings r;
    for (std::size_t b = 0; b < r.values.size(); ++b) {
      r.values[b] =
          views::canonicalSingle(static_cast<float>(roundHalfAwayFromZero(static_cast<double>(b) / 3.0 + 25.0, 1)));
      r.bytes[b] = roundedRatingByte(r.values[b]);
    }
    return r;
  }();
  return kRatings;
}

float ratingValue(std::uint8_t stored) { return ratings().values[stored]; }

// One field into its cell (decodeInto); inline, so that a record's loop
// runs without a call per field.
inline void putDecoded(const Column& c, ByteSpan record, std::size_t recordPosition, const References& refs,
                       views::Grid& grid, int row, int gridColumn) {
  switch (c.kind) {
    case FieldKind::Text:
      // The cell is left untouched; a text column has to be filled elsewhere.
      return;
    case FieldKind::Rating:
      // A byte past the record reads as 0, as readLeInt reads it.
      grid.setCanonicalSingle(row, gridColumn,
                              ratingValue(c.field.offset < record.size() ? record[c.field.offset] : std::uint8_t{0}));
      return;
    default:
      break;
  }
  const FieldNumber n = decodeNumber(c, record, recordPosition, refs);
  switch (cellFormatOf(c)) {
    case views::CellFormat::Single:
      grid.setSingle(row, gridColumn, n.single);
      return;
    case views::CellFormat::Hex:
      grid.setHexWord(row, gridColumn, n.word);
      return;
    case views::CellFormat::Integer:
    case views::CellFormat::Text:
      break;
  }
  // A truncated real can exceed 32 bits, for example 1e10, and then takes the wider setCell().
  if (n.integer >= INT32_MIN && n.integer <= INT32_MAX) {
    grid.setInteger(row, gridColumn, static_cast<std::int32_t>(n.integer));
  } else {
    grid.setCell(row, gridColumn, static_cast<long long>(n.integer));
  }
}

}  // namespace

void decodeInto(const Column& c, ByteSpan record, std::size_t recordPosition, const References& refs, views::Grid& grid,
                int row, int gridColumn) {
  putDecoded(c, record, recordPosition, refs, grid, row, gridColumn);
}

// The steps point into `columns`, which must outlive them and must not move. Text columns get no
// step but still count, so the column at index 3 goes to grid column 4 whatever comes before it.
std::vector<DecodeStep> decodeSteps(std::span<const Column> columns) {
  std::vector<DecodeStep> steps;
  steps.reserve(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const Column& c = columns[i];
    if (c.kind == FieldKind::Text) continue;
    DecodeStep step{.column = &c, .gridColumn = static_cast<int>(i) + 1, .offset = c.field.offset};
    if (c.kind == FieldKind::Rating) step.way = DecodeStep::Way::Rating;
    // Plain bits: no rule of the table's own, no sign, no none code, not
    // inverted, at most a positive clamp, and a bias that keeps every value
    // in 32 bits.
    const FieldSpec& f = c.field;
    constexpr std::int64_t kSmall = std::int64_t{1} << 30;
    // The limits keep the sum in decodeRecordInto() within a signed 32-bit integer: at most 30
    // bits give 2^30 - 1, and a bias of 2^30 takes that to 2^31 - 1, the largest value. A column
    // that fails the test is read through putDecoded(), or by its table of values if it is a
    // rating.
    if (c.kind == FieldKind::Integer && !c.decode && c.sign == Sign::Unsigned && c.noneCode == kNoNoneCode &&
        !c.inverted && f.bits < 31 && f.shift < 32 && f.clamp >= 0 && f.clamp <= kSmall && c.bias >= -kSmall &&
        c.bias <= kSmall) {
      step.way = DecodeStep::Way::Bits;
      step.shift = f.shift;
      step.mask = lowBits(f.bits);
      // decodeInteger() cuts to the width before it shifts; here the shift comes first, so the
      // width's mask is shifted too. Width 1, shift 3 and 8 bits leave the mask 31.
      if (f.width < 4) step.mask &= lowBits(8 * f.width) >> f.shift;
      // No clamp becomes the largest value, so that the minimum taken later needs no test of its
      // own.
      step.clamp = f.clamp == 0 ? 0xFFFFFFFFU : static_cast<std::uint32_t>(f.clamp);
      step.bias = static_cast<std::int32_t>(c.bias);
    }
    steps.push_back(step);
  }
  return steps;
}

void decodeRecordInto(std::span<const DecodeStep> steps, ByteSpan record, std::size_t recordPosition,
                      const References& refs, views::Grid& grid, int row) {
  for (const DecodeStep& step : steps) {
    switch (step.way) {
      case DecodeStep::Way::Bits: {
        // Must give what decodeInteger() gives for the same column: with shift 4, mask 15, clamp
        // 10 and bias 1, the word 0xD0 yields 13, then 10, then 11.
        const std::uint32_t raw = (recordWord(record, step.offset) >> step.shift) & step.mask;
        grid.setInteger(row, step.gridColumn, static_cast<std::int32_t>(std::min(raw, step.clamp)) + step.bias);
        break;
      }
      case DecodeStep::Way::Rating:
        grid.setCanonicalSingle(row, step.gridColumn,
                                ratingValue(step.offset < record.size() ? record[step.offset] : std::uint8_t{0}));
        break;
      case DecodeStep::Way::AsColumn:
        putDecoded(*step.column, record, recordPosition, refs, grid, row, step.gridColumn);
        break;
    }
  }
}

FieldNumber readField(const Column& c, std::string_view cell) {
  FieldNumber n;
  switch (c.kind) {
    // A truncated real is read as a single as well, since encodeNumber() writes its bits from that
    // member.
    case FieldKind::Real:
    case FieldKind::Rating:
      n.single = views::cellSingle(cell);
      break;
    case FieldKind::Colour:
      n.word = container::hexTextParse(cell);
      break;
    case FieldKind::Integer:
    case FieldKind::Reference:
    case FieldKind::StatIndex:
    case FieldKind::DraftYear:
      n.integer = views::cellInteger(cell);
      break;
    case FieldKind::Text:
    case FieldKind::Detached:
      break;
  }
  return n;
}

FieldNumber heldNumber(views::CellFormat format, std::uint32_t bits) {
  // A held number's text is its canonical text, which reads back as the
  // number itself: the same value the text path gives, without the text.
  FieldNumber n;
  switch (format) {
    case views::CellFormat::Integer:
      n.integer = static_cast<std::int32_t>(bits);
      // A truncated real is shown as an integer and written as a single.
      n.single = static_cast<float>(static_cast<std::int32_t>(bits));
      break;
    case views::CellFormat::Single:
      n.single = std::bit_cast<float>(bits);
      break;
    case views::CellFormat::Hex:
      n.word = bits;
      break;
    case views::CellFormat::Text:
      break;
  }
  return n;
}

std::uint8_t ratingByte(float single) {
  // A rating cell nearly always holds one of the 256 values a byte loads
  // as, whose bytes are looked up; any other value is rounded.
  const Ratings& r = ratings();
  const float steps = (single - 25.0F) * 3.0F;
  if (steps >= 0.0F && steps < 255.5F) {
    const auto guess = static_cast<std::uint8_t>(steps + 0.5F);
    if (std::bit_cast<std::uint32_t>(r.values[guess]) == std::bit_cast<std::uint32_t>(single)) return r.bytes[guess];
  }
  return roundedRatingByte(single);
}

std::uint32_t encodeNumber(const Column& c, const FieldNumber& n, std::size_t recordPosition, const References& refs) {
  switch (c.kind) {
    case FieldKind::Integer:
      return place(c.field, encodeInteger(c, n.integer));
    case FieldKind::Reference:
      return referencePointer(c, n.integer, recordPosition + c.field.offset, refs);
    case FieldKind::StatIndex:
      return place(c.field, n.integer < 0 ? n.integer + 65536 : n.integer);
    case FieldKind::Real:
      return std::bit_cast<std::uint32_t>(n.single);
    case FieldKind::Rating:
      return place(c.field, ratingByte(n.single));
    case FieldKind::DraftYear: {
      const std::int64_t year = n.integer;
      return place(c.field, year >= 2000 && year <= 2046 ? year - 2000 : year - 1900);
    }
    case FieldKind::Colour:
      return n.word;
    case FieldKind::Text:
    case FieldKind::Detached:
      break;
  }
  return 0;
}

std::uint32_t encodeField(const Column& c, std::string_view cell, std::size_t recordPosition, const References& refs) {
  return encodeNumber(c, readField(c, cell), recordPosition, refs);
}

}  // namespace tables
