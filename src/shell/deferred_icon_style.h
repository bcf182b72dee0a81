#pragma once
// The desktop's own style, except that the icon of a menu bar's or tool
// bar's overflow button is read from its image only when first drawn. Every
// menu bar makes that button and asks for its icon at once, and the first
// image a program reads makes Qt load each of its image plugins: a cost
// paid before the window first shows, for a button only a bar too narrow
// for its menus ever shows.
#include <QProxyStyle>

namespace shell {

class DeferredIconStyle : public QProxyStyle {
 public:
  // Wraps `base`, or the application's default style when it is null.
  explicit DeferredIconStyle(QStyle* base = nullptr);

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Makes the application's style a DeferredIconStyle over the style it has
// (the desktop's, or the one named by -style).
void deferOverflowIcons();

}  // namespace shell
