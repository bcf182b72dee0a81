// "合并修改…" carries the edits made from one save to another onto the open
// save, each conflict taking the side its tick says, as one undo step; a
// patch file written from "比较…" applies through corvane-cli to the same
// bytes, and a diff of corvane-cli applies through "应用补丁…" likewise.
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTreeWidget>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/cli.h"
#include "compare/patch_file.h"
#include "compare/save_merge.h"
#include "settings/interface_language.h"
#include "shell/compare/compare_commands.h"
#include "shell/compare/merge_commands.h"
#include "shell/compare/patch_commands.h"
#include "shell/frame/cell_list_dialog.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/translators.h"
#include "shell_fixture.h"
#include "tables/titles.h"

namespace shell_test {
namespace {

constexpr int kPlayers = 1;
constexpr int kColumn = 5;  // a small whole-number player column

struct CellEdit {
  int page, row, column;
  std::string text;
};

class MergePatchTest : public ShellTest {
 protected:
  // A copy of the sample as the window opened it, with cells changed.
  QString savedCopy(const QString& name, const std::vector<CellEdit>& edits) {
    const QString path = folder_.filePath(name);
    workbook::Workbook book;
    EXPECT_TRUE(book.open(savePath().toStdString()).ok());
    for (const CellEdit& edit : edits)
      EXPECT_EQ(book.editCell(edit.page, edit.row, edit.column, edit.text).result, views::CheckResult::Accepted);
    workbook::SaveOptions options;
    options.backup = false;
    EXPECT_TRUE(book.saveAs(path.toStdString(), options).ok());
    return path;
  }
  // A value of the column other than the ones given.
  static std::string otherThan(std::initializer_list<std::string> taken) {
    for (const char* candidate : {"1", "2", "3", "4"}) {
      if (std::find(taken.begin(), taken.end(), candidate) == taken.end()) return candidate;
    }
    return "5";
  }
  static QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  int runCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    cli::Environment env{out, err};
    const int code = cli::runCli(args, env);
    cliOut_ = out.str();
    EXPECT_EQ(err.str(), "");
    return code;
  }
  std::string cliOut_;
};

TEST_F(MergePatchTest, MergeTakesEachConflictAsTickedInOneUndoStep) {
  const QString base = folder_.filePath(QStringLiteral("BASE.ROS"));
  ASSERT_TRUE(QFile::copy(savePath(), base));
  std::string before[4], mine[4], theirs[4];
  for (int row = 1; row <= 3; ++row) {
    before[row] = grid(kPlayers).cell(row, kColumn);
    mine[row] = otherThan({before[row]});
    theirs[row] = otherThan({before[row], mine[row]});
  }
  const QString minePath =
      savedCopy(QStringLiteral("MINE.ROS"),
                {{kPlayers, 1, kColumn, mine[1]}, {kPlayers, 2, kColumn, mine[2]}, {kPlayers, 3, kColumn, mine[3]}});
  const QString theirsPath =
      savedCopy(QStringLiteral("THEIRS.ROS"), {{kPlayers, 1, kColumn, theirs[1]}, {kPlayers, 2, kColumn, theirs[2]}});
  ASSERT_TRUE(window_->openPath(theirsPath));
  const QByteArray theirsBytes = bytesOf(theirsPath);

  std::unique_ptr<shell::MergeDialog> dialog = window_->mergeCommands().prepare(base, minePath);
  ASSERT_NE(dialog, nullptr);
  const std::vector<compare::MergeEntry>& entries = dialog->plan().entries;
  ASSERT_EQ(entries.size(), 3u);
  QTreeWidget* list = dialog->list();
  ASSERT_EQ(list->topLevelItemCount(), 3);
  // Row 1 and 2 conflict (shown unticked: THEIRS stays), row 3 applies
  // (ticked). The conflict of row 1 is ticked: MINE's value wins there.
  for (int i = 0; i < 3; ++i) {
    const compare::MergeEntry& entry = entries[static_cast<std::size_t>(i)];
    QTreeWidgetItem* item = list->topLevelItem(i);
    EXPECT_EQ(item->text(4), QString::fromStdString(mine[entry.rowBase]));
    EXPECT_EQ(item->checkState(0), entry.rowBase == 3 ? Qt::Checked : Qt::Unchecked) << entry.rowBase;
    if (entry.rowBase == 1) item->setCheckState(0, Qt::Checked);
  }
  const int steps = window_->history().stack().count();
  EXPECT_EQ(window_->mergeCommands().apply(*dialog), 2);
  EXPECT_EQ(window_->history().stack().count(), steps + 1);
  EXPECT_EQ(grid(kPlayers).cell(1, kColumn), mine[1]);
  EXPECT_EQ(grid(kPlayers).cell(2, kColumn), theirs[2]);
  EXPECT_EQ(grid(kPlayers).cell(3, kColumn), mine[3]);
  // Applied, not saved.
  EXPECT_TRUE(window_->book().modified());
  EXPECT_EQ(bytesOf(theirsPath), theirsBytes);

  // One undo puts both cells back, one redo takes both again.
  window_->history().undo();
  EXPECT_EQ(grid(kPlayers).cell(1, kColumn), theirs[1]);
  EXPECT_EQ(grid(kPlayers).cell(3, kColumn), before[3]);
  EXPECT_FALSE(window_->book().modified());
  window_->history().redo();
  EXPECT_EQ(grid(kPlayers).cell(1, kColumn), mine[1]);
  EXPECT_EQ(grid(kPlayers).cell(3, kColumn), mine[3]);
}

// An edit the open save cannot take (its record is gone: renamed there)
// says which columns it changed.
TEST_F(MergePatchTest, ARecordNotFoundSaysWhichEditsCannotBeCarried) {
  const QString base = folder_.filePath(QStringLiteral("BASE.ROS"));
  ASSERT_TRUE(QFile::copy(savePath(), base));
  const std::string mine = otherThan({grid(kPlayers).cell(1, kColumn)});
  const QString minePath = savedCopy(QStringLiteral("MINE.ROS"), {{kPlayers, 1, kColumn, mine}});
  const QString theirsPath = savedCopy(QStringLiteral("THEIRS.ROS"), {{kPlayers, 1, 1, "Zzyqx"}});
  ASSERT_TRUE(window_->openPath(theirsPath));
  std::unique_ptr<shell::MergeDialog> dialog = window_->mergeCommands().prepare(base, minePath);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->list()->topLevelItemCount(), 1);
  const QTreeWidgetItem* item = dialog->list()->topLevelItem(0);
  EXPECT_EQ(item->text(6), QStringLiteral("找不到记录"));
  EXPECT_EQ(item->text(2), shell::columnTitleOf(window_->book(), kPlayers, kColumn));
}

