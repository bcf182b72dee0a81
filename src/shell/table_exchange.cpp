/*
 * Carries one table page out to a CSV file and back in. Export builds the whole text in memory and
 * hands it to the file writer in one call. Import reads the file, parses it into rows, plans the
 * cells and edits the workbook last, so a problem in an earlier step returns before the edit call
 * is reached.
 */
#include "shell/table_exchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "container/file_io.h"
#include "exchange/table_csv.h"
#include "shell/ui_text.h"

namespace shell {

namespace {
// No table of this game comes near it; a larger file is no export of one.
constexpr qint64 kLargestCsv = qint64{256} << 20;
}  // namespace

QString csvFileNameOf(int page) {
  const std::string_view slug = container::infoOf(container::tableOfPage(page)).slug;
  return QString::fromUtf8(slug.data(), static_cast<qsizetype>(slug.size())) + QStringLiteral(".csv");
}

// Returns nullopt on success and the writer's message on failure, so a set value means an error.
std::optional<QString> writePageCsv(const workbook::Workbook& book, int page, const QString& path,
                                    tables::TitleLanguage titles) {
  const std::string document = exchange::tableCsv(book, page, titles);
  const container::ByteSpan bytes(reinterpret_cast<const std::uint8_t*>(document.data()), document.size());
  if (const container::Status status =
          container::writeFileAtomically(QDir::toNativeSeparators(path).toStdString(), bytes);
      !status) {
    return QString::fromStdString(status.message());
  }
  return std::nullopt;
}

PageImport importPageCsv(workbook::Workbook& book, int page, const QString& path) {
  PageImport result;
  const QString name = QFileInfo(path).fileName();
  QFile file(path);
  // A missing file has size 0 here, passes the limit and is then reported by open() with the
  // system's reason. The limit itself, 268435456 bytes, still passes.
  if (QFileInfo(path).size() > kLargestCsv) {
    result.problem = Text::tr("“%1”大于 256 MB，不是这个游戏的表。").arg(name);
    return result;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    result.problem = Text::tr("无法读取“%1”：%2").arg(name, file.errorString());
    return result;
  }
  const QByteArray document = file.readAll();
  std::vector<exchange::CsvRow> rows;
  std::vector<exchange::PlannedCell> planned;
  std::optional<exchange::DocumentProblem> problem = exchange::parseTableCsv(
      book, page, std::string_view(document.constData(), static_cast<std::size_t>(document.size())), rows);
  // Rows are planned only if parsing found no problem, so the first problem is the one reported.
  if (!problem) problem = exchange::planTableImport(book, page, rows, planned);
  if (problem) {
    // Both values go into one arg() call, so a "%2" inside the file name is not taken for a place
    // marker.
    result.problem =
        Text::tr("“%1”没有导入，存档未改动：%2").arg(name, name + QString::fromStdString(problem->message));
    return result;
  }
  result.plannedCells = static_cast<int>(planned.size());
  std::vector<workbook::CellText> cells;
  cells.reserve(planned.size());
  for (const exchange::PlannedCell& cell : planned) cells.push_back({cell.row, cell.column, cell.text});
  // The planned cells go in as one edit, not cell by cell.
  result.change = book.editCells(page, cells);
  return result;
}

}  // namespace shell
