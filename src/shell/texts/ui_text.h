#pragma once
// The interface's texts in the chosen language. The program is written in
// Chinese, the source language; the English translator replaces the texts.
// Widgets built once keep their Chinese source beside the text they show,
// so that a change of language can show them anew without a restart.
#include <QCoreApplication>
#include <QString>

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QObject;
class QWidget;

namespace shell {

// The one translation context of the shell's texts: Text::tr("打开"), and
// QT_TRANSLATE_NOOP("shell::Text", "...") for texts in tables.
class Text {
  Q_DECLARE_TR_FUNCTIONS(shell::Text)
};

// Each shows `source` translated and keeps it for retranslateTexts().
// `source` must be marked for translation in the context shell::Text.
void setUiText(QAction* action, const char* source);
void setUiText(QMenu* menu, const char* source);
// A title with a number in place of its "%1".
void setUiText(QMenu* menu, const char* source, int number);
void setUiText(QLabel* label, const char* source);
void setUiText(QAbstractButton* button, const char* source);
void setUiToolTip(QWidget* widget, const char* source);
void setUiWindowTitle(QWidget* widget, const char* source);

// Shows the current translation of every source kept by `root` and the
// objects under it.
void retranslateTexts(QObject* root);

}  // namespace shell
