// The program's style reads the overflow buttons' icons only when they are
// first drawn, and draws them as the desktop's style would.
#include <gtest/gtest.h>

#include <QStyleFactory>
#include <QStyleOption>

#include "shell/deferred_icon_style.h"

namespace shell_test {
namespace {

// Each test asks a DeferredIconStyle wrapped around Fusion for toolbar overflow icons, renders
// them to images and judges the pixels. One test compares them with icons taken straight from the
// wrapped style, for both directions and two sizes. The other lets the style go out of scope first
// and expects an icon that draws nothing.
QImage drawn(const QIcon& icon, int side) { return icon.pixmap(QSize(side, side)).toImage(); }

QIcon iconFor(const QStyle& style, QStyle::StandardPixmap which, Qt::LayoutDirection direction) {
  QStyleOption option;
  option.direction = direction;
  // The option is a local that ends with this call, so the style has to take the direction from it
  // now; an icon that kept the pointer for its first drawing would read a dead object.
  return style.standardIcon(which, &option);
}

TEST(DeferredIconStyle, OverflowIconsDrawAsTheDesktopStyleDrawsThem) {
  QStyle* desktop = QStyleFactory::create(QStringLiteral("Fusion"));
  ASSERT_NE(desktop, nullptr);
  shell::DeferredIconStyle style(desktop);
  for (QStyle::StandardPixmap which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
      for (int side : {16, 32}) {
        SCOPED_TRACE(testing::Message() << "icon " << which << ", direction " << direction << ", " << side << " px");
        const QIcon deferred = iconFor(style, which, direction);
        const QIcon direct = iconFor(*desktop, which, direction);
        EXPECT_FALSE(deferred.isNull());
        EXPECT_FALSE(drawn(deferred, side).isNull());
        EXPECT_EQ(drawn(deferred, side), drawn(direct, side));
        EXPECT_EQ(deferred.availableSizes(), direct.availableSizes());
      }
    }
  }
  // The direction is taken when the icon is asked for, not when drawn.
  EXPECT_NE(drawn(iconFor(style, QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight), 16),
            drawn(iconFor(style, QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft), 16));
}

TEST(DeferredIconStyle, AnIconThatOutlivesItsStyleDrawsNothing) {
  QIcon icon;
  {
    shell::DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  }
  // The icon was declared outside the inner block, so it is still alive here while its style is
  // gone.
  EXPECT_TRUE(icon.isNull());
  EXPECT_TRUE(drawn(icon, 16).isNull());
}

}  // namespace
}  // namespace shell_test
