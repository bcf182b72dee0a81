/*
 * Carries table pages between the open workbook and files on disk. For export, the exchange
 * functions build the whole document in memory and writeDocument puts it on disk in one step, so a
 * failure while building never touches the target. For import, the file is read, planned against
 * the page and checked cell by cell, and only the resulting plan is returned; the workbook is not
 * changed here. Failures come back as text for the user: an optional reason from the writers, the
 * problem field from the import.
 */
#include "shell/file/table_exchange.h"

#include <QDir>
#include <QFileInfo>

#include "container/file_io.h"
#include "exchange/csv_input.h"
#include "exchange/table_csv.h"
#include "exchange/table_input.h"
#include "exchange/table_xlsx.h"
#include "shell/texts/ui_text.h"

namespace shell {

namespace {

// Shifting by 20 bits divides by 1,048,576 and rounds down: 67,108,864 bytes give "64", and
// anything below one megabyte gives "0".
QString megabytes(std::uintmax_t bytes) { return QString::number(static_cast<qulonglong>(bytes >> 20)); }

// Why a file could not be read, in the interface language.
QString inputErrorText(const exchange::CsvInputError& error, const QString& name) {
  switch (error.kind) {
    case exchange::CsvInputErrorKind::IsFolder:
      return Text::tr("“%1”是文件夹，不是 CSV 文件。").arg(name);
    case exchange::CsvInputErrorKind::CannotRead:
      return Text::tr("无法读取“%1”：%2").arg(name, QString::fromStdString(error.reason));
    case exchange::CsvInputErrorKind::FileTooLarge:
      return Text::tr("“%1”大于 %2 MB，不是这个游戏的表。").arg(name, megabytes(error.limit));
    case exchange::CsvInputErrorKind::LineTooLong:
      return Text::tr("“%1”第 %2 行长于 %3 MB，不是这个游戏的表。")
          .arg(name)
          .arg(static_cast<qulonglong>(error.line))
          .arg(megabytes(error.limit));
  }
  // Reached only by a kind outside the cases above, since each of them returns.
  return name;
}

// A cell whose text cannot be taken, named by its record and column.
QString refusedCellText(const exchange::RefusedCell& refused, const QString& name) {
  const QString record = QString::fromStdString(refused.cell->recordText);
  const QString title = QString::fromStdString(refused.cell->title);
  const QString why = refused.problem.fault == exchange::CellTextFault::NulByte
                          ? Text::tr("含有 NUL 字节")
                          : Text::tr("第 %1 个字节起不是 UTF-8").arg(static_cast<qulonglong>(refused.problem.byte));
  return Text::tr("“%1”没有导入，存档未改动：序号 %2 的“%3”列%4。").arg(name, record, title, why);
}

// Replaces any file at `path` whole, so that a failed write leaves what was
// there.
std::optional<QString> writeDocument(const QString& path, const std::string& document) {
  // The span is built from pointer and length, so a NUL byte inside the document does not end it
  // early. This matters for XLSX, which is binary.
  const container::ByteSpan bytes(reinterpret_cast<const std::uint8_t*>(document.data()), document.size());
  if (const container::Status status =
          container::writeFileAtomically(QDir::toNativeSeparators(path).toStdString(), bytes);
      !status) {
    return QString::fromStdString(status.message());
  }
  return std::nullopt;
}

}  // namespace

QString csvFileNameOf(int page) {
  // The slug is a string_view, which need not end in a NUL, so its length is passed along.
  const std::string_view slug = container::infoOf(container::tableOfPage(page)).slug;
  return QString::fromUtf8(slug.data(), static_cast<qsizetype>(slug.size())) + QStringLiteral(".csv");
}

std::optional<QString> writePageCsv(const workbook::Workbook& book, int page, const QString& path,
                                    tables::TitleLanguage titles) {
  return writeDocument(path, exchange::tableCsv(book, page, titles));
}

// Only the end of the name counts, in either case: "A.XLSX" is a workbook, "a.xlsx.csv" is not.
bool isXlsxPath(const QString& path) { return path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive); }

std::optional<QString> writeTablesXlsx(const workbook::Workbook& book, std::span<const int> pages, const QString& path,
                                       tables::TitleLanguage titles) {
  std::string document;
  // Returns before anything is written, so a file already at the path survives a failed build.
  if (const container::ErrorMessage error = exchange::tablesXlsx(book, pages, titles, document))
    return QString::fromStdString(*error);
  return writeDocument(path, document);
}

// A non-empty problem means nothing is to be imported, and cells is then empty. The unplaced rows
// are no sign of failure: they are also filled when the other rows were planned well, and they
// stay filled when a cell is refused below.
PageImport planPageImport(const workbook::Workbook& book, int page, const QString& path, exchange::ImportMatch match) {
  PageImport result;
  const QString name = QFileInfo(path).fileName();
  std::string document;
  if (const auto error = exchange::readCsvInput(QDir::toNativeSeparators(path).toStdString(), document)) {
    result.problem = inputErrorText(*error, name);
    return result;
  }
  std::vector<exchange::CsvRow> rows;
  std::vector<exchange::PlannedCell> planned;
  std::optional<std::string> sheet;
  std::optional<std::string> problem;
  // Planning runs only if reading succeeded, as it works on the rows that reading filled in.
  // Unplaced rows go straight into the result.
  if (const container::ErrorMessage error = exchange::readTableInput(book, page, document, std::nullopt, rows, sheet))
    problem = *error;
  else if (const auto unfit = exchange::planTableImport(book, page, rows, planned, match, &result.unplaced))
    problem = unfit->message;
  if (problem) {
    // Planning may have noted unplaced rows before it failed; they are dropped so that a file that
    // does not fit reports its problem alone.
    result.unplaced.clear();
    // Both values are given to one arg() call, which fills them in together: a "%2" in the file
    // name is not taken for a placeholder.
    result.problem = Text::tr("“%1”没有导入，存档未改动：%2").arg(name, name + QString::fromStdString(*problem));
    return result;
  }
  // A NUL would cut a text short and stray bytes would turn into
  // replacement characters: such a file changes nothing.
  if (const auto refused = exchange::firstRefusedCell(planned)) {
    result.problem = refusedCellText(*refused, name);
    return result;
  }
  // The cells are handed over last, once no check can turn the file down any more.
  result.cells = std::move(planned);
  return result;
}

}  // namespace shell
