/*
 * Asks for a player in a modal dialog with two linked lists: picking a page refills the players
 * from that page's grid. Each player's entry carries his record number, and the answer is that
 * number with the page, so it does not depend on the row he stands in. Closing without OK, or with
 * a text that matches no entry, gives nothing.
 */
#include "shell/card/compare_player_dialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

#include "container/table_directory.h"
#include "shell/grid/record_names.h"
#include "shell/texts/page_catalog.h"
#include "shell/texts/ui_text.h"
#include "views/cell_number.h"

namespace shell {

namespace {

void fillPlayers(const workbook::Workbook& book, int page, QComboBox* players) {
  players->clear();
  const views::Grid& grid = book.grid(page);
  // Row 0 is no record, so the rows start at 1; a row whose first cell is no whole number is
  // skipped, having no record number to return.
  for (int row = 1; row < grid.rowCount(); ++row) {
    const std::optional<long long> record = views::exactInteger<long long>(grid.cell(row, 0));
    if (!record) continue;
    players->addItem(recordOfferText(recordNameOf(book, page, row), *record), QVariant::fromValue(*record));
  }
}

}  // namespace

std::optional<ComparedPlayer> chooseComparedPlayer(const workbook::Workbook& book, int startPage, QWidget* parent) {
  if (!book.fileOpen()) return std::nullopt;
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("对比球员"));
  setUiWindowTitle(&dialog, QT_TRANSLATE_NOOP("shell::Text", "对比…"));
  auto* form = new QFormLayout(&dialog);
  auto* pages = new QComboBox(&dialog);
  for (int page = 1; page <= container::kPageCount; ++page) {
    if (container::isPlayerCategory(container::tableOfPage(page))) pages->addItem(tabCaptionOf(page), page);
  }
  // findData gives -1 for a start page that is no player page, which max turns into the first
  // entry.
  pages->setCurrentIndex(std::max(pages->findData(startPage), 0));
  auto* players = new QComboBox(&dialog);
  players->setEditable(true);
  players->setInsertPolicy(QComboBox::NoInsert);
  players->completer()->setFilterMode(Qt::MatchContains);
  players->completer()->setCompletionMode(QCompleter::PopupCompletion);
  players->setMinimumWidth(320);
  // The first fill is made by hand, since the signal is connected after the page was set.
  fillPlayers(book, pages->currentData().toInt(), players);
  QObject::connect(pages, &QComboBox::currentIndexChanged, &dialog,
                   [&] { fillPlayers(book, pages->currentData().toInt(), players); });
  auto* pageLabel = new QLabel(&dialog);
  setUiText(pageLabel, QT_TRANSLATE_NOOP("shell::Text", "页"));
  auto* playerLabel = new QLabel(&dialog);
  setUiText(playerLabel, QT_TRANSLATE_NOOP("shell::Text", "球员"));
  form->addRow(pageLabel, pages);
  form->addRow(playerLabel, players);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // A name typed in full and not chosen from the list still names its player.
  const int chosen = players->findText(players->currentText());
  // The text must equal a whole entry, letter case included; part of a name left in the box gives
  // nothing.
  if (chosen < 0) return std::nullopt;
  return ComparedPlayer{.page = pages->currentData().toInt(), .record = players->itemData(chosen).toLongLong()};
}

}  // namespace shell
