#include "shell/deferred_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <optional>

namespace shell {
namespace {

// An icon that asks its style for the real one the first time it is drawn
// or measured, and then answers as that icon does.
class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(QPointer<QStyle> style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
      : style_(std::move(style)), which_(which), direction_(direction) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  // In device pixels, as an engine is asked: QIcon applies the screen's
  // pixel ratio around this call, so the real icon must not do it again.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return resolved().pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return resolved().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return resolved().availableSizes(mode, state);
  }
  // Unread, the icon counts as there: every standard style has one for the
  // overflow buttons, and a button asks this only to leave room for it.
  bool isNull() override { return icon_ ? icon_->isNull() : style_.isNull(); }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  const QIcon& resolved() {
    if (!icon_) {
      QStyleOption option;
      option.direction = direction_;
      // A style replaced meanwhile leaves no icon rather than a dangling one.
      icon_ = style_ ? style_->standardIcon(which_, &option) : QIcon();
    }
    return *icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  Qt::LayoutDirection direction_;
  std::optional<QIcon> icon_;
};

bool isOverflowIcon(QStyle::StandardPixmap which) {
  return which == QStyle::SP_ToolBarHorizontalExtensionButton || which == QStyle::SP_ToolBarVerticalExtensionButton;
}

}  // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  if (!isOverflowIcon(which)) return QProxyStyle::standardIcon(which, option, widget);
  // The option and the widget may be gone by the first paint: what the
  // icon depends on, the direction it points, is taken now.
  const Qt::LayoutDirection direction = option   ? option->direction
                                        : widget ? widget->layoutDirection()
                                                 : QGuiApplication::layoutDirection();
  return QIcon(new DeferredIconEngine(QPointer<QStyle>(baseStyle()), which, direction));
}

void deferOverflowIcons() {
  QApplication::setStyle(new DeferredIconStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace shell
