// Pixel checks of rendered card pictures, in device pixels, shared by the
// tests at one device pixel ratio and those across screens.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "app/card_pictures.h"

namespace quillmoor::testing {

inline const QRgb kWhite = qRgb(255, 255, 255);
inline const QRgb kBlack = qRgb(0, 0, 0);
inline const QRgb kBlue = qRgb(0, 0, 255);

// Where the art is opaque the picture has the art's colour, elsewhere white.
void expect_mark(const QImage& picture, QPoint at, const QImage& art, const std::string& what);
// The picture is black in a band of `width` device pixels along each edge
// and `inside` just within it, all the way round.
void expect_outline(const QImage& picture, int width, QRgb inside, const std::string& what);
// Every pixel of the picture outside its outline and its two mark boxes is
// `fill`.
void expect_plain_elsewhere(const QImage& picture, qreal ratio, int outline, QRgb fill,
                            const std::string& what);
// The picture of a face, pixel for pixel, at a ratio with art of its own
// (1, 2 or 3): outline, the art of both marks, white everywhere else.
void expect_face_at(const QImage& picture, qreal ratio, QSize size, const TCard& card,
                    const std::string& what);
void expect_back_at(const QImage& picture, qreal ratio, QSize size, const std::string& what);

}  // namespace quillmoor::testing
