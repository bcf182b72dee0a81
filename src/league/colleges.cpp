// The college table: a name, two identifiers, a nationality code and a flag
// per record; the bytes no column shows are kept as loaded.
#include "league/league_tables.h"

namespace league {

namespace {

using container::FieldSpec;
using tables::Column;
using tables::FieldKind;
using tables::Overflow;
using tables::Sign;
using views::CellKind;

// Nationality 127 means none; the byte's top bit is a flag of its own.
constexpr std::int64_t kNoNationality = 127;

constexpr Column kColumns[] = {
    {.title = "名称",
     .kind = FieldKind::Text,
     .field = FieldSpec{.offset = 0},
     .cell = CellKind::Text,
     .maximum = -1,
     .width = 120},
    {.title = "声音ID",
     .field = FieldSpec{.offset = 8, .width = 2, .bits = 16},
     .sign = Sign::NegativeIsNone,
     .overflow = Overflow::NegativeWraps,
     .minimum = -1,
     .maximum = 32767},
    {.title = "未知ID",
     .field = FieldSpec{.offset = 16, .width = 2, .bits = 16},
     .sign = Sign::NegativeIsNone,
     .overflow = Overflow::NegativeWraps,
     .minimum = -1,
     .maximum = 32767},
    {.title = "国籍编号",
     .field = FieldSpec{.offset = 12, .width = 1, .bits = 7},
     .noneCode = kNoNationality,
     .minimum = -1,
     .maximum = 126},
    {.title = "未知", .field = FieldSpec{.offset = 12, .width = 1, .shift = 7, .bits = 1}, .minimum = 0, .maximum = 1},
};

}  // namespace

tables::Table collegeTable(container::TableId id) {
  return {.id = id, .columns = kColumns, .kept = tables::KeptBits::Uncovered};
}

}  // namespace league
