/*
 * Edits a Lua script and runs it against the open workbook on the interface thread, pumping events
 * from inside the run so the window stays alive. Text reaches the editor from the recipe list or a
 * file, and passes through a question when unsaved edits would be lost. A run hands the engine
 * callbacks for printing, choosing a CSV and polling the stop flag, then ends in showError, or in
 * showResult followed by an entry in the edit history. Because events arrive in mid-run, running_
 * guards the actions that could replace the script, start a second run or close the window.
 */
#include "shell/recipes/recipe_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "edits/seeded_random.h"
#include "settings/scripts_folder.h"
#include "shell/frame/input_hold.h"
#include "shell/frame/window_status.h"
#include "shell/recipes/code_editor.h"
#include "shell/recipes/lua_highlighter.h"
#include "shell/recipes/recipe_list.h"
#include "shell/texts/check_reason_texts.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/page_catalog.h"
#include "shell/texts/ui_text.h"
#include "tables/table_engine.h"

namespace shell {

namespace {

constexpr int kPathRole = Qt::UserRole;
// The same number as kPathRole does no harm: the path sits on items of the recipe list, the page
// on items of the put-back tree.
constexpr int kPageRole = Qt::UserRole;
constexpr int kRecordRole = Qt::UserRole + 1;
constexpr int kColumnRole = Qt::UserRole + 2;

// A function rather than a constant, so that the text is looked up in the language in use when a
// file dialog opens.
const QString kLuaFilter() { return Text::tr("Lua 脚本 (*.lua);;所有文件 (*)"); }

}  // namespace

RecipeDialog::RecipeDialog(WindowContext& window, QWidget* parent)
    : QDialog(parent),
      window_(window),
      editor_(new CodeEditor(this)),
      recipes_(new QListWidget(this)),
      open_(new QPushButton(this)),
      save_(new QPushButton(this)),
      folder_(new QPushButton(this)),
      run_(new QPushButton(this)),
      stop_(new QPushButton(this)),
      state_(new QLabel(this)),
      output_(new QPlainTextEdit(this)),
      putBack_(new QTreeWidget(this)) {
  setObjectName(QStringLiteral("脚本"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  // The document is the highlighter's parent and deletes it, so no pointer is kept.
  new LuaHighlighter(editor_->document());
  output_->setReadOnly(true);
  output_->setObjectName(QStringLiteral("脚本输出"));
  putBack_->setColumnCount(4);
  putBack_->setRootIsDecorated(false);
  putBack_->header()->setStretchLastSection(true);
  recipes_->setObjectName(QStringLiteral("配方"));
  run_->setObjectName(QStringLiteral("运行"));
  stop_->setObjectName(QStringLiteral("停止"));
  run_->setDefault(true);
  stop_->setEnabled(false);

  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  auto* recipesTitle = new QLabel(left);
  recipesTitle->setObjectName(QStringLiteral("配方标题"));
  leftLayout->addWidget(recipesTitle);
  leftLayout->addWidget(recipes_);
  leftLayout->addWidget(folder_);

  auto* results = new QTabWidget(this);
  results->setObjectName(QStringLiteral("脚本结果"));
  results->addTab(output_, QString());
  results->addTab(putBack_, QString());
  auto* right = new QSplitter(Qt::Vertical, this);
  right->addWidget(editor_);
  right->addWidget(results);
  right->setStretchFactor(0, 3);
  right->setStretchFactor(1, 1);
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(left);
  split->addWidget(right);
  split->setStretchFactor(1, 4);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open_);
  buttons->addWidget(save_);
  buttons->addStretch(1);
  buttons->addWidget(state_);
  buttons->addWidget(run_);
  buttons->addWidget(stop_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(split, 1);
  layout->addLayout(buttons);
  resize(900, 620);

  // One click can send both signals, depending on the platform's activation style. Once the first
  // has loaded the recipe, loadRecipe finds it in the editor unedited and returns at once for the
  // second.
  connect(recipes_, &QListWidget::itemActivated, this, [this] { loadRecipe(recipes_->currentRow()); });
  connect(recipes_, &QListWidget::itemClicked, this, [this] { loadRecipe(recipes_->currentRow()); });
  connect(open_, &QPushButton::clicked, this, &RecipeDialog::openScript);
  connect(save_, &QPushButton::clicked, this, &RecipeDialog::saveScript);
  connect(folder_, &QPushButton::clicked, this, &RecipeDialog::chooseScriptsFolder);
  connect(run_, &QPushButton::clicked, this, [this] { runScript(); });
  // Sets a flag and no more: the script engine holds a pointer to it. The click gets here in
  // mid-run because the tick callback processes events.
  connect(stop_, &QPushButton::clicked, this, [this] { stopAsked_ = true; });
  connect(putBack_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    window_.showRecordCell(
        {item->data(0, kPageRole).toInt(), item->data(0, kRecordRole).toString(), item->data(0, kColumnRole).toInt()});
  });

  // The texts follow the interface language, as the window's do.
  setUiWindowTitle(this, QT_TRANSLATE_NOOP("shell::Text", "脚本"));
  setUiText(recipesTitle, QT_TRANSLATE_NOOP("shell::Text", "配方"));
  setUiText(open_, QT_TRANSLATE_NOOP("shell::Text", "打开…"));
  setUiText(save_, QT_TRANSLATE_NOOP("shell::Text", "保存…"));
  setUiText(folder_, QT_TRANSLATE_NOOP("shell::Text", "脚本文件夹…"));
  setUiText(run_, QT_TRANSLATE_NOOP("shell::Text", "运行"));
  setUiText(stop_, QT_TRANSLATE_NOOP("shell::Text", "停止"));
  // retranslate() writes the tab captions through results_, so the pointer has to be set before
  // that call.
  results_ = results;
  retranslate();
  fillRecipes();
  // Nothing has been typed yet, so this first load raises no question about unsaved text.
  if (recipes_->count() > 0) {
    recipes_->setCurrentRow(0);
    loadRecipe(0);
  }
}

// Defined here because unique_ptr needs the complete InputHold to delete it, and the header only
// declares that class.
RecipeDialog::~RecipeDialog() = default;

// Tab captions and tree headers are set by index or as a list, so they are written again here on a
// language change. Rows already in the tree keep the language they were made in.
void RecipeDialog::retranslate() {
  results_->setTabText(0, Text::tr("输出"));
  results_->setTabText(1, Text::tr("被退回的单元格"));
  putBack_->setHeaderLabels({Text::tr("表"), Text::tr("序号"), Text::tr("列"), Text::tr("输入 → 原因")});
}

void RecipeDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QDialog::changeEvent(event);
}

void RecipeDialog::fillRecipes() {
  // Deletes the old items too, so no item pointer may be kept across a refill.
  recipes_->clear();
  for (const RecipeEntry& entry : listRecipes(settings::scriptsFolder())) {
    // Passing the list as parent also appends the item, so the rows follow the order of
    // listRecipes: shipped recipes first, then the user's.
    auto* item = new QListWidgetItem(entry.shipped ? Text::tr("%1（内置）").arg(entry.name) : entry.name, recipes_);
    item->setData(kPathRole, entry.path);
    item->setToolTip(recipeSummary(recipeText(entry.path)));
  }
}

bool RecipeDialog::mayReplaceScript() {
  // Relies on the callers clearing the modified flag after they load or save. An untouched script
  // is replaced without a question.
  if (!editor_->document()->isModified()) return true;
  return QMessageBox::question(this, windowTitle(), Text::tr("编辑器里的脚本还没有保存。替换它吗？")) ==
         QMessageBox::Yes;
}

void RecipeDialog::loadRecipe(int row) {
  QListWidgetItem* item = recipes_->item(row);
  // item() gives null for a row outside the list, such as -1 when nothing is current. During a run
  // the editor's text stays as it is.
  if (!item || running_) return;
  const QString path = item->data(kPathRole).toString();
  if (QFileInfo(path).fileName() == scriptName_ && !editor_->document()->isModified()) return;
  if (!mayReplaceScript()) return;
  editor_->setPlainText(recipeText(path));
  // Text just loaded counts as unmodified, so the next recipe can replace it without asking.
  editor_->document()->setModified(false);
  scriptName_ = QFileInfo(path).fileName();
}

void RecipeDialog::openScript() {
  if (running_ || !mayReplaceScript()) return;
  const auto path = window_.dialogs().chooseDocumentToRead(this, Text::tr("打开脚本"), kLuaFilter());
  // No path means the choice was cancelled: editor and script name stay as they were.
  if (!path) return;
  QFile file(*path);
  if (!file.open(QIODevice::ReadOnly)) {
    QMessageBox::warning(this, windowTitle(), Text::tr("无法读取 %1：%2").arg(*path, file.errorString()));
    return;
  }
  editor_->setPlainText(QString::fromUtf8(file.readAll()));
  editor_->document()->setModified(false);
  // The name is kept without its folder. It is offered when saving and handed to the engine as the
  // script's name at the next run.
  scriptName_ = QFileInfo(*path).fileName();
}

void RecipeDialog::saveScript() {
  const auto path = window_.dialogs().chooseDocumentToWrite(this, Text::tr("保存脚本"), kLuaFilter(), scriptName_);
  if (!path) return;
  QString target = *path;
  // A name without a suffix gets one: "ageing" becomes "ageing.lua", while "ageing.txt" stays as
  // typed. Without it the recipe list, which looks for *.lua, would miss the file.
  if (QFileInfo(target).suffix().isEmpty()) target += QStringLiteral(".lua");
  QSaveFile file(target);
  // QSaveFile writes to a temporary file and replaces the target in commit(), so a failure at one
  // of these three steps leaves an existing script intact.
  if (!file.open(QIODevice::WriteOnly) || file.write(editor_->toPlainText().toUtf8()) < 0 || !file.commit()) {
    QMessageBox::warning(this, windowTitle(), Text::tr("无法保存 %1：%2").arg(target, file.errorString()));
    return;
  }
  editor_->document()->setModified(false);
  scriptName_ = QFileInfo(target).fileName();
  // The file may have gone into the scripts folder, where it is a new entry or has a changed
  // summary.
  fillRecipes();
}

void RecipeDialog::chooseScriptsFolder() {
  const auto folder = window_.dialogs().chooseFolder(this);
  if (!folder) return;
  settings::setScriptsFolder(*folder);
  fillRecipes();
}

// Called by the engine through options.chooseInput, so it runs inside runScript() with running_
// still true.
std::optional<std::string> RecipeDialog::chooseCsv(const std::string& name) {
  // The file dialog takes input of its own: the hold is lifted while it is up.
  hold_.reset();
  const auto path = window_.dialogs().chooseDocumentToRead(
      this, Text::tr("选择脚本要读取的 CSV：%1").arg(QString::fromStdString(name)), Text::tr("CSV 文件 (*.csv)"));
  // Taken again before the path is looked at, so that a cancelled choice also returns to the
  // script with input held.
  hold_ = std::make_unique<InputHold>(stop_);
  if (!path) return std::nullopt;
  return path->toStdString();
}

// Blocks until the script ends, though the window goes on handling events through the tick. The
// refusals come before any state changes, so they leave nothing to undo.
bool RecipeDialog::runScript() {
  workbook::Workbook& book = window_.book();
  if (running_) return false;
  if (!book.fileOpen()) {
    output_->setPlainText(Text::tr("先打开一个存档，脚本才有表可改。"));
    return false;
  }
  // Set before the engine starts, since its first tick may already deliver a close request or
  // another call.
  running_ = true;
  // A stop asked for in an earlier run would otherwise still be set and end this one.
  stopAsked_ = false;
  run_->setEnabled(false);
  stop_->setEnabled(true);
  output_->clear();
  putBack_->clear();
  state_->setText(Text::tr("运行中…"));

  scripting::ScriptOptions options;
  // The seed is drawn afresh for the run and printed ahead of the script's own lines, so the
  // output shows which one was used.
  options.seed = edits::freshSeed();
  output_->appendPlainText(QStringLiteral("seed %1").arg(options.seed));
  options.limits.stop = &stopAsked_;
  // The window paints, and "停止" is heard, while the script runs.
  options.limits.tick = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); };
  // A string_view need not end in a zero byte, so the length is passed along with the pointer.
  options.print = [this](std::string_view line) {
    output_->appendPlainText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  };
  options.chooseInput = [this](const std::string& name) { return chooseCsv(name); };

  // The hold starts just before the script and is dropped right after it. chooseCsv() may replace
  // the object in between, which is why it lives in a member and not in a local variable.
  hold_ = std::make_unique<InputHold>(stop_);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // The engine gets a copy of the text, taken once before the start.
  const std::string source = editor_->toPlainText().toStdString();
  scripting::ScriptResult result = scripting::runScript(book, source, scriptName_.toStdString(), options);
  QApplication::restoreOverrideCursor();
  hold_.reset();

  // The controls are restored ahead of the check for an error, so that both outcomes leave the
  // window ready for another run.
  running_ = false;
  run_->setEnabled(true);
  stop_->setEnabled(false);
  if (!result.ok()) {
    showError(*result.error);
    return false;
  }
  // Comes before the history entry because the batches are moved out of the result there. The
  // counts and notes are read while the result is still whole.
  showResult(result);
  // One step of the history: "撤销" takes the whole run back.
  window_.history().recordAll(std::move(result.batches));
  return true;
}

