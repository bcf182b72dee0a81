#pragma once
// What "比较…" writes of a comparison: a patch file carrying the open
// save's texts where they differ from the compared save (all differences or
// the chosen ones), and a changelog of the same in Markdown, from the
// compared save (older) to the open one (newer).
#include <QString>
#include <optional>
#include <vector>

#include "compare/comparison.h"
#include "compare/patch_file.h"
#include "shell/frame/cell_list_dialog.h"
#include "tables/titles.h"

class QWidget;

namespace shell {

// Writes the patch; nothing when it was written, else why not.
std::optional<QString> writePatchFile(const QString& path, const workbook::Workbook& book,
                                      const compare::Comparison& comparison, const compare::PatchHeader& header,
                                      const std::vector<ListedCell>& chosen);
std::optional<QString> writeChangelogFile(const QString& path, const workbook::Workbook& book,
                                          const compare::Comparison& comparison, tables::TitleLanguage language);

// Asks for a patch's title and description; nothing when cancelled.
std::optional<compare::PatchHeader> askPatchHeader(QWidget* parent);

}  // namespace shell
