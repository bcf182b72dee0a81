/*
 * Words a refused filter expression or change rule: the error's kind picks the sentence, its
 * subject fills the gap where the sentence has one, and the position is put in front on request.
 */
#include "shell/texts/edit_error_texts.h"

#include "shell/texts/ui_text.h"

namespace shell {

QString editErrorText(const edits::EditError& error, bool withPosition) {
  // What the subject holds depends on the kind: a title that matched no column, leftover text, a
  // value that is no number, or the title of the column concerned. Kinds whose sentence has no gap
  // ignore it.
  const QString subject = QString::fromStdString(error.subject);
  QString what;
  // There is no default branch, so a new kind needs its own case here; without one the sentence
  // stays empty.
  switch (error.kind) {
    case edits::EditErrorKind::ExpectedTitle:
      what = Text::tr("应为列标题");
      break;
    case edits::EditErrorKind::UnknownTitle:
      what = Text::tr("没有标题为“%1”的列").arg(subject);
      break;
    case edits::EditErrorKind::ExpectedOperator:
      what = Text::tr("列标题后应为比较符号（= != < <= > >= contains starts）");
      break;
    case edits::EditErrorKind::ExpectedValue:
      what = Text::tr("缺少值");
      break;
    case edits::EditErrorKind::UnclosedQuote:
      what = Text::tr("引号或方括号没有结束");
      break;
    case edits::EditErrorKind::UnclosedParenthesis:
      what = Text::tr("括号没有结束");
      break;
    case edits::EditErrorKind::UnexpectedText:
      what = Text::tr("多余的“%1”（应为 and、or、) 或结束）").arg(subject);
      break;
    case edits::EditErrorKind::NotANumber:
      what = Text::tr("“%1”不是数字，而该列是数字列").arg(subject);
      break;
    case edits::EditErrorKind::TextColumn:
      what = Text::tr("“%1”是文字列，只能用 = 或复制修改").arg(subject);
      break;
    case edits::EditErrorKind::DivisionByZero:
      what = Text::tr("不能除以 0");
      break;
    case edits::EditErrorKind::BadRandomBounds:
      what = Text::tr("rand(a, b) 需要 a ≤ b");
      break;
    case edits::EditErrorKind::RandomNotWhole:
      what = Text::tr("“%1”是整数列，rand(a, b) 的上下限须为整数").arg(subject);
      break;
    case edits::EditErrorKind::ReadOnlyColumn:
      what = Text::tr("“%1”列不能修改").arg(subject);
      break;
    case edits::EditErrorKind::NestedTooDeep:
      // The limit comes from the edits code, so the message follows if that constant changes.
      what = Text::tr("括号嵌套超过 %1 层").arg(edits::kMaxNesting);
      break;
  }
  if (!withPosition) return what;
  // The position goes in before the sentence, because a "%1" in the quoted subject would otherwise
  // be replaced by it. Division by zero at position 5 reads "第 5 个字符处：不能除以 0".
  return Text::tr("第 %1 个字符处：%2").arg(error.position).arg(what);
}

}  // namespace shell
