// corvane: the desktop editor. `corvane [FILE]` opens FILE at start, so a
// save can be opened from the file manager.
#include <QApplication>

#include "shell/main_window.h"
#include "shell/translators.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Corvane"));
  shell::applyLanguage(settings::storedInterfaceLanguage());
  shell::MainWindow window;
  window.show();
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) window.openPath(arguments.at(1));
  return QApplication::exec();
}