void RecipeDialog::showError(const std::string& error) {
  const QString text = QString::fromStdString(error);
  output_->appendPlainText(Text::tr("脚本没有完成，存档没有改动：%1").arg(text));
  state_->setText(Text::tr("出错，没有改动"));
  // "recipe.lua:12: …": the line is shown in the editor.
  const QRegularExpressionMatch line = QRegularExpression(QStringLiteral(":(\\d+):")).match(text);
  if (line.hasMatch()) editor_->goToLine(line.captured(1).toInt());
  window_.windowStatus()->showMessage(Text::tr("脚本出错，存档没有改动"), WindowStatus::kMessageMilliseconds);
}

void RecipeDialog::showResult(const scripting::ScriptResult& result) {
  const workbook::Workbook& book = window_.book();
  // Adds a row to the tree for a note that still names a column of a known table; others are
  // passed over.
  for (const scripting::ScriptNote& note : result.notes) {
    const tables::Table* table = book.tableOf(note.page);
    // Note columns count from 1, while the vector counts from 0: with 30 columns, 1 to 30 pass and
    // column 30 reads columns[29]. The test for less than 1 comes first, so a negative number
    // never reaches the unsigned cast.
    if (!table || note.column < 1 || static_cast<std::size_t>(note.column) > table->columns.size()) continue;
    const views::Grid& grid = book.grid(note.page);
    const tables::Column& column = table->columns[static_cast<std::size_t>(note.column - 1)];
    // The note carries no wording of its own: the reason is worked out from the column, its
    // bounds, the typed text and what the check made of it.
    const QString reason =
        checkReason(column, tables::boundsOf(*table, note.column, book.checkContext()), note.typed, note.result);
    const QString typed = note.typed.empty() ? Text::tr("（空）") : QString::fromStdString(note.typed);
    // Column 0 holds the record number. It is stored in place of the grid row, because a later
    // sort can move the record to another row.
    const QString record = QString::fromStdString(grid.cell(note.row, 0));
    auto* item =
        new QTreeWidgetItem(putBack_, {tabCaptionOf(note.page), record, columnTitleOf(book, note.page, note.column),
                                       QStringLiteral("%1 → %2").arg(typed, reason)});
    // These three values are what the itemActivated handler reads back to show the cell, so roles
    // and types have to match there.
    item->setData(0, kPageRole, note.page);
    item->setData(0, kRecordRole, record);
    item->setData(0, kColumnRole, note.column);
  }
  const QString summary = Text::tr("脚本完成：%1 个单元格已写入，%2 个被检查改写，%3 个被退回")
                              .arg(result.applied)
                              .arg(result.normalised)
                              .arg(result.rejected);
  output_->appendPlainText(summary);
  state_->setText(Text::tr("完成"));
  window_.windowStatus()->showMessage(summary, WindowStatus::kMessageMilliseconds);
}

void RecipeDialog::closeEvent(QCloseEvent* event) {
  // The run is still on the call stack below this event and uses the dialog's widgets, so closing
  // has to wait until it returns.
  if (running_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void RecipeDialog::reject() {
  // Escape reaches reject() without a close event, so the check in closeEvent() would not catch
  // it.
  if (!running_) QDialog::reject();
}

}  // namespace shell
