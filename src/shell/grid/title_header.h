#pragma once
// The column titles of a grid. A title wider than its column goes on a
// second line, broken between words (or between characters where there
// are no words, as in Chinese), and what does not fit on the second line
// either is cut at its end with "…", so that a title always reads from its
// start; Qt's own header clips it on both sides when it is centred. The
// header is two lines high while some shown title needs the second line.
// The tooltip and a double click on the title's edge still give the whole
// title.
#include <QHeaderView>
#include <functional>

class QFontMetrics;

namespace shell {

// `title` laid out in at most `lines` lines of `room` pixels, joined by
// "\n"; the last line ends in "…" where the rest did not fit.
QString fittedTitle(const QString& title, const QFontMetrics& metrics, int room, int lines);

class TitleHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit TitleHeader(QWidget* parent);

  // As tall as Qt's own header would be, without measuring the titles one
  // by one: they share one font and one line (plus the second when one
  // needs it), and a page has hundreds of them.
  QSize sizeHint() const override;
  void setModel(QAbstractItemModel* model) override;
  // Whether some shown title needs a second line at the present widths.
  bool twoLines() const { return twoLines_; }

 protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

 private:
  // The pixels the label of a section may take.
  int roomOf(const QStyleOptionHeader& option, int logicalIndex) const;
  void checkLines();

  bool twoLines_ = false;
  std::function<void()> checkSoon_;
};

}  // namespace shell
