// Core errors worded by the interface: each kind Open and Save can return,
// with its facts, in Chinese and in English; what to do first, the
// technical detail apart.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "container/error.h"
#include "settings/interface_language.h"
#include "shell/error_texts.h"
#include "shell/translators.h"

namespace shell_test {
namespace {

using container::Error;
using container::ErrorKind;
using container::TableId;
using settings::InterfaceLanguage;

// One row of the table below: an error as the core would hand it over, and the words expected for
// it. The single parameterised test runs once per row, so covering another kind takes a new row
// and no new test code. The two summaries are compared in full, while the facts are only searched
// for, which leaves the wording of the detail free to change.
struct Worded {
  // Becomes the last part of the test's name, as in
  // Kinds/ErrorTexts.SaySummaryThenDetailInTheInterfaceLanguage/too_short. GoogleTest therefore
  // needs it to be unique among the rows and made of ASCII letters, digits and underscores only.
  const char* name;
  // The rows fill this with designated initializers, which C++ accepts only in the order the
  // members are declared in Error. A member that a row leaves out keeps its default, so a row sets
  // just what matters for its kind.
  Error error;
  // Compared character for character, so the curly quotes and full-width punctuation count. A
  // change to the interface's wording has to be made here as well.
  QString chinese;  // the summary
  QString english;
  // Each entry is matched as a plain substring and must be written the way the interface renders
  // it: slot 0x88 as hexadecimal "0x88", offset 99999 as bare digits without separators. The list
  // may be empty, and it need not name every member set: slot_outside_file_after_slot carries size
  // 4096 but asks only for "-4" and "0x13C", which is its slot 0x148 less 12.
  QStringList facts;  // what the detail (or the summary) must name in both languages
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Worded. Without it, a failing row would be printed as a dump of the struct's bytes instead of
// its name.
void PrintTo(const Worded& w, std::ostream* os) { *os << w.name; }

// The interface language is state shared by the whole test program, not an argument of errorText.
// The fixture keeps that in hand: in() sets the language before each wording, and TearDown puts
// Chinese back.
class ErrorTexts : public ::testing::TestWithParam<Worded> {
 protected:
  // Runs after a failed row too, so the English that the test body sets last does not leak into
  // whichever test comes next.
  void TearDown() override { shell::applyLanguage(InterfaceLanguage::Chinese); }