// The merge window's column titles are those of the language in use when it
// opens, whichever language the first merge had.
TEST(MergeDialogTitles, FollowTheInterfaceLanguage) {
  for (const auto& [language, first, last] : {std::tuple{settings::InterfaceLanguage::English, "Table", "Status"},
                                              std::tuple{settings::InterfaceLanguage::Chinese, "表", "状态"},
                                              std::tuple{settings::InterfaceLanguage::English, "Table", "Status"}}) {
    shell::applyLanguage(language);
    shell::MergeDialog dialog(compare::MergePlan{}, nullptr);
    EXPECT_EQ(dialog.list()->headerItem()->text(0), QString::fromUtf8(first));
    EXPECT_EQ(dialog.list()->headerItem()->text(6), QString::fromUtf8(last));
  }
  shell::applyLanguage(settings::InterfaceLanguage::Chinese);
}

TEST_F(MergePatchTest, APatchFileCrossesBetweenWindowAndCommandLineToTheSameBytes) {
  const QString original = folder_.filePath(QStringLiteral("ORIGINAL.ROS"));
  ASSERT_TRUE(QFile::copy(savePath(), original));
  const int name = tables::columnTitled(*window_->book().tableOf(kPlayers), "名").value();
  const QString edited =
      savedCopy(QStringLiteral("EDITED.ROS"),
                {{kPlayers, 1, kColumn, otherThan({grid(kPlayers).cell(1, kColumn)})}, {kPlayers, 3, name, "Zebedee"}});

  // The window, with the edited save open and compared with the original,
  // writes the patch; the command line applies it to a copy of the original.
  ASSERT_TRUE(window_->openPath(edited));
  ASSERT_TRUE(window_->compareCommands().compareWithPath(original));
  const QString patch = folder_.filePath(QStringLiteral("patch.json"));
  compare::PatchHeader header;
  header.title = "Names";
  header.description = "One name, one number";
  ASSERT_TRUE(window_->compareCommands().exportPatchTo(patch, header));
  EXPECT_TRUE(bytesOf(patch).startsWith(
      R"({"patch": {"version": 1, "kind": ".ROS", "title": "Names", "description": "One name, one number"}, )"));
  const QString target = folder_.filePath(QStringLiteral("TARGET.ROS"));
  ASSERT_TRUE(QFile::copy(original, target));
  ASSERT_EQ(runCli({"patch", target.toStdString(), "--diff", patch.toStdString(), "--no-backup"}), 0);
  EXPECT_EQ(cliOut_, "applied 2, normalised 0, rejected 0\n");
  EXPECT_TRUE(bytesOf(target) == bytesOf(edited));

  // The changelog of the comparison is the command line's, the open save
  // being the newer one.
  const QString changelog = folder_.filePath(QStringLiteral("changelog.md"));
  ASSERT_TRUE(window_->compareCommands().exportChangelogTo(changelog));
  ASSERT_EQ(runCli({"diff", original.toStdString(), edited.toStdString(), "--format", "markdown"}), 1);
  EXPECT_EQ(bytesOf(changelog).toStdString(), cliOut_);
  // With one entry of the list selected, the patch holds that one only.
  QTreeWidget* list = window_->compareCommands().comparisonWindow()->list();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  list->topLevelItem(1)->setSelected(true);
  const QString one = folder_.filePath(QStringLiteral("one.json"));
  ASSERT_TRUE(window_->compareCommands().exportPatchTo(one, header));
  compare::DiffLines lines;
  const QByteArray oneBytes = bytesOf(one);
  ASSERT_FALSE(compare::readDiffJson(std::string_view(oneBytes.constData(), oneBytes.size()), lines));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(QString::fromStdString(lines[0].title.value_or("")), list->topLevelItem(1)->text(2));

  // Back: the command line's diff, applied in the window and saved.
  ASSERT_EQ(runCli({"diff", original.toStdString(), edited.toStdString(), "--format", "json"}), 1);
  const QString diff = folder_.filePath(QStringLiteral("diff.json"));
  QFile diffFile(diff);
  ASSERT_TRUE(diffFile.open(QIODevice::WriteOnly));
  diffFile.write(cliOut_.data(), static_cast<qint64>(cliOut_.size()));
  diffFile.close();
  const QString back = folder_.filePath(QStringLiteral("BACK.ROS"));
  ASSERT_TRUE(QFile::copy(original, back));
  window_->compareCommands().endComparison();
  ASSERT_TRUE(window_->openPath(back));
  std::unique_ptr<shell::PatchDialog> preview = window_->patchCommands().prepare(diff);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->list()->topLevelItemCount(), 2);
  const int steps = window_->history().stack().count();
  EXPECT_EQ(window_->patchCommands().apply(*preview), 2);
  EXPECT_EQ(window_->history().stack().count(), steps + 1);
  workbook::SaveOptions options;
  options.backup = false;
  ASSERT_TRUE(window_->book().save(options).ok());
  EXPECT_TRUE(bytesOf(back) == bytesOf(edited));
}

