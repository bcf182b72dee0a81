// The first- and last-name lists: a name, two voice identifiers, a
// nationality and the "唯一" flag a record.
#include "league/league_tables.h"
#include "league/shared_columns.h"

namespace league {

namespace {

using container::FieldSpec;
using tables::Column;

constexpr std::int64_t kNoNationality = 255;
// The "唯一" flag is set only by this exact 32-bit pattern at byte 9.
constexpr std::uint32_t kUniquePattern = 0x7F;

// 255 means none; any other code carries a stray top bit the game ignores.
std::int64_t nationalityOf(std::uint32_t byte) { return byte == kNoNationality ? -1 : std::int64_t{byte % 128}; }

std::int64_t uniqueOf(std::uint32_t pattern) { return pattern == kUniquePattern ? 1 : 0; }
std::int64_t uniquePattern(std::int64_t flag) { return flag * kUniquePattern; }

constexpr Column kColumns[] = {
    textColumn("姓名", "Name", 0),
    identifierColumn("声音ID1", "Voice ID 1", 4),
    identifierColumn("声音ID2", "Voice ID 2", 6),
    {.title = "国籍",
     .titleEn = "Nationality",
     .field = FieldSpec{.offset = 8, .width = 1, .bits = 8},
     .noneCode = kNoNationality,
     .decode = nationalityOf,
     .minimum = -1,
     .maximum = 127},
    {.title = "唯一",
     .titleEn = "Unique",
     .field = FieldSpec{.offset = 9, .width = 4, .bits = 32},
     .decode = uniqueOf,
     .encode = uniquePattern,
     .minimum = 0,
     .maximum = 1},
};

}  // namespace

tables::Table nameTable(container::TableId id) { return {.id = id, .columns = kColumns}; }

}  // namespace league
