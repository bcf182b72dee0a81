#pragma once
// The list "合并修改…" shows: every change of the plan, ticked to be taken or
// not, with the plan kept beside it for the command that applies it.
#include <QWidget>

#include "compare/save_merge.h"
#include "shell/frame/tick_list_dialog.h"

namespace shell {

// The list of a merge's changes, with the plan it shows.
class MergeDialog : public TickListDialog {
  Q_OBJECT
 public:
  MergeDialog(compare::MergePlan plan, QWidget* parent);
  const compare::MergePlan& plan() const { return plan_; }

 private:
  compare::MergePlan plan_;
};

}  // namespace shell
