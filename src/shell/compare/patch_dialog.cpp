/*
 * Sets up the seven columns and takes over the plan; whoever adds entries must give their texts in
 * this column order.
 */
#include "shell/compare/patch_dialog.h"

#include "shell/texts/ui_text.h"

namespace shell {

PatchDialog::PatchDialog(compare::PatchPlan plan, QWidget* parent)
    : TickListDialog(Text::tr("应用补丁"),
                     {Text::tr("表"), Text::tr("序号"), Text::tr("名字"), Text::tr("列"), Text::tr("现在"),
                      Text::tr("补丁"), Text::tr("结果")},
                     parent),
      plan_(std::move(plan)) {
  setObjectName(QStringLiteral("应用补丁"));
}

}  // namespace shell
