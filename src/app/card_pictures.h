// The pictures of the table's image controls: card faces, card backs, the
// blank centre card, and the spoken name of what a picture shows.
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include "game/card.h"
#include "game/table_geometry.h"

namespace quillmoor {

inline constexpr QSize kUprightCard{kCardWidth, kCardLength};
inline constexpr QPoint kValueMarkAt{2, 3};
inline constexpr QPoint kSuitMarkAt{2, 15};

// Index into the value glyphs: the black row for clubs and spades, the red
// row for diamonds and hearts.
int value_glyph_index(const TCard& card);
int suit_glyph_index(const TCard& card);

// What a picture shows, in designed pixels, whatever the zoom and the screen: a
// fill with a black outline one designed pixel wide, and the marks of cards
// drawn over it in order. An empty size is no picture.
// A face-down picture shows a deck's own back where one is chosen.
struct CardPicture {
  QSize size;
  QColor fill;
  QList<TCard> marks;
  bool face_down = false;
};

// White with the card's marks in its top-left corner.
CardPicture face_picture(QSize size, const TCard& card);
// Blue.
CardPicture back_picture(QSize size);
// An upright white card with no marks.
CardPicture blank_picture();
// Draws the card's value and suit marks over what the picture shows. Marks
// are opaque where they are drawn, so only the last drawing of each card
// counts: that is all the picture keeps.
void add_marks(CardPicture& picture, const TCard& card);

// The picture at `ratio` device pixels to a designed pixel: size * ratio
// device pixels, or the device size given; the outline the whole number of
// device pixels nearest to one designed pixel along the edges of that size;
// the marks in their boxes rounded to device pixels. At a ratio of 1 it is the
// picture drawn in designed pixels. A picture without marks (a back, a blank)
// of a fill, ratio and device size rendered lately is that one, shared.
QImage render_picture(const CardPicture& picture, qreal ratio);
QImage render_picture(const CardPicture& picture, qreal ratio, QSize device_size);
// Draws the card's marks onto a rendered picture, at its ratio.
void draw_marks(QImage& rendered, const TCard& card);

QString face_down_name();

}  // namespace quillmoor
