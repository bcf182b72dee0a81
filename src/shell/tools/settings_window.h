#pragma once
// The window "设置": the six directory settings with folder browsers,
// "重置目录", "一键设置至游戏目录", "读取" and "保存".
#include <QWidget>

class QLineEdit;

namespace shell {

class SettingsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SettingsWindow(QWidget* parent = nullptr);

  // Sets the six edit boxes to the stored values ("读取").
  void readStoredValues();
  // Writes the six edit boxes and warns when the game is not found ("保存").
  void saveValues();
  // Application data defaults for every row but the game folder ("重置目录").
  void resetFolders();
  // Folders under the stored game folder ("一键设置至游戏目录").
  void setFoldersUnderGame();

 private:
  void browse(int row);
  void showText(int row, const QString& text);
  QLineEdit* edits_[6] = {};
};

// Opens the non-modal window, or raises it when it is already open; returns it.
SettingsWindow* showSettingsWindow(QWidget* parent);

}  // namespace shell
