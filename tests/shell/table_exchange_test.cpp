// "导出当前表…", "导入到当前表…" and "导出全部表…" write and read the CSV and
// the XLSX workbook of corvane-cli export and import: an exported page comes
// back byte for byte, an edited one changes the ticked cells of its preview
// as one undo step, a sheet without 序号 finds its players by name and lists
// the rows it cannot place, a workbook holds the CSV's texts, and a file
// that does not fit changes nothing.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTreeWidget>
#include <map>

#include "exchange/csv.h"
#include "exchange/table_csv.h"
#include "exchange/xlsx_input.h"
#include "shell/file/csv_commands.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/page_catalog.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// Drives the window's export and import commands with preset dialog answers, then compares the
// files written and the grid that results. The fixture swaps the file dialogs for a stub, so a
// test names a path and triggers the real command. Imports mostly run in two stages: a preview is
// prepared from a file on disk, and applying that preview changes the book and its undo history.
// Refused files are checked through the message box text and an unmodified book. Grid row 0 holds
// the titles and column 0 the record number, so record n starts out in row n + 1.
constexpr int kPlayers = 1;

// Stands in for the file choosers and returns at once with whatever path the test stored. The
// returned optional is engaged even for a path nobody set, so this stub cannot play a cancelled
// dialog; a test has to set the path its command will ask for before triggering it.
class CsvDialogs : public shell::FileDialogs {
 public:
  QString writePath, readPath, folder, documentPath;
  std::optional<QString> chooseCsvToWrite(QWidget*, const QString&) override { return writePath; }
  std::optional<QString> chooseCsvToRead(QWidget*) override { return readPath; }
  std::optional<QString> chooseFolder(QWidget*) override { return folder; }
  std::optional<QString> chooseDocumentToWrite(QWidget*, const QString&, const QString&, const QString&) override {
    return documentPath;
  }
};

// A file that cannot be opened reads as empty bytes without failing the test here, so a missing
// export shows up only in the caller's own checks.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it. A failed open leaves only this helper, and the
// calling test runs on. WriteOnly truncates, so an existing file is replaced entirely.
void writeAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class TableExchangeTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    auto dialogs = std::make_unique<CsvDialogs>();
    // The raw pointer is taken before the move, since the window's file commands own the dialogs
    // afterwards. Tests change the paths through it while the window holds the object.
    dialogs_ = dialogs.get();
    window_->files().setDialogs(std::move(dialogs));
    // Tab indexes count from 0 and pages from 1. The export and import actions work on the current
    // page, so the players have to be in front.
    window_->tablePages()->setCurrentIndex(kPlayers - 1);
  }
  // The suffix of `name` matters: the same action is expected to write CSV for "players.csv" and a
  // workbook for "players.xlsx". The path comes back whether or not a file was written.
  QString exported(const QString& name) {
    dialogs_->writePath = folder_.filePath(name);
    window_->csvCommands().exportTableAction()->trigger();
    return dialogs_->writePath;
  }
  // The preview of importing `path` into the players, by 序号 or by name.
  std::unique_ptr<shell::ImportDialog> preview(const QString& path,
                                               exchange::ImportMatch match = exchange::ImportMatch::Record) {
    // Goes past the question of how to match rows, which the menu action asks first, so a test
    // using this helper answers one message box fewer. The result is null when the file is
    // refused, and the book stays untouched until applyImport gets the dialog.
    return window_->csvCommands().prepareImport(path, match);
  }
  // Looks the title up in grid row 0. ASSERT macros cannot be used in a function that returns a
  // value, so a missing title is recorded as a failure and the test goes on with column 0, the
  // record number.
  int columnTitled(const char* title) const {
    for (int column = 0; column < grid(kPlayers).columnCount(); ++column)
      if (grid(kPlayers).cell(0, column) == title) return column;
    ADD_FAILURE() << "no column " << title;
    return 0;
  }
  CsvDialogs* dialogs_ = nullptr;
};

// The rows of a document as a CSV reader gives them, without its byte
// order mark.
std::vector<exchange::CsvRow> csvRows(std::string document) {
  // The document is taken by value because the three bytes of the mark are cut from it. Left in,
  // they could end up in the first title and spoil a comparison with rows read from a workbook.
  if (document.starts_with("\xEF\xBB\xBF")) document.erase(0, 3);
  std::vector<exchange::CsvRow> rows;
  EXPECT_FALSE(exchange::parseCsv(document, rows));
  return rows;
}

