/*
 * Draws line numbers beside a plain-text editor by reserving space left of the viewport and laying
 * a child widget over it. A change in the number of blocks reserves the space anew, scrolling and
 * repainting reach the margin through updateRequest, and a resize places it again. The margin
 * widget passes its painting back to the editor, which has access to the protected block geometry.
 */
#include "shell/recipes/code_editor.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextBlock>

namespace shell {

class LineNumberMargin : public QWidget {
 public:
  explicit LineNumberMargin(CodeEditor* editor) : QWidget(editor), editor_(editor) {}
  QSize sizeHint() const override { return {editor_->marginWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { editor_->paintMargin(event); }

 private:
  CodeEditor* editor_;
};

CodeEditor::CodeEditor(QWidget* parent) : QPlainTextEdit(parent), margin_(new LineNumberMargin(this)) {
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // Two spaces wide, measured after the font is set, since the width depends on it.
  setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 2);
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { setViewportMargins(marginWidth(), 0, 0, 0); });
  connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::updateMargin);
  // The signal fires only on a change, so the first margin is set by hand.
  setViewportMargins(marginWidth(), 0, 0, 0);
}

int CodeEditor::marginWidth() const {
  int digits = 1;
  for (int lines = std::max(1, blockCount()); lines >= 10; lines /= 10) ++digits;
  return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 3);
}

void CodeEditor::goToLine(int line) {
  // A line below 1 goes to the first line; one past the end gives an invalid block and leaves the
  // cursor alone.
  const QTextBlock block = document()->findBlockByNumber(std::max(line, 1) - 1);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  setTextCursor(cursor);
  centerCursor();
  setFocus();
}

void CodeEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect area = contentsRect();
  margin_->setGeometry(QRect(area.left(), area.top(), marginWidth(), area.height()));
}

// A nonzero dy is a scroll, so the pixels already drawn are moved; otherwise only the rows of the
// changed strip are redrawn.
void CodeEditor::updateMargin(const QRect& rect, int dy) {
  if (dy != 0)
    margin_->scroll(0, dy);
  else
    margin_->update(0, rect.y(), margin_->width(), rect.height());
}

void CodeEditor::paintMargin(QPaintEvent* event) {
  QPainter painter(margin_);
  painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
  painter.setPen(palette().color(QPalette::PlaceholderText));
  QTextBlock block = firstVisibleBlock();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  // Walks down from the first visible block and stops below the area to repaint, so the cost
  // doesn't grow with the length of the script.
  while (block.isValid() && top <= event->rect().bottom()) {
    const int height = qRound(blockBoundingRect(block).height());
    if (block.isVisible() && top + height >= event->rect().top()) {
      // A line of Chinese may stand taller than the editor's font: its
      // number sits on the line's middle.
      painter.drawText(0, top, margin_->width() - 4, height, Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(block.blockNumber() + 1));
    }
    top += height;
    block = block.next();
  }
}

}  // namespace shell
