// corvane: the desktop editor. `corvane [FILE]` opens FILE at start, so a
// save can be opened from the file manager; `corvane --version` prints the
// version.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "shell/background_open.h"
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
  const QStringList arguments = QApplication::arguments();
  // The file is read while the window is built; the open waits for what is
  // left of the read.
  std::unique_ptr<shell::SaveRead> read;
  if (arguments.size() > 1) {
    read =
        std::make_unique<shell::SaveRead>(shell::saveReadPath(arguments.at(1)), container::OpenAccess::WriteIfAllowed);
  }
  shell::applyLanguage(settings::storedInterfaceLanguage());
  shell::MainWindow window;
  window.show();
  // Opened once the event loop runs, so that the window is painted first.
  if (read) {
    const QString path = arguments.at(1);
    QTimer::singleShot(0, &window, [&window, &read, path] {
      window.openStarted(path, *read);
      read.reset();
    });
  }
  return QApplication::exec();
}
