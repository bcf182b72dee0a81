#pragma once
// One player on one page: a head with his name and key facts, his ratings
// as bars and as a radar of abilities, his hot spots on a court, and every
// column of the record in a form, section by column group. The card keeps
// no values: it reads the workbook's grid row it is shown, and every change
// typed, dragged or stepped in it is an edit of that cell through the
// workbook, one step of the history, with the grid's own check.
#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "shell/frame/edit_history.h"
#include "workbook/workbook.h"

class QBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolBar;

namespace shell {

class CardField;
class HotSpotCourt;
class RatingBars;
class RatingRadar;

// A player to compare with: a record of a player page.
struct ComparedPlayer {
  int page = 0;
  long long record = 0;
};

class PlayerCard : public QWidget {
  Q_OBJECT
 public:
  PlayerCard(EditHistory& history, QWidget* parent = nullptr);

  // Shows the player of a grid row of a player page; row 0 (or another
  // page) shows none.
  void showPlayer(int page, int row);
  // Reads the shown row again, after its cells changed.
  void refresh();
  int page() const { return page_; }
  int row() const { return row_; }
  bool showsPlayer() const { return row_ > 0; }

  void setCompared(std::optional<ComparedPlayer> compared);
  const std::optional<ComparedPlayer>& compared() const { return compared_; }

  // A change typed into the card: the cell of the shown row, through the
  // workbook and into the history.
  void editField(int column, const QString& text);
  // A value typed into a field and not yet ended with Enter goes in now,
  // before the card moves to another player.
  void commitPendingEdit();
  // Scrolls to a column's field and puts the cursor into it.
  void focusField(int column);

  // The card as a picture to share: head, bars, radar and court.
  QImage shareImage() const;
  // The shown player's name as the head gives it ("（无名）" for none).
  QString playerName() const;

  QToolBar* tools() const { return tools_; }
  QLabel* head() const { return head_; }
  RatingBars* ratingBars() const { return bars_; }
  RatingRadar* radar() const { return radar_; }
  HotSpotCourt* court() const { return court_; }
  QLineEdit* fieldEditor(int column) const;
  QSize sizeHint() const override { return {440, 700}; }

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildSections();
  // The titles of the form, the bars, the radar and the court in the
  // interface language.
  void showTitles();
  void showHead();
  void showPictures();
  std::optional<double> ratingOf(int page, int row, int column) const;
  int comparedRow() const;

  EditHistory& history_;
  workbook::Workbook& book_;
  int page_ = 0;
  int row_ = 0;
  std::optional<ComparedPlayer> compared_;
  QToolBar* tools_;
  QScrollArea* scroll_;
  // The bars beside the radar and court, or above them.
  QBoxLayout* body_;
  QWidget* shareArea_;
  QLabel* head_;
  RatingBars* bars_;
  RatingRadar* radar_;
  HotSpotCourt* court_;
  QLabel* placeholder_;
  QWidget* sectionsArea_;
  std::vector<QGroupBox*> sections_;
  // Per grid column (index = column), the field and its title.
  std::vector<CardField*> fields_;
  std::vector<QLabel*> fieldTitles_;
};

}  // namespace shell
