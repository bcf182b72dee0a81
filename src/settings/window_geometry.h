#pragma once
// Where the main window was left and how large, kept beside the other
// settings as "WindowGeometry" (QWidget::saveGeometry's bytes), so that the
// next start opens it there.
#include <QByteArray>

namespace settings {

// Empty when nothing is kept yet.
QByteArray storedWindowGeometry();
void storeWindowGeometry(const QByteArray& geometry);

}  // namespace settings
