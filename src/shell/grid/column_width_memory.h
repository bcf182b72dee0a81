#pragma once
// The widths the user gave the columns of one page (a drag, a double click
// on a title's edge, "适合列宽"), kept in the settings so that the page
// shows them again after a filter hid the column, at the next file and
// after a restart. Stored entries whose column now has another title are
// not used.
#include <QObject>
#include <map>
#include <optional>

class QTimer;

namespace workbook {
class Workbook;
}

namespace shell {

class ColumnWidthMemory : public QObject {
  Q_OBJECT
 public:
  ColumnWidthMemory(const workbook::Workbook& book, int page, QObject* parent);
  ~ColumnWidthMemory() override;

  // The width chosen for a grid column, if one was.
  std::optional<int> chosenWidth(int column) const;
  // The user gave a column this width (0, hiding it, is no width chosen).
  // Written to the settings once the present event is done, so that fitting
  // a whole page writes them once.
  void choose(int column, int width);

 private:
  void store();

  const workbook::Workbook& book_;
  int page_;
  std::map<int, int> chosen_;
  std::map<int, int> unstored_;
  QTimer* storeSoon_;
};

}  // namespace shell
