#pragma once
// The submenu "语言 / Language" of "设置(&S)": 中文 and English, each named in
// its own language; choosing one keeps it in the settings and shows the
// interface in it at once.
#include <QString>

class QMenu;

namespace shell {

inline const QString kLanguageMenuTitle = QStringLiteral("语言 / Language");

void fillLanguageMenu(QMenu* menu);

}  // namespace shell
