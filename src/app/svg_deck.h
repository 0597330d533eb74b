// One SVG card deck, loaded and checked: its drawing holds an element for
// each of the 52 cards and one for the back. Pictures are drawn from it with
// QtSvg at the device size of the control that shows them, so they are crisp
// at every zoom, and each picture drawn is kept for the next draw of the
// same card at the same size.
#pragma once

#include <QCache>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <memory>

#include "app/card_pictures.h"
#include "app/deck_shelf.h"
#include "game/card.h"

class QSvgRenderer;

namespace quillmoor {

// The drawing is read whole, and unpacked when it is compressed, up to this
// many bytes.
inline constexpr qint64 kMaxDeckDrawingBytes = 64 * 1024 * 1024;
// The 52 cards and the back.
inline constexpr int kDeckElements = kSuitCount * (kHighestValue - kLowestValue + 1) + 1;
// The pictures kept of one deck, in bytes of their pixels.
inline constexpr int kDeckPictureCacheBytes = 96 * 1024 * 1024;

class SvgDeck {
 public:
  // The deck, or null with the reason when its drawing cannot be read, is too
  // large, is no SVG or lacks an element.
  static std::shared_ptr<const SvgDeck> load(const DeckEntry& entry, QString& why);
  ~SvgDeck();
  SvgDeck(const SvgDeck&) = delete;
  SvgDeck& operator=(const SvgDeck&) = delete;

  const QString& id() const { return id_; }

  // The element of a card: "1_spade" for the ace of spades, "10_heart",
  // "jack_club", "queen_diamond", "king_spade".
  static QString element_id(const TCard& card);
  static QString back_element_id() { return QStringLiteral("back"); }

  // What a card picture shows, drawn from the deck at `ratio` device pixels
  // to a designed pixel over device_size: the face of its top card where it
  // has marks, the deck's back where it is face down, and else the picture as
  // designed. A lying picture (wider than high) shows the card turned a
  // quarter clockwise, so that its corner index lies at the top right. Outside
  // the card's own outline the picture is transparent.
  QImage render(const CardPicture& picture, qreal ratio, QSize device_size) const;
  // The same at once, for a table being resized: the picture render() has
  // kept for that size, and `kept` true; else, and `kept` false, the card's
  // picture last rendered for another size, scaled to this one by nearest
  // pixels: rough, but a smooth scaling costs Qt's drawing threads more than
  // a step of a drag may take. Null when the card was never rendered that
  // way up.
  QImage quick(const CardPicture& picture, qreal ratio, QSize device_size, bool& kept) const;

 private:
  SvgDeck(QString id, std::unique_ptr<QSvgRenderer> renderer);
  struct PictureKey {
    int element;  // 0..51 the cards, 52 the back
    QSize size;
    bool lying;
    qreal ratio;
    friend bool operator==(const PictureKey&, const PictureKey&) = default;
    friend size_t qHash(const PictureKey& key, size_t seed = 0) {
      return qHashMulti(seed, key.element, key.size.width(), key.size.height(), key.lying,
                        key.ratio);
    }
  };
  QImage drawn(int element, const QString& element_id, QSize size, bool lying, qreal ratio) const;
  // The element a picture is drawn from, -1 for a picture as designed.
  static int element_shown(const CardPicture& picture);

  QString id_;
  std::unique_ptr<QSvgRenderer> renderer_;
  mutable QCache<PictureKey, QImage> kept_;
  // The picture of each element, upright and lying, rendered last.
  mutable std::array<QImage, 2 * kDeckElements> latest_;
};

}  // namespace quillmoor
