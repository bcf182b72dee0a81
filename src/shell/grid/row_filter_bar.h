#pragma once
// The row filter above a page's grid: "筛选", an expression box that offers
// the page's titles as they are typed and the saved filter sets in its
// list, "应用", "清除", "保存…" and "删除…", and "显示 n / N 行". Rows the
// expression does not let through are hidden, not removed: the filter
// remembers them by record number, so it survives a sort and its undo.
#include <QComboBox>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "workbook/workbook.h"

class QLabel;
class QPushButton;

namespace shell {

class GridView;
class TitleCompleter;

// The expression box: its list holds the saved sets that fit the page,
// read afresh each time it opens.
class FilterExpressionBox : public QComboBox {
  Q_OBJECT
 public:
  FilterExpressionBox(const workbook::Workbook& book, int page, QWidget* parent);
  void showPopup() override;
  // Puts the saved sets that parse on this page into the list.
  void refillSets();

 private:
  const workbook::Workbook& book_;
  int page_;
};

class RowFilterBar : public QWidget {
  Q_OBJECT
 public:
  RowFilterBar(const workbook::Workbook& book, GridView* view, QWidget* parent = nullptr);

  // Texts compare by this rule: the search bar's "区分大小写".
  void setCaseRule(std::function<bool()> caseSensitive) { caseSensitive_ = std::move(caseSensitive); }

  FilterExpressionBox* expressionBox() const { return box_; }
  QPushButton* applyButton() const { return apply_; }
  QPushButton* clearButton() const { return clear_; }
  QLabel* countLabel() const { return count_; }
  QLabel* errorLabel() const { return error_; }
  TitleCompleter* completer() const { return completer_; }

  // "应用": true when the expression was taken (an empty one clears).
  bool apply();
  // "清除": every row shown again.
  void clear();
  bool active() const { return shownRecords_.has_value(); }
  // The data rows shown (grid rows, top to bottom): every row without a filter.
  std::vector<int> shownRows() const;

 signals:
  void filterChanged();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Another file: every row shown, the titles offered anew.
  void forgetFilter();
  void showRows();
  void showCount();
  void showPlaceholder();
  // The column titles the completer offers, in the interface language.
  void offerTitles();
  void saveSet();
  void removeSet();
  // The expression box's text, without the list's "name: " of a saved set.
  QString expression() const;

  const workbook::Workbook& book_;
  GridView* view_;
  int page_;
  std::function<bool()> caseSensitive_ = [] { return true; };
  FilterExpressionBox* box_;
  TitleCompleter* completer_;
  QPushButton* apply_;
  QPushButton* clear_;
  QPushButton* save_;
  QPushButton* remove_;
  QLabel* count_;
  QLabel* error_;
  // Record numbers (column 0 texts) of the rows shown; none without a filter.
  std::optional<std::vector<bool>> shownRecords_;
};

}  // namespace shell
