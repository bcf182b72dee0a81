/*
 * Lays out a list of tickable entries with its buttons and reports which entries stayed ticked.
 * addEntry stores the caller's number in the item itself, and the presence of that number is what
 * tickedEntries and tickAll later use to tell a tickable entry from one that is only listed.
 */
#include "shell/frame/tick_list_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/frame/cell_list_dialog.h"
#include "shell/texts/ui_text.h"

namespace shell {

namespace {
constexpr int kIndexRole = Qt::UserRole;
}  // namespace

TickListDialog::TickListDialog(const QString& title, const QStringList& headers, QWidget* parent)
    : QDialog(parent), summary_(new QLabel(this)), list_(new QTreeWidget(this)) {
  setWindowTitle(title);
  resize(860, 480);
  QVBoxLayout* layout = layOutList(this, summary_, list_, headers);
  auto* buttons = new QDialogButtonBox(this);
  // The action role keeps the dialog open: clicking such a button emits neither accepted nor
  // rejected.
  QPushButton* all = buttons->addButton(Text::tr("全选"), QDialogButtonBox::ActionRole);
  QPushButton* none = buttons->addButton(Text::tr("全不选"), QDialogButtonBox::ActionRole);
  apply_ = buttons->addButton(Text::tr("应用"), QDialogButtonBox::AcceptRole);
  apply_->setObjectName(QStringLiteral("应用"));
  buttons->addButton(QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  connect(all, &QPushButton::clicked, this, [this] { tickAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { tickAll(false); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QTreeWidgetItem* TickListDialog::addEntry(const QStringList& texts, std::optional<int> index, bool ticked) {
  auto* item = new QTreeWidgetItem(list_, texts);
  if (index) {
    item->setData(0, kIndexRole, *index);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
  } else {
    // Items are user-checkable by default, so the flag is taken away; with no check state set, no
    // box is drawn either.
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
  }
  return item;
}

// Returns the callers' numbers, not row positions: with entries added as 0, none and 1 and both
// numbered ones ticked, the result is 0, 1 although they stand in rows 0 and 2. Only top-level
// items are visited.
std::vector<int> TickListDialog::tickedEntries() const {
  std::vector<int> ticked;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list_->topLevelItem(i);
    if (item->data(0, kIndexRole).isValid() && item->checkState(0) == Qt::Checked)
      ticked.push_back(item->data(0, kIndexRole).toInt());
  }
  return ticked;
}

void TickListDialog::tickAll(bool ticked) {
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = list_->topLevelItem(i);
    if (item->data(0, kIndexRole).isValid()) item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
  }
}

}  // namespace shell
