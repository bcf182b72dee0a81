/*
 * Turns a container::Error into a summary and a detail for a message in the interface language. A
 * constant table pairs error kinds with two source texts; errorText finds the row by kind and
 * hands both texts to filled, which translates them and puts the error's facts in place of the
 * names in braces. tableText words the one fact that is itself a translated phrase, the name of a
 * table. A kind without a row keeps the wording the error carries. Nothing is cached, so each call
 * translates anew.
 */
#include "shell/error_texts.h"

#include <array>
#include <optional>

#include "container/codec.h"
#include "shell/core_texts.h"
#include "shell/ui_text.h"

namespace shell {

namespace {

using container::ErrorKind;

// Placeholders in braces name the facts, so that a translation may put
// them in any order and leave out what its language does not need.
struct KindTexts {
  // The key errorText searches by; if two rows shared a kind, the first would win.
  ErrorKind kind;
  // Still untranslated: QT_TRANSLATE_NOOP only marks the text for the translation tools, and
  // filled looks up the translation when the message is needed.
  const char* summary;
  // Null where the kind has nothing to add, as for NotOpen and OpenCancelled; filled turns that
  // into an empty string.
  const char* detail;
};

// A text stays on one line, where the translation tools find it whole.
// clang-format off
constexpr const char* kNotASave = QT_TRANSLATE_NOOP(
    "shell::Text", "这个文件不是 NBA 2K12 存档，或已损坏：“{file}”。请打开另一个存档，或从备份中恢复这个文件。");
// Shared by CannotOpen and CannotOpenForReading, whose rows differ only in the detail.
constexpr const char* kCannotOpen =
    QT_TRANSLATE_NOOP("shell::Text", "无法打开“{file}”。请确认文件存在，并且没有被游戏占用，然后重试。");
// The detail for kinds that can add only the system's own reason.
constexpr const char* kSystemSaid = QT_TRANSLATE_NOOP("shell::Text", "系统的回答：{reason}");
// Shared by CannotOpenToLock and CannotLock: the user is told the same for both, that nothing was
// written.
constexpr const char* kCannotLock =
    QT_TRANSLATE_NOOP("shell::Text", "无法锁定“{file}”，没有写入任何内容。请确认文件存在，然后重试。");

// Rows are found by kind, so their order does not matter while each kind occurs once. A name in
// braces must be one that the lambda fact in filled knows, in the source text and in its
// translations alike; any other is shown as written, braces included. What {size} and {limit}
// count depends on the kind: bytes for TooShort, records for OverCapacity.
constexpr std::array kTexts{
    KindTexts{ErrorKind::UnknownExtension,
              QT_TRANSLATE_NOOP("shell::Text", "“{file}”不是本编辑器认识的存档。请打开扩展名为 .ROS、.FXG、.CMG、.SMG、.RFG、.PMG、.SRO、.LRF 或 .iff 的 NBA 2K12 存档。"),
              QT_TRANSLATE_NOOP("shell::Text", "扩展名“{extension}”不是可以打开的存档类型（字母大小写不限）。")},
    KindTexts{ErrorKind::IsFolder,
              QT_TRANSLATE_NOOP("shell::Text", "“{file}”是一个文件夹。请选择文件夹里的存档文件。"),
              QT_TRANSLATE_NOOP("shell::Text", "所选的路径是文件夹，不是存档文件：{file}")},
    KindTexts{ErrorKind::CannotOpen,
              kCannotOpen,
              kSystemSaid},
    KindTexts{ErrorKind::CannotOpenForReading,
              kCannotOpen,
              QT_TRANSLATE_NOOP("shell::Text", "以只读方式打开也失败了。系统的回答：{reason}")},
    KindTexts{ErrorKind::NotOrdinaryFile,
              QT_TRANSLATE_NOOP("shell::Text", "无法读取“{file}”：它不是普通文件。请选择一个存档文件。"),
              kSystemSaid},
    KindTexts{ErrorKind::CannotRead,
              QT_TRANSLATE_NOOP("shell::Text", "无法读取“{file}”。请确认磁盘或网络连接正常，然后重试。"),
              kSystemSaid},
    KindTexts{ErrorKind::NoTables,
              kNotASave,
              QT_TRANSLATE_NOOP("shell::Text", "这种存档（{extension}）不含表格。")},
    KindTexts{ErrorKind::TooShort,
              kNotASave,
              QT_TRANSLATE_NOOP("shell::Text", "文件长 {size} 字节，比 {extension} 存档的表头还短（表头到第 {limit} 字节结束）。")},
    KindTexts{ErrorKind::SlotOutsideFile,
              kNotASave,
              QT_TRANSLATE_NOOP("shell::Text", "表头槽 {slot}（{table}的起点）指向第 {offset} 字节，超出了 {size} 字节的文件。")},
    KindTexts{ErrorKind::TableBeforeSlotEnd,
              kNotASave,
              QT_TRANSLATE_NOOP("shell::Text", "表头槽 {slot} 处的表格从第 {offset} 字节开始，但下一个表格{table}在它之前的第 {otherOffset} 字节就开始了（大小为负）。")},
    KindTexts{ErrorKind::NegativeSize,
              kNotASave,
              QT_TRANSLATE_NOOP("shell::Text", "{table}从第 {offset} 字节开始，但下一个表格在它之前的第 {otherOffset} 字节就开始了（大小为负）。")},
    KindTexts{ErrorKind::TableInHeader,
              kNotASave,
              QT_TRANSLATE_NOOP("shell::Text", "{table}位于第 {offset} 到 {otherOffset} 字节，在表头之内（表头到第 {limit} 字节结束）；保存会写坏表头。")},
    KindTexts{ErrorKind::PointerListTooShort,
              kNotASave,
              QT_TRANSLATE_NOOP("shell::Text", "{table}只有 {size} 字节，至少需要末尾的 8 个字节。")},
    KindTexts{ErrorKind::OverCapacity,
              kNotASave,
              QT_TRANSLATE_NOOP("shell::Text", "{table}有 {size} 条记录，超过了本编辑器支持的 {limit} 条。")},
    KindTexts{ErrorKind::NotOpen,
              QT_TRANSLATE_NOOP("shell::Text", "没有打开的存档。请先打开一个存档。"),
              nullptr},
    KindTexts{ErrorKind::ReadOnly,
              QT_TRANSLATE_NOOP("shell::Text", "“{file}”是以只读方式打开的，不能直接保存。请用“另存为”保存到另一个文件。"),
              QT_TRANSLATE_NOOP("shell::Text", "打开时这个文件不允许写入（只读文件，或没有写入权限）。")},
    KindTexts{ErrorKind::TextAreaFull,
              QT_TRANSLATE_NOOP("shell::Text", "新的文字放不下，存档没有改动。请缩短或重复使用一些名字后再保存。"),
              QT_TRANSLATE_NOOP("shell::Text", "新的文字需要 {size} 字节，而存档的文字区只剩 {limit} 字节。")},
    KindTexts{ErrorKind::PointerListResized,
              QT_TRANSLATE_NOOP("shell::Text", "保存时出了内部错误，存档没有改动。请把存档另存一份，并报告这个问题。"),
              QT_TRANSLATE_NOOP("shell::Text", "自由球员指针表重建后为 {size} 字节，而不是原来的 {limit} 字节。")},
    KindTexts{ErrorKind::RebuiltTablesMoved,
              QT_TRANSLATE_NOOP("shell::Text", "保存后的存档无法按同样的表格再次打开，没有写入任何内容。请把存档另存一份，并报告这个问题。"),
              QT_TRANSLATE_NOOP("shell::Text", "重建后的存档里，{table}不在原来的位置。")},
    KindTexts{ErrorKind::BackupFolder,
              QT_TRANSLATE_NOOP("shell::Text", "无法创建备份文件夹，没有保存。请在“目录设置”中选择一个可以写入的备份文件夹。"),
              QT_TRANSLATE_NOOP("shell::Text", "备份文件夹：{file}")},
    KindTexts{ErrorKind::BackupWrite,
              QT_TRANSLATE_NOOP("shell::Text", "无法写入备份，没有保存。请确认备份文件夹有空间，并且可以写入。"),
              QT_TRANSLATE_NOOP("shell::Text", "备份文件：{file}\n系统的回答：{reason}")},
    KindTexts{ErrorKind::TargetIsFolder,
              QT_TRANSLATE_NOOP("shell::Text", "“{file}”是一个文件夹，不能保存到那里。请换一个文件名。"),
              QT_TRANSLATE_NOOP("shell::Text", "所选的路径是文件夹：{file}")},
    KindTexts{ErrorKind::CannotWriteBeside,
              QT_TRANSLATE_NOOP("shell::Text", "无法保存“{file}”，文件保持原样。请确认磁盘有空间，并且文件夹可以写入。"),
              QT_TRANSLATE_NOOP("shell::Text", "无法在文件旁边写入新文件。系统的回答：{reason}")},
    KindTexts{ErrorKind::CannotWrite,
              QT_TRANSLATE_NOOP("shell::Text", "无法保存“{file}”，文件保持原样。请确认磁盘有空间，并且文件夹可以写入。"),
              QT_TRANSLATE_NOOP("shell::Text", "写入新内容时失败。系统的回答：{reason}")},
    KindTexts{ErrorKind::FileInUse,
              QT_TRANSLATE_NOOP("shell::Text", "无法保存“{file}”：另一个程序正打开着它，文件保持原样。请关闭 NBA 2K12（游戏运行时会占用存档）后再保存。"),
              QT_TRANSLATE_NOOP("shell::Text", "替换文件时，系统报告它正被使用。")},
    KindTexts{ErrorKind::CannotReplace,
              QT_TRANSLATE_NOOP("shell::Text", "无法保存“{file}”，文件保持原样。请确认文件没有被占用，然后再保存。"),
              QT_TRANSLATE_NOOP("shell::Text", "替换文件失败。系统的回答：{reason}")},
    KindTexts{ErrorKind::CannotOpenToLock,
              kCannotLock,
              kSystemSaid},
    KindTexts{ErrorKind::CannotLock,
              kCannotLock,
              kSystemSaid},
    KindTexts{ErrorKind::LockTimeout,
              QT_TRANSLATE_NOOP("shell::Text", "“{file}”正被另一个程序保存，没有写入任何内容。请等它完成后再试。"),
              QT_TRANSLATE_NOOP("shell::Text", "等待了 {seconds} 秒后放弃。")},
    KindTexts{ErrorKind::OpenCancelled,
              QT_TRANSLATE_NOOP("shell::Text", "已取消打开“{file}”，之前打开的文件保持不变。"),
              nullptr},
};
// clang-format on

// How a message names a table: its page name in the interface language,
// or what the others are.
QString tableText(const container::Error& e) {
  // The table is optional in the error. Without it the message can only point to a place in the
  // header, and the dereference below would be invalid.
  if (!e.table) {
    return Text::tr("表头槽 %1 之后的表格")
        .arg(QStringLiteral("0x") + QString::fromStdString(container::hexTextFormat(e.slot - 12)));
  }
  const container::TableInfo& info = container::infoOf(*e.table);
  // These three get a fixed description; every other table is named by its page title.
  switch (info.id) {
    case container::TableId::PointerList:
      return Text::tr("自由球员指针表");
    case container::TableId::SpillArea:
      return Text::tr("备用文字区");
    case container::TableId::MainTextArea:
      return Text::tr("主文字区");
    default:
      break;
  }
  // The length is passed along because a string_view need not end in a null character.
  const std::string_view tab = tables::tabOf(info, titleLanguage());
  return Text::tr("表格“%1”").arg(QString::fromUtf8(tab.data(), static_cast<qsizetype>(tab.size())));
}

// Copies the translated text from left to right, replacing names as it meets them. For “{file}”
// with the quotes, the brace opens at 1 and closes at 6: the opening quote is copied, the four
// characters between the braces are looked up, the file name is appended, and the scan goes on at
// 7 with the closing quote.
QString filled(const char* source, const container::Error& e) {
  if (!source) return {};
  const QString text = Text::tr(source);
  // Nothing means an unknown name, which stays visible in the message. A known fact that is empty
  // is different: it replaces its placeholder with no text.
  const auto fact = [&e](QStringView name) -> std::optional<QString> {
    if (name == u"file") return QString::fromStdString(e.file);
    if (name == u"reason") return QString::fromStdString(e.reason);
    if (name == u"extension") return QString::fromStdString(e.extension);
    if (name == u"table") return tableText(e);
    if (name == u"slot") return QStringLiteral("0x") + QString::fromStdString(container::hexTextFormat(e.slot));
    if (name == u"offset") return QString::number(e.offset);
    if (name == u"otherOffset") return QString::number(e.otherOffset);
    if (name == u"size") return QString::number(e.size);
    if (name == u"limit") return QString::number(e.limit);
    // The limit is taken as milliseconds here and shown with up to three significant digits: 2500
    // gives 2.5 and 10000 gives 10.
    if (name == u"seconds") return QString::number(static_cast<double>(e.limit) / 1000.0, 'g', 3);
    return std::nullopt;
  };
  // One pass, so that a fact holding braces (a file name may) stays as it is.
  QString result;
  // Everything before this position has been dealt with. Each round moves it forward by at least
  // one character, so the loop ends.
  qsizetype at = 0;
  while (at < text.size()) {
    const qsizetype open = text.indexOf(QLatin1Char('{'), at);
    // Searched from the opening brace on, so a closing brace standing earlier is ordinary text.
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
    const std::optional<QString> value =
        close < 0 ? std::nullopt : fact(QStringView(text).sliced(open + 1, close - open - 1));
    // Without an opening brace the rest of the text is copied and the loop ends. With an unclosed
    // brace or an unknown name, only the part up to and including that brace is copied, so a valid
    // placeholder further on is still found.
    if (!value) {
      const qsizetype end = open < 0 ? text.size() : open + 1;
      result += QStringView(text).sliced(at, end - at);
      at = end;
      continue;
    }
    result += QStringView(text).sliced(at, open - at);
    result += *value;
    at = close + 1;
  }
  return result;
}

}  // namespace

// Other kinds can reach the last line too: one added to ErrorKind without a row in the table shows
// the error's own text and an empty detail.
ErrorText errorText(const container::Error& error) {
  for (const KindTexts& texts : kTexts) {
    if (texts.kind == error.kind) return {filled(texts.summary, error), filled(texts.detail, error)};
  }
  // What the core words itself (ErrorKind::Other) is shown as it stands.
  return {QString::fromStdString(error.text), {}};
}

}  // namespace shell