  // Leaves the language switched when it returns. The result is returned by value, so a caller can
  // hold the Chinese wording while asking for the English one.
  static shell::ErrorText in(InterfaceLanguage language, const Error& error) {
    // Must come before errorText, which words the error in the language in force at the moment of
    // the call.
    shell::applyLanguage(language);
    return shell::errorText(error);
  }
};

TEST_P(ErrorTexts, SaySummaryThenDetailInTheInterfaceLanguage) {
  const Worded& w = GetParam();
  // Both wordings are taken before anything is compared, so the checks below can set one language
  // against the other for the same error.
  const shell::ErrorText zh = in(InterfaceLanguage::Chinese, w.error);
  const shell::ErrorText en = in(InterfaceLanguage::English, w.error);
  EXPECT_EQ(zh.summary, w.chinese);
  EXPECT_EQ(en.summary, w.english);
  for (const QString& fact : w.facts) {
    // A fact may stand in either part, but each language is checked on its own: a number present
    // in the Chinese text and dropped from the English one fails on the next line.
    EXPECT_TRUE(zh.summary.contains(fact) || zh.detail.contains(fact)) << fact.toStdString();
    EXPECT_TRUE(en.summary.contains(fact) || en.detail.contains(fact)) << fact.toStdString();
  }
  // A brace left in the detail means a placeholder such as {reason} was not filled in. Only the
  // detail is checked here, because the row braces_in_a_file_name rightly has braces in its
  // summary.
  EXPECT_FALSE(zh.detail.contains(QLatin1Char('{'))) << zh.detail.toStdString();
  EXPECT_FALSE(en.detail.contains(QLatin1Char('{'))) << en.detail.toStdString();
  // A kind with nothing technical to add, such as not_open, may have an empty detail. When there
  // is one, equal texts would mean that one language was left untranslated.
  if (!zh.detail.isEmpty()) {
    EXPECT_NE(zh.detail, en.detail);
  }
}

// Shared by the kinds that mean the file's contents do not hold together, from no_tables to
// over_capacity. Their summaries are identical, so only the facts tell these rows apart. That is
// why no_tables pairs the file A.ROS with the extension .SRO: the summary already contains ".ROS"
// through the file name, whereas ".SRO" can only be found in the detail.
const QString kNotASaveZh =
    QStringLiteral("这个文件不是 NBA 2K12 存档，或已损坏：“A.ROS”。请打开另一个存档，或从备份中恢复这个文件。");
const QString kNotASaveEn = QStringLiteral(
    "This file is not an NBA 2K12 save, or it is damaged: \"A.ROS\". Open another save, or restore "
    "this one from a backup.");
// Shared by CannotOpen and CannotOpenForReading, which ask the same of the user. The system's
// reason, "No such file" or "Permission denied", is what differs, and it is looked for as a fact.
const QString kCannotOpenZh = QStringLiteral("无法打开“/s/A.ROS”。请确认文件存在，并且没有被游戏占用，然后重试。");
const QString kCannotOpenEn = QStringLiteral(
    "Cannot open \"/s/A.ROS\". Check that the file exists and is not in use by the game, then try "
    "again.");

// The last row guards the filling in of placeholders. Its file is "/s/{reason}.ROS" and its reason
// is "x"; filling in {file} first and then searching the result for {reason} would give
// "/s/x.ROS", and the exact comparison of the summary would fail. Text that has been put in must
// not be scanned again.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ErrorTexts,
    ::testing::Values(
        Worded{"unknown_extension",
               Error{.kind = ErrorKind::UnknownExtension, .file = "A.TXT", .extension = ".TXT"},
               QStringLiteral("“A.TXT”不是本编辑器认识的存档。请打开扩展名为 .ROS、.FXG、.CMG、.SMG、.RFG、.PMG、"
                              ".SRO、.LRF 或 .iff 的 NBA 2K12 存档。"),
               QStringLiteral("\"A.TXT\" is not a save this editor knows. Open an NBA 2K12 save ending in .ROS, .FXG, "
                              ".CMG, .SMG, .RFG, .PMG, .SRO, .LRF or .iff."),
               {QStringLiteral(".TXT")}},
        Worded{"is_folder",
               Error{.kind = ErrorKind::IsFolder, .file = "/s/Saves"},
               QStringLiteral("“/s/Saves”是一个文件夹。请选择文件夹里的存档文件。"),
               QStringLiteral("\"/s/Saves\" is a folder. Choose a save file inside it."),
               {}},
        Worded{"cannot_open",
               Error{.kind = ErrorKind::CannotOpen, .file = "/s/A.ROS", .reason = "No such file"},
               kCannotOpenZh,
               kCannotOpenEn,
               {QStringLiteral("No such file")}},
        Worded{"cannot_open_for_reading",
               Error{.kind = ErrorKind::CannotOpenForReading, .file = "/s/A.ROS", .reason = "Permission denied"},
               kCannotOpenZh,
               kCannotOpenEn,
               {QStringLiteral("Permission denied")}},
        Worded{"not_ordinary_file",
               Error{.kind = ErrorKind::NotOrdinaryFile, .file = "/dev/tty", .reason = "Illegal seek"},
               QStringLiteral("无法读取“/dev/tty”：它不是普通文件。请选择一个存档文件。"),
               QStringLiteral("Cannot read \"/dev/tty\": it is not an ordinary file. Choose a save file."),
               {QStringLiteral("Illegal seek")}},
        Worded{"cannot_read",
               Error{.kind = ErrorKind::CannotRead, .file = "/s/A.ROS", .reason = "I/O error"},
               QStringLiteral("无法读取“/s/A.ROS”。请确认磁盘或网络连接正常，然后重试。"),
               QStringLiteral("Cannot read \"/s/A.ROS\". Check the disk or the network connection, then try again."),
               {QStringLiteral("I/O error")}},
        Worded{"no_tables",
               Error{.kind = ErrorKind::NoTables, .file = "A.ROS", .extension = ".SRO"},
               kNotASaveZh,
               kNotASaveEn,
               {QStringLiteral(".SRO")}},
        Worded{"too_short",
               Error{.kind = ErrorKind::TooShort, .file = "A.ROS", .extension = ".ROS", .size = 100, .limit = 508},
               kNotASaveZh,
               kNotASaveEn,
               {QStringLiteral("100"), QStringLiteral("508"), QStringLiteral(".ROS")}},
        Worded{"slot_outside_file",
               Error{.kind = ErrorKind::SlotOutsideFile,
                     .file = "A.ROS",
                     .table = TableId::Colleges,
                     .slot = 0x88,
                     .offset = 99999,
                     .size = 4096},
               kNotASaveZh,
               kNotASaveEn,
               {QStringLiteral("0x88"), QStringLiteral("99999"), QStringLiteral("4096")}},
        Worded{"slot_outside_file_after_slot",
               Error{.kind = ErrorKind::SlotOutsideFile, .file = "A.ROS", .slot = 0x148, .offset = -4, .size = 4096},
               kNotASaveZh,
               kNotASaveEn,
               {QStringLiteral("0x13C"), QStringLiteral("-4")}},
        Worded{"table_before_slot_end",
               Error{.kind = ErrorKind::TableBeforeSlotEnd,
                     .file = "A.ROS",
                     .table = TableId::Records,
                     .slot = 0x148,
                     .offset = 900,
                     .otherOffset = 800},
               kNotASaveZh,
               kNotASaveEn,
               {QStringLiteral("0x148"), QStringLiteral("900"), QStringLiteral("800")}},
        Worded{"negative_size",
               Error{.kind = ErrorKind::NegativeSize,
                     .file = "A.ROS",
                     .table = TableId::Matchups,
                     .offset = 700,
                     .otherOffset = 600},
               kNotASaveZh,
               kNotASaveEn,
               {QStringLiteral("700"), QStringLiteral("600")}},
        Worded{"table_in_header",
               Error{.kind = ErrorKind::TableInHeader,
                     .file = "A.ROS",
                     .table = TableId::Players,
                     .offset = 39,
                     .otherOffset = 51,
                     .limit = 508},
               kNotASaveZh,
               kNotASaveEn,
               {QStringLiteral("39"), QStringLiteral("51"), QStringLiteral("508")}},
        Worded{"pointer_list_too_short",
               Error{.kind = ErrorKind::PointerListTooShort, .file = "A.ROS", .table = TableId::PointerList, .size = 4},
               kNotASaveZh,
               kNotASaveEn,
               {QStringLiteral("4")}},
        Worded{"over_capacity",
               Error{.kind = ErrorKind::OverCapacity,
                     .file = "A.ROS",
                     .table = TableId::Players,
                     .size = 6000,
                     .limit = 5000},
               kNotASaveZh,
               kNotASaveEn,
               {QStringLiteral("6000"), QStringLiteral("5000")}},
        Worded{"not_open",
               Error{.kind = ErrorKind::NotOpen},
               QStringLiteral("没有打开的存档。请先打开一个存档。"),
               QStringLiteral("No save is open. Open a save first."),
               {}},
        Worded{"read_only",
               Error{.kind = ErrorKind::ReadOnly, .file = "A.ROS"},
               QStringLiteral("“A.ROS”是以只读方式打开的，不能直接保存。请用“另存为”保存到另一个文件。"),
               QStringLiteral("\"A.ROS\" was opened read-only and cannot be saved in place. Use Save As to save it "
                              "under another name."),
               {}},
        Worded{"text_area_full",
               Error{.kind = ErrorKind::TextAreaFull, .size = 68, .limit = 64},
               QStringLiteral("新的文字放不下，存档没有改动。请缩短或重复使用一些名字后再保存。"),
               QStringLiteral("The new texts do not fit; the save was not changed. Shorten or reuse some names and "
                              "save again."),
               {QStringLiteral("68"), QStringLiteral("64")}},
        Worded{"pointer_list_resized",
               Error{.kind = ErrorKind::PointerListResized, .size = 12, .limit = 16},
               QStringLiteral("保存时出了内部错误，存档没有改动。请把存档另存一份，并报告这个问题。"),
               QStringLiteral("An internal error stopped the save; the file was not changed. Keep a copy of the save "
                              "and report the problem."),
               {QStringLiteral("12"), QStringLiteral("16")}},
        Worded{"rebuilt_tables_moved",
               Error{.kind = ErrorKind::RebuiltTablesMoved, .table = TableId::Matchups, .slot = 0x1D8},
               QStringLiteral(
                   "保存后的存档无法按同样的表格再次打开，没有写入任何内容。请把存档另存一份，并报告这个问题。"),
               QStringLiteral("The save as rebuilt would not open again with the same tables, so nothing was written. "
                              "Keep a copy of the save and report the problem."),
               {}},
        Worded{"backup_folder",
               Error{.kind = ErrorKind::BackupFolder, .file = "/b/Backup"},
               QStringLiteral("无法创建备份文件夹，没有保存。请在“目录设置”中选择一个可以写入的备份文件夹。"),
               QStringLiteral("The backup folder cannot be created, so nothing was saved. Choose a folder that can "
                              "be written in, in the folder settings."),
               {QStringLiteral("/b/Backup")}},
        Worded{"backup_write",
               Error{.kind = ErrorKind::BackupWrite, .file = "/b/2026.ROS", .reason = "No space left on device"},
               QStringLiteral("无法写入备份，没有保存。请确认备份文件夹有空间，并且可以写入。"),
               QStringLiteral("The backup cannot be written, so nothing was saved. Check that the backup folder has "
                              "room and can be written in."),
               {QStringLiteral("/b/2026.ROS"), QStringLiteral("No space left on device")}},
        Worded{"target_is_folder",
               Error{.kind = ErrorKind::TargetIsFolder, .file = "/s/Saves"},
               QStringLiteral("“/s/Saves”是一个文件夹，不能保存到那里。请换一个文件名。"),
               QStringLiteral("\"/s/Saves\" is a folder; a save cannot go there. Choose another file name."),
               {}},
        Worded{"cannot_write_beside",
               Error{.kind = ErrorKind::CannotWriteBeside, .file = "/s/A.ROS", .reason = "Permission denied"},
               QStringLiteral("无法保存“/s/A.ROS”，文件保持原样。请确认磁盘有空间，并且文件夹可以写入。"),
               QStringLiteral("Cannot save \"/s/A.ROS\"; the file was left as it was. Check that the disk has room "
                              "and the folder can be written in."),
               {QStringLiteral("Permission denied")}},
        Worded{"cannot_write",
               Error{.kind = ErrorKind::CannotWrite, .file = "/s/A.ROS", .reason = "No space left on device"},
               QStringLiteral("无法保存“/s/A.ROS”，文件保持原样。请确认磁盘有空间，并且文件夹可以写入。"),
               QStringLiteral("Cannot save \"/s/A.ROS\"; the file was left as it was. Check that the disk has room "
                              "and the folder can be written in."),
               {QStringLiteral("No space left on device")}},
        Worded{"file_in_use",
               Error{.kind = ErrorKind::FileInUse, .file = "/s/A.ROS"},
               QStringLiteral("无法保存“/s/A.ROS”：另一个程序正打开着它，文件保持原样。请关闭 NBA 2K12"
                              "（游戏运行时会占用存档）后再保存。"),
               QStringLiteral("Cannot save \"/s/A.ROS\": another program has it open; the file was left as it was. "
                              "Close NBA 2K12, which holds its saves while it runs, and save again."),
               {}},
        Worded{"cannot_replace",
               Error{.kind = ErrorKind::CannotReplace, .file = "/s/A.ROS", .reason = "Busy"},
               QStringLiteral("无法保存“/s/A.ROS”，文件保持原样。请确认文件没有被占用，然后再保存。"),
               QStringLiteral("Cannot save \"/s/A.ROS\"; the file was left as it was. Check that the file is not in "
                              "use, and save again."),
               {QStringLiteral("Busy")}},
        Worded{"braces_in_a_file_name",
               Error{.kind = ErrorKind::CannotOpen, .file = "/s/{reason}.ROS", .reason = "x"},
               QStringLiteral("无法打开“/s/{reason}.ROS”。请确认文件存在，并且没有被游戏占用，然后重试。"),
               QStringLiteral("Cannot open \"/s/{reason}.ROS\". Check that the file exists and is not in use by the "
                              "game, then try again."),
               {}}),
    [](const ::testing::TestParamInfo<Worded>& p) { return std::string(p.param.name); });

// No kind the core can return is left to the fallback that shows the
// core's own English: each has its words in both languages.
TEST(ErrorTextsAll, EveryKindIsWordedInBothLanguages) {
  // Walks the kinds by their integer values, so it relies on the enumerators being numbered
  // without gaps. Both ends are left out: None and kLastErrorKind itself are not visited.
  for (int k = static_cast<int>(ErrorKind::None) + 1; k < static_cast<int>(container::kLastErrorKind); ++k) {
    // The sizes, offsets and reason keep their defaults, since this test asks only whether words
    // exist. Exact wording and facts belong to the rows above.
    const Error error{.kind = static_cast<ErrorKind>(k), .file = "A.ROS", .table = TableId::Players};
    shell::applyLanguage(InterfaceLanguage::Chinese);
    const shell::ErrorText zh = shell::errorText(error);
    shell::applyLanguage(InterfaceLanguage::English);
    const shell::ErrorText en = shell::errorText(error);
    EXPECT_FALSE(zh.summary.isEmpty()) << k;
    // The fallback gives the same English whatever the language, so a kind that reached it would
    // produce two equal summaries and fail here. The number printed is the enumerator's value.
    EXPECT_NE(zh.summary, en.summary) << k;
    // The file name used here has no braces, so one in the summary can only be an unfilled
    // placeholder.
    EXPECT_FALSE(zh.summary.contains(QLatin1Char('{'))) << k;
    EXPECT_FALSE(en.summary.contains(QLatin1Char('{'))) << k;
  }
  // A plain TEST has no fixture to restore the language. The checks in the loop are EXPECTs, which
  // do not return early, so this line is reached even after a failure.
  shell::applyLanguage(InterfaceLanguage::Chinese);
}

TEST(ErrorTextsAll, OtherFailuresShowTheCoreTextAsItStands) {
  // For Other, the message travels in the text member, and no language is chosen first because the
  // words are passed through untranslated.
  const shell::ErrorText text = shell::errorText(Error{.kind = ErrorKind::Other, .text = "A sample needs a kind."});
  EXPECT_EQ(text.summary, QStringLiteral("A sample needs a kind."));
  // The whole message is already in the summary, so nothing is left over for the detail.
  EXPECT_TRUE(text.detail.isEmpty());
}

}  // namespace
}  // namespace shell_test
