/*
 * Chooses the sentence for a page with nothing to edit; the result is empty when no file is open
 * or the page's table is decoded.
 */
#include "shell/texts/page_notes.h"

#include "shell/texts/page_catalog.h"
#include "shell/texts/ui_text.h"

namespace shell {

QString pageNote(const workbook::Workbook& book, int page) {
  if (!book.fileOpen()) return {};
  if (!book.hasTables()) return Text::tr("这种文件不含可以显示的表：可以打开和另存为，内容原样保留。");
  // Reached only when the file has tables, since the region's count and record size are read from
  // them below.
  const container::TableId table = container::tableOfPage(page);
  if (container::infoOf(table).decoded) return {};
  const container::TableRegion& region = book.tables().region(table);
  return Text::tr("“%1”表只知道位置和记录数（%2 条，每条 %3 字节）：字段尚未解读，不能查看或修改，保存时原样保留。")
      .arg(tabCaptionOf(page))
      .arg(region.count)
      .arg(region.recordSize);
}

}  // namespace shell
