#pragma once
// "转到列" (Ctrl+G): a box that offers the titles of the current page as
// the user types (any part of a title, either letter case) and names the
// column to jump to. A player page has 388 columns; scrolling for one is
// no way to work.
#include <QDialog>
#include <QStringList>
#include <optional>

class QLineEdit;

namespace shell {

class GoToColumnDialog : public QDialog {
  Q_OBJECT
 public:
  // `titles` in grid column order, from column 1.
  GoToColumnDialog(const QStringList& titles, QWidget* parent = nullptr);

  QLineEdit* titleBox() const { return box_; }
  // The grid column the box names: a title typed or chosen whole, else the
  // first title holding the text; nothing when no title does.
  std::optional<int> chosenColumn() const;

 private:
  QStringList titles_;
  QLineEdit* box_;
};

// The column a text names among titles, as chosenColumn() reads it.
std::optional<int> columnNamed(const QStringList& titles, const QString& text);

}  // namespace shell
