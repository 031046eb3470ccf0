// SPDX-License-Identifier: MIT
// One picture to draw, and how it becomes an image at a given scale.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace kids::art {

/// A picture of the program: its key, its size in logical pixels and its drawing, which
/// works in logical pixels whatever the scale it is rendered at.
struct ArtPiece {
  QString key;
  QSize size;
  std::function<void(QPainter&)> draw;
};

using ArtList = std::vector<ArtPiece>;

/// Renders a picture at scale 1 or 2: drawn at that size, never resampled.
QImage render(const ArtPiece& piece, int scale);

/// Prepares a painter for smooth drawing.
void smooth(QPainter& painter);

}  // namespace kids::art
