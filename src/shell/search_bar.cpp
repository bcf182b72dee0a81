#include "shell/search_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <string>
#include <vector>

#include "shell/ui_text.h"
#include "views/search.h"

namespace shell {

namespace {

// The boxes are 128 wide where there is room; beside the player card, at
// 1024 wide, they give way down to a width that still shows a word.
constexpr int kBoxWidth = 128;
constexpr int kNarrowestBox = 56;

void fitBoxWidth(QWidget* box) {
  box->setMinimumWidth(kNarrowestBox);
  box->setMaximumWidth(kBoxWidth);
  box->setSizePolicy(QSizePolicy::Preferred, box->sizePolicy().verticalPolicy());
}

QLineEdit* makeSearchText(const QString& name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  fitBoxWidth(edit);
  return edit;
}

QPushButton* makeButton(const QString& name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  setUiText(button, caption);
  button->setFixedWidth(48);
  return button;
}

}  // namespace

SearchBar::SearchBar(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("工具栏分组框"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(5, 4, 5, 4);
  text1_ = makeSearchText(QStringLiteral("查找内容1"), this);
  chooser1_ = makeChooser(QStringLiteral("查找类别1"));
  text2_ = makeSearchText(QStringLiteral("查找内容2"), this);
  chooser2_ = makeChooser(QStringLiteral("查找类别2"));
  up_ = makeButton(QStringLiteral("向上查找"), QT_TRANSLATE_NOOP("shell::Text", "向上"), this);
  down_ = makeButton(QStringLiteral("向下查找"), QT_TRANSLATE_NOOP("shell::Text", "向下"), this);
  case_ = new QCheckBox(this);
  case_->setObjectName(QStringLiteral("区分大小写"));
  setUiText(case_, QT_TRANSLATE_NOOP("shell::Text", "区分大小写"));
  case_->setChecked(true);
  setUiToolTip(case_, QT_TRANSLATE_NOOP("shell::Text", "取消勾选时查找不区分大小写"));
  status_ = new QLabel(QStringLiteral("(0,0)"), this);
  status_->setObjectName(QStringLiteral("状态"));
  for (QWidget* w : {static_cast<QWidget*>(text1_), static_cast<QWidget*>(chooser1_), static_cast<QWidget*>(text2_),
                     static_cast<QWidget*>(chooser2_), static_cast<QWidget*>(up_), static_cast<QWidget*>(down_),
                     static_cast<QWidget*>(case_)}) {
    layout->addWidget(w);
  }
  layout->addStretch(1);
  layout->addWidget(status_);
  connect(up_, &QPushButton::clicked, this, [this] { emit searchRequested(false); });
  connect(down_, &QPushButton::clicked, this, [this] { emit searchRequested(true); });
}

QComboBox* SearchBar::makeChooser(const QString& name) {
  auto* chooser = new QComboBox(this);
  chooser->setObjectName(name);
  chooser->setEditable(true);
  chooser->setInsertPolicy(QComboBox::NoInsert);
  chooser->setCompleter(nullptr);
  fitBoxWidth(chooser);
  // Bounded in width and with no icons, the box is sized by its font alone:
  // it need not measure each of its column titles (hundreds of them) to
  // tell its layout the size it would like, as it would by default.
  chooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  chooser->setMinimumContentsLength(16);
  chooser->setIconSize(QSize(0, 0));
  chooser->setMaxVisibleItems(20);
  // Typing part of a column title chooses the first column whose title
  // holds it; with no such column the choice stays. What was typed stays in
  // the box while typing goes on (choosing writes the item's title there,
  // and the next key would land after it), and the chosen title replaces it
  // once the box is left.
  connect(chooser->lineEdit(), &QLineEdit::textEdited, chooser, [chooser](const QString& typed) {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(chooser->count()));
    for (int item = 0; item < chooser->count(); ++item) items.push_back(chooser->itemText(item).toStdString());
    const std::optional<int> item = views::chooserItemFor(items, typed.toStdString(), true);
    if (!item || *item == chooser->currentIndex()) return;
    const int cursor = chooser->lineEdit()->cursorPosition();
    chooser->setCurrentIndex(*item);
    chooser->lineEdit()->setText(typed);
    chooser->lineEdit()->setCursorPosition(cursor);
  });
  connect(chooser->lineEdit(), &QLineEdit::editingFinished, chooser, [chooser] {
    if (chooser->currentIndex() >= 0) chooser->lineEdit()->setText(chooser->itemText(chooser->currentIndex()));
  });
  return chooser;
}

void SearchBar::addCommandButtons(const QList<QAction*>& commands) {
  auto* row = static_cast<QHBoxLayout*>(layout());
  int position = 0;
  for (QAction* command : commands) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(command);
    button->setObjectName(command->objectName());
    row->insertWidget(position++, button);
  }
}

void SearchBar::fillChoosers(const QStringList& titles) {
  QStringList items{QString(), Text::tr("序号")};
  items += titles;
  for (QComboBox* chooser : {chooser1_, chooser2_}) {
    const int kept = chooser->currentIndex();
    chooser->clear();
    chooser->addItems(items);
    // An index past the new list leaves the chooser without a choice.
    chooser->setCurrentIndex(kept < chooser->count() ? kept : -1);
  }
}

SearchRequest SearchBar::request(bool downward) const {
  SearchRequest r;
  r.text1 = text1_->text().toStdString();
  r.chooser1 = chooser1_->currentIndex();
  r.text2 = text2_->text().toStdString();
  r.chooser2 = chooser2_->currentIndex();
  r.downward = downward;
  r.caseSensitive = case_->isChecked();
  return r;
}

void SearchBar::showCursor(int row, int column) { status_->setText(QStringLiteral("(%1,%2)").arg(row).arg(column)); }

}  // namespace shell
