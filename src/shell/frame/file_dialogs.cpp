/*
 * Runs the dialogs that ask for a path, in two families with separate memories. Those for saves
 * share the filter list of saveFileFilters and return native separators; opening and Save As go
 * through remember, comparing does not. Those for tables, documents and export folders use Qt's
 * static functions, return the path as Qt gives it and share csvFolder_, which a confirmed choice
 * updates. A cancelled dialog returns nullopt.
 */
#include "shell/frame/file_dialogs.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/ui_text.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace shell {

namespace {

// The order matters: entry 0 of the filter list covers all these kinds together, so the kind at
// position i here becomes filter i + 1. chooseSaveAsPath uses a kind's number directly as its
// filter index, so this order has to follow those numbers.
constexpr container::SaveKind kKindsWithTables[] = {
    container::SaveKind::Roster, container::SaveKind::Association,   container::SaveKind::MyPlayer,
    container::SaveKind::Legend, container::SaveKind::RegularSeason, container::SaveKind::Playoffs,
};

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The patterns of a label are repeated blank-separated after it, the form
// Qt reads; the label itself stays as the program shows it.
QString filterEntry(const QString& label, const QStringList& patterns) {
  // A label L with *.ROS and *.ros becomes "L (*.ROS *.ros)". Qt takes the patterns from the last
  // parentheses, so the label may hold a pair of its own.
  return label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString shownPattern(container::SaveKind kind) {
  return QStringLiteral("*") + toQString(container::kindExtension(kind));
}

// A save keeps its kind whatever the letter case of its extension, as on
// Windows. Both usual spellings are listed for the platform dialogs that
// match patterns as written; Qt's own dialog matches without case, so it
// lists "roster.Ros" too.
QStringList patternsOf(container::SaveKind kind) {
  const QString pattern = shownPattern(kind);
  QStringList patterns{pattern.toUpper()};
  // An extension without letters has a single spelling and is listed once.
  if (pattern.toLower() != patterns.front()) patterns << pattern.toLower();
  return patterns;
}

}  // namespace

QStringList saveFileFilters() {
  QStringList shown;
  QStringList patterns;
  for (container::SaveKind kind : kKindsWithTables) {
    shown << shownPattern(kind);
    patterns << patternsOf(kind);
  }
  QStringList filters;
  filters << filterEntry(Text::tr("所有可支持存档(%1)").arg(shown.join(QLatin1Char(';'))), patterns);
  for (container::SaveKind kind : kKindsWithTables)
    filters << filterEntry(coreText(container::kindFilterLabel(kind)), patternsOf(kind));
  return filters;
}

namespace {

// A dialog that picks an existing save, its title saying what for.
std::unique_ptr<QFileDialog> makeSaveChooser(QWidget* parent, const QString& title, int filterIndex) {
  auto dialog = std::make_unique<QFileDialog>(parent, title);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  const QStringList filters = saveFileFilters();
  dialog->setNameFilters(filters);
  // An index outside the list leaves the dialog on its first filter.
  if (filterIndex >= 0 && filterIndex < filters.size()) dialog->selectNameFilter(filters.at(filterIndex));
  return dialog;
}

std::optional<QString> chosenFile(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

}  // namespace

std::unique_ptr<QFileDialog> FileDialogs::makeOpenDialog(QWidget* parent) const {
  auto dialog = makeSaveChooser(parent, Text::tr("选择要打开的存档"), filterIndex_);
  if (!initialFolder_.isEmpty()) dialog->setDirectory(initialFolder_);
  // Selecting an absolute path also moves the dialog to that file's folder, so this comes after
  // setDirectory and the last save's folder wins over the initial one.
  if (!lastPath_.isEmpty()) dialog->selectFile(lastPath_);
  return dialog;
}

std::optional<QString> FileDialogs::chooseOpenPath(QWidget* parent) {
  const std::unique_ptr<QFileDialog> dialog = makeOpenDialog(parent);
  const std::optional<QString> path = chosenFile(*dialog);
  if (path) remember(*path);
  return path;
}

std::unique_ptr<QFileDialog> FileDialogs::makeCompareDialog(QWidget* parent, const QString& openPath) const {
  auto dialog = makeSaveChooser(parent, Text::tr("选择要比较的存档"), filterIndex_);
  // The other save is most often a copy beside the open one.
  const QString folder = openPath.isEmpty() ? initialFolder_ : QFileInfo(openPath).absolutePath();
  if (!folder.isEmpty()) dialog->setDirectory(folder);
  return dialog;
}

// The choice is not remembered, so comparing does not change where the next open dialog starts.
std::optional<QString> FileDialogs::chooseComparePath(QWidget* parent, const QString& openPath) {
  const std::unique_ptr<QFileDialog> dialog = makeCompareDialog(parent, openPath);
  return chosenFile(*dialog);
}

std::optional<QString> FileDialogs::chooseSaveAsPath(QWidget* parent, container::SaveKind kind,
                                                     const QString& currentPath) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QStringList filters = saveFileFilters();
  dialog.setNameFilters(filters);
  const int kindNumber = static_cast<int>(kind);
  if (kindNumber >= 1 && kindNumber <= 9) {
    const std::string_view extension = container::kindExtension(kind);
    // The extension carries its dot and the suffix is passed bare: ".ros" gives "ros". The size
    // test also keeps substr from throwing on an empty extension.
    if (extension.size() > 1) dialog.setDefaultSuffix(toQString(extension.substr(1)));
    // Kinds 7 to 9 point past the list and keep the first entry.
    setFilterIndex(kindNumber);
    // The list holds seven entries, so kind 6 selects the last one and kind 7 fails this test.
    if (kindNumber < filters.size()) dialog.selectNameFilter(filters.at(kindNumber));
  }
  if (!currentPath.isEmpty()) {
    dialog.setDirectory(QFileInfo(currentPath).absolutePath());
    dialog.selectFile(currentPath);
  } else if (!initialFolder_.isEmpty()) {
    dialog.setDirectory(initialFolder_);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // remember has to run before the return, which reads the path back from lastPath_.
  remember(QDir::toNativeSeparators(dialog.selectedFiles().first()));
  return lastPath_;
}

// The folder of the last table or document wins, then that of the last save, then the initial one.
// With no table folder yet and a last save of C:\a\b.ros, the dialogs start in C:\a.
QString FileDialogs::csvFolder() const {
  if (!csvFolder_.isEmpty()) return csvFolder_;
  if (!lastPath_.isEmpty()) return QFileInfo(lastPath_).absolutePath();
  return initialFolder_;
}

std::optional<QString> FileDialogs::chooseCsvToWrite(QWidget* parent, const QString& suggestedName) {
  // The extension chosen decides the format; a name typed without one gets
  // the chosen filter's.
  const QString csv = Text::tr("CSV 文件 (*.csv)");
  const QString xlsx = Text::tr("Excel 工作簿 (*.xlsx)");
  // Passed in, this preselects CSV; on return it holds the filter the user picked, which is
  // compared with the xlsx text below.
  QString chosenFilter = csv;
  QString path = QFileDialog::getSaveFileName(parent, Text::tr("导出当前表"), QDir(csvFolder()).filePath(suggestedName),
                                              csv + QStringLiteral(";;") + xlsx, &chosenFilter);
  if (path.isEmpty()) return std::nullopt;
  // "table" typed under the Excel filter becomes "table.xlsx", while "table.csv" stays as typed
  // under either filter.
  if (QFileInfo(path).suffix().isEmpty())
    path += chosenFilter == xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
  csvFolder_ = QFileInfo(path).absolutePath();
  return path;
}

std::optional<QString> FileDialogs::chooseCsvToRead(QWidget* parent) {
  const QString path = QFileDialog::getOpenFileName(parent, Text::tr("导入到当前表"), csvFolder(),
                                                    Text::tr("表格 (*.csv *.xlsx);;所有文件 (*)"));
  if (path.isEmpty()) return std::nullopt;
  csvFolder_ = QFileInfo(path).absolutePath();
  return path;
}

// Unlike the table export, this adds no extension of its own: the path goes back as the dialog
// gave it.
std::optional<QString> FileDialogs::chooseDocumentToWrite(QWidget* parent, const QString& title, const QString& filter,
                                                          const QString& suggestedName) {
  const QString path = QFileDialog::getSaveFileName(parent, title, QDir(csvFolder()).filePath(suggestedName), filter);
  if (path.isEmpty()) return std::nullopt;
  csvFolder_ = QFileInfo(path).absolutePath();
  return path;
}

std::optional<QString> FileDialogs::chooseDocumentToRead(QWidget* parent, const QString& title, const QString& filter) {
  const QString path = QFileDialog::getOpenFileName(parent, title, csvFolder(), filter);
  if (path.isEmpty()) return std::nullopt;
  csvFolder_ = QFileInfo(path).absolutePath();
  return path;
}

std::optional<QString> FileDialogs::chooseFolder(QWidget* parent) {
  const QString folder = QFileDialog::getExistingDirectory(parent, Text::tr("导出全部表"), csvFolder());
  if (folder.isEmpty()) return std::nullopt;
  // The chosen folder itself is kept; absolutePath, as used for files above, would give its
  // parent, C:/ for C:/out.
  csvFolder_ = folder;
  return folder;
}

}  // namespace shell
