/*
 * Saves each kind with tables, once from a file with a valid leading checksum and once from a file
 * without, and checks that the edited file keeps whichever it had. editSomeCell supplies the edit
 * without knowing the pages: it tries cells until one really changes. The last test pins the
 * checksum itself, its byte order and the bytes it covers.
 */
#include <gtest/gtest.h>

#include "container/checksum.h"
#include "save_file_fixture.h"
#include "workbook/workbook.h"

namespace save_file_test {
namespace {

using container::Bytes;
using container::SaveKind;

constexpr SaveKind kTableKinds[] = {SaveKind::Roster, SaveKind::Association,   SaveKind::MyPlayer,
                                    SaveKind::Legend, SaveKind::RegularSeason, SaveKind::Playoffs};

// Edits the first cell of any editable page that its check lets change:
// a number one higher (or lower), or a new text. False when no page takes
// an edit.
bool editSomeCell(workbook::Workbook& book) {
  for (int page = 1; page <= container::kPageCount; ++page) {
    if (!book.editable(page)) continue;
    // A reference to the live grid, so the comparison below sees the cell after the edit, while
    // before holds a copy of the old text.
    const views::Grid& grid = book.grid(page);
    for (int column = 1; column < grid.columnCount() && grid.rowCount() > 1; ++column) {
      const std::string before = grid.cell(1, column);
      std::vector<std::string> candidates{"新名字"};
      char* end = nullptr;
      const long long number = std::strtoll(before.c_str(), &end, 10);
      // The text is a number when strtoll stops at its end: "12" gives 13 and then 11, "12a" keeps
      // the new name. The empty text needs its own test, because strtoll stops at the end there
      // too.
      if (!before.empty() && end && *end == '\0') candidates = {std::to_string(number + 1), std::to_string(number - 1)};
      for (const std::string& text : candidates) {
        book.editCell(page, 1, column, text);
        // An edit that is turned down leaves the cell alone. A number at the top of its range can
        // thus refuse the first candidate and still take the second.
        if (grid.cell(1, column) != before) return true;
      }
    }
  }
  return false;
}

TEST(SaveChecksum, AnEditedSaveKeepsAValidLeadingChecksum) {
  TempFolder folder;
  for (SaveKind kind : kTableKinds) {
    const Bytes original = seasonSample(kind, true);
    ASSERT_TRUE(container::hasLeadingChecksum(original));
    const std::string path = folder.file("save" + std::string(container::kindExtension(kind)));
    writeAll(path, original);
    workbook::Workbook book;
    ASSERT_TRUE(book.open(path));
    EXPECT_TRUE(book.hasLeadingChecksum());
    // Skipping returns from the whole test, so the kinds after this one are not tried either.
    if (!editSomeCell(book)) GTEST_SKIP() << "no table takes an edit yet";
    ASSERT_TRUE(book.save(noBackup()).ok());
    const Bytes saved = readAll(path);
    EXPECT_TRUE(container::hasLeadingChecksum(saved)) << path;
    // The first four bytes are left out because they hold the sum: a new sum alone must not pass
    // for an edit.
    EXPECT_FALSE(std::equal(saved.begin() + 4, saved.end(), original.begin() + 4)) << "the edit reached the file";
    // Reopened, the sum still counts as the file's own.
    workbook::Workbook again;
    ASSERT_TRUE(again.open(path));
    EXPECT_TRUE(again.hasLeadingChecksum());
  }
}

TEST(SaveChecksum, AFileWithoutAChecksumGetsNoneInvented) {
  TempFolder folder;
  for (SaveKind kind : kTableKinds) {
    const Bytes original = seasonSample(kind, false);
    // The sample's first four bytes must not happen to match its sum, or the test would prove
    // nothing.
    ASSERT_FALSE(container::hasLeadingChecksum(original));
    const std::string path = folder.file("save" + std::string(container::kindExtension(kind)));
    writeAll(path, original);
    workbook::Workbook book;
    ASSERT_TRUE(book.open(path));
    EXPECT_FALSE(book.hasLeadingChecksum());
    ASSERT_TRUE(book.save(noBackup()).ok());
    EXPECT_EQ(readAll(path), original);  // unedited: byte for byte
    if (!editSomeCell(book)) GTEST_SKIP() << "no table takes an edit yet";
    ASSERT_TRUE(book.save(noBackup()).ok());
    const Bytes saved = readAll(path);
    // The rest of the file has changed by now, yet the four bytes where a sum would stand must be
    // the ones read.
    EXPECT_TRUE(std::equal(original.begin(), original.begin() + 4, saved.begin())) << path;
    EXPECT_FALSE(container::hasLeadingChecksum(saved));
  }
}

TEST(SaveChecksum, Crc32IsZlibsAndCoversEveryByteAfterTheFirstFour) {
  // The standard check value of CRC-32 over "123456789".
  const Bytes digits{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(container::crc32(digits), 0xCBF43926u);
  Bytes image{0, 0, 0, 0, '1', '2', '3', '4', '5', '6', '7', '8', '9'};
  // The sum of the nine digits, 0xCBF43926, goes over the four zeros with its low byte first, so
  // byte 0 is 0x26 and byte 3 is 0xCB.
  container::storeLeadingChecksum(image);
  EXPECT_EQ(image[0], 0x26);
  EXPECT_EQ(image[3], 0xCB);
  EXPECT_TRUE(container::hasLeadingChecksum(image));
  // Turns the final '9' into '8', which shows that the sum reaches the last byte.
  image.back() ^= 1;
  EXPECT_FALSE(container::hasLeadingChecksum(image));
  // Three bytes cannot hold a sum of four, and the answer is a plain false.
  EXPECT_FALSE(container::hasLeadingChecksum(Bytes{0, 0, 0}));
}

}  // namespace
}  // namespace save_file_test
