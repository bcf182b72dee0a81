/*
 * Reads a typed text as a column of the page and lets the user confirm it only while it names one.
 * The OK button and `chosenColumn()` both go through `columnNamed()`, so what enables the button
 * is also what the caller receives.
 */
#include "shell/edit/go_to_column_dialog.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/texts/ui_text.h"

namespace shell {

std::optional<int> columnNamed(const QStringList& titles, const QString& text) {
  const QString wanted = text.trimmed();
  // Each title contains the empty text, so without this a blank box would name column 1.
  if (wanted.isEmpty()) return std::nullopt;
  // Whole titles win over partial ones, and exact case over any case. With "Age Group", "age",
  // "Age", the text "Age" gives 3, "AGE" gives 2 and "grou" gives 1. Among equals the leftmost
  // wins.
  for (Qt::CaseSensitivity rule : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
    for (qsizetype i = 0; i < titles.size(); ++i) {
      if (titles[i].compare(wanted, rule) == 0) return static_cast<int>(i) + 1;
    }
  }
  for (qsizetype i = 0; i < titles.size(); ++i) {
    if (titles[i].contains(wanted, Qt::CaseInsensitive)) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

GoToColumnDialog::GoToColumnDialog(const QStringList& titles, QWidget* parent)
    : QDialog(parent), titles_(titles), box_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("转到列"));
  setWindowTitle(Text::tr("转到列"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(Text::tr("列标题（可输入其中任意部分）："), this);
  layout->addWidget(label);
  box_->setObjectName(QStringLiteral("列标题"));
  box_->setMinimumWidth(280);
  auto* completer = new QCompleter(titles, box_);
  completer->setFilterMode(Qt::MatchContains);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setMaxVisibleItems(15);
  box_->setCompleter(completer);
  layout->addWidget(box_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // The box starts empty and `textChanged` has not fired yet, so the button is disabled by hand.
  ok->setEnabled(false);
  connect(box_, &QLineEdit::textChanged, this,
          [this, ok](const QString& text) { ok->setEnabled(columnNamed(titles_, text).has_value()); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::optional<int> GoToColumnDialog::chosenColumn() const { return columnNamed(titles_, box_->text()); }

}  // namespace shell
