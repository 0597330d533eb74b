#include "app/card_pictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <array>

#include "app/frame_painting.h"
#include "app/glyph_list.h"
#include "app/table_zoom.h"

namespace quillmoor {

namespace {

constexpr int kValuesPerColour = 13;

bool is_red(const TCard& card) {
  return card.suit == 1 || card.suit == 3;
}

int outline_width(qreal ratio) {
  // A ratio below one half would round to 0 and lose the outline, hence the minimum of 1; 1.5
  // gives 2.
  return std::max(1, qRound(ratio));
}

// Paints in device pixels: a painter on an image with a ratio works in designed
// pixels and would place the marks between device pixels.
template <class Painting>
void paint_device_pixels(QImage& image, Painting paint) {
  const qreal ratio = image.devicePixelRatio();
  image.setDevicePixelRatio(1);
  {
    QPainter painter(&image);
    paint(painter, ratio);
  }
  // The inner block has ended the painter before the ratio is put back, which later drawing on the
  // image reads.
  image.setDevicePixelRatio(ratio);
}

// A fill with its outline and no marks, as every card back and every blank
// of one size is drawn.
QImage render_plain(const QColor& fill, qreal ratio, QSize device_size) {
  QImage rendered(device_size, QImage::Format_RGB32);
  rendered.fill(fill);
  rendered.setDevicePixelRatio(ratio);
  const QRect all(QPoint(0, 0), rendered.size());
  paint_device_pixels(rendered, [&](QPainter& painter, qreal r) {
    fill_frame(painter, all, outline_width(r), Qt::black);
  });
  return rendered;
}

// The 39 backs of a table come in a few device sizes, as their edges round,
// so the plain pictures last rendered are kept and shared between cards: a
// new zoom renders each size once. Drawing on a shared picture copies it.
QImage shared_plain(const QColor& fill, qreal ratio, QSize device_size) {
  struct Plain {
    QRgb fill;
    qreal ratio;
    QImage picture;
  };
  constexpr std::size_t kKept = 8;
  static std::array<Plain, kKept> kept;
  static std::size_t next = 0;
  for (const Plain& p : kept)
    if (p.fill == fill.rgb() && p.ratio == ratio && p.picture.size() == device_size)
      return p.picture;
  Plain& fresh = kept[next];
  next = (next + 1) % kKept;
  fresh = {fill.rgb(), ratio, render_plain(fill, ratio, device_size)};
  return fresh.picture;
}

}  // namespace

int value_glyph_index(const TCard& card) {
  // The lowest value gives 0 in a black suit and 13 in a red one.
  return card.value - kLowestValue + (is_red(card) ? kValuesPerColour : 0);
}

int suit_glyph_index(const TCard& card) {
  return card.suit - 1;
}

CardPicture face_picture(QSize size, const TCard& card) {
  CardPicture picture{size, Qt::white, {}, false};
  add_marks(picture, card);
  return picture;
}

CardPicture back_picture(QSize size) {
  return {size, QColor(0, 0, 255), {}, true};
}

CardPicture blank_picture() {
  return {kUprightCard, Qt::white, {}, false};
}

void add_marks(CardPicture& picture, const TCard& card) {
  if (!is_real_card(card)) return;
  // A card drawn again moves to the end, since it is now on top: A, B plus A becomes B, A.
  picture.marks.removeIf([&](const TCard& drawn) { return same_card(drawn, card); });
  picture.marks.append(card);
}

QImage render_picture(const CardPicture& picture, qreal ratio) {
  return render_picture(picture, ratio, picture.size * ratio);
}

QImage render_picture(const CardPicture& picture, qreal ratio, QSize device_size) {
  if (picture.size.isEmpty() || device_size.isEmpty()) return {};
  if (picture.marks.isEmpty()) return shared_plain(picture.fill, ratio, device_size);
  QImage rendered = render_plain(picture.fill, ratio, device_size);
  for (const TCard& card : picture.marks) draw_marks(rendered, card);
  return rendered;
}

void draw_marks(QImage& rendered, const TCard& card) {
  if (!is_real_card(card)) return;
  paint_device_pixels(rendered, [&](QPainter& painter, qreal ratio) {
    value_glyphs().draw(painter, device_rect({kValueMarkAt, kGlyphSize}, ratio),
                        value_glyph_index(card));
    suit_glyphs().draw(painter, device_rect({kSuitMarkAt, kGlyphSize}, ratio),
                       suit_glyph_index(card));
  });
}

QString face_down_name() {
  //: A computer seat's card as a screen reader names it.
  return QCoreApplication::translate("CardPictures", "Face-down card");
}

}  // namespace quillmoor
