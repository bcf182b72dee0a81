// Every text of the interface goes through translation, and the English
// translation is complete: each Chinese string literal in the shell and the
// settings layer is either marked for translation and translated, or one of
// the few names that must stay as they are (object names, the caption).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <optional>
#include <set>

namespace shell_test {
namespace {

struct Literal {
  QString file;
  int line = 0;
  QString text;    // unescaped
  QString before;  // the code before the literal, back to the statement's start
};

bool hasChinese(const QString& text) {
  for (const QChar c : text) {
    const ushort u = c.unicode();
    if ((u >= 0x3000 && u <= 0x303F) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
  }
  return false;
}

QString unescaped(const QString& raw) {
  QString text;
  for (qsizetype i = 0; i < raw.size(); ++i) {
    if (raw[i] != QLatin1Char('\\') || i + 1 == raw.size()) {
      text += raw[i];
      continue;
    }
    const QChar next = raw[++i];
    text += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next == QLatin1Char('t') ? QChar('\t') : next;
  }
  return text;
}

// The string literals of a C++ source with Chinese in them; comments and
// character literals are skipped.
std::vector<Literal> chineseLiterals(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const QString code = QString::fromUtf8(file.readAll());
  std::vector<Literal> literals;
  qsizetype statementStart = 0;
  int line = 1;
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i];
    if (c == QLatin1Char('\n')) ++line;
    if (code.mid(i, 2) == QLatin1String("//")) {
      while (i < code.size() && code[i] != QLatin1Char('\n')) ++i;
      ++line;
    } else if (code.mid(i, 2) == QLatin1String("/*")) {
      const qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
      line += static_cast<int>(code.mid(i, end - i).count(QLatin1Char('\n')));
      i = end + 1;
    } else if (c == QLatin1Char('\'')) {
      ++i;
      while (code[i] != QLatin1Char('\'')) i += code[i] == QLatin1Char('\\') ? 2 : 1;
    } else if (c == QLatin1Char('"')) {
      qsizetype end = i + 1;
      while (code[end] != QLatin1Char('"')) end += code[end] == QLatin1Char('\\') ? 2 : 1;
      const QString text = unescaped(code.mid(i + 1, end - i - 1));
      if (hasChinese(text)) literals.push_back({path, line, text, code.mid(statementStart, i - statementStart)});
      i = end;
    } else if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
      statementStart = i + 1;
    }
  }
  return literals;
}

std::vector<Literal> interfaceLiterals() {
  std::vector<Literal> all;
  for (const char* folder : {"src/shell", "src/settings"}) {
    const QDir dir(QStringLiteral(CORVANE_SOURCE_DIR "/") + QLatin1String(folder));
    for (const QString& name : dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
      const std::vector<Literal> found = chineseLiterals(dir.filePath(name));
      all.insert(all.end(), found.begin(), found.end());
    }
  }
  return all;
}

// The translation context of a literal passed to a translation call, or
// nothing when it is not passed to one.
std::optional<QString> translationContext(const Literal& literal) {
  static const QRegularExpression call(
      QStringLiteral(R"re((Text::tr|QCoreApplication::translate|QT_TRANSLATE_NOOP)\s*\(\s*(?:"([^"]*)"\s*,\s*)?$)re"));
  const QRegularExpressionMatch match = call.match(literal.before);
  if (!match.hasMatch()) return std::nullopt;
  if (match.captured(1) == QLatin1String("Text::tr")) return QStringLiteral("shell::Text");
  if (match.captured(2).isEmpty()) return std::nullopt;
  return match.captured(2);
}

// Texts that are names, not words shown: object names (which tests and the
// program look widgets up by), the caption, and the two language names, each
// written in its own language.
bool isName(const Literal& literal) {
  static const QRegularExpression objectName(QStringLiteral(R"(setObjectName\s*\(\s*(QStringLiteral\s*\()?$)"));
  if (objectName.match(literal.before).hasMatch()) return true;
  // The page catalogue holds the widgets' object names and nothing shown.
  if (QFileInfo(literal.file).fileName() == QLatin1String("page_catalog.cpp")) return true;
  static const std::set<QString> kNames{
      // Object names kept in tables or passed on to be set.
      "超级链接框1",
      "超级链接框2",
      "超级链接框3",
      "图片框1",
      "透明标签1",
      "透明标签2",
      "透明标签3",
      "超级按钮1",
      "超级按钮2",
      "许可按钮",
      "许可文本",
      "游戏目录打开",
      "存档目录打开",
      "缓存目录打开",
      "球鞋目录打开",
      "在线数据打开",
      "备份存档打开",
      "查找内容1",
      "查找内容2",
      "查找类别1",
      "查找类别2",
      "向上查找",
      "向下查找",
      "设置2",
      "_列筛选分组框",
      "_列筛选",
      // The language menu, readable whichever language is shown.
      "语言 / Language",
      "中文",
  };
  if (kNames.count(literal.text)) return true;
  // The grids' names, "球员1表格" ... "季后赛对战表格".
  static const QRegularExpression gridName(QStringLiteral("^\\S+表格$"));
  return gridName.match(literal.text).hasMatch();
}

QString where(const Literal& literal) {
  return QStringLiteral("%1:%2 \"%3\"").arg(QFileInfo(literal.file).fileName()).arg(literal.line).arg(literal.text);
}

TEST(Translation, NoChineseTextBypassesTranslation) {
  const std::vector<Literal> literals = interfaceLiterals();
  ASSERT_FALSE(literals.empty());
  QStringList bypassing;
  for (const Literal& literal : literals)
    if (!translationContext(literal) && !isName(literal)) bypassing << where(literal);
  EXPECT_TRUE(bypassing.isEmpty()) << bypassing.join(QLatin1Char('\n')).toStdString();
}

TEST(Translation, EveryMarkedTextHasAnEnglishTranslation) {
  QTranslator english;
  ASSERT_TRUE(english.load(QStringLiteral(":/i18n/corvane_en.qm")));
  QStringList untranslated;
  for (const Literal& literal : interfaceLiterals()) {
    const std::optional<QString> context = translationContext(literal);
    if (!context) continue;
    const QString translation = english.translate(context->toUtf8().constData(), literal.text.toUtf8().constData());
    if (translation.isEmpty() || hasChinese(translation)) untranslated << where(literal);
  }
  EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QLatin1Char('\n')).toStdString();
}

// Entries left behind by texts the sources no longer have would make the
// file lie about what is translated.
TEST(Translation, TheTranslationFileHasNoUnfinishedOrVanishedEntries) {
  QFile ts(QStringLiteral(CORVANE_SOURCE_DIR "/src/shell/translations/corvane_en.ts"));
  ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&ts);
  std::set<QString> entries;
  QStringList unfinished;
  QString source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
      entries.insert(source);
    } else if (xml.name() == QLatin1String("translation")) {
      const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
      // A count's translation has its forms as elements of their own.
      if (!finished || xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().isEmpty())
        unfinished << source;
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  ASSERT_FALSE(entries.empty());
  EXPECT_TRUE(unfinished.isEmpty()) << unfinished.join(QLatin1Char('\n')).toStdString();
  std::set<QString> marked;
  for (const Literal& literal : interfaceLiterals())
    if (translationContext(literal)) marked.insert(literal.text);
  QStringList vanished;
  for (const QString& entry : entries)
    if (!marked.count(entry)) vanished << entry;
  EXPECT_TRUE(vanished.isEmpty()) << vanished.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace shell_test
