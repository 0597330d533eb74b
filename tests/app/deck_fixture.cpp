/*
 * Builds card decks on disk whose elements can be told apart by colour, and captures what is
 * written to stderr. The list of element ids governs the rest: an id's position in it gives both
 * its colour and its place in the drawing. That drawing is made as SVG text, gzipped and written
 * beside an index that names it, in a subfolder of a temporary directory. Failed writes and
 * compression throw, so a test stops there.
 */
#include "deck_fixture.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <cstdio>
#include <stdexcept>

namespace quillmoor::testing {

namespace {

constexpr int kElementWidth = 10;
constexpr int kElementHeight = 14;
constexpr int kCornerMark = 2;
constexpr char kColouredFile[] = "coloured.svgz";

// Replaces a file already there. A short write throws as well as a failed one.
void write_file(const QString& path, const QByteArray& data) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

// The order matters: suits run 1 to 4 and values from 3 up to 2, the highest, so that
// coloured_card can compute an index. The back comes last, at 52.
QStringList deck_element_ids() {
  static const char* const suits[] = {"diamond", "club", "heart", "spade"};
  static const char* const values[] = {"3",  "4",    "5",     "6",    "7", "8", "9",
                                       "10", "jack", "queen", "king", "1", "2"};
  QStringList ids;
  for (const char* suit : suits)
    for (const char* value : values)
      ids << QStringLiteral("%1_%2").arg(QLatin1String(value), QLatin1String(suit));
  ids << QStringLiteral("back");
  return ids;
}

QColor coloured_element(const QString& id) {
  const int e = static_cast<int>(deck_element_ids().indexOf(id));
  if (e < 0) throw std::logic_error("no element " + id.toStdString());
  // Red climbs by 4 at each step, so no two elements share a colour. At the last index, 52, red is
  // 218 and green 42, still within 0 to 255.
  return QColor(10 + 4 * e, 250 - 4 * e, (37 * e) % 256);
}

QColor coloured_card(const TCard& card) {
  // The queen of hearts, value 12 and suit 3, gives 2 * 13 + 12 - 3 = 35, the index of
  // queen_heart.
  const int e = (card.suit - 1) * 13 + card.value - kLowestValue;
  return coloured_element(deck_element_ids().at(e));
}

QColor coloured_back() {
  return coloured_element(QStringLiteral("back"));
}

QByteArray coloured_drawing(const QStringList& left_out) {
  const QStringList ids = deck_element_ids();
  QByteArray svg = QStringLiteral(
                       "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                       "width=\"%1\" height=\"%2\">\n")
                       .arg(kElementWidth * ids.size())
                       .arg(kElementHeight)
                       .toUtf8();
  for (int e = 0; e < ids.size(); ++e) {
    // A skipped element leaves its strip blank; the others keep their x, so the back stays at 520.
    if (left_out.contains(ids[e])) continue;
    svg += QStringLiteral(
               "<g id=\"%1\"><rect x=\"%2\" y=\"0\" width=\"%3\" height=\"%4\" fill=\"%5\"/>"
               "<rect x=\"%2\" y=\"0\" width=\"%6\" height=\"%6\" fill=\"#000000\"/></g>\n")
               .arg(ids[e])
               .arg(kElementWidth * e)
               .arg(kElementWidth)
               .arg(kElementHeight)
               .arg(coloured_element(ids[e]).name())
               .arg(kCornerMark)
               .toUtf8();
  }
  return svg + "</svg>\n";
}

QByteArray gzipped(const QByteArray& data) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8,
                   Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2");
  // deflateBound allows for the worst case, so the single deflate call with Z_FINISH has room to
  // end the stream.
  QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, data.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int status = deflate(&stream, Z_FINISH);
  packed.resize(static_cast<qsizetype>(stream.total_out));
  deflateEnd(&stream);
  // Tested after deflateEnd, so the stream's memory is released before a throw.
  if (status != Z_STREAM_END) throw std::runtime_error("deflate");
  return packed;
}

QByteArray deck_index(const QString& name, const QString& svg_file) {
  return QStringLiteral(
             "[KDE Backdeck]\nName=%1\nName[de]=Nicht dieser\nComment=A deck\n"
             "SVG=%2\nBack=%1\n")
      .arg(name, svg_file)
      .toUtf8();
}

void DeckFolder::add(const QString& id, const QByteArray& index, const QString& file,
                     const QByteArray& drawing) {
  const QDir root(dir_.path());
  if (!root.mkpath(id)) throw std::runtime_error("cannot make " + id.toStdString());
  write_file(root.filePath(id + QStringLiteral("/index.desktop")), index);
  if (!file.isEmpty()) write_file(root.filePath(id + QLatin1Char('/') + file), drawing);
}

void DeckFolder::add_coloured(const QString& id, const QString& name) {
  add_coloured_indexed(id, deck_index(name, QLatin1String(kColouredFile)));
}

void DeckFolder::add_coloured_named(const QString& id, const QStringList& name_lines) {
  add_coloured_indexed(id,
                       QStringLiteral("[KDE Backdeck]\n%1\nSVG=%2\n")
                           .arg(name_lines.join(QLatin1Char('\n')), QLatin1String(kColouredFile))
                           .toUtf8());
}

void DeckFolder::add_coloured_indexed(const QString& id, const QByteArray& index) {
  add(id, index, QLatin1String(kColouredFile), gzipped(coloured_drawing()));
}

StderrCapture::StderrCapture() : path_(dir_.filePath(QStringLiteral("stderr"))) {
  // Text buffered earlier goes to the old stderr, not into the capture.
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  const int file = open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, STDERR_FILENO);
  close(file);
}

StderrCapture::~StderrCapture() {
  // Flushed while the file is still in place, or buffered text would reach the restored stderr.
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

// Reads the file from its start at each call, so earlier lines come back again; blank ones are
// dropped.
QStringList StderrCapture::lines() {
  std::fflush(stderr);
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace quillmoor::testing
