// corvane: the desktop editor. `corvane [FILE]` opens FILE at start, so a
// save can be opened from the file manager; `corvane --version` prints the
// version.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "shell/main_window.h"
#include "shell/translators.h"

int main(int argc, char* argv[]) {
  // Answered before any window system is needed.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("corvane %s\n", CORVANE_VERSION);
    return 0;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Corvane"));
  shell::applyLanguage(settings::storedInterfaceLanguage());
  shell::MainWindow window;
  window.show();
  const QStringList arguments = QApplication::arguments();
  // Opened once the event loop runs, so that the window is painted first;
  // the load itself runs beside the window's thread.
  if (arguments.size() > 1) {
    const QString path = arguments.at(1);
    QTimer::singleShot(0, &window, [&window, path] { window.openPath(path); });
  }
  return QApplication::exec();
}
