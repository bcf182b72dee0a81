#include "shell/row_filter_bar.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "edits/row_filter.h"
#include "settings/filter_sets.h"
#include "shell/core_texts.h"
#include "shell/edit_error_texts.h"
#include "shell/frozen_columns.h"
#include "shell/grid_view.h"
#include "shell/title_completer.h"
#include "shell/ui_text.h"
#include "views/cell_number.h"

namespace shell {

namespace {

QPushButton* smallButton(QWidget* parent, const char* caption) {
  auto* button = new QPushButton(parent);
  setUiText(button, caption);
  button->setAutoDefault(false);
  // The expression takes the room; the buttons keep their own size.
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return button;
}

}  // namespace

FilterExpressionBox::FilterExpressionBox(const workbook::Workbook& book, int page, QWidget* parent)
    : QComboBox(parent), book_(book), page_(page) {
  setEditable(true);
  // Enter applies the filter; it never adds the text to the list.
  setInsertPolicy(QComboBox::NoInsert);
  // The titles are offered word by word instead of whole lines.
  setCompleter(nullptr);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setMinimumContentsLength(24);
}

void FilterExpressionBox::refillSets() {
  const QString typed = currentText();
  // Refilling empties the text for a moment: that is no emptied expression,
  // and the filter shown stays as it was.
  const QSignalBlocker quiet(this);
  clear();
  const edits::PageColumns columns = edits::pageColumns(book_, page_);
  for (const settings::FilterSet& set : settings::storedFilterSets()) {
    // A set written for another page's columns would only say it is wrong here.
    if (edits::parseFilter(set.expression.toStdString(), columns).error) continue;
    addItem(set.name + QStringLiteral(": ") + set.expression, set.expression);
  }
  setCurrentIndex(-1);
  setEditText(typed);
}

void FilterExpressionBox::showPopup() {
  refillSets();
  QComboBox::showPopup();
}

RowFilterBar::RowFilterBar(const workbook::Workbook& book, GridView* view, QWidget* parent)
    : QWidget(parent), book_(book), view_(view), page_(view->page()) {
  setObjectName(QStringLiteral("筛选栏"));
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(4, 0, 4, 0);
  rows->setSpacing(2);
  auto* layout = new QHBoxLayout;
  rows->addLayout(layout);
  auto* label = new QLabel(this);
  setUiText(label, QT_TRANSLATE_NOOP("shell::Text", "筛选"));
  layout->addWidget(label);
  box_ = new FilterExpressionBox(book, page_, this);
  box_->setObjectName(QStringLiteral("筛选表达式"));
  // One literal, so that the translation tools see one text.
  // clang-format off
  setUiToolTip(box_, QT_TRANSLATE_NOOP("shell::Text", "例如：位置 = 4 and 技.扣篮 >= 80。比较：= != < <= > >= contains starts；用 and / or 连接（and 优先），可加括号；含空格的值加双引号"));
  // clang-format on
  layout->addWidget(box_, 1);
  completer_ = new TitleCompleter(box_->lineEdit());
  apply_ = smallButton(this, QT_TRANSLATE_NOOP("shell::Text", "应用"));
  apply_->setObjectName(QStringLiteral("筛选应用"));
  clear_ = smallButton(this, QT_TRANSLATE_NOOP("shell::Text", "清除"));
  clear_->setObjectName(QStringLiteral("筛选清除"));
  save_ = smallButton(this, QT_TRANSLATE_NOOP("shell::Text", "保存…"));
  save_->setObjectName(QStringLiteral("筛选保存"));
  remove_ = smallButton(this, QT_TRANSLATE_NOOP("shell::Text", "删除…"));
  remove_->setObjectName(QStringLiteral("筛选删除"));
  setUiToolTip(save_, QT_TRANSLATE_NOOP("shell::Text", "把当前表达式存为筛选集，之后可在列表中选用"));
  setUiToolTip(remove_, QT_TRANSLATE_NOOP("shell::Text", "删除一个已保存的筛选集"));
  for (QPushButton* b : {apply_, clear_, save_, remove_}) layout->addWidget(b);
  error_ = new QLabel(this);
  error_->setObjectName(QStringLiteral("筛选错误"));
  error_->setStyleSheet(QStringLiteral("color: #b00020;"));
  error_->hide();
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("筛选行数"));
  layout->addWidget(count_);
  // Under the expression, so that a long message never squeezes it.
  rows->addWidget(error_);

