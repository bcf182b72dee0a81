// "导出当前表…", "导入到当前表…" and "导出全部表…" write and read the CSV of
// corvane-cli export and import: an exported page comes back byte for byte,
// an edited one changes its cells as one undo step, and a file that does
// not fit changes nothing.
#include <QDir>
#include <QFile>

#include "exchange/csv.h"
#include "shell/file/csv_commands.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

constexpr int kPlayers = 1;

class CsvDialogs : public shell::FileDialogs {
 public:
  QString writePath, readPath, folder;
  std::optional<QString> chooseCsvToWrite(QWidget*, const QString&) override { return writePath; }
  std::optional<QString> chooseCsvToRead(QWidget*) override { return readPath; }
  std::optional<QString> chooseFolder(QWidget*) override { return folder; }
};

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    dialogs_ = dialogs.get();
    window_->files().setDialogs(std::move(dialogs));
    window_->tablePages()->setCurrentIndex(kPlayers - 1);
  }
  QString exported(const QString& name) {
    dialogs_->writePath = folder_.filePath(name);
    window_->csvCommands().exportTableAction()->trigger();
    return dialogs_->writePath;
  }
  CsvDialogs* dialogs_ = nullptr;
};

TEST_F(TableExchangeTest, AnEditedExportComesBackAsOneStepAndExportsByteForByte) {
  const QByteArray first = readAll(exported(QStringLiteral("players.csv")));
  ASSERT_TRUE(first.startsWith("\xEF\xBB\xBF"));

  // Record 1's fifth column gets another valid value.
  std::vector<exchange::CsvRow> rows;
  ASSERT_FALSE(exchange::parseCsv(std::string_view(first.constData(), static_cast<std::size_t>(first.size())), rows));
  ASSERT_EQ(rows[2][0], "1");
  const std::string before = rows[2][5];
  rows[2][5] = before == "1" ? "2" : "1";
  std::string edited = "\xEF\xBB\xBF";
  for (const exchange::CsvRow& row : rows) edited += exchange::csvLine(row);
  dialogs_->readPath = folder_.filePath(QStringLiteral("edited.csv"));
  writeAll(dialogs_->readPath, QByteArray::fromStdString(edited));

  const int steps = window_->history().stack().count();
  window_->csvCommands().importTableAction()->trigger();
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
  MessageBoxAnswer answer(QMessageBox::Ok);
  window_->csvCommands().importTableAction()->trigger();
  ASSERT_TRUE(answer.seen());
  EXPECT_TRUE(answer.text().contains(QStringLiteral("no such title"))) << answer.text().toStdString();
  EXPECT_FALSE(window_->book().modified());
}

// A NUL would cut a name short and stray bytes would become replacement
// characters; the whole file is refused, naming the cell, and no other cell
// of it is taken either.
struct UnusableCell {
  const char* name;
  QByteArray text;
  const char* why;
};

void PrintTo(const UnusableCell& c, std::ostream* out) { *out << c.name; }

class TableExchangeUnusableCell : public TableExchangeTest, public ::testing::WithParamInterface<UnusableCell> {};

TEST_P(TableExchangeUnusableCell, RefusesTheFileNamingRecordAndColumnAndChangesNothing) {
  const std::string firstName = grid(kPlayers).cell(1, 2);
  const std::string secondName = grid(kPlayers).cell(3, 2);
  const QByteArray changed = QByteArray::fromStdString(firstName == "Lin" ? "Wang" : "Lin");
  dialogs_->readPath = folder_.filePath(QStringLiteral("bad.csv"));
  writeAll(dialogs_->readPath,
           QByteArrayLiteral("序号,姓\r\n0,") + changed + QByteArrayLiteral("\r\n2,") + GetParam().text + "\r\n");
  MessageBoxAnswer answer(QMessageBox::Ok);
  window_->csvCommands().importTableAction()->trigger();
  ASSERT_TRUE(answer.seen());
  EXPECT_TRUE(answer.text().contains(QStringLiteral("序号 2 的“姓”列"))) << answer.text().toStdString();
  EXPECT_TRUE(answer.text().contains(QString::fromUtf8(GetParam().why))) << answer.text().toStdString();
  EXPECT_FALSE(window_->book().modified());
  EXPECT_EQ(grid(kPlayers).cell(1, 2), firstName);
  EXPECT_EQ(grid(kPlayers).cell(3, 2), secondName);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableExchangeUnusableCell,
                         ::testing::Values(UnusableCell{"nul_byte", QByteArray("Li\0u", 4), "NUL"},
                                           UnusableCell{"stray_byte", QByteArray("W\xFFng"), "第 2 个字节起不是 UTF-8"},
                                           UnusableCell{"cut_sequence", QByteArray("\xE9\x83"), "第 1 个字节"}),
                         [](const ::testing::TestParamInfo<UnusableCell>& c) { return std::string(c.param.name); });

TEST_F(TableExchangeTest, ExportAllWritesATableAFileAndAsksBeforeReplacing) {
  dialogs_->folder = folder_.filePath(QStringLiteral("tables"));
  ASSERT_TRUE(QDir().mkpath(dialogs_->folder));
  window_->csvCommands().exportAllTablesAction()->trigger();
  const QDir tables(dialogs_->folder);
  EXPECT_EQ(tables.entryList(QDir::Files).size(), container::kPageCount);
  EXPECT_EQ(readAll(tables.filePath(QStringLiteral("players.csv"))), readAll(exported(QStringLiteral("one.csv"))));

  writeAll(tables.filePath(QStringLiteral("colleges.csv")), "kept");
  MessageBoxAnswer answer(QMessageBox::No);
  window_->csvCommands().exportAllTablesAction()->trigger();
  EXPECT_TRUE(answer.seen());
  EXPECT_EQ(readAll(tables.filePath(QStringLiteral("colleges.csv"))), QByteArray("kept"));
}

}  // namespace
}  // namespace shell_test
