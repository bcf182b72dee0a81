// The yardstick of the start-up benchmark: the least a Qt program that
// shows a file's rows does, a window with a small table and a caption
// naming the file given on its command line.
#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QTableWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList arguments = QApplication::arguments();
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("名单编辑 - ") +
                        (arguments.size() > 1 ? QFileInfo(arguments.at(1)).fileName() : QString()));
  auto* table = new QTableWidget(20, 6, &window);
  for (int row = 0; row < table->rowCount(); ++row) {
    for (int column = 0; column < table->columnCount(); ++column)
      table->setItem(row, column, new QTableWidgetItem(QStringLiteral("球员 %1").arg(row * 10 + column)));
  }
  window.setCentralWidget(table);
  window.resize(900, 600);
  window.show();
  return QApplication::exec();
}
