#pragma once
// Lua's colours in the script editor: keywords, the recipe API's names,
// strings, numbers and comments, long strings and comments across lines
// included.
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <vector>

namespace shell {

class LuaHighlighter : public QSyntaxHighlighter {
 public:
  explicit LuaHighlighter(QTextDocument* document);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  struct Rule {
    QRegularExpression pattern;
    QTextCharFormat format;
  };
  std::vector<Rule> rules_;
  QTextCharFormat string_, comment_;
};

}  // namespace shell
