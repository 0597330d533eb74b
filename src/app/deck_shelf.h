// The SVG card decks installed in a folder: one sub-folder a deck, named by
// an index.desktop with the deck's Name, in other languages too, and the
// file of its SVG drawing.
// Everything in the folder is read as untrusted input: a deck whose index or
// drawing is too large, unreadable or malformed is left out with one line on
// standard error, and the rest are listed.
#pragma once

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace quillmoor {

// Where Debian's card decks are installed.
QString default_deck_folder();
// The choice of the pictures as designed; no deck has this id.
inline constexpr char kDesignedFaces[] = "designed";

struct DeckEntry {
  // The deck's folder name: what a setting keeps.
  QString id;
  // The Name of its index in the locale's language where the index has
  // one, made fit for a menu item: no control characters, white space
  // collapsed, at most kMaxDeckNameLength characters.
  QString name;
  // The drawing, a file within the deck's folder.
  QString svg_path;
};

inline constexpr int kMaxDeckNameLength = 48;
inline constexpr qint64 kMaxDeckIndexBytes = 64 * 1024;
inline constexpr qint64 kMaxDeckFileBytes = 32 * 1024 * 1024;
// At most this many decks are offered, and at most this many deck folders
// read, so that a folder of thousands costs a bounded time and a few lines.
inline constexpr int kMaxDecks = 64;
inline constexpr int kMaxDeckFolders = 2 * kMaxDecks;

// The decks of the folder, named for the locale and sorted by name whatever
// its case, and one line for each deck left out, saying why; no deck when the
// folder is missing. Sub-folders without an index naming an SVG drawing are
// not decks and are passed over in silence.
struct DeckSearch {
  QList<DeckEntry> decks;
  QStringList left_out;
};
DeckSearch find_decks(const QString& folder, const QLocale& locale);

// The file read whole, or empty with `why` said when it cannot be read or
// holds more than `most` bytes; `what` names it in the reason ("its
// drawing").
QByteArray read_deck_file(const QString& path, qint64 most, const QString& what, QString& why);

// Each line on standard error, after the program's name.
void tell_on_stderr(const QStringList& lines);

// The Name and SVG keys of an index's text; an empty value where a key is
// missing. Only the first group of the file counts, and the first of a key.
struct DeckIndex {
  QString name;
  // Name[pt_BR]=... by its locale, "pt_BR".
  QHash<QString, QString> translated_names;
  QString svg_file;
};
DeckIndex parse_deck_index(const QByteArray& text);

// A deck name as a menu shows it, or empty when nothing printable is left.
QString sanitised_deck_name(const QString& name);

// The deck's name for the locale, as a menu shows it: the first translated
// name with something printable for one of the locale's languages in turn,
// each with its country first and then without (pt_BR, then pt), else its
// Name; empty when nothing printable is left.
QString shown_deck_name(const DeckIndex& index, const QLocale& locale);

}  // namespace quillmoor
