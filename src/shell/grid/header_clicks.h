#pragma once
// Clicks on a grid's column titles, taken before the header sees them. A
// plain QTableView selects the whole column on a title press, which throws
// away the user's selection and makes a sort look like a selection; here a
// click sorts and nothing else. Presses on a section's edge still reach
// the header, so that columns can be resized.
#include <QObject>

class QHeaderView;

namespace shell {

class HeaderClicks : public QObject {
  Q_OBJECT
 public:
  // Watches the header's viewport; owned by the header.
  explicit HeaderClicks(QHeaderView* header);

 signals:
  // Released over the section it was pressed on (a double click counts as
  // two clicks, as the header's own signal does).
  void clicked(int section);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool onSectionEdge(int x) const;

  QHeaderView* header_;
  int pressed_ = -1;
};

}  // namespace shell
