/*
 * Turns an SVG drawing, plain or gzip-packed, into card pictures at exact pixel sizes. Loading
 * reads and unpacks the drawing, parses it with Qt's warnings held back, and hands out a deck only
 * once every card and the back are found. Drawing first picks an element number, which then
 * selects the SVG element and the cache slots. render() fills two stores, a bounded cache of exact
 * sizes and the latest picture per element and orientation; quick() only reads them, so it depends
 * on earlier render() calls.
 */
#include "app/svg_deck.h"

#include <zlib.h>

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <cmath>

namespace quillmoor {

namespace {

constexpr int kBackElement = kDeckElements - 1;

bool is_gzip(const QByteArray& data) {
  return data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0x1f &&
         static_cast<unsigned char>(data[1]) == 0x8b;
}

// The unpacked bytes, or empty with the reason. A small file may unpack to
// an enormous one, so unpacking stops at the limit.
QByteArray gunzip(const QByteArray& packed, QString& why) {
  // Adding 16 to the window bits makes zlib accept only a gzip wrapper, which is_gzip() has
  // already seen.
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
    why = QStringLiteral("its drawing cannot be unpacked");
    return {};
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  QByteArray unpacked;
  std::array<char, 64 * 1024> chunk{};
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    unpacked.append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
    // Checked after each chunk, so memory overshoots the limit by at most 64 KiB before unpacking
    // stops.
    if (unpacked.size() > kMaxDeckDrawingBytes) {
      inflateEnd(&stream);
      why = QStringLiteral("its drawing unpacks to more than %1 bytes").arg(kMaxDeckDrawingBytes);
      return {};
    }
    // Input used up with room left in the chunk means the stream was cut short. A full chunk may
    // still have output pending, so that case goes round again.
    if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_BUF_ERROR;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) {
    why = QStringLiteral("its drawing is damaged");
    return {};
  }
  return unpacked;
}

QByteArray read_drawing(const QString& path, QString& why) {
  const QByteArray data =
      read_deck_file(path, kMaxDeckFileBytes, QStringLiteral("its drawing"), why);
  return is_gzip(data) ? gunzip(data, why) : data;
}

// QtSvg warns of every flaw it meets in a drawing, and a broken deck is
// told in one line of our own; its warnings are held back while a deck
// loads.
QLoggingCategory::CategoryFilter filter_before_loading = nullptr;

// Qt runs this for each logging category. The saved filter goes first, so its choices stand for
// the others. Loads must not overlap: a second would save this very function as the earlier
// filter, and it would call itself without end.
void hold_back_svg_warnings(QLoggingCategory* category) {
  if (filter_before_loading) filter_before_loading(category);
  if (qstrncmp(category->categoryName(), "qt.svg", 6) == 0) {
    category->setEnabled(QtWarningMsg, false);
    category->setEnabled(QtCriticalMsg, false);
  }
}

bool has_element(const QSvgRenderer& renderer, const QString& id) {
  if (!renderer.elementExists(id)) return false;
  const QRectF bounds = renderer.boundsOnElement(id);
  // An infinite size passes isValid(), hence the separate finite checks.
  return bounds.isValid() && std::isfinite(bounds.width()) && std::isfinite(bounds.height());
}

// Numbers the cards suit by suit: with 13 values from 3 up, the ace of spades (value 14, suit 4)
// is 3 * 13 + 14 - 3 = 50.
int element_of(const TCard& card) {
  return (card.suit - 1) * (kHighestValue - kLowestValue + 1) + card.value - kLowestValue;
}

}  // namespace

// The cache limit is in KiB, the unit in which drawn() states each picture's cost; change both
// together.
SvgDeck::SvgDeck(QString id, std::unique_ptr<QSvgRenderer> renderer)
    : id_(std::move(id)), renderer_(std::move(renderer)), kept_(kDeckPictureCacheBytes / 1024) {}

// Defined here because the header only declares QSvgRenderer, and unique_ptr needs the full type
// to delete it.
SvgDeck::~SvgDeck() = default;

