// Card decks written into a scratch folder, as a test needs them: a small
// deck whose every element is a rectangle of a colour of its own, so a
// picture tells which element it was drawn from, with a black square in its
// top-left corner, where a card has its index; and broken ones.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "game/card.h"

namespace quillmoor::testing {

// The ids of the 52 cards and of the back, as a deck names its elements.
QStringList deck_element_ids();
// The colour of an element of the coloured deck.
QColor coloured_element(const QString& id);
QColor coloured_card(const TCard& card);
QColor coloured_back();
// The coloured deck's SVG text, without the elements named in `left_out`.
QByteArray coloured_drawing(const QStringList& left_out = {});
QByteArray gzipped(const QByteArray& data);
// An index naming the deck and its drawing.
QByteArray deck_index(const QString& name, const QString& svg_file);

class DeckFolder {
 public:
  QString path() const { return dir_.path(); }
  // Writes <id>/index.desktop and, unless `file` is empty, <id>/<file>.
  void add(const QString& id, const QByteArray& index, const QString& file = {},
           const QByteArray& drawing = {});
  // A whole coloured deck, its drawing compressed.
  void add_coloured(const QString& id, const QString& name);
  // The same, its index naming it by these lines, as "Name=Alpha" and
  // "Name[de]=Alpha auf Deutsch".
  void add_coloured_named(const QString& id, const QStringList& name_lines);

 private:
  void add_coloured_indexed(const QString& id, const QByteArray& index);

  QTemporaryDir dir_;
};

// What the program writes on stderr while one lives, as a list of lines.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  QStringList lines();

 private:
  QTemporaryDir dir_;
  QString path_;
  int saved_ = -1;
};

}  // namespace quillmoor::testing
