#include "shell/compare/merge_dialog.h"

#include "shell/texts/ui_text.h"

namespace shell {

namespace {

// In the interface language of the moment: each merge makes its window anew.
QStringList mergeHeaders() {
  return {Text::tr("表"),   Text::tr("记录"), Text::tr("列"),  Text::tr("原来"),
          Text::tr("我的"), Text::tr("对方"), Text::tr("状态")};
}

}  // namespace

MergeDialog::MergeDialog(compare::MergePlan plan, QWidget* parent)
    : TickListDialog(Text::tr("合并修改"), mergeHeaders(), parent), plan_(std::move(plan)) {
  setObjectName(QStringLiteral("合并修改"));
}

}  // namespace shell
