#include "app/card_pictures.h"

#include <QPainter>
#include <array>

#include "app/glyph_list.h"

namespace quillmoor {

namespace {

constexpr int kValuesPerColour = 13;

bool is_red(const TCard& card) {
  return card.suit == 1 || card.suit == 3;
}

QImage outlined(QSize size, QColor fill) {
  if (size.isEmpty()) return {};
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(fill);
  QPainter painter(&picture);
  painter.setPen(QPen(Qt::black, 0));
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  return picture;
}

}  // namespace

int value_glyph_index(const TCard& card) {
  return card.value - kLowestValue + (is_red(card) ? kValuesPerColour : 0);
}

int suit_glyph_index(const TCard& card) {
  return card.suit - 1;
}

QImage face_picture(QSize size, const TCard& card) {
  QImage picture = outlined(size, Qt::white);
  if (!picture.isNull()) draw_marks(picture, card);
  return picture;
}

QImage back_picture(QSize size) {
  return outlined(size, QColor(0, 0, 255));
}

QImage blank_picture() {
  return outlined(kUprightCard, Qt::white);
}

void draw_marks(QImage& picture, const TCard& card) {
  if (!is_real_card(card)) return;
  QPainter painter(&picture);
  value_glyphs().draw(painter, kValueMarkAt, value_glyph_index(card));
  suit_glyphs().draw(painter, kSuitMarkAt, suit_glyph_index(card));
}

QString card_name(const TCard& card) {
  static constexpr std::array<const char*, 13> values = {"Three", "Four", "Five", "Six",  "Seven",
                                                         "Eight", "Nine", "Ten",  "Jack", "Queen",
                                                         "King",  "Ace",  "Two"};
  static constexpr std::array<const char*, 4> suits = {"diamonds", "clubs", "hearts", "spades"};
  if (!is_real_card(card)) return {};
  return QStringLiteral("%1 of %2")
      .arg(QLatin1String(values[static_cast<std::size_t>(card.value - kLowestValue)]),
           QLatin1String(suits[static_cast<std::size_t>(card.suit - 1)]));
}

QString face_down_name() {
  return QStringLiteral("Face-down card");
}

}  // namespace quillmoor
