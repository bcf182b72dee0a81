/*
 * Converts one column of a player record between its stored bits and the text of its grid cell.
 * Decoding switches on the column's kind, reads the field's bytes and formats them; encoding
 * parses the cell and returns a 32-bit word with the value already shifted to its place. Team,
 * college and head-shape references are stored as pointers relative to the field itself, so both
 * directions need the record's position and the table starts gathered in ReferencedTables. Text
 * and free-agent columns carry no value through here: they decode to an empty string and encode to
 * 0.
 */
#include "players/player_fields.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "views/cell_number.h"

namespace players {

namespace {

using container::ByteSpan;

// The longest long long takes 20 characters, so 24 always suffice; to_chars writes no terminator,
// hence the end taken from result.ptr.
std::string decimal(long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// 256 to the power of the field's byte position inside its word, times the
// column's multiplier: the factor that places a value in its word.
std::uint64_t placeFactor(const PlayerColumn& column) {
  return static_cast<std::uint64_t>(column.multiplier) << (8 * (column.field.offset % 4));
}

// Does not cut the value to its field: a negative sets every higher bit as well. With factor 1, -1
// gives 0xFFFFFFFF, but masked to 0xFFFF beforehand it gives 0x0000FFFF and leaves the upper half
// of the word alone.
std::uint32_t place(const PlayerColumn& column, long long value) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) * placeFactor(column));
}

std::int64_t readBits(const PlayerColumn& column, ByteSpan record) {
  const container::FieldSpec& f = column.field;
  const auto raw = static_cast<std::uint32_t>(container::readLeInt(record, f.offset, f.width));
  return container::extractBits(raw, f.shift, f.bits, f.clamp);
}

// Index of the record a reference points at: -1 for any target before the
// table, also one less than a record before it, which truncating the
// distance toward zero would show as record 0 and a save would then turn
// into a real reference to record 0.
long long referenceIndex(std::int64_t target, const ReferencedTables::Table& table) {
  const auto start = static_cast<std::int64_t>(table.start);
  if (target < start) return -1;
  // A target inside a record counts as that record: with start 1000 and size 100, 1250 gives 2.
  // There is no upper limit, so a target past the table gives an index beyond its last record.
  return (target - start) / static_cast<std::int64_t>(table.recordSize);
}

}  // namespace

// Takes the starts and the count as they are now; if a table moves or grows afterwards, a new call
// is needed.
ReferencedTables ReferencedTables::of(const container::SaveTables& tables) {
  auto tableOf = [&](container::TableId id) {
    return Table{tables.region(id).start, container::infoOf(id).recordSize};
  };
  ReferencedTables r;
  r.teams = tableOf(container::TableId::Teams);
  r.colleges = tableOf(container::TableId::Colleges);
  r.headShapes = tableOf(container::TableId::HeadShapes);
  // Stat references are stored as plain indexes, so the count is enough and no start is kept.
  r.statCount = tables.region(container::TableId::PlayerStats).count;
  return r;
}

const ReferencedTables::Table& ReferencedTables::forKind(FieldKind kind) const {
  switch (kind) {
    case FieldKind::CollegeRef:
      return colleges;
    case FieldKind::HeadShapeRef:
      return headShapes;
    // Meant for the three reference kinds only; any other kind silently gets the teams table too.
    default:
      return teams;
  }
}

double roundHalfAwayFromZero(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Works on the magnitude so that -2.5 becomes -3, not -2. The tiny addend lifts products that
  // binary fractions leave just under a half: 1.005 to two decimals scales to 100.49999999999999
  // and must still become 1.01.
  const double scaled = std::fabs(value) * scale + 1e-12;
  double whole = std::floor(scaled);
  if (scaled - whole >= 0.5) whole += 1.0;
  const double magnitude = whole / scale;
  return value < 0 ? -magnitude : magnitude;
}

