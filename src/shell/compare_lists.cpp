/*
 * Turns the results of a comparison or a check into entries of a list window, and their reasons
 * into sentences. Both listing functions clear the window first, add at most kListedEntryLimit
 * entries and still account for the rest: listDifferences by its return value, listFindings in the
 * summary it writes. An entry pairs the cell to go to with the texts of its columns, which must
 * follow the order of the matching headers function. A finding has a short text in its row and a
 * longer one in its tip.
 */
#include "shell/compare_lists.h"

#include <QLabel>
#include <QTreeWidget>

#include "shell/core_texts.h"
#include "shell/page_catalog.h"
#include "shell/ui_text.h"

namespace shell {

namespace {

// A row's column as the lists show it: its title, or a dash where the row
// names a whole record.
QString columnCaption(const workbook::Workbook& book, int page, int column) {
  // Columns with a title count from 1; listDifferences uses 0 for an entry that stands for a whole
  // record.
  return column > 0 ? columnTitleOf(book, page, column) : QStringLiteral("—");
}

// The short text for the last column of the list, without table names or counts; findingDetail
// falls back on it where it has nothing to add.
QString problemText(const compare::Finding& finding) {
  switch (finding.problem) {
    case compare::Problem::ReferenceOutside:
      // Aimed inside a record, the reference still lands in the table.
      if (finding.bytesIntoRecord > 0)
        return Text::tr("指向一条记录内的第 %1 字节，而不是记录的开头").arg(finding.bytesIntoRecord);
      return Text::tr("指向的记录不在表内");
    case compare::Problem::ReferenceNull:
      return Text::tr("应指向一条记录，却为空");
    case compare::Problem::LaterCategory:
      return Text::tr("指向了第一类球员之后的记录");
    case compare::Problem::TextOutside:
      return Text::tr("文本指针越出了文本区");
    case compare::Problem::Refused:
      return Text::tr("这一列的检查不接受这个值");
    case compare::Problem::SpillFull:
      return Text::tr("溢出区已没有空间存放新文本");
  }
  return {};
}

QString tabOf(container::TableId id) { return tabCaptionOf(container::pageOf(id)); }

QString checksumText(container::ChecksumOrder order) {
  switch (order) {
    case container::ChecksumOrder::Little:
      return Text::tr("有效（小端）");
    case container::ChecksumOrder::Big:
      return Text::tr("有效（大端）");
    case container::ChecksumOrder::None:
      // Leaves the switch for the text below, which an unknown order would get as well.
      break;
  }
  return Text::tr("无");
}

}  // namespace

QStringList differenceHeaders() {
  return {Text::tr("表"), Text::tr("序号"), Text::tr("列"), Text::tr("本存档"), Text::tr("对方")};
}

// The total goes on counting past the limit, so the caller can tell how many differences are not
// listed.
int listDifferences(CellListWindow& window, const workbook::Workbook& book, const compare::SaveDifference& difference) {
  window.clearCells();
  int total = 0;
  for (const compare::PageDifference& page : difference.pages) {
    const QString caption = tabCaptionOf(page.page);
    for (const compare::RowDifference& row : page.rows) {
      // A record only in the other save has just its B name; any other row goes by its name in the
      // open save.
      const QString record = QString::fromStdString(row.onlyInB() ? row.recordB : row.recordA);
      if (row.onlyInA() || row.onlyInB()) {
        // Compared before counting: at 9999 the entry is added and the total becomes 10000, and
        // the next one is only counted.
        if (total++ < kListedEntryLimit) {
          // A record only in the other save gets an empty record in its target, as the open save
          // has no such record to go to.
          window.addCell({page.page, row.onlyInA() ? record : QString(), 0},
                         {caption, record, QStringLiteral("—"), row.onlyInA() ? Text::tr("只在本存档") : QString(),
                          row.onlyInB() ? Text::tr("只在对方") : QString()});
        }
        continue;
      }
      // Past the limit only the count is wanted: reading a difference
      // makes its two texts.
      if (total >= kListedEntryLimit) {
        total += static_cast<int>(row.cells.size());
        continue;
      }
      for (const compare::CellDifference& cell : row.cells) {
        // A row can cross the limit midway: with 9998 counted and five differing cells, two are
        // listed, three only counted, and the total is 10003.
        if (total++ >= kListedEntryLimit) continue;
        window.addCell({page.page, record, cell.column},
                       {caption, record, columnCaption(book, page.page, cell.column), QString::fromStdString(cell.a),
                        QString::fromStdString(cell.b)});
      }
    }
  }
  return total;
}

QStringList findingHeaders() {
  return {Text::tr("表"), Text::tr("序号"), Text::tr("列"), Text::tr("值"), Text::tr("问题")};
}

void listFindings(CellListWindow& window, const workbook::Workbook& book, const compare::CheckReport& report) {
  window.clearCells();
  int listed = 0;
  for (const compare::Finding& finding : report.findings) {
    // Stopping here loses no count, because the summary takes the number from the report itself.
    if (listed++ >= kListedEntryLimit) break;
    const QString caption = finding.page > 0 ? tabCaptionOf(finding.page) : Text::tr("整个文件");
    // A finding about the whole file has page 0 and leaves the column text empty, since there is
    // no page to look a title up in.
    QTreeWidgetItem* item =
        window.addCell({finding.page, QString::fromStdString(finding.record), finding.column},
                       {caption, QString::fromStdString(finding.record),
                        finding.page > 0 ? columnCaption(book, finding.page, finding.column) : QString(),
                        QString::fromStdString(finding.value), problemText(finding)});
    // Column 4 is the problem column of findingHeaders; a column put in before it would move the
    // tip to the wrong text.
    item->setToolTip(4, findingDetail(finding));
  }
  QString summary = report.clean() ? Text::tr("没有发现问题。")
                                   : Text::tr("发现 %n 处问题。", nullptr, static_cast<int>(report.findings.size()));
  if (static_cast<int>(report.findings.size()) > kListedEntryLimit)
    summary += Text::tr("只列出前 %1 处。").arg(kListedEntryLimit);
  // Added whether or not there are findings, so the spill area and the checksum can be read for
  // each save checked.
  summary += QLatin1Char(' ') + Text::tr("溢出区 %1 字节，其中空闲 %2 字节；开头的校验和：%3。")
                                    .arg(report.spillBytes)
                                    .arg(report.spillFreeBytes)
                                    .arg(checksumText(report.checksum));
  window.summary()->setText(summary);
}

QString comparisonErrorText(const compare::NotComparable& why) {
  switch (why.reason) {
    case compare::Incomparable::WithoutTables:
      return Text::tr("只有带表格的存档（类型 1 到 6）才能比较");
    case compare::Incomparable::DifferentKinds:
      return Text::tr("两个存档的类型不同");
  }
  // Only a reason outside the cases above comes here, and it yields an empty text.
  return {};
}

QString findingDetail(const compare::Finding& finding) {
  switch (finding.problem) {
    case compare::Problem::ReferenceOutside:
      // The order of the tests matters: a stored index is the most exact fact and goes first, then
      // an aim inside a record. With no index and 4 bytes into a record the tip names byte 4; with
      // neither, it gives only the table and its record count.
      if (finding.storedIndex) {
        return Text::tr("存储的序号 %1 超出“%2”的 %3 条记录")
            .arg(*finding.storedIndex)
            .arg(tabOf(finding.target))
            .arg(finding.targetRecords);
      }
      if (finding.bytesIntoRecord > 0) {
        return Text::tr("指向“%1”一条记录内的第 %2 字节，而不是记录的开头")
            .arg(tabOf(finding.target))
            .arg(finding.bytesIntoRecord);
      }
      return Text::tr("超出“%1”的 %2 条记录").arg(tabOf(finding.target)).arg(finding.targetRecords);
    case compare::Problem::LaterCategory:
      return Text::tr("落在“%1”的第 %2 条记录，越过了“%3”的球员")
          .arg(tabOf(finding.target))
          .arg(finding.landsOnRecord)
          .arg(tabOf(container::TableId::Players));
    case compare::Problem::TextOutside:
      return Text::tr("指针指向第 %1 字节，在文本区（第 %2 到 %3 字节）之外")
          .arg(finding.aimsAt)
          .arg(finding.textFirst)
          .arg(finding.textLast);
    case compare::Problem::Refused:
      // The new text is known only when the check would change the value; a plain refusal leaves
      // the switch for the short text.
      if (finding.changedTo)
        return Text::tr("这一列的检查会把它改为“%1”").arg(QString::fromStdString(*finding.changedTo));
      break;
    case compare::Problem::ReferenceNull:
    case compare::Problem::SpillFull:
      break;
  }
  // Problems without further facts end here, so their tip repeats the text of the row.
  return problemText(finding);
}

}  // namespace shell
