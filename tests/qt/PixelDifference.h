#pragma once
// Two pictures compared pixel for pixel, for the widget tests.
#include <QColor>
#include <QImage>
#include <string>

// The first differing pixel, with both colours, or an empty text when the
// pictures agree.
inline std::string FirstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "another size";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return "pixel " + std::to_string(x) + ", " + std::to_string(y) + ": " +
               QColor(a.pixel(x, y)).name().toStdString() + " against " +
               QColor(b.pixel(x, y)).name().toStdString();
  return {};
}
