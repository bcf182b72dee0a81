#pragma once
// The player card as a dock beside the grid of the six player pages, and
// its commands: "球员卡" (F4) shows and hides it, "上一个球员" and
// "下一个球员" (Alt+← and Alt+→) move the grid's cursor to the row shown
// before or after in the grid's order and filter, "对比…" and "取消对比"
// pin and drop a player to compare with, "复制为图片" and "保存为图片…"
// share the card. The card always shows the player of the grid's current
// row, which is always a row shown (or none); the dock's place, size and
// whether it is wanted are kept in the settings.
#include <QObject>
#include <QString>
#include <vector>

#include "shell/card/player_card.h"
#include "shell/frame/window_context.h"

class QAction;
class QDockWidget;
class QMainWindow;
class QTimer;

namespace shell {

struct MainMenus;

class PlayerCardCommands : public QObject {
  Q_OBJECT
 public:
  PlayerCardCommands(WindowContext& window, MainMenus& menus, QMainWindow* mainWindow, QObject* parent);

  // Built when first wanted: its hundreds of fields would slow every
  // start of a window that does not show it.
  PlayerCard* card() const;
  QDockWidget* dock() const { return dock_; }
  QAction* showAction() const { return show_; }
  QAction* previousAction() const { return previous_; }
  QAction* nextAction() const { return next_; }
  QAction* compareAction() const { return compare_; }
  QAction* endCompareAction() const { return endCompare_; }
  QAction* copyImageAction() const { return copyImage_; }
  QAction* saveImageAction() const { return saveImage_; }

  // The page in sight changed: the card follows its grid.
  void followPage();
  // Moves the grid's cursor to the next row shown (step 1) or the one
  // before (-1).
  void showNeighbour(int step);
  void compareWith(const ComparedPlayer& player);
  void endComparison();
  // Copies the card's picture and says so in the status bar.
  void copyImage();
  // Writes the card's picture as a PNG at the path chosen, with ".png"
  // added where the name does not end in it, and tells in the status bar
  // where it wrote or why it could not; false when it did not write.
  bool saveImage(const QString& chosenPath);
  // Where "保存为图片…" proposes to write: the shown player's name, in the
  // folder a picture was last saved to (at first the pictures folder).
  QString suggestedImagePath() const;

 private:
  // Whether the user wants the card, kept for the next start.
  void setWanted(bool wanted);
  // The same, as the last start left it: nothing to keep.
  void showWanted(bool wanted);
  void showDock();
  void followRow();
  void storePlace();
  void restorePlace();
  void chooseComparedPlayer();
  void chooseImagePath();
  bool playerPageInSight() const;

  WindowContext& window_;
  QMainWindow* mainWindow_;
  QDockWidget* dock_;
  mutable PlayerCard* card_ = nullptr;
  QAction* show_;
  QAction* previous_;
  QAction* next_;
  QAction* compare_;
  QAction* endCompare_;
  QAction* copyImage_;
  QAction* saveImage_;
  QTimer* storeTimer_;
  bool wanted_ = false;
  // Set while the program itself shows or hides the dock.
  bool placing_ = false;
  int followedPage_ = 0;
  QString imageFolder_;
  std::vector<QMetaObject::Connection> pageConnections_;
};

}  // namespace shell