// A copy of the sample whose players stand one place on: record k holds
// record k + 1's player, as a roster sorted another way would.
QString rotatedCopy(const QString& from, const QString& path) {
  workbook::Workbook book;
  EXPECT_TRUE(book.open(from.toStdString()).ok());
  const views::Grid players = book.grid(kPlayers);
  const int count = players.rowCount() - 1;
  std::vector<workbook::CellText> cells;
  for (int row = 1; row <= count; ++row) {
    for (int column = 1; column < players.columnCount(); ++column)
      cells.push_back({row, column, players.cell(row % count + 1, column)});
  }
  book.editCells(kPlayers, cells);
  workbook::SaveOptions options;
  options.backup = false;
  EXPECT_TRUE(book.saveAs(path.toStdString(), options).ok());
  return path;
}

// The grid row of the player with the given names, or 0.
int rowNamed(const views::Grid& players, int familyColumn, int givenColumn, const std::string& family,
             const std::string& given) {
  for (int row = 1; row < players.rowCount(); ++row) {
    if (players.cell(row, familyColumn) == family && players.cell(row, givenColumn) == given) return row;
  }
  return 0;
}

// "导出补丁…" names every player by his key, so the patch lands on him in
// a save that holds its players in another order.
TEST_F(MergePatchTest, APatchFromTheComparisonFindsItsPlayersByName) {
  const tables::Table& table = *window_->book().tableOf(kPlayers);
  const int family = tables::columnTitled(table, "姓").value(), given = tables::columnTitled(table, "名").value();
  const std::string familyName = grid(kPlayers).cell(2, family), givenName = grid(kPlayers).cell(2, given);
  const std::string value = otherThan({grid(kPlayers).cell(2, kColumn), grid(kPlayers).cell(3, kColumn)});
  const QString original = folder_.filePath(QStringLiteral("ORIGINAL.ROS"));
  ASSERT_TRUE(QFile::copy(savePath(), original));
  const QString edited = savedCopy(QStringLiteral("EDITED.ROS"), {{kPlayers, 2, kColumn, value}});
  ASSERT_TRUE(window_->openPath(edited));
  ASSERT_TRUE(window_->compareCommands().compareWithPath(original));
  const QString patch = folder_.filePath(QStringLiteral("patch.json"));
  ASSERT_TRUE(window_->compareCommands().exportPatchTo(patch, {}));
  compare::DiffLines lines;
  compare::DiffDocumentHead head;
  const QByteArray bytes = bytesOf(patch);
  ASSERT_FALSE(compare::readDiffJson(std::string_view(bytes.constData(), bytes.size()), lines, &head));
  EXPECT_EQ(head.match, compare::Match::Name);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_TRUE(lines[0].key.has_value());
  EXPECT_EQ(lines[0].key->substr(0, familyName.size() + givenName.size() + 1), familyName + "|" + givenName);

  // Record 1 of the target is the player record 2 is in the original.
  const QString target = rotatedCopy(original, folder_.filePath(QStringLiteral("TARGET.ROS")));
  ASSERT_EQ(runCli({"patch", target.toStdString(), "--diff", patch.toStdString(), "--no-backup"}), 0);
  workbook::Workbook patched;
  ASSERT_TRUE(patched.open(target.toStdString()).ok());
  const views::Grid& players = patched.grid(kPlayers);
  ASSERT_EQ(rowNamed(players, family, given, familyName, givenName), 1);
  EXPECT_EQ(players.cell(1, kColumn), value);
  EXPECT_NE(players.cell(2, kColumn), value);
}

