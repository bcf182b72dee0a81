// Loading straight into the compact store and storing from the numbers it
// holds give exactly what going through every cell's text gives: the same
// texts, and the same record bytes when the grids are written back.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "container/save_tables.h"
#include "sample/sample_save.h"
#include "tables/field_codec.h"
#include "tables/table_engine.h"
#include "workbook/table_list.h"

namespace tables {
namespace {

struct Opened {
  container::Bytes image;
  container::SaveTables tables;
};

const Opened& realisticSample() {
  static const Opened opened = [] {
    Opened o;
    o.image = sample::writeSample({});
    if (!container::locateTables(o.image, container::SaveKind::Roster, o.tables)) std::abort();
    return o;
  }();
  return opened;
}

std::vector<const Table*> decodedTables() {
  std::vector<const Table*> decoded;
  for (const Table& t : workbook::allTables()) {
    if (t.decoded()) decoded.push_back(&t);
  }
  return decoded;
}

std::string nameOf(const ::testing::TestParamInfo<const Table*>& info) {
  std::string name(container::infoOf(info.param->id).slug);
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

// Records of any bytes: values above their clamps, high bits set, odd
// widths, kept bits of every pattern.
void fillWithRandomBytes(container::TableData& data, std::mt19937& random) {
  for (std::size_t k = 0; k < data.records.count(); ++k) {
    for (std::uint8_t& byte : data.records.record(k)) byte = static_cast<std::uint8_t>(random());
  }
}

}  // namespace

// The table's slug where a test lists its parameter, not an address.
void PrintTo(const Table* table, std::ostream* os) { *os << container::infoOf(table->id).slug; }

namespace {

class CompactStore : public ::testing::TestWithParam<const Table*> {
 protected:
  views::Grid loadedGrid(container::SaveTables& tables) const {
    views::Grid grid(container::pageOf(GetParam()->id));
    views::setupRowNumberColumn(grid);
    setupColumns(*GetParam(), grid);
    grid.setRowCount(static_cast<int>(tables.table(GetParam()->id).region.count) + 1);
    views::numberRows(grid);
    loadTable(*GetParam(), tables, grid);
    return grid;
  }

