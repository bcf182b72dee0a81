#pragma once
// "对比…": chooses the player to compare the card's player with, from any
// of the six player pages, by typing part of his name.
#include <optional>

#include "shell/card/player_card.h"
#include "workbook/workbook.h"

class QWidget;

namespace shell {

// Nothing when the dialog is cancelled or names no player.
std::optional<ComparedPlayer> chooseComparedPlayer(const workbook::Workbook& book, int startPage, QWidget* parent);

}  // namespace shell
