/*
 * Gives the core's names and titles in the interface language by two routes. Filter captions and
 * save kind labels are looked up as translation keys, while column titles are chosen from the
 * table by titleLanguage(), which follows the language last applied. The constant lists only make
 * the keys known to the translation tools.
 */
#include "shell/texts/core_texts.h"

#include "shell/texts/translators.h"
#include "shell/texts/ui_text.h"

namespace shell {

namespace {

// Never read: the lists mark the core's names for the translation tools,
// which look for texts in this program's own sources only.
[[maybe_unused]] constexpr const char* kFilterGroupCaptions[] = {
    QT_TRANSLATE_NOOP("shell::Text", "姓名"),         QT_TRANSLATE_NOOP("shell::Text", "基本"),
    QT_TRANSLATE_NOOP("shell::Text", "外表"),         QT_TRANSLATE_NOOP("shell::Text", "状态"),
    QT_TRANSLATE_NOOP("shell::Text", "数据"),         QT_TRANSLATE_NOOP("shell::Text", "技术"),
    QT_TRANSLATE_NOOP("shell::Text", "能力"),         QT_TRANSLATE_NOOP("shell::Text", "倾向"),
    QT_TRANSLATE_NOOP("shell::Text", "热点"),         QT_TRANSLATE_NOOP("shell::Text", "热区"),
    QT_TRANSLATE_NOOP("shell::Text", "动作"),         QT_TRANSLATE_NOOP("shell::Text", "合同"),
    QT_TRANSLATE_NOOP("shell::Text", "护具"),         QT_TRANSLATE_NOOP("shell::Text", "荣誉"),
    QT_TRANSLATE_NOOP("shell::Text", "其他"),         QT_TRANSLATE_NOOP("shell::Text", "名称"),
    QT_TRANSLATE_NOOP("shell::Text", "参数"),         QT_TRANSLATE_NOOP("shell::Text", "外观"),
    QT_TRANSLATE_NOOP("shell::Text", "相关"),         QT_TRANSLATE_NOOP("shell::Text", "阵容"),
    QT_TRANSLATE_NOOP("shell::Text", "轮转"),         QT_TRANSLATE_NOOP("shell::Text", "员工"),
    QT_TRANSLATE_NOOP("shell::Text", "纪录"),         QT_TRANSLATE_NOOP("shell::Text", "战术"),
    QT_TRANSLATE_NOOP("shell::Text", "图案"),         QT_TRANSLATE_NOOP("shell::Text", "颜色"),
    QT_TRANSLATE_NOOP("shell::Text", "自建球队颜色"), QT_TRANSLATE_NOOP("shell::Text", "头部"),
    QT_TRANSLATE_NOOP("shell::Text", "面部"),         QT_TRANSLATE_NOOP("shell::Text", "嘴"),
    QT_TRANSLATE_NOOP("shell::Text", "耳"),           QT_TRANSLATE_NOOP("shell::Text", "鼻"),
    QT_TRANSLATE_NOOP("shell::Text", "眼"),           QT_TRANSLATE_NOOP("shell::Text", "未知"),
};
// Each label is a key as a whole, file pattern included, so it must equal the core's text
// character for character or the lookup finds no translation.
[[maybe_unused]] constexpr const char* kSaveKindLabels[] = {
    QT_TRANSLATE_NOOP("shell::Text", "名单(*.ROS)"),     QT_TRANSLATE_NOOP("shell::Text", "王朝(*.FXG)"),
    QT_TRANSLATE_NOOP("shell::Text", "我的球员(*.CMG)"), QT_TRANSLATE_NOOP("shell::Text", "传奇球员(*.SMG)"),
    QT_TRANSLATE_NOOP("shell::Text", "常规赛(*.RFG)"),   QT_TRANSLATE_NOOP("shell::Text", "季后赛(*.PMG)"),
};

}  // namespace

// A string_view need not end in a zero byte, but tr() takes a C string; the QByteArray copy
// supplies the ending. A name without a translation comes back as it was given.
QString coreText(std::string_view name) {
  const QByteArray source(name.data(), static_cast<qsizetype>(name.size()));
  return Text::tr(source.constData());
}

// Any interface language other than English gets the Chinese titles.
tables::TitleLanguage titleLanguage() {
  return appliedLanguage() == settings::InterfaceLanguage::English ? tables::TitleLanguage::English
                                                                   : tables::TitleLanguage::Chinese;
}

QString columnTitleOf(const workbook::Workbook& book, int page, int column) {
  const tables::Table* table = book.tableOf(page);
  std::string_view title;
  // Column 1 is columns[0]. Column 0, a column past the end or a page without a table takes the
  // other branch and reads the grid's header, row 0. The lower bound is tested before the cast,
  // since a negative column would become a huge unsigned number.
  if (table && column >= 1 && static_cast<std::size_t>(column) <= table->columns.size()) {
    title = tables::titleOf(table->columns[static_cast<std::size_t>(column - 1)], titleLanguage());
  } else {
    title = book.grid(page).cell(0, column);
  }
  // The length is passed along because the view may not be zero-terminated.
  return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

}  // namespace shell
