// The faces the table's cards are drawn with: as designed, or from one of the
// SVG decks installed. The decks are looked for once, when the window is
// made; a deck's drawing is read only when it is chosen.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <memory>

#include "app/deck_shelf.h"
#include "app/svg_deck.h"

namespace quillmoor {

class CardFaces {
 public:
  // Looks for decks in the folder, named for the locale the window's
  // language was chosen from, and tells on stderr of those left out.
  explicit CardFaces(const QString& deck_folder);

  const QList<DeckEntry>& decks() const { return decks_; }
  // kDesignedFaces or the chosen deck's id.
  QString current() const;
  // The chosen deck; null while the faces are as designed.
  const std::shared_ptr<const SvgDeck>& deck() const { return deck_; }
  // Chooses the faces of that id. A deck that is not installed, or whose
  // drawing proves broken, leaves the faces as designed; that is told on
  // stderr, once for each id, and a broken deck is not offered again.
  void choose(const QString& id);
  bool is_broken(const QString& id) const { return broken_.contains(id); }

 private:
  const DeckEntry* entry(const QString& id) const;
  void fall_back(const QString& id, const QString& why);

  QList<DeckEntry> decks_;
  std::shared_ptr<const SvgDeck> deck_;
  QSet<QString> broken_;
  QSet<QString> told_;
};

}  // namespace quillmoor