// The rows of a workbook's sheet named by the page's tab texts.
std::vector<exchange::CsvRow> sheetRows(const QByteArray& workbook, int page, std::string* sheet = nullptr) {
  const container::TableInfo& info = container::infoOf(container::tableOfPage(page));
  exchange::XlsxRequest request;
  // Both language versions of the tab text are offered, so finding the sheet does not depend on
  // the language the workbook was written in.
  request.preferred = {std::string(info.tab), std::string(info.tabEn)};
  exchange::XlsxInput input;
  const container::ErrorMessage error = exchange::readXlsx(
      std::string_view(workbook.constData(), static_cast<std::size_t>(workbook.size())), request, input);
  // The message is streamed only when the check fails, which is exactly when `error` holds
  // something to dereference.
  EXPECT_FALSE(error) << *error;
  if (sheet) *sheet = input.sheet;
  return input.rows;
}

TEST_F(TableExchangeTest, AnEditedExportComesBackAsOneStepAndExportsByteForByte) {
  const QByteArray first = readAll(exported(QStringLiteral("players.csv")));
  ASSERT_TRUE(first.startsWith("\xEF\xBB\xBF"));

  // Record 1's fifth column gets another valid value.
  std::vector<exchange::CsvRow> rows;
  ASSERT_FALSE(exchange::parseCsv(std::string_view(first.constData(), static_cast<std::size_t>(first.size())), rows));
  // Row 0 is the title line and row 1 is record 0, so record 1 is rows[2]. The indexes match the
  // grid's, which is why cell(2, 5) is compared with rows[2][5] below.
  ASSERT_EQ(rows[2][0], "1");
  const std::string before = rows[2][5];
  // Picks a value sure to differ from the present one: "1" becomes "2" and anything else becomes
  // "1". An equal value would leave the preview with nothing to list.
  rows[2][5] = before == "1" ? "2" : "1";
  // The mark is put back by hand, and csvLine brings the line endings, as nothing is added between
  // rows. The byte comparison after the import relies on both.
  std::string edited = "\xEF\xBB\xBF";
  for (const exchange::CsvRow& row : rows) edited += exchange::csvLine(row);
  dialogs_->readPath = folder_.filePath(QStringLiteral("edited.csv"));
  writeAll(dialogs_->readPath, QByteArray::fromStdString(edited));

  const int steps = window_->history().stack().count();
  std::unique_ptr<shell::ImportDialog> shown = preview(dialogs_->readPath);
  ASSERT_NE(shown, nullptr);
  // The file carries the whole table, but only the cell that differs is listed.
  ASSERT_EQ(shown->list()->topLevelItemCount(), 1);
  EXPECT_EQ(shown->list()->topLevelItem(0)->text(0), QStringLiteral("1"));
  EXPECT_EQ(shown->list()->topLevelItem(0)->text(5), QStringLiteral("会修改"));
  EXPECT_EQ(window_->csvCommands().applyImport(*shown), 1);
  EXPECT_EQ(grid(kPlayers).cell(2, 5), rows[2][5]);
  EXPECT_TRUE(window_->book().modified());
  EXPECT_EQ(window_->history().stack().count(), steps + 1);
  EXPECT_EQ(readAll(exported(QStringLiteral("again.csv"))), QByteArray::fromStdString(edited));

  window_->history().undo();
  EXPECT_EQ(grid(kPlayers).cell(2, 5), before);
}

TEST_F(TableExchangeTest, AFileThatDoesNotFitChangesNothing) {
  dialogs_->readPath = folder_.filePath(QStringLiteral("wrong.csv"));
  writeAll(dialogs_->readPath, QByteArrayLiteral("序号,no such title\r\n0,1\r\n"));
  // The answers are used in order: the first box asks how to match rows, the second reports the
  // refusal. Record 0 exists, so the unknown title is what the file is refused for.
  MessageBoxAnswer answer({QStringLiteral("按序号匹配"), QMessageBox::Ok});
  window_->csvCommands().importTableAction()->trigger();
  ASSERT_EQ(answer.count(), 2);
  EXPECT_EQ(answer.buttonTexts().front(), QStringLiteral("按序号匹配"));
  EXPECT_TRUE(answer.texts()[1].contains(QStringLiteral("no such title"))) << answer.texts()[1].toStdString();
  EXPECT_FALSE(window_->book().modified());
}