// The preview names each player, and a cell the open save changed since
// the patch was made is a conflict: listed unticked, left as it is unless
// ticked.
TEST_F(MergePatchTest, ThePatchPreviewNamesThePlayerAndLeavesConflictsUnticked) {
  const tables::Table& table = *window_->book().tableOf(kPlayers);
  const int family = tables::columnTitled(table, "姓").value(), given = tables::columnTitled(table, "名").value();
  const std::string before1 = grid(kPlayers).cell(1, kColumn), before3 = grid(kPlayers).cell(3, kColumn);
  const std::string patched = otherThan({before1, before3}), own = otherThan({before1, before3, patched});
  const QString original = folder_.filePath(QStringLiteral("ORIGINAL.ROS"));
  ASSERT_TRUE(QFile::copy(savePath(), original));
  const QString edited =
      savedCopy(QStringLiteral("EDITED.ROS"), {{kPlayers, 1, kColumn, patched}, {kPlayers, 3, kColumn, patched}});
  ASSERT_TRUE(window_->openPath(edited));
  ASSERT_TRUE(window_->compareCommands().compareWithPath(original));
  const QString patch = folder_.filePath(QStringLiteral("patch.json"));
  ASSERT_TRUE(window_->compareCommands().exportPatchTo(patch, {}));
  window_->compareCommands().endComparison();

  // The target changed record 1's cell on its own.
  const QString target = savedCopy(QStringLiteral("TARGET.ROS"), {{kPlayers, 1, kColumn, own}});
  ASSERT_TRUE(window_->openPath(target));
  std::unique_ptr<shell::PatchDialog> preview = window_->patchCommands().prepare(patch);
  ASSERT_NE(preview, nullptr);
  QTreeWidget* list = preview->list();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  const struct {
    int row;
    std::string now;
    bool ticked;
  } expected[] = {{1, own, false}, {3, before3, true}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto& e = expected[i];
    QTreeWidgetItem* item = list->topLevelItem(i);
    EXPECT_EQ(item->text(1), QString::fromStdString(grid(kPlayers).cell(e.row, 0)));
    EXPECT_EQ(
        item->text(2),
        QString::fromStdString(grid(kPlayers).cell(e.row, family) + " " + grid(kPlayers).cell(e.row, given)).trimmed());
    EXPECT_EQ(item->text(4), QString::fromStdString(e.now));
    EXPECT_EQ(item->checkState(0), e.ticked ? Qt::Checked : Qt::Unchecked);
    EXPECT_EQ(item->text(6).startsWith(QStringLiteral("冲突")), !e.ticked) << item->text(6).toStdString();
  }
  EXPECT_TRUE(preview->summary()->text().contains(QStringLiteral("另有 1 格冲突")))
      << preview->summary()->text().toStdString();
  EXPECT_EQ(window_->patchCommands().apply(*preview), 1);
  EXPECT_EQ(grid(kPlayers).cell(1, kColumn), own);
  EXPECT_EQ(grid(kPlayers).cell(3, kColumn), patched);
}

TEST_F(MergePatchTest, APatchOfANewerFormatIsRefusedInSoManyWords) {
  const QString patch = folder_.filePath(QStringLiteral("newer.json"));
  QFile file(patch);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"patch": {"version": 7, "kind": ".ROS"}, "match": "row", "differences": []})");
  file.close();
  MessageBoxAnswer answer(QMessageBox::Ok);
  EXPECT_EQ(window_->patchCommands().prepare(patch), nullptr);
  ASSERT_TRUE(answer.seen());
  EXPECT_TRUE(answer.text().contains(QStringLiteral("补丁格式 7"))) << answer.text().toStdString();
}

}  // namespace
}  // namespace shell_test
