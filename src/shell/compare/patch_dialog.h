#pragma once
// The list "应用补丁…" shows: every change of the plan, ticked to be taken or
// not, with the plan kept beside it for the command that applies it.
#include <QWidget>

#include "compare/patch_plan.h"
#include "shell/frame/tick_list_dialog.h"

namespace shell {

// The preview of a patch, with the plan it shows.
class PatchDialog : public TickListDialog {
  Q_OBJECT
 public:
  PatchDialog(compare::PatchPlan plan, QWidget* parent);
  const compare::PatchPlan& plan() const { return plan_; }

 private:
  compare::PatchPlan plan_;
};

}  // namespace shell