TEST_F(TableExchangeTest, AWorkbookThatIsNotOneChangesNothing) {
  dialogs_->readPath = folder_.filePath(QStringLiteral("broken.xlsx"));
  // The first four bytes are the signature of a ZIP entry, which an XLSX file begins with, so a
  // look at the start alone would take this for a workbook.
  writeAll(dialogs_->readPath, QByteArrayLiteral("PK\x03\x04 not a workbook at all"));
  MessageBoxAnswer answer(QMessageBox::Ok);
  EXPECT_EQ(preview(dialogs_->readPath, exchange::ImportMatch::Name), nullptr);
  ASSERT_TRUE(answer.seen());
  EXPECT_TRUE(answer.text().contains(QStringLiteral("broken.xlsx"))) << answer.text().toStdString();
  EXPECT_FALSE(window_->book().modified());
}

// A NUL would cut a name short and stray bytes would become replacement
// characters; the whole file is refused, naming the cell, and no other cell
// of it is taken either.
struct UnusableCell {
  // Also becomes the suffix of the generated test's name, so it may hold only letters, digits and
  // underscores.
  const char* name;
  QByteArray text;
  // A part of the expected message, in UTF-8; the test looks for it inside the full text.
  const char* why;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UnusableCell. Without it a failure would print the struct's raw bytes.
void PrintTo(const UnusableCell& c, std::ostream* out) { *out << c.name; }

class TableExchangeUnusableCell : public TableExchangeTest, public ::testing::WithParamInterface<UnusableCell> {};

TEST_P(TableExchangeUnusableCell, RefusesTheFileNamingRecordAndColumnAndChangesNothing) {
  const std::string firstName = grid(kPlayers).cell(1, 2);
  const std::string secondName = grid(kPlayers).cell(3, 2);
  // Record 0 comes first in the file with a usable name that differs from its present one. If rows
  // were taken before the whole file was checked, the comparison of firstName at the end would
  // catch it.
  const QByteArray changed = QByteArray::fromStdString(firstName == "Lin" ? "Wang" : "Lin");
  dialogs_->readPath = folder_.filePath(QStringLiteral("bad.csv"));
  writeAll(dialogs_->readPath,
           QByteArrayLiteral("序号,姓\r\n0,") + changed + QByteArrayLiteral("\r\n2,") + GetParam().text + "\r\n");
  MessageBoxAnswer answer(QMessageBox::Ok);
  EXPECT_EQ(preview(dialogs_->readPath), nullptr);
  ASSERT_TRUE(answer.seen());
  EXPECT_TRUE(answer.text().contains(QStringLiteral("序号 2 的“姓”列"))) << answer.text().toStdString();
  EXPECT_TRUE(answer.text().contains(QString::fromUtf8(GetParam().why))) << answer.text().toStdString();
  EXPECT_FALSE(window_->book().modified());
  EXPECT_EQ(grid(kPlayers).cell(1, 2), firstName);
  EXPECT_EQ(grid(kPlayers).cell(3, 2), secondName);
}

// The explicit length 4 keeps the "u" behind the NUL, where a plain C string would end. 0xFF never
// occurs in UTF-8, so "W\xFFng" goes wrong at byte 2. 0xE9 announces a sequence of three bytes but
// only two are there, so that cell is wrong from byte 1.
INSTANTIATE_TEST_SUITE_P(Cases, TableExchangeUnusableCell,
                         ::testing::Values(UnusableCell{"nul_byte", QByteArray("Li\0u", 4), "NUL"},
                                           UnusableCell{"stray_byte", QByteArray("W\xFFng"), "第 2 个字节起不是 UTF-8"},
                                           UnusableCell{"cut_sequence", QByteArray("\xE9\x83"), "第 1 个字节"}),
                         [](const ::testing::TestParamInfo<UnusableCell>& c) { return std::string(c.param.name); });

TEST_F(TableExchangeTest, ExportAllWritesATableAFileAndAsksBeforeReplacing) {
  dialogs_->folder = folder_.filePath(QStringLiteral("tables"));
  ASSERT_TRUE(QDir().mkpath(dialogs_->folder));
  {
    // The folder is still empty, so choosing the format is the only question. The block ends this
    // answer's life before the second run sets up its own.
    MessageBoxAnswer csv(QStringLiteral("每表一个 CSV 文件"));
    window_->csvCommands().exportAllTablesAction()->trigger();
    EXPECT_EQ(csv.count(), 1);
  }
  const QDir tables(dialogs_->folder);
  EXPECT_EQ(tables.entryList(QDir::Files).size(), container::kPageCount);
  EXPECT_EQ(readAll(tables.filePath(QStringLiteral("players.csv"))), readAll(exported(QStringLiteral("one.csv"))));

  // Overwrites one exported file with a marker. The second run then has files to replace and asks
  // a second question; after No the marker must still be there.
  writeAll(tables.filePath(QStringLiteral("colleges.csv")), "kept");
  MessageBoxAnswer answer({QStringLiteral("每表一个 CSV 文件"), QMessageBox::No});
  window_->csvCommands().exportAllTablesAction()->trigger();
  EXPECT_EQ(answer.count(), 2);
  EXPECT_EQ(readAll(tables.filePath(QStringLiteral("colleges.csv"))), QByteArray("kept"));
}

// A season's sheet kept outside any save: no 序号, players by 姓 and 名. The
// preview lists the cells it would change and the rows it cannot place, and
// only the ticked cells change, as one step.
TEST_F(TableExchangeTest, ASheetByNameShowsItsPreviewAndTakesTheTickedCellsAsOneStep) {
  const int last = columnTitled("姓"), first = columnTitled("名"), dunk = columnTitled("技.扣篮");
  // Two players of one name, told apart by their birth dates alone, which
  // the sheet does not give.
  const int count = grid(kPlayers).rowCount() - 1;
  // Two players will share a name and two more need names of their own, hence at least four.
  // rowCount includes the title row, so `count` is also the row of the last player.
  ASSERT_GE(count, 4);
  window_->book().editCells(kPlayers, {{count, last, grid(kPlayers).cell(count - 1, last)},
                                       {count, first, grid(kPlayers).cell(count - 1, first)}});
  std::map<std::pair<std::string, std::string>, std::vector<int>> rowsOfName;
  for (int row = 1; row < grid(kPlayers).rowCount(); ++row)
    rowsOfName[{grid(kPlayers).cell(row, last), grid(kPlayers).cell(row, first)}].push_back(row);
  // The map is ordered by name, so these are the first two names held by a single player, not the
  // first two rows. `shared` ends as the last repeated name, which may be one the data already
  // had.
  std::vector<int> unique;
  std::pair<std::string, std::string> shared;
  for (const auto& [name, rows] : rowsOfName) {
    if (rows.size() == 1 && unique.size() < 2) unique.push_back(rows.front());
    if (rows.size() > 1) shared = name;
  }
  ASSERT_EQ(unique.size(), 2u);
  ASSERT_FALSE(shared.first.empty());
  // Gives "42", or "43" where the cell already holds 42, so both lines are real changes and show
  // up in the preview.
  const auto otherDunk = [&](int row) { return grid(kPlayers).cell(row, dunk) == "42" ? "43" : "42"; };
  const std::string taken = grid(kPlayers).cell(unique[0], dunk), left = grid(kPlayers).cell(unique[1], dunk);
  const auto line = [&](int row, const std::string& text) {
    return grid(kPlayers).cell(row, last) + "," + grid(kPlayers).cell(row, first) + "," + text + "\n";
  };
  // The rows shuffled, the key titled in English.
  const std::string wanted = otherDunk(unique[0]);
  const std::string sheet = "Last name,First name,技.扣篮\n" + line(unique[1], otherDunk(unique[1])) +
                            "Nobody,Atall,50\n" + line(unique[0], wanted) + shared.first + "," + shared.second +
                            ",60\n";
  dialogs_->readPath = folder_.filePath(QStringLiteral("season.csv"));
  writeAll(dialogs_->readPath, QByteArray::fromStdString(sheet));

  std::unique_ptr<shell::ImportDialog> shown = preview(dialogs_->readPath, exchange::ImportMatch::Name);
  ASSERT_NE(shown, nullptr);
  QTreeWidget* list = shown->list();
  ASSERT_EQ(list->topLevelItemCount(), 4);
  EXPECT_EQ(list->topLevelItem(0)->text(0).toStdString(), grid(kPlayers).cell(unique[1], 0));
  EXPECT_EQ(list->topLevelItem(0)->text(2), shell::columnTitleOf(window_->book(), kPlayers, dunk));
  EXPECT_EQ(list->topLevelItem(0)->text(5), QStringLiteral("会修改"));
  EXPECT_EQ(list->topLevelItem(1)->text(0).toStdString(), grid(kPlayers).cell(unique[0], 0));
  EXPECT_EQ(list->topLevelItem(2)->text(1), QStringLiteral("Nobody Atall"));
  EXPECT_EQ(list->topLevelItem(2)->text(5), QStringLiteral("找不到记录（第 3 行）"));
  EXPECT_TRUE(list->topLevelItem(3)->text(5).startsWith(QStringLiteral("不唯一（第 5 行）：序号 ")))
      << list->topLevelItem(3)->text(5).toStdString();
  // Rows without a single matching record offer no check box, so they cannot be ticked into the
  // import.
  for (int i = 2; i < 4; ++i) EXPECT_FALSE(list->topLevelItem(i)->flags() & Qt::ItemIsUserCheckable);
  EXPECT_TRUE(shown->summary()->text().contains(QStringLiteral("找不到记录的行 1 行；不唯一的行 1 行")))
      << shown->summary()->text().toStdString();

  // The first line is unticked: only the other player's cell changes.
  list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  const int steps = window_->history().stack().count();
  EXPECT_EQ(window_->csvCommands().applyImport(*shown), 1);
  EXPECT_EQ(window_->history().stack().count(), steps + 1);
  EXPECT_EQ(grid(kPlayers).cell(unique[0], dunk), wanted);
  EXPECT_EQ(grid(kPlayers).cell(unique[1], dunk), left);
  for (const int row : rowsOfName[shared]) EXPECT_NE(grid(kPlayers).cell(row, dunk), "60");

  window_->history().undo();
  EXPECT_EQ(grid(kPlayers).cell(unique[0], dunk), taken);
}

TEST_F(TableExchangeTest, AnXlsxOfTheCurrentPageHoldsTheCsvTexts) {
  const std::vector<exchange::CsvRow> csv = csvRows(readAll(exported(QStringLiteral("players.csv"))).toStdString());
  std::string sheet;
  // `sheet` receives the name of the sheet actually read, which must be the tab caption in the
  // window's current language.
  EXPECT_EQ(sheetRows(readAll(exported(QStringLiteral("players.xlsx"))), kPlayers, &sheet), csv);
  EXPECT_EQ(QString::fromStdString(sheet), shell::tabCaptionOf(kPlayers));
}

TEST_F(TableExchangeTest, AnXlsxOfAllPagesHoldsEveryTablesCsvTexts) {
  dialogs_->documentPath = folder_.filePath(QStringLiteral("season.xlsx"));
  MessageBoxAnswer answer(QStringLiteral("一个 Excel 工作簿"));
  window_->csvCommands().exportAllTablesAction()->trigger();
  EXPECT_EQ(answer.count(), 1);
  const QByteArray workbook = readAll(dialogs_->documentPath);
  std::vector<std::string> names;
  ASSERT_FALSE(exchange::xlsxSheetNames(std::string_view(workbook.constData(), workbook.size()), names));
  // Has to stop the test on a mismatch, because the loop indexes `names` by page - 1 and expects
  // the sheets in page order.
  ASSERT_EQ(names.size(), static_cast<std::size_t>(container::kPageCount));
  for (int page = 1; page <= container::kPageCount; ++page) {
    EXPECT_EQ(QString::fromStdString(names[page - 1]), shell::tabCaptionOf(page));
    // The expected texts come straight from the book, with titles in the window's title language,
    // so no CSV export is needed for comparison.
    EXPECT_EQ(sheetRows(workbook, page), csvRows(exchange::tableCsv(window_->book(), page, shell::titleLanguage())))
        << "page " << page;
  }
}

}  // namespace
}  // namespace shell_test
