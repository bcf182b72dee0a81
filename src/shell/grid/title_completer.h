#pragma once
// Offers a page's column titles while an expression is typed: the word
// under the cursor is completed, not the whole line, and a title matches
// wherever the typed part occurs in it ("扣篮" offers "技.扣篮" and
// "倾.扣篮"), since titles share their prefixes by group.
#include <QObject>
#include <QStringList>

class QCompleter;
class QLineEdit;
class QStringListModel;

namespace shell {

class TitleCompleter : public QObject {
  Q_OBJECT
 public:
  explicit TitleCompleter(QLineEdit* edit);

  void setTitles(const QStringList& titles);
  QCompleter* completer() const { return completer_; }

 private:
  void offer();
  void insert(const QString& title);
  // Where the word under the cursor begins.
  int wordStart() const;
  bool atTitle(int start) const;

  QLineEdit* edit_;
  QCompleter* completer_;
  QStringListModel* model_;
};

}  // namespace shell
