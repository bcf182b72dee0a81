#pragma once
// "批量修改…": one change rule for one column of the current page, applied
// to the rows the filter shows, the rows selected, or every row. The seed
// of random values is shown and can be typed, and the first changes are
// previewed (text now, the rule's result, what the column's check keeps)
// before anything is written. Applying is one step of undo, and the status
// bar says how many cells were written, changed by their check, or put back.
#include <QDialog>
#include <optional>
#include <vector>

#include "edits/change_rule.h"
#include "edits/page_columns.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace shell {

class EditHistory;

// The rows each scope names, worked out by the caller.
struct MassEditScopes {
  std::vector<int> filtered, selected, all;
  bool filterActive = false;
  // The grid column of the cursor, offered first; 0 for none.
  int cursorColumn = 0;
};

enum class MassEditScope { Filtered = 0, Selected = 1, All = 2 };

class MassEditDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kPreviewLines = 20;

  MassEditDialog(EditHistory& history, int page, MassEditScopes scopes, QWidget* parent = nullptr);

  QComboBox* columnBox() const { return column_; }
  QComboBox* operationBox() const { return operation_; }
  QLineEdit* valueEdit() const { return value_; }
  QLineEdit* secondValueEdit() const { return second_; }
  QComboBox* sourceBox() const { return source_; }
  QRadioButton* scopeButton(MassEditScope scope) const;
  QLineEdit* seedEdit() const { return seed_; }
  QTableWidget* preview() const { return preview_; }
  QLabel* problemLabel() const { return problem_; }

  // The rule as the fields describe it, or nothing (the problem is shown).
  std::optional<edits::ChangeRule> rule();
  // Applies the rule and closes; stays open when the fields are wrong.
  void accept() override;

  // What the last apply did, for the status bar.
  int applied() const { return applied_; }
  int normalised() const { return normalised_; }
  int rejected() const { return rejected_; }

 private:
  void showOperationFields();
  void showPreview();
  std::vector<int> chosenRows() const;
  std::optional<std::uint64_t> seed() const;

  EditHistory& history_;
  int page_;
  MassEditScopes scopes_;
  edits::PageColumns columns_;
  QComboBox* column_;
  QComboBox* operation_;
  QLineEdit* value_;
  QLabel* secondLabel_;
  QLineEdit* second_;
  QComboBox* source_;
  QButtonGroup* scope_;
  QLineEdit* seed_;
  QTableWidget* preview_;
  QLabel* problem_;
  int applied_ = 0, normalised_ = 0, rejected_ = 0;
};

}  // namespace shell
