#pragma once
// The column titles of a grid. A title wider than its column is cut at its
// end with "…", so that it reads from its start; Qt's own header clips it
// on both sides when it is centred. The tooltip and a double click on the
// title's edge still give the whole title.
#include <QHeaderView>

namespace shell {

class TitleHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit TitleHeader(QWidget* parent);

 protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};

}  // namespace shell
