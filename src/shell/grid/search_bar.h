#pragma once
// The toolbar "工具栏分组框" under the table pages: two search texts with
// their column choosers, the buttons "向上" and "向下", the check box
// "区分大小写" and the cursor status "状态".
#include <QGroupBox>
#include <QStringList>

#include "shell/grid/grid_actions.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QCheckBox;
class QLabel;
class QAction;

namespace shell {

class SearchBar : public QGroupBox {
  Q_OBJECT
 public:
  explicit SearchBar(QWidget* parent = nullptr);

  // Buttons for these commands at the toolbar's left end.
  void addCommandButtons(const QList<QAction*>& commands);
  // Refills both choosers with the empty item, "序号" and `titles`,
  // keeping each chooser's item index (whatever it names now).
  void fillChoosers(const QStringList& titles);
  // The search the toolbar asks for.
  SearchRequest request(bool downward) const;
  void showCursor(int row, int column);

  QLineEdit* text1() const { return text1_; }
  QLineEdit* text2() const { return text2_; }
  QComboBox* chooser1() const { return chooser1_; }
  QComboBox* chooser2() const { return chooser2_; }
  QPushButton* upButton() const { return up_; }
  QPushButton* downButton() const { return down_; }
  QCheckBox* caseBox() const { return case_; }
  QLabel* status() const { return status_; }

 signals:
  void searchRequested(bool downward);

 private:
  QComboBox* makeChooser(const QString& name);

  QLineEdit* text1_;
  QComboBox* chooser1_;
  QLineEdit* text2_;
  QComboBox* chooser2_;
  QPushButton* up_;
  QPushButton* down_;
  QCheckBox* case_;
  QLabel* status_;
};

}  // namespace shell
