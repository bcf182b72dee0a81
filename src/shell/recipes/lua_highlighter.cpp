/*
 * Colours a script one block at a time in two passes: patterns for words and numbers, then a scan
 * from left to right whose string and comment colours replace theirs. The state left on a block
 * tells the next one whether it starts inside a long comment or string. QSyntaxHighlighter goes on
 * to the following block when that state changes, so opening a long comment recolours the lines
 * after it.
 */
#include "shell/recipes/lua_highlighter.h"

namespace shell {

namespace {

// A block that ends inside a long comment or string carries it on.
enum BlockState { kPlain = -1, kInLongComment = 1, kInLongString = 2 };

QTextCharFormat coloured(const QColor& colour, bool bold = false) {
  QTextCharFormat format;
  format.setForeground(colour);
  if (bold) format.setFontWeight(QFont::Bold);
  return format;
}

}  // namespace

LuaHighlighter::LuaHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document),
      string_(coloured(QColor(0x0A, 0x7D, 0x2C))),
      comment_(coloured(QColor(0x80, 0x80, 0x80))) {
  const QString keywords = QStringLiteral(
      "\\b(and|break|do|else|elseif|end|false|for|function|goto|if|in|local|nil|not|or|repeat|return|then|true|"
      "until|while)\\b");
  const QString api = QStringLiteral(
      "\\b(rows|row|count|find_player|read_csv|print|set|math|string|table|utf8|pairs|ipairs|"
      "tostring|tonumber|type|error|assert|pcall|select)\\b");
  // Rules are applied in this order, and a later one wins where two match the same text.
  rules_.push_back({QRegularExpression(keywords), coloured(QColor(0x1F, 0x4E, 0xB4), true)});
  rules_.push_back({QRegularExpression(api), coloured(QColor(0x8E, 0x3B, 0xA8))});
  // The word boundaries leave the 5 in "x5" alone, while "0x1F" and "12.5e-3" are each matched
  // whole.
  rules_.push_back({QRegularExpression(QStringLiteral("\\b(0[xX][0-9a-fA-F]+|\\d+(\\.\\d*)?([eE][+-]?\\d+)?)\\b")),
                    coloured(QColor(0xB3, 0x5C, 0x00))});
}

void LuaHighlighter::highlightBlock(const QString& text) {
  for (const Rule& rule : rules_) {
    for (auto match = rule.pattern.globalMatch(text); match.hasNext();) {
      const QRegularExpressionMatch found = match.next();
      setFormat(static_cast<int>(found.capturedStart()), static_cast<int>(found.capturedLength()), rule.format);
    }
  }
  // Strings and comments last, over whatever the words coloured inside them.
  int at = 0;
  // A block keeps its state from the previous run, so it is reset before the scan; only an
  // unclosed long comment or string sets it again.
  setCurrentBlockState(kPlain);
  if (previousBlockState() == kInLongComment || previousBlockState() == kInLongString) {
    const qsizetype close = text.indexOf(QStringLiteral("]]"));
    const QTextCharFormat& format = previousBlockState() == kInLongComment ? comment_ : string_;
    // Without a closing "]]" the whole block belongs to the construct and the state is handed on.
    // With "]]" at index 3, characters 0 to 4 are coloured and the scan starts at 5.
    if (close < 0) {
      setFormat(0, static_cast<int>(text.size()), format);
      setCurrentBlockState(previousBlockState());
      return;
    }
    setFormat(0, static_cast<int>(close + 2), format);
    at = static_cast<int>(close + 2);
  }
  while (at < text.size()) {
    const QChar c = text[at];
    if (c == QLatin1Char('-') && text.mid(at, 2) == QStringLiteral("--")) {
      // Tested before the plain comment, which would otherwise swallow the line and lose the
      // state. The search starts at at + 4, behind the four opening characters.
      if (text.mid(at + 2, 2) == QStringLiteral("[[")) {
        const qsizetype close = text.indexOf(QStringLiteral("]]"), at + 4);
        if (close < 0) {
          setFormat(at, static_cast<int>(text.size()) - at, comment_);
          setCurrentBlockState(kInLongComment);
          return;
        }
        setFormat(at, static_cast<int>(close + 2) - at, comment_);
        at = static_cast<int>(close + 2);
        continue;
      }
      // A plain comment takes the rest of the line, so quotes and brackets in it are not scanned,
      // and the state stays plain.
      setFormat(at, static_cast<int>(text.size()) - at, comment_);
      return;
    }
    if (c == QLatin1Char('[') && text.mid(at, 2) == QStringLiteral("[[")) {
      const qsizetype close = text.indexOf(QStringLiteral("]]"), at + 2);
      if (close < 0) {
        setFormat(at, static_cast<int>(text.size()) - at, string_);
        setCurrentBlockState(kInLongString);
        return;
      }
      setFormat(at, static_cast<int>(close + 2) - at, string_);
      at = static_cast<int>(close + 2);
      continue;
    }
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      // A backslash skips the character after it, so an escaped quote doesn't end the string: in
      // "a\"b" the scan goes 1, 2, 4, 5 and stops at the last quote. A backslash at the end of the
      // line can push the index past the text, hence the std::min. An unclosed string is coloured
      // to the end of the line and not carried on.
      int end = at + 1;
      while (end < text.size() && text[end] != c) end += text[end] == QLatin1Char('\\') ? 2 : 1;
      setFormat(at, std::min(end + 1, static_cast<int>(text.size())) - at, string_);
      at = end + 1;
      continue;
    }
    ++at;
  }
}

}  // namespace shell
