#include "shell/grid/title_completer.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>

namespace shell {

namespace {

// The words and signs of an expression that are never the start of a title.
bool isJoinerOrSign(const QString& word) {
  // UTF-8, for the signs beyond ASCII.
  static const QStringList kWords = [] {
    QStringList words;
    for (const char* sign : {"and", "or", "contains", "starts", "with", "=", "!=", "<", "<=", ">", ">=", "≠", "≤", "≥",
                             "+=", "-=", "*=", "/="})
      words << QString::fromUtf8(sign);
    return words;
  }();
  return kWords.contains(word, Qt::CaseInsensitive);
}

}  // namespace

TitleCompleter::TitleCompleter(QLineEdit* edit)
    : QObject(edit), edit_(edit), completer_(new QCompleter(this)), model_(new QStringListModel(this)) {
  completer_->setModel(model_);
  completer_->setWidget(edit_);
  completer_->setCompletionMode(QCompleter::PopupCompletion);
  completer_->setFilterMode(Qt::MatchContains);
  completer_->setCaseSensitivity(Qt::CaseInsensitive);
  connect(edit_, &QLineEdit::textEdited, this, &TitleCompleter::offer);
  connect(completer_, qOverload<const QString&>(&QCompleter::activated), this, &TitleCompleter::insert);
}

void TitleCompleter::setTitles(const QStringList& titles) { model_->setStringList(titles); }

int TitleCompleter::wordStart() const {
  const QString text = edit_->text();
  int start = edit_->cursorPosition();
  while (start > 0 && !text[start - 1].isSpace() && text[start - 1] != QLatin1Char('(') &&
         text[start - 1] != QLatin1Char('[')) {
    --start;
  }
  return start;
}

// A title starts the text, or follows "(", "and" or "or"; elsewhere a
// word is an operator or a value, and titles offered there would only be
// in the way of Enter.
bool TitleCompleter::atTitle(int start) const {
  const QString before = edit_->text().left(start).trimmed();
  if (before.isEmpty() || before.endsWith(QLatin1Char('('))) return true;
  const QString last = before.section(QLatin1Char(' '), -1);
  return last.compare(QLatin1String("and"), Qt::CaseInsensitive) == 0 ||
         last.compare(QLatin1String("or"), Qt::CaseInsensitive) == 0;
}

void TitleCompleter::offer() {
  const int start = wordStart();
  const QString word = edit_->text().mid(start, edit_->cursorPosition() - start);
  if (word.isEmpty() || isJoinerOrSign(word) || !atTitle(start)) {
    completer_->popup()->hide();
    return;
  }
  completer_->setCompletionPrefix(word);
  if (completer_->completionCount() == 0) {
    completer_->popup()->hide();
    return;
  }
  completer_->complete();
}

void TitleCompleter::insert(const QString& title) {
  const int start = wordStart();
  QString text = edit_->text();
  text.replace(start, edit_->cursorPosition() - start, title + QLatin1Char(' '));
  edit_->setText(text);
  edit_->setCursorPosition(start + static_cast<int>(title.size()) + 1);
}

}  // namespace shell
