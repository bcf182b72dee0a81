/*
 * Builds the mass-edit form and turns its fields into one change rule, which is first previewed
 * and then applied. `rule()` is the single reader of the fields: `showPreview()` calls it after
 * each change and `accept()` calls it again, so both work by the same checks. The label `problem_`
 * is shared, cleared by `rule()` and filled by whichever check fails. Computing and checking cell
 * values is left to the `edits` functions, and the write goes through the edit history.
 */
#include "shell/edit/mass_edit_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

#include "edits/expression_reader.h"
#include "edits/mass_edit.h"
#include "shell/frame/busy_work.h"
#include "shell/frame/edit_history.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/edit_error_texts.h"
#include "shell/texts/ui_text.h"
#include "views/cell_number.h"

namespace shell {

namespace {

struct OperationItem {
  const char* caption;
  edits::RuleOperation operation;
};

// The order here is the order in the box, and the first entry is the one selected at the start.
// The operation is read back from the item's data, not its position, so entries can be moved
// freely.
constexpr OperationItem kOperations[] = {
    {QT_TRANSLATE_NOOP("shell::Text", "= 值（设为）"), edits::RuleOperation::Set},
    {QT_TRANSLATE_NOOP("shell::Text", "+= 值（加上）"), edits::RuleOperation::Add},
    {QT_TRANSLATE_NOOP("shell::Text", "-= 值（减去）"), edits::RuleOperation::Subtract},
    {QT_TRANSLATE_NOOP("shell::Text", "*= 值（乘以）"), edits::RuleOperation::Multiply},
    {QT_TRANSLATE_NOOP("shell::Text", "/= 值（除以）"), edits::RuleOperation::Divide},
    {QT_TRANSLATE_NOOP("shell::Text", "= rand(a, b)（随机）"), edits::RuleOperation::Random},
    {QT_TRANSLATE_NOOP("shell::Text", "= 另一列（复制）"), edits::RuleOperation::Copy},
};

// A column chooser that finds a title from any part of it as it is typed.
QComboBox* columnChooser(QWidget* parent) {
  auto* box = new QComboBox(parent);
  // This comes first because a combo box has a completer only while it is editable.
  box->setEditable(true);
  // Otherwise Enter would add the typed text as a new item, one with no column number behind it.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->completer()->setFilterMode(Qt::MatchContains);
  box->completer()->setCompletionMode(QCompleter::PopupCompletion);
  return box;
}

QString resultText(views::CheckResult result) {
  switch (result) {
    case views::CheckResult::Accepted:
      return {};
    case views::CheckResult::Normalised:
      return Text::tr("已改写");
    case views::CheckResult::PutBack:
      return Text::tr("已恢复");
  }
  return {};
}

}  // namespace

MassEditDialog::MassEditDialog(EditHistory& history, int page, MassEditScopes scopes, QWidget* parent)
    : QDialog(parent),
      history_(history),
      page_(page),
      scopes_(std::move(scopes)),
      columns_(edits::pageColumns(history.book(), page)) {
  setObjectName(QStringLiteral("批量修改"));
  setUiWindowTitle(this, QT_TRANSLATE_NOOP("shell::Text", "批量修改"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  column_ = columnChooser(this);
  column_->setObjectName(QStringLiteral("批量修改列"));
  source_ = columnChooser(this);
  source_->setObjectName(QStringLiteral("批量修改来源列"));
  for (const edits::ColumnInfo& c : columns_.columns) {
    // Column 0 is no choice for either box; the preview shows it as the row's number.
    if (c.column == 0) continue;
    const QString title = columnTitleOf(history.book(), page, c.column);
    // Any column may be copied from, but only editable ones may be changed, so positions in the
    // two boxes differ. If column 2 of 3 is read-only, column 3 is at index 2 here and at index 1
    // in `column_`. Hence the column number travels as item data.
    source_->addItem(title, c.column);
    if (c.editable) column_->addItem(title, c.column);
  }
  // Nothing is found for a cursor of 0 or in a read-only column, and the box then stays on its
  // first entry.
  if (const int cursor = column_->findData(scopes_.cursorColumn); cursor >= 0) column_->setCurrentIndex(cursor);
  form->addRow(Text::tr("列："), column_);

  operation_ = new QComboBox(this);
  operation_->setObjectName(QStringLiteral("批量修改规则"));
  for (const OperationItem& item : kOperations) {
    operation_->addItem(Text::tr(item.caption), static_cast<int>(item.operation));
  }
  form->addRow(Text::tr("规则："), operation_);

  value_ = new QLineEdit(this);
  value_->setObjectName(QStringLiteral("批量修改值"));
  second_ = new QLineEdit(this);
  second_->setObjectName(QStringLiteral("批量修改上限"));
  auto* values = new QHBoxLayout;
  values->addWidget(value_);
  secondLabel_ = new QLabel(Text::tr("至"), this);
  values->addWidget(secondLabel_);
  values->addWidget(second_);
  values->addWidget(source_, 1);
  form->addRow(Text::tr("值："), values);

  auto* scopeRow = new QHBoxLayout;
  scope_ = new QButtonGroup(this);
  const std::pair<MassEditScope, QString> scopeTexts[] = {
      {MassEditScope::Filtered, Text::tr("筛选出的行（%1）").arg(scopes_.filtered.size())},
      {MassEditScope::Selected, Text::tr("选中的行（%1）").arg(scopes_.selected.size())},
      {MassEditScope::All, Text::tr("全部行（%1）").arg(scopes_.all.size())},
  };
  for (const auto& [scope, text] : scopeTexts) {
    auto* button = new QRadioButton(text, this);
    // The scope's value is the button's id, which `chosenRows()` casts back and `scopeButton()`
    // searches by.
    scope_->addButton(button, static_cast<int>(scope));
    scopeRow->addWidget(button);
  }
  scopeButton(MassEditScope::Filtered)->setEnabled(scopes_.filterActive);
  scopeButton(MassEditScope::Selected)->setEnabled(!scopes_.selected.empty());
  // The narrowest choice the user has made is the likeliest meant.
  const MassEditScope preferred = scopes_.filterActive          ? MassEditScope::Filtered
                                  : scopes_.selected.size() > 1 ? MassEditScope::Selected
                                                                : MassEditScope::All;
  // The preferred button is an enabled one in each case. A single selected row, which may be just
  // the cursor's, is not taken as a choice: with no filter and 1 row selected the dialog starts on
  // all rows, with 2 on the selection.
  scopeButton(preferred)->setChecked(true);
  form->addRow(Text::tr("范围："), scopeRow);

  seed_ = new QLineEdit(QString::number(edits::freshSeed()), this);
  seed_->setObjectName(QStringLiteral("批量修改种子"));
  // The pattern limits the length, not the value: 20 digits fit the largest 64-bit number but also
  // larger ones, which `rule()` turns down.
  seed_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,20}")), seed_));
  auto* seedRow = new QHBoxLayout;
  seedRow->addWidget(seed_, 1);
  auto* newSeed = new QPushButton(Text::tr("换一个"), this);
  // A push button in a dialog is auto-default and could take the Enter key from the apply button.
  newSeed->setAutoDefault(false);
  seedRow->addWidget(newSeed);
  form->addRow(Text::tr("随机种子："), seedRow);

  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("批量修改问题"));
  problem_->setStyleSheet(QStringLiteral("color: #b00020;"));
  problem_->setWordWrap(true);
  layout->addWidget(problem_);

  auto* previewTitle = new QLabel(Text::tr("预览（前 %1 项更改）：").arg(kPreviewLines), this);
  layout->addWidget(previewTitle);
  // The 5 columns match the header labels below and the `cells` array in `showPreview()`; change
  // all three together.
  preview_ = new QTableWidget(0, 5, this);
  preview_->setObjectName(QStringLiteral("批量修改预览"));
  preview_->setHorizontalHeaderLabels(
      {Text::tr("序号"), Text::tr("现值"), Text::tr("计算结果"), Text::tr("写入值"), Text::tr("检查")});
  preview_->verticalHeader()->hide();
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(preview_, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(Text::tr("应用"));
  buttons->button(QDialogButtonBox::Cancel)->setText(Text::tr("取消"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &MassEditDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &MassEditDialog::reject);

  // Setting the text fires `textChanged`, which redraws the preview, so no separate call is
  // needed.
  connect(newSeed, &QPushButton::clicked, this, [this] { seed_->setText(QString::number(edits::freshSeed())); });
  connect(operation_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
    showOperationFields();
    showPreview();
  });
  // The edit text changes both on typing and on picking from the list, so this one signal covers
  // both.
  for (QComboBox* box : {column_, source_})
    connect(box, &QComboBox::editTextChanged, this, &MassEditDialog::showPreview);
  for (QLineEdit* edit : {value_, second_, seed_})
    connect(edit, &QLineEdit::textChanged, this, &MassEditDialog::showPreview);
  connect(scope_, &QButtonGroup::idClicked, this, &MassEditDialog::showPreview);

  resize(560, 480);
  // The fields were filled before the signals were connected, so the first state has to be drawn
  // by hand.
  showOperationFields();
  showPreview();
}

QRadioButton* MassEditDialog::scopeButton(MassEditScope scope) const {
  return qobject_cast<QRadioButton*>(scope_->button(static_cast<int>(scope)));
}

void MassEditDialog::showOperationFields() {
  const auto operation = static_cast<edits::RuleOperation>(operation_->currentData().toInt());
  const bool random = operation == edits::RuleOperation::Random;
  const bool copy = operation == edits::RuleOperation::Copy;
  // Hidden fields keep their text, so it is back when the user returns to an earlier operation.
  // This does no harm, as `rule()` reads only the fields its operation uses.
  value_->setVisible(!copy);
  value_->setPlaceholderText(random ? QStringLiteral("a") : QString());
  secondLabel_->setVisible(random);
  second_->setVisible(random);
  second_->setPlaceholderText(QStringLiteral("b"));
  source_->setVisible(copy);
}

std::optional<std::uint64_t> MassEditDialog::seed() const {
  return views::exactInteger<std::uint64_t>(seed_->text().toStdString());
}

std::optional<edits::ChangeRule> MassEditDialog::rule() {
  // Cleared first, so that a message from an earlier state does not outlast its cause.
  problem_->clear();
  edits::ChangeRule rule;
  rule.operation = static_cast<edits::RuleOperation>(operation_->currentData().toInt());
  // The typed text names the column, whether or not it was picked from the list.
  const int target = column_->findText(column_->currentText());
  // `findText()` matches the whole title by default, so a half-typed one gives -1 and is refused
  // here, even while the completer is offering matches.
  if (target < 0) {
    problem_->setText(Text::tr("请选择要修改的列"));
    return std::nullopt;
  }
  rule.column = column_->itemData(target).toInt();
  const std::string value = value_->text().toStdString();
  switch (rule.operation) {
    case edits::RuleOperation::Set:
      // Emptying many cells at once is Del's job; an empty field is one not yet filled.
      if (value.empty()) {
        problem_->setText(Text::tr("请输入值"));
        return std::nullopt;
      }
      // The text is passed on as typed, without being read as a number, unlike the operands of the
      // arithmetic operations.
      rule.text = value;
      break;
    case edits::RuleOperation::Copy:
      if (const int source = source_->findText(source_->currentText()); source >= 0) {
        rule.source = source_->itemData(source).toInt();
      } else {
        problem_->setText(Text::tr("请选择要复制的列"));
        return std::nullopt;
      }
      break;
    case edits::RuleOperation::Random: {
      const auto low = edits::readNumber(value), high = edits::readNumber(second_->text().toStdString());
      if (!low || !high) {
        problem_->setText(Text::tr("rand(a, b) 的 a 和 b 须为数字"));
        return std::nullopt;
      }
      rule.low = *low;
      rule.high = *high;
      break;
    }
    // Add, subtract, multiply and divide share this branch: each needs one number from the first
    // field.
    default: {
      const auto operand = edits::readNumber(value);
      if (!operand) {
        problem_->setText(editErrorText({edits::EditErrorKind::NotANumber, 1, value}, false));
        return std::nullopt;
      }
      rule.operand = *operand;
      break;
    }
  }
  // Runs only once the operation's own fields are filled in, since it judges the finished rule
  // against the page's columns.
  if (const auto error = edits::checkRule(rule, columns_)) {
    problem_->setText(editErrorText(*error, false));
    return std::nullopt;
  }
  // Required for each operation, not just the random one: `showPreview()` and `accept()`
  // dereference `seed()` without a test of their own, relying on this check.
  if (!seed()) {
    problem_->setText(Text::tr("随机种子须为不大于 18446744073709551615 的整数"));
    return std::nullopt;
  }
  return rule;
}

std::vector<int> MassEditDialog::chosenRows() const {
  switch (static_cast<MassEditScope>(scope_->checkedId())) {
    case MassEditScope::Filtered:
      return scopes_.filtered;
    case MassEditScope::Selected:
      return scopes_.selected;
    case MassEditScope::All:
      break;
  }
  return scopes_.all;
}

void MassEditDialog::showPreview() {
  // Emptied before the fields are read, so that a wrong field leaves an empty table rather than
  // lines of an older rule.
  preview_->setRowCount(0);
  const auto chosen = rule();
  if (!chosen) return;
  const workbook::Workbook& book = history_.book();
  // Rows, rule and seed come from the same sources as in `accept()`. The book is a const reference
  // here, and at most `kPreviewLines` changes come back.
  const auto lines = edits::previewRule(book, page_, chosenRows(), *chosen, *seed(), kPreviewLines);
  // The rows must exist before the items are set, since the table does not grow by itself. It owns
  // the items it is given.
  preview_->setRowCount(static_cast<int>(lines.size()));
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const edits::PreviewLine& line = lines[static_cast<std::size_t>(i)];
    const QString cells[] = {QString::fromStdString(book.grid(page_).cell(line.row, 0)),
                             QString::fromStdString(line.before), QString::fromStdString(line.typed),
                             QString::fromStdString(line.after), resultText(line.result)};
    for (int c = 0; c < 5; ++c) preview_->setItem(i, c, new QTableWidgetItem(cells[c]));
  }
  // This is a notice rather than an error: the rule is valid, and `accept()` would still go
  // through with it.
  if (lines.empty()) problem_->setText(Text::tr("所选的行中没有单元格会改变"));
}

void MassEditDialog::accept() {
  // The fields are read afresh instead of reusing the preview's rule. When they are wrong the
  // dialog stays open, with the reason already in the label.
  const auto chosen = rule();
  if (!chosen) return;
  const std::vector<edits::ChangeRule> rules{*chosen};
  {
    // Done before the dialog closes: a window closes only once the work is.
    const BusyWork work(this);
    // One step of undo for the whole edit.
    history_.make([&](workbook::Workbook& book) {
      // The function passed in returns the batch for the history and leaves the counts in the
      // members on the way. They are copied out before the batch is moved from the result; the
      // move is explicit because a member of a local is not moved by a plain return.
      edits::MassEditResult result = edits::applyMassEdit(book, page_, chosenRows(), rules, *seed());
      applied_ = result.applied;
      normalised_ = result.normalised;
      rejected_ = result.rejected;
      return std::move(result.batch);
    });
  }
  // Comes last: it ends the caller's `exec()`, after which the counts are read.
  QDialog::accept();
}

}  // namespace shell
