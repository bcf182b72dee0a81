/*
 * Turns a Chinese name that arrives at run time into the interface language by using the name
 * itself as the lookup key. The three lists and `coreText()` meet only through the translation
 * context "shell::Text": a list entry puts a text into the catalogue, and the function later looks
 * up whatever text it is handed. No code path runs from one to the other, so a name missing from
 * the lists still compiles and passes through `coreText()`.
 */
#include "shell/core_texts.h"

#include "shell/ui_text.h"

namespace shell {

namespace {

// Never read: the lists mark the core's names for the translation tools,
// which look for texts in this program's own sources only.
[[maybe_unused]] constexpr const char* kPageNames[] = {
    QT_TRANSLATE_NOOP("shell::Text", "球员"),      QT_TRANSLATE_NOOP("shell::Text", "球员0"),
    QT_TRANSLATE_NOOP("shell::Text", "球员1"),     QT_TRANSLATE_NOOP("shell::Text", "自建模板"),
    QT_TRANSLATE_NOOP("shell::Text", "MP模板"),    QT_TRANSLATE_NOOP("shell::Text", "传奇球员"),
    QT_TRANSLATE_NOOP("shell::Text", "球馆"),      QT_TRANSLATE_NOOP("shell::Text", "球队"),
    QT_TRANSLATE_NOOP("shell::Text", "大学"),      QT_TRANSLATE_NOOP("shell::Text", "赛程_82场"),
    QT_TRANSLATE_NOOP("shell::Text", "赛程_58场"), QT_TRANSLATE_NOOP("shell::Text", "赛程_29场"),
    QT_TRANSLATE_NOOP("shell::Text", "赛程_14场"), QT_TRANSLATE_NOOP("shell::Text", "赛程_季前赛"),
    QT_TRANSLATE_NOOP("shell::Text", "员工"),      QT_TRANSLATE_NOOP("shell::Text", "战术"),
    QT_TRANSLATE_NOOP("shell::Text", "球员数据"),  QT_TRANSLATE_NOOP("shell::Text", "球队数据"),
    QT_TRANSLATE_NOOP("shell::Text", "名"),        QT_TRANSLATE_NOOP("shell::Text", "姓"),
    QT_TRANSLATE_NOOP("shell::Text", "球衣"),      QT_TRANSLATE_NOOP("shell::Text", "头型"),
    QT_TRANSLATE_NOOP("shell::Text", "强制阵容"),  QT_TRANSLATE_NOOP("shell::Text", "纪录"),
    QT_TRANSLATE_NOOP("shell::Text", "奖项"),      QT_TRANSLATE_NOOP("shell::Text", "选秀计划"),
    QT_TRANSLATE_NOOP("shell::Text", "队间战绩"),  QT_TRANSLATE_NOOP("shell::Text", "名人堂"),
    QT_TRANSLATE_NOOP("shell::Text", "对战"),
};
[[maybe_unused]] constexpr const char* kFilterGroupCaptions[] = {
    QT_TRANSLATE_NOOP("shell::Text", "姓名"), QT_TRANSLATE_NOOP("shell::Text", "基本"),
    QT_TRANSLATE_NOOP("shell::Text", "外表"), QT_TRANSLATE_NOOP("shell::Text", "状态"),
    QT_TRANSLATE_NOOP("shell::Text", "数据"), QT_TRANSLATE_NOOP("shell::Text", "技术"),
    QT_TRANSLATE_NOOP("shell::Text", "能力"), QT_TRANSLATE_NOOP("shell::Text", "倾向"),
    QT_TRANSLATE_NOOP("shell::Text", "热点"), QT_TRANSLATE_NOOP("shell::Text", "热区"),
    QT_TRANSLATE_NOOP("shell::Text", "动作"), QT_TRANSLATE_NOOP("shell::Text", "合同"),
    QT_TRANSLATE_NOOP("shell::Text", "护具"), QT_TRANSLATE_NOOP("shell::Text", "荣誉"),
    QT_TRANSLATE_NOOP("shell::Text", "其他"),
};
// The file pattern is part of the key: "名单(*.ROS)" is looked up whole, so a core label without the
// brackets, or with other spacing, would not match this entry.
[[maybe_unused]] constexpr const char* kSaveKindLabels[] = {
    QT_TRANSLATE_NOOP("shell::Text", "名单(*.ROS)"),     QT_TRANSLATE_NOOP("shell::Text", "王朝(*.FXG)"),
    QT_TRANSLATE_NOOP("shell::Text", "我的球员(*.CMG)"), QT_TRANSLATE_NOOP("shell::Text", "传奇球员(*.SMG)"),
    QT_TRANSLATE_NOOP("shell::Text", "常规赛(*.RFG)"),   QT_TRANSLATE_NOOP("shell::Text", "季后赛(*.PMG)"),
};

}  // namespace

QString coreText(std::string_view name) {
  // A view need not end in a null byte, while `tr()` reads a C string up to one. The copy supplies
  // that end: a view of the first 6 bytes of a longer text gives a key of just those 6 bytes. The
  // copy is held in a local so that the pointer stays valid during the call.
  const QByteArray source(name.data(), static_cast<qsizetype>(name.size()));
  return Text::tr(source.constData());
}

}  // namespace shell