std::shared_ptr<const SvgDeck> SvgDeck::load(const DeckEntry& entry, QString& why) {
  why.clear();
  const QByteArray drawing = read_drawing(entry.svg_path, why);
  // The reason, not an empty drawing, marks failure, which is why it is cleared first.
  if (!why.isEmpty()) return nullptr;
  auto renderer = std::make_unique<QSvgRenderer>();
  filter_before_loading = QLoggingCategory::installFilter(hold_back_svg_warnings);
  const bool loaded = renderer->load(drawing) && renderer->isValid();
  QLoggingCategory::installFilter(filter_before_loading);
  if (!loaded) {
    why = QStringLiteral("its drawing is no SVG drawing");
    return nullptr;
  }
  QStringList ids{back_element_id()};
  for (int suit = 1; suit <= kSuitCount; ++suit)
    for (int value = kLowestValue; value <= kHighestValue; ++value)
      ids << element_id(make_card(value, suit));
  for (const QString& id : ids)
    if (!has_element(*renderer, id)) {
      why = QStringLiteral("its drawing has no card %1").arg(id);
      return nullptr;
    }
  return std::shared_ptr<const SvgDeck>(new SvgDeck(entry.id, std::move(renderer)));
}

QString SvgDeck::element_id(const TCard& card) {
  static const std::array<const char*, kSuitCount> suits = {"diamond", "club", "heart", "spade"};
  QString value;
  switch (card.value) {
    case 11:
      value = QStringLiteral("jack");
      break;
    case 12:
      value = QStringLiteral("queen");
      break;
    case 13:
      value = QStringLiteral("king");
      break;
    case 14:
      value = QStringLiteral("1");
      break;
    case 15:
      value = QStringLiteral("2");
      break;
    default:
      value = QString::number(card.value);
  }
  return value + QLatin1Char('_') +
         QLatin1String(suits.at(static_cast<std::size_t>(card.suit - 1)));
}

int SvgDeck::element_shown(const CardPicture& picture) {
  if (!picture.marks.isEmpty()) return element_of(picture.marks.back());
  return picture.face_down ? kBackElement : -1;
}

QImage SvgDeck::render(const CardPicture& picture, qreal ratio, QSize device_size) const {
  if (picture.size.isEmpty() || device_size.isEmpty()) return {};
  const bool lying = picture.size.width() > picture.size.height();
  const int element = element_shown(picture);
  if (element < 0) return render_picture(picture, ratio, device_size);
  // The back must be told apart first: marks is empty then, and back() on it would be invalid.
  return drawn(element,
               element == kBackElement ? back_element_id() : element_id(picture.marks.back()),
               device_size, lying, ratio);
}

QImage SvgDeck::quick(const CardPicture& picture, qreal ratio, QSize device_size,
                      bool& kept) const {
  kept = true;
  const int element = element_shown(picture);
  if (element < 0 || picture.size.isEmpty() || device_size.isEmpty())
    return render_picture(picture, ratio, device_size);
  const bool lying = picture.size.width() > picture.size.height();
  // The cache owns this image and may drop it at a later insert, so a copy is returned.
  if (const QImage* exact = kept_.object({element, device_size, lying, ratio})) return *exact;
  kept = false;
  const QImage& latest = latest_[static_cast<std::size_t>(2 * element + (lying ? 1 : 0))];
  if (latest.isNull()) return {};
  QImage scaled = latest.scaled(device_size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  scaled.setDevicePixelRatio(ratio);
  return scaled;
}

QImage SvgDeck::drawn(int element, const QString& element_id, QSize size, bool lying,
                      qreal ratio) const {
  const PictureKey key{element, size, lying, ratio};
  if (const QImage* kept = kept_.object(key)) return *kept;
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QRectF bounds(QPointF(0, 0), QSizeF(size));
    if (lying) {
      // Moves the origin to the top right before turning. For a 140 by 100 picture the card is
      // drawn 100 by 140: its top left lands at (140, 0), its bottom right at (0, 100).
      painter.translate(size.width(), 0);
      painter.rotate(90);
      bounds.setSize(bounds.size().transposed());
    }
    renderer_->render(&painter, element_id, bounds);
  }
  // Set only after painting, so that the painter's coordinates are device pixels, as bounds is.
  picture.setDevicePixelRatio(ratio);
  latest_[static_cast<std::size_t>(2 * element + (lying ? 1 : 0))] = picture;
  const int cost = static_cast<int>(std::max<qsizetype>(1, picture.sizeInBytes() / 1024));
  // QCache takes ownership, and deletes the image at once if its cost exceeds the whole limit, so
  // the local copy is what gets returned.
  kept_.insert(key, new QImage(picture), cost);
  return picture;
}

}  // namespace quillmoor
