/*
 * Keeps each text's Chinese source as a dynamic property of the object that shows it, and
 * translates from that property whenever the text is displayed. The setters record a source and
 * show it at once; retranslateTexts() later repeats only the showing for a whole object tree. Both
 * ways meet in showText() and retranslateObject(), so a text looks the same whether it was just
 * set or switched to another language. Objects without these properties are left as they are.
 */
#include "shell/texts/ui_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

namespace shell {

namespace {

constexpr char kTextProperty[] = "corvaneText";
constexpr char kNumberProperty[] = "corvaneTextNumber";
constexpr char kToolTipProperty[] = "corvaneToolTip";
constexpr char kWindowTitleProperty[] = "corvaneWindowTitle";

QString translated(const QObject* object, const char* property) {
  return Text::tr(object->property(property).toByteArray().constData());
}

void showText(QObject* object) {
  QString text = translated(object, kTextProperty);
  // The number is optional: with 5 kept, a translation "Top %1" is shown as "Top 5". Without one
  // the translation is shown unchanged.
  if (const QVariant number = object->property(kNumberProperty); number.isValid()) text = text.arg(number.toInt());
  if (auto* action = qobject_cast<QAction*>(object)) {
    action->setText(text);
  } else if (auto* menu = qobject_cast<QMenu*>(object)) {
    menu->setTitle(text);
  } else if (auto* label = qobject_cast<QLabel*>(object)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
    button->setText(text);
  }
}

void keepSource(QObject* object, const char* property, const char* source) {
  // QByteArray copies the characters, so the kept source does not depend on the caller's pointer.
  object->setProperty(property, QByteArray(source));
}

void retranslateObject(QObject* object) {
  if (object->property(kTextProperty).isValid()) showText(object);
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return;
  if (widget->property(kToolTipProperty).isValid()) widget->setToolTip(translated(widget, kToolTipProperty));
  if (widget->property(kWindowTitleProperty).isValid())
    widget->setWindowTitle(translated(widget, kWindowTitleProperty));
}

template <typename T>
void setKeptText(T* object, const char* source) {
  keepSource(object, kTextProperty, source);
  showText(object);
}

}  // namespace

void setUiText(QAction* action, const char* source) { setKeptText(action, source); }
void setUiText(QMenu* menu, const char* source) { setKeptText(menu, source); }
void setUiText(QMenu* menu, const char* source, int number) {
  // The number has to be kept first, because setKeptText() shows the text at once and showText()
  // looks for the number then.
  menu->setProperty(kNumberProperty, number);
  setKeptText(menu, source);
}
void setUiText(QLabel* label, const char* source) { setKeptText(label, source); }
void setUiText(QAbstractButton* button, const char* source) { setKeptText(button, source); }

void setUiToolTip(QWidget* widget, const char* source) {
  keepSource(widget, kToolTipProperty, source);
  retranslateObject(widget);
}

void setUiWindowTitle(QWidget* widget, const char* source) {
  keepSource(widget, kWindowTitleProperty, source);
  retranslateObject(widget);
}

void retranslateTexts(QObject* root) {
  retranslateObject(root);
  // findChildren() searches all levels below the root but leaves out the root itself, hence the
  // separate call before it.
  for (QObject* object : root->findChildren<QObject*>()) retranslateObject(object);
}

}  // namespace shell
