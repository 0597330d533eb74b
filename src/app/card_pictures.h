// The pictures of the table's image controls: card faces, card backs, the
// blank centre card, and the spoken name of what a picture shows.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include "game/card.h"

namespace quillmoor {

inline constexpr QSize kUprightCard{53, 75};
inline constexpr QPoint kValueMarkAt{2, 3};
inline constexpr QPoint kSuitMarkAt{2, 15};

// Index into the value glyphs: the black row for clubs and spades, the red
// row for diamonds and hearts.
int value_glyph_index(const TCard& card);
int suit_glyph_index(const TCard& card);

// White with a black one-pixel outline and the card's marks in its top-left
// corner. An empty size gives an empty picture.
QImage face_picture(QSize size, const TCard& card);
// Blue with a black one-pixel outline.
QImage back_picture(QSize size);
// An upright white card with its outline and no marks.
QImage blank_picture();
// Draws the card's value and suit marks onto an existing picture.
void draw_marks(QImage& picture, const TCard& card);

// "Seven of hearts".
QString card_name(const TCard& card);
QString face_down_name();

}  // namespace quillmoor
