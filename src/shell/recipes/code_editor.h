#pragma once
// A plain-text editor for scripts with the line numbers in a margin, so
// that "recipe.lua:12: …" can be found at a glance.
#include <QPlainTextEdit>

namespace shell {

class CodeEditor : public QPlainTextEdit {
 public:
  explicit CodeEditor(QWidget* parent = nullptr);

  // Puts the cursor at the start of a 1-based line and shows it.
  void goToLine(int line);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class LineNumberMargin;
  int marginWidth() const;
  void paintMargin(QPaintEvent* event);
  void updateMargin(const QRect& rect, int dy);

  QWidget* margin_;
};

}  // namespace shell
