// The college table: a name, two identifiers, a nationality code and a flag
// per record; the bytes no column shows are kept as loaded.
#include "league/league_tables.h"
#include "league/shared_columns.h"

namespace league {

namespace {

using container::FieldSpec;
using tables::Column;

// Nationality 127 means none; the byte's top bit is a flag of its own.
constexpr std::int64_t kNoNationality = 127;

constexpr Column kColumns[] = {
    textColumn("名称", "Name", 0),
    identifierColumn("声音ID", "Voice ID", 8),
    identifierColumn("未知ID", "Unknown ID", 16),
    {.title = "国籍编号",
     .titleEn = "Nationality code",
     .field = FieldSpec{.offset = 12, .width = 1, .bits = 7},
     .noneCode = kNoNationality,
     .minimum = -1,
     .maximum = 126},
    {.title = "未知",
     .titleEn = "Unknown",
     .field = FieldSpec{.offset = 12, .width = 1, .shift = 7, .bits = 1},
     .minimum = 0,
     .maximum = 1},
};

}  // namespace

tables::Table collegeTable(container::TableId id) {
  return {.id = id, .columns = kColumns, .kept = tables::KeptBits::Uncovered};
}

}  // namespace league
