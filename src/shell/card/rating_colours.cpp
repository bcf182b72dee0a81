/*
 * Maps a rating to the flat colour of its band, and a hot-spot value to a blend of three fixed
 * colours.
 */
#include "shell/card/rating_colours.h"

#include <algorithm>

namespace shell {

QColor ratingBandColour(double rating) {
  if (rating >= 90) return {0x2F, 0x7F, 0xC1};
  if (rating >= 80) return {0x4E, 0xA0, 0x4A};
  if (rating >= 70) return {0xB8, 0xB0, 0x2C};
  if (rating >= 60) return {0xE0, 0x8A, 0x2E};
  return {0xC8, 0x4B, 0x45};
}

QColor hotSpotColour(int value) {
  const double t = std::clamp(value, 0, 255) / 255.0;
  const QColor cold(0x3B, 0x6F, 0xD0), middle(0xF4, 0xF1, 0xE8), hot(0xD8, 0x3A, 0x2A);
  const auto mix = [](const QColor& a, const QColor& b, double f) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * f),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * f),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * f));
  };
  // Each half of the scale is stretched to 0…1: 51 is t = 0.2, so 0.4 of the way from cold to
  // middle; 204 is t = 0.8, so 0.6 from middle to hot.
  return t < 0.5 ? mix(cold, middle, t * 2) : mix(middle, hot, (t - 0.5) * 2);
}

}  // namespace shell