std::string decodePlayerField(const PlayerColumn& column, ByteSpan record, std::size_t recordPosition,
                              const ReferencedTables& referenced) {
  const container::FieldSpec& f = column.field;
  switch (column.kind) {
    case FieldKind::BitField:
    case FieldKind::Unsigned16:
    case FieldKind::Byte:
      return decimal(readBits(column, record));
    case FieldKind::InvertedBit:
      return decimal(1 - readBits(column, record));
    case FieldKind::TeamRef:
    case FieldKind::CollegeRef:
    case FieldKind::HeadShapeRef: {
      // The pointer counts from the field's own position, so the same four bytes name different
      // targets in different records.
      const std::size_t position = recordPosition + f.offset;
      const auto value = static_cast<std::int32_t>(container::readLeInt(record, f.offset, 4));
      return decimal(referenceIndex(container::pointerTarget(position, value), referenced.forKind(column.kind)));
    }
    case FieldKind::Float: {
      const std::uint32_t bits = container::readWord(record, f.offset);
      float value;
      std::memcpy(&value, &bits, sizeof value);
      return views::formatSingle(value);
    }
    case FieldKind::DraftYear: {
      // One byte covers 1947 to 2046: 96 shows 1996, while 46 would be 1946 and so shows 2046.
      const long long year = container::readLeInt(record, f.offset, 1) + 1900;
      return decimal(year < 1947 ? year + 100 : year);
    }
    case FieldKind::Signed16:
      return decimal(container::readLeInt(record, f.offset, 2));
    case FieldKind::Photo: {
      const long long photo = container::readLeInt(record, f.offset, 2);
      // Values below -1 all show as -1, so encoding that cell gives 0xFFFF, not the original
      // number.
      return decimal(photo < -1 ? -1 : photo);
    }
    case FieldKind::StatRef: {
      const long long stat = container::readLeInt(record, f.offset, 2);
      return decimal(stat > static_cast<long long>(referenced.statCount) ? -1 : stat);
    }
    case FieldKind::Rating: {
      // Three stored steps make one point, starting at 25: byte 100 shows 58.3. The one-decimal
      // rounding shifts a value by at most 0.15 step, so encoding finds the same byte again.
      const double shown =
          roundHalfAwayFromZero(static_cast<double>(container::readLeInt(record, f.offset, 1)) / 3.0 + 25.0, 1);
      return views::formatSingle(static_cast<float>(shown));
    }
    case FieldKind::Int32:
      return decimal(container::readLeInt(record, f.offset, 4));
    case FieldKind::HexColour:
      return container::hexTextFormat(container::readWord(record, f.offset), 8);
    case FieldKind::Text:
    case FieldKind::FreeAgent:
      break;
  }
  return {};
}

std::uint32_t encodePlayerField(const PlayerColumn& column, std::string_view cell, std::size_t recordPosition,
                                const ReferencedTables& referenced) {
  switch (column.kind) {
    case FieldKind::BitField:
      return place(column, views::cellInteger(cell));
    case FieldKind::InvertedBit:
      return place(column, 1 - views::cellInteger(cell));
    case FieldKind::Unsigned16:
    case FieldKind::Signed16:
    case FieldKind::Photo:
      return place(column, views::cellInteger(cell) & 0xFFFF);
    case FieldKind::Byte:
      return place(column, views::cellInteger(cell) & 0xFF);
    case FieldKind::StatRef: {
      const long long stat = views::cellInteger(cell);
      // Wraps -1 to 65535, which keeps the sign bits out of the rest of the word.
      return place(column, stat < 0 ? stat + 65536 : stat);
    }
    case FieldKind::DraftYear: {
      const long long year = views::cellInteger(cell);
      // Reverses the century rule of decoding: 2046 stores 46, 1996 stores 96.
      return place(column, year >= 2000 && year <= 2046 ? year - 2000 : year - 1900);
    }
    case FieldKind::Rating: {
      const double steps = (static_cast<double>(views::cellSingle(cell)) - 25.0) * 3.0;
      // Converting NaN or infinity to an integer is undefined, so such a cell stores 0.
      if (!std::isfinite(steps)) return 0;
      return place(column, static_cast<long long>(roundHalfAwayFromZero(steps, 0)) & 0xFF);
    }
    case FieldKind::TeamRef:
    case FieldKind::CollegeRef:
    case FieldKind::HeadShapeRef: {
      const long long index = views::cellInteger(cell);
      // -1 stands for no record and is stored as a zero pointer instead of being turned into a
      // position before the table.
      if (index == -1) return 0;
      const ReferencedTables::Table& table = referenced.forKind(column.kind);
      // Unsigned arithmetic: a pasted absurd index wraps instead of overflowing.
      const auto target = static_cast<std::int64_t>(static_cast<std::uint64_t>(table.start) +
                                                    static_cast<std::uint64_t>(index) * table.recordSize);
      return static_cast<std::uint32_t>(container::encodePointer(recordPosition + column.field.offset, target));
    }
    case FieldKind::Float: {
      const float value = views::cellSingle(cell);
      std::uint32_t bits;
      std::memcpy(&bits, &value, sizeof bits);
      // Floats, like pointers, Int32 and colours, fill the whole word and therefore skip place().
      return bits;
    }
    case FieldKind::Int32:
      return static_cast<std::uint32_t>(views::cellInteger(cell));
    case FieldKind::HexColour:
      return container::hexTextParse(cell);
    case FieldKind::Text:
    case FieldKind::FreeAgent:
      break;
  }
  return 0;
}

}  // namespace players
