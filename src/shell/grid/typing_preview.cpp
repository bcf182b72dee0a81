/*
 * Puts a typed text through the column's own check without storing it, and words the verdict for a
 * preview list.
 */
#include "shell/grid/typing_preview.h"

#include "shell/texts/ui_text.h"

namespace shell {

TypingPreview previewTyping(const workbook::Workbook& book, int page, int row, int column, const std::string& text) {
  const views::Grid& grid = book.grid(page);
  const std::string now = grid.cell(row, column);
  // What the column's check would make of it, as "--dry-run" shows.
  const views::CheckOutcome outcome = book.checkFor(page)(grid, row, column, now, text);
  TypingPreview preview;
  preview.now = QString::fromStdString(now);
  // A text that leaves the cell as it stands counts as no change too: "5" typed over "5" gets the
  // same outcome as one put back.
  preview.changes = outcome.result != views::CheckResult::PutBack && outcome.text != now;
  if (!preview.changes)
    preview.outcome = Text::tr("会被退回");
  else if (outcome.result == views::CheckResult::Normalised)
    preview.outcome = Text::tr("会改为“%1”").arg(QString::fromStdString(outcome.text));
  else
    preview.outcome = Text::tr("会修改");
  return preview;
}

}  // namespace shell
