// Player records for sample saves: every field a player column shows gets
// a value that loads and stores back unchanged; the bits no column shows
// keep the random bytes the record arrived with.
#include <algorithm>
#include <cstring>

#include "players/player_columns.h"
#include "sample/sample_save.h"
#include "tables/column.h"

namespace sample {

namespace {

using container::TableId;
using tables::FieldKind;
using PlayerColumn = tables::Column;

std::uint32_t random32(container::SyntheticSave& save) { return (save.random(65536) << 16) | save.random(65536); }

void writeField(std::span<std::uint8_t> record, const PlayerColumn& column, std::uint32_t value) {
  const container::FieldSpec& f = column.field;
  const std::uint32_t bitsMask = f.bits >= 32 ? 0xFFFFFFFFU : ((1U << f.bits) - 1U);
  std::uint32_t stored = container::readWord(record, f.offset);
  stored = (stored & ~(bitsMask << f.shift)) | ((value & bitsMask) << f.shift);
  container::writeLeUint(record, f.offset, f.width, stored);
}

// A value in [low, high] (both within 32 bits).
std::uint32_t between(container::SyntheticSave& save, std::int64_t low, std::int64_t high) {
  const auto span = static_cast<std::uint64_t>(high - low) + 1;
  const std::uint64_t pick = span > 0xFFFFFFFFULL ? random32(save) : save.random(static_cast<std::uint32_t>(span));
  return static_cast<std::uint32_t>(low + static_cast<std::int64_t>(pick % span));
}

// A bit field within its clamp (a larger value would come back clamped) and,
// where the column has edit limits, within them, so that a sample row can be
// typed or pasted back as it is.
std::uint32_t bitFieldValue(container::SyntheticSave& save, const PlayerColumn& column) {
  const std::int64_t largest = column.field.bits >= 32 ? 0xFFFFFFFFLL : (1LL << column.field.bits) - 1;
  std::int64_t high = column.field.clamp != 0 ? std::min(column.field.clamp, largest) : largest;
  std::int64_t low = 0;
  if (column.maximum > 0 && column.maximum >= column.minimum) {
    high = std::min<std::int64_t>(high, column.maximum);
    low = std::max<std::int64_t>(low, column.minimum);
  }
  return low <= high ? between(save, low, high) : save.random(static_cast<std::uint32_t>(high) + 1);
}

// A reference aimed at a real record, now and then a null one where a
// null pointer reads as "none" (its target lies before the table).
// Records past the largest index the edit check takes are left alone.
std::uint32_t referenceValue(container::SyntheticSave& save, const PlayerColumn& column, std::size_t position) {
  const TableId table = column.target;
  const container::TableRegion& region = save.region(table);
  const bool nullShowsNone = position < region.start + 1;
  if (nullShowsNone && (region.count == 0 || save.random(10) == 0)) return 0;
  const std::size_t records =
      column.maximum >= 0 ? std::min(region.count, static_cast<std::size_t>(column.maximum) + 1) : region.count;
  const std::size_t index = records == 0 ? 0 : save.random(static_cast<std::uint32_t>(records));
  const auto target = static_cast<std::int64_t>(region.start + index * container::infoOf(table).recordSize);
  return static_cast<std::uint32_t>(container::encodePointer(position, target));
}

std::uint32_t floatValue(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::uint32_t textValue(container::SyntheticSave& save, const PlayerColumn& column, std::size_t position) {
  std::string name;
  switch (column.field.offset) {
    case 0:
      name = save.fictionalName(container::NameKind::Last);
      break;
    case 4:
      name = save.fictionalName(container::NameKind::First);
      break;
    default:
      // Most players have no nickname.
      if (save.random(4) == 0) name = save.fictionalName(container::NameKind::Other);
  }
  return static_cast<std::uint32_t>(save.textPointer(position, name));
}

// The height (column 17) in quarter steps, the weight in half steps: exact
// in six significant digits.
std::uint32_t realValue(container::SyntheticSave& save, int number) {
  return number == 17 ? floatValue(160.0F + 0.25F * static_cast<float>(save.random(321)))
                      : floatValue(150.0F + 0.5F * static_cast<float>(save.random(401)));
}

std::uint32_t integerValue(container::SyntheticSave& save, const PlayerColumn& column) {
  // -1 ("none") up to the largest identifier the edit check takes.
  if (column.sign != tables::Sign::Unsigned)
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(save.random(32769)) - 1);
  return bitFieldValue(save, column);
}

std::uint32_t fieldValue(container::SyntheticSave& save, const PlayerColumn& column, int number,
                         std::size_t recordPosition) {
  const std::size_t position = recordPosition + column.field.offset;
  switch (column.kind) {
    case FieldKind::Integer:
      return integerValue(save, column);
    case FieldKind::Rating:
      return save.random(256);
    case FieldKind::Text:
      return textValue(save, column, position);
    case FieldKind::Reference:
      return referenceValue(save, column, position);
    case FieldKind::Real:
      return realValue(save, number);
    case FieldKind::DraftYear: {
      // Bytes 100-146 would show the same years as 0-46 and come back as those.
      const std::uint32_t b = save.random(209);
      return b < 100 ? b : b + 47;
    }
    case FieldKind::StatIndex: {
      // -1 or a statistics record the edit check accepts.
      const auto statCount = static_cast<std::uint32_t>(std::min<std::int64_t>(
          static_cast<std::int64_t>(save.region(TableId::PlayerStats).count), column.maximum + 1));
      return static_cast<std::uint32_t>(static_cast<std::int32_t>(save.random(statCount + 1)) - 1);
    }
    case FieldKind::Colour:
      // Opaque colours, the only ones the colour check accepts.
      return 0xFF000000U | (random32(save) & 0x00FFFFFFU);
    case FieldKind::Detached:
      break;
  }
  return 0;
}

// A value the player tables' own rule refuses (a free-throw animation the
// game cannot play) moves on to the next one the rule takes.
std::uint32_t acceptedByOwnRule(const PlayerColumn& column, int number, std::uint32_t value) {
  const auto ownCheck = players::playerTables().front().hooks.ownCheck;
  if (!ownCheck || column.kind != FieldKind::Integer || column.sign != tables::Sign::Unsigned || column.bias != 0)
    return value;
  static const views::Grid kNoGrid;
  const auto refused = [&](std::uint32_t v) {
    return ownCheck(kNoGrid, 1, number, {}, {std::to_string(v), views::CheckResult::Accepted}).result ==
           views::CheckResult::PutBack;
  };
  const auto highest = static_cast<std::uint32_t>(std::max<std::int64_t>(column.maximum, column.minimum));
  for (int tries = 0; refused(value) && tries < 256; ++tries)
    value = value >= highest ? static_cast<std::uint32_t>(column.minimum) : value + 1;
  return value;
}

void fillPlayer(container::SyntheticSave& save, TableId /*table*/, std::size_t /*index*/, std::size_t recordPosition,
                std::span<std::uint8_t> record) {
  const auto columns = players::playerColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // The free-agent flag lives in the pointer list the sample writes.
    if (columns[i].kind == FieldKind::Detached) continue;
    const int number = static_cast<int>(i) + 1;
    writeField(record, columns[i],
               acceptedByOwnRule(columns[i], number, fieldValue(save, columns[i], number, recordPosition)));
  }
}

}  // namespace

container::RecordFiller playerFiller(TableId table) {
  return container::isPlayerCategory(table) ? fillPlayer : nullptr;
}

}  // namespace sample
