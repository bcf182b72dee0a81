// corvane: the desktop editor. `corvane [FILE]` opens FILE at start, so a
// save can be opened from the file manager; `corvane --version` prints the
// version.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "settings/window_geometry.h"
#include "shell/background_open.h"
#include "shell/font_warm_up.h"
#include "shell/main_window.h"
#include "shell/translators.h"

int main(int argc, char* argv[]) {
  // Answered before any window system is needed.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("corvane %s\n", CORVANE_VERSION);
    return 0;
  }
  // Fontconfig reads its configuration beside Qt's start: the window's
  // first text would otherwise wait for it.
  shell::FontWarmUp fonts;
  // The file is read while the window system starts and the window is
  // built; the open then waits only for what is left of the read. Started
  // from the raw argument, it is kept only if Qt reads the same path.
  std::unique_ptr<shell::SaveRead> read;
  if (argc == 2 && argv[1][0] != '-') {
    read =
        std::make_unique<shell::SaveRead>(shell::saveReadPath(QFile::decodeName(argv[1])),
                                          container::OpenAccess::WriteIfAllowed, workbook::PageDecoding::FirstPageNow);
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Corvane"));
  fonts.wait();
  const QStringList arguments = QApplication::arguments();
  const QString path = arguments.size() > 1 ? arguments.at(1) : QString();
  if (read && read->path() != shell::saveReadPath(path)) read.reset();
  if (!read && !path.isEmpty())
    read = std::make_unique<shell::SaveRead>(shell::saveReadPath(path), container::OpenAccess::WriteIfAllowed,
                                             workbook::PageDecoding::FirstPageNow);
  shell::applyLanguage(settings::storedInterfaceLanguage());
  shell::MainWindow window;
  // Where and as large as it was left; the first start keeps the window's
  // own place (880 × 660).
  window.restoreGeometry(settings::storedWindowGeometry());
  // A save read by now opens before the window shows: its first frame is
  // the file's, and nothing is laid out twice. A read still running is
  // waited for once the window is painted, and a refusal's message too
  // needs the window behind it.
  if (read && read->succeeded()) {
    window.openStarted(path, *read);
    read.reset();
  }
  window.show();
  if (read) {
    QTimer::singleShot(0, &window, [&window, &read, path] {
      window.openStarted(path, *read);
      read.reset();
    });
  }
  const int status = QApplication::exec();
  settings::storeWindowGeometry(window.saveGeometry());
  return status;
}
