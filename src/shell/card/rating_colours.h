#pragma once
// The colours of rating values and hot-spot values, shared by the bars,
// the radar, the court and their legends so that one value always has one
// colour.
#include <QColor>

namespace shell {

// A rating's band on the 25 to 110 scale: below 60, 60s, 70s, 80s, 90 up.
QColor ratingBandColour(double rating);
// A hot spot from cold (0) to hot (255), through white.
QColor hotSpotColour(int value);

}  // namespace shell
