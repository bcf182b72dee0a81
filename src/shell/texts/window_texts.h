#pragma once
// The fixed texts and sizes of the main window.
#include <QString>

#include "shell/texts/ui_text.h"

namespace shell {

// The caption is the program's name and is the same in every language.
inline const QString kWindowTitle = QStringLiteral("NBA 2K12Corvane       By Tamrell");
// Seven blanks before "By" in the title, 27 before the file name's label.
inline QString windowTitleWithFile(const QString& fileName) {
  return kWindowTitle + QString(27, QLatin1Char(' ')) + Text::tr("当前存档：") + fileName;
}

// The settings window and the folder tools tell under "信息："; the file
// commands (open, save, CSV, compare) say whether they warn or failed.
inline QString messageCaption() { return Text::tr("信息："); }
inline QString warningCaption() { return Text::tr("警告"); }
inline QString errorCaption() { return Text::tr("错误"); }

inline constexpr int kWindowLeft = 50;
inline constexpr int kWindowTop = 50;
inline constexpr int kWindowWidth = 880;
inline constexpr int kWindowHeight = 660;
inline constexpr int kMinimumWidth = 880;
inline constexpr int kMinimumHeight = 200;
inline constexpr int kMaximumWidth = 2000;
inline constexpr int kMaximumHeight = 2000;

}  // namespace shell
