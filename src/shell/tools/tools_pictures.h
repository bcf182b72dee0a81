#pragma once
// The pictures of the start page and of the about window, drawn at run time
// so that the program carries no image files of its own.
#include <QPixmap>

namespace shell {

// A basketball of `size` × `size` pixels: the game picture and the about
// window's picture.
QPixmap basketballPicture(int size);

// The 100 × 23 sponsor banner with `caption` written on it.
QPixmap sponsorBanner(const QString& caption);

}  // namespace shell