  // Every number cell of the loaded grid shows the text its field decodes
  // to one by one; returns how many of them hold their number.
  int expectCellsShowTheirDecodedFields(container::SaveTables& tables) const {
    const views::Grid grid = loadedGrid(tables);
    const Table& table = *GetParam();
    const container::TableData& data = tables.table(table.id);
    const References refs = References::of(tables);
    EXPECT_GT(data.records.count(), 0U);
    int held = 0;
    for (std::size_t k = 0; k < data.records.count(); ++k) {
      const int row = static_cast<int>(k) + 1;
      for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const Column& c = table.columns[i];
        const int column = static_cast<int>(i) + 1;
        if (c.kind == FieldKind::Text || c.kind == FieldKind::Detached) continue;
        const std::string decoded = decodeField(c, data.records.record(k), data.recordOffset(k), refs);
        if (grid.cell(row, column) != decoded) {
          ADD_FAILURE() << "record " << k << " column " << c.title << ": " << grid.cell(row, column) << " instead of "
                        << decoded;
          return held;
        }
        held += grid.storedBits(row, column).has_value() ? 1 : 0;
      }
    }
    return held;
  }
};

TEST_P(CompactStore, LoadedCellsShowTheTextsTheirFieldsDecodeTo) {
  container::SaveTables tables = realisticSample().tables;
  const int held = expectCellsShowTheirDecodedFields(tables);
  // The numbers are held as numbers, not as texts kept aside.
  if (held == 0) {
    for (const Column& c : GetParam()->columns) EXPECT_EQ(c.kind, FieldKind::Text) << c.title;
  }
}

// Loading takes a short way for plain bit fields and ratings; records of
// any bytes (values above their clamps, high bits set, odd widths) must
// still show what each field decodes to.
TEST_P(CompactStore, CellsOfAnyRecordBytesShowTheTextsTheirFieldsDecodeTo) {
  container::SaveTables tables = realisticSample().tables;
  std::mt19937 random(17);
  fillWithRandomBytes(tables.table(GetParam()->id), random);
  expectCellsShowTheirDecodedFields(tables);
}

// Stores `loaded` and the same cells as texts (in a grid whose every
// column holds text) into two copies of `tables`, and expects the same
// records from both.
void expectHeldNumbersWriteWhatTheirTextsWrite(const Table& table, container::SaveTables& fromNumbers,
                                               const views::Grid& loaded) {
  views::Grid texts(loaded.tag(), loaded.rowCount(), loaded.columnCount());
  for (int r = 0; r < loaded.rowCount(); ++r) {
    for (int c = 0; c < loaded.columnCount(); ++c) texts.setCell(r, c, loaded.cell(r, c));
  }
  container::SaveTables fromTexts = fromNumbers;
  for (container::SaveTables* tables : {&fromNumbers, &fromTexts}) {
    // Records start zeroed, so nothing of the file hides a field left unwritten.
    container::TableData& data = tables->table(table.id);
    for (std::size_t k = 0; k < data.records.count(); ++k) {
      for (std::uint8_t& byte : data.records.record(k)) byte = 0;
    }
    tables->pool().beginSave();
  }
  storeTable(table, fromNumbers, loaded);
  storeTable(table, fromTexts, texts);
  const container::TableData& a = fromNumbers.table(table.id);
  const container::TableData& b = fromTexts.table(table.id);
  for (std::size_t k = 0; k < a.records.count(); ++k) {
    const container::ByteSpan left = a.records.record(k);
    const container::ByteSpan right = b.records.record(k);
    ASSERT_TRUE(std::equal(left.begin(), left.end(), right.begin(), right.end())) << "record " << k;
  }
}

TEST_P(CompactStore, StoringHeldNumbersWritesWhatTheirTextsWrite) {
  container::SaveTables fromNumbers = realisticSample().tables;
  const views::Grid loaded = loadedGrid(fromNumbers);
  expectHeldNumbersWriteWhatTheirTextsWrite(*GetParam(), fromNumbers, loaded);
}

// A number a cell of its format may hold once edited or pasted: the field's
// edges and far beyond them, negative, a rating no byte loads as, any word;
// now and then a text the column holds aside.
void putOddValue(views::Grid& grid, int row, int column, std::mt19937& random) {
  static constexpr std::int32_t kIntegers[] = {0,    1,    -1,   2,     -2,     127,   128,       255,
                                               256,  -129, 1000, 32767, -32768, 65535, 65536,     -65537,
                                               1946, 1947, 2000, 2046,  2047,   1899,  INT32_MAX, -INT32_MAX};
  static constexpr float kSingles[] = {25.0F, 25.3F,  53.666668F, 110.0F, 110.4F, 24.9F, 0.0F,   -0.0F,
                                       -1.5F, 200.5F, 1e30F,      -1e30F, 1e-30F, 7.0F,  111.0F, 25.1F};
  static constexpr const char* kAside[] = {"", "007", "12abc", " 5", "-", "1e3", "ABCDEFGH", "nan"};
  if (random() % 16 == 0) {
    grid.setCell(row, column, kAside[random() % std::size(kAside)]);
    return;
  }
  switch (grid.columnFormat(column)) {
    case views::CellFormat::Integer:
      grid.setInteger(
          row, column,
          random() % 4 == 0 ? static_cast<std::int32_t>(random()) : kIntegers[random() % std::size(kIntegers)]);
      break;
    case views::CellFormat::Single:
      grid.setSingle(row, column,
                     random() % 4 == 0 ? static_cast<float>(random() % 100000) / 137.0F
                                       : kSingles[random() % std::size(kSingles)]);
      break;
    case views::CellFormat::Hex:
      grid.setHexWord(row, column, static_cast<std::uint32_t>(random()));
      break;
    case views::CellFormat::Text:
      break;
  }
}

// Storing takes each share straight from the number a cell holds by a plan
// worked out once per table; whatever the cells hold, and whatever bits
// the records kept at load, it must write what the texts write.
TEST_P(CompactStore, StoringAnyHeldNumbersWritesWhatTheirTextsWrite) {
  container::SaveTables fromNumbers = realisticSample().tables;
  std::mt19937 random(29);
  fillWithRandomBytes(fromNumbers.table(GetParam()->id), random);
  views::Grid loaded = loadedGrid(fromNumbers);
  for (int r = 1; r < loaded.rowCount(); ++r) {
    for (int c = 1; c < loaded.columnCount(); ++c) putOddValue(loaded, r, c, random);
  }
  expectHeldNumbersWriteWhatTheirTextsWrite(*GetParam(), fromNumbers, loaded);
}

INSTANTIATE_TEST_SUITE_P(EveryDecodedTable, CompactStore, ::testing::ValuesIn(decodedTables()), nameOf);

}  // namespace
}  // namespace tables