  connect(apply_, &QPushButton::clicked, this, &RowFilterBar::apply);
  connect(clear_, &QPushButton::clicked, this, &RowFilterBar::clear);
  connect(save_, &QPushButton::clicked, this, &RowFilterBar::saveSet);
  connect(remove_, &QPushButton::clicked, this, &RowFilterBar::removeSet);
  connect(box_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    // Enter in the list of titles picks a title; it reaches the box first.
    const QAbstractItemView* titles = completer_->completer()->popup();
    if (!titles->isVisible() || !titles->currentIndex().isValid()) apply();
  });
  // An emptied expression filters nothing: every row shows again at once,
  // as "清除" would show them.
  connect(box_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (text.trimmed().isEmpty() && shownRecords_) clear();
  });
  connect(box_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    box_->setEditText(box_->itemData(index).toString());
    apply();
  });
  // A sort (or its undo) moves rows: the same records stay shown. The titles
  // are written only when a file is loaded, and another file's rows are
  // other records: the filter starts afresh (the window empties the box
  // when it opens another file).
  connect(view_->gridModel(), &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation orientation) {
    if (orientation == Qt::Horizontal) forgetFilter();
    showRows();
  });
  connect(view_->gridModel(), &QAbstractItemModel::modelReset, this, [this] {
    forgetFilter();
    showRows();
  });
  forgetFilter();
  showCount();
  showPlaceholder();
}

QString RowFilterBar::expression() const { return box_->currentText(); }

void RowFilterBar::forgetFilter() {
  shownRecords_.reset();
  error_->hide();
  offerTitles();
}

void RowFilterBar::offerTitles() {
  QStringList titles;
  // The filter takes a title in either language; the interface's is offered.
  for (const edits::ColumnInfo& c : edits::pageColumns(book_, page_).columns) {
    titles << (c.column == 0 ? QString::fromStdString(c.title) : columnTitleOf(book_, page_, c.column));
  }
  completer_->setTitles(titles);
}

bool RowFilterBar::apply() {
  const std::string text = expression().toStdString();
  const edits::FilterParse parsed =
      edits::parseFilter(text, edits::pageColumns(book_, page_), {caseSensitive_ ? caseSensitive_() : true});
  if (parsed.error) {
    // The filter shown stays as it was; the cursor goes where the fault is.
    error_->setText(editErrorText(*parsed.error, true));
    error_->show();
    box_->lineEdit()->setFocus();
    box_->lineEdit()->setCursorPosition(static_cast<int>(parsed.error->position) - 1);
    return false;
  }
  error_->hide();
  if (parsed.filter.matchesAll()) {
    clear();
    return true;
  }
  const views::Grid& grid = book_.grid(page_);
  std::vector<bool> shown(static_cast<std::size_t>(std::max(grid.rowCount() - 1, 0)), false);
  for (int row : edits::matchingRows(grid, parsed.filter)) {
    const auto record = views::recordNumber(grid.cell(row, 0));
    if (record && *record < shown.size()) shown[*record] = true;
  }
  shownRecords_ = std::move(shown);
  showRows();
  emit filterChanged();
  return true;
}

void RowFilterBar::clear() {
  error_->hide();
  shownRecords_.reset();
  box_->setEditText(QString());
  showRows();
  emit filterChanged();
}

std::vector<int> RowFilterBar::shownRows() const {
  const views::Grid& grid = book_.grid(page_);
  std::vector<int> rows;
  for (int row = 1; row < grid.rowCount(); ++row) {
    if (!shownRecords_) {
      rows.push_back(row);
      continue;
    }
    const auto record = views::recordNumber(grid.cell(row, 0));
    if (record && *record < shownRecords_->size() && (*shownRecords_)[*record]) rows.push_back(row);
  }
  return rows;
}

void RowFilterBar::showRows() {
  const views::Grid& grid = book_.grid(page_);
  std::vector<bool> shown(static_cast<std::size_t>(std::max(grid.rowCount(), 1)), false);
  for (int row : shownRows()) shown[static_cast<std::size_t>(row)] = true;
  view_->showRows(shown);
  showCount();
}

void RowFilterBar::showCount() {
  const int total = std::max(book_.grid(page_).rowCount() - 1, 0);
  const int shown = shownRecords_ ? static_cast<int>(shownRows().size()) : total;
  count_->setText(Text::tr("显示 %1 / %2 行").arg(shown).arg(total));
}

void RowFilterBar::saveSet() {
  const QString text = expression().trimmed();
  if (text.isEmpty()) return;
  if (const auto parsed = edits::parseFilter(text.toStdString(), edits::pageColumns(book_, page_)); parsed.error) {
    error_->setText(editErrorText(*parsed.error, true));
    error_->show();
    return;
  }
  bool ok = false;
  const QString name =
      QInputDialog::getText(this, Text::tr("保存筛选集"), Text::tr("名称："), QLineEdit::Normal, QString(), &ok)
          .trimmed();
  if (!ok || name.isEmpty()) return;
  settings::storeFilterSet({name, text});
}

void RowFilterBar::removeSet() {
  QStringList names;
  for (const settings::FilterSet& set : settings::storedFilterSets()) names << set.name;
  if (names.isEmpty()) return;
  bool ok = false;
  const QString name = QInputDialog::getItem(this, Text::tr("删除筛选集"), Text::tr("筛选集："), names, 0, false, &ok);
  if (ok) settings::removeFilterSet(name);
}

void RowFilterBar::showPlaceholder() {
  box_->lineEdit()->setPlaceholderText(Text::tr("例如：位置 = 4 and 身高 >= 200（Enter 应用）"));
}

void RowFilterBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    showCount();
    showPlaceholder();
    offerTitles();
  }
  QWidget::changeEvent(event);
}

}  // namespace shell
