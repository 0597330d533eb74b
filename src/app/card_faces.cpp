/*
 * Holds the chosen faces as one pointer, null for the designed ones, so current() and deck()
 * cannot disagree. choose() loads a deck's drawing on demand, and its failures end in fall_back(),
 * which drops the previous deck as well.
 */
#include "app/card_faces.h"

#include "app/translations.h"

namespace quillmoor {

namespace {

// An id from a setting is shown on stderr only as far as it is short.
constexpr int kShownIdLength = 64;

}  // namespace

CardFaces::CardFaces(const QString& deck_folder) {
  DeckSearch search = find_decks(deck_folder, translations_locale());
  decks_ = std::move(search.decks);
  tell_on_stderr(search.left_out);
}

QString CardFaces::current() const {
  return deck_ ? deck_->id() : QString::fromLatin1(kDesignedFaces);
}

const DeckEntry* CardFaces::entry(const QString& id) const {
  for (const DeckEntry& deck : decks_)
    if (deck.id == id) return &deck;
  return nullptr;
}

void CardFaces::choose(const QString& id) {
  if (id == current()) return;
  if (id == QLatin1String(kDesignedFaces)) {
    deck_.reset();
    return;
  }
  const DeckEntry* chosen = entry(id);
  if (!chosen) {
    fall_back(id, QStringLiteral("card deck %1 is not installed; the cards are drawn as designed")
                      .arg(id.left(kShownIdLength)));
    return;
  }
  // This deck failed to load earlier and was reported then, so its drawing is not read again and
  // the empty reason keeps fall_back() silent.
  if (broken_.contains(id)) {
    fall_back(id, {});
    return;
  }
  QString why;
  std::shared_ptr<const SvgDeck> loaded = SvgDeck::load(*chosen, why);
  if (!loaded) {
    broken_.insert(id);
    fall_back(id, QStringLiteral("card deck %1 cannot be used, %2; the cards are drawn as designed")
                      .arg(id, why));
    return;
  }
  deck_ = std::move(loaded);
}

void CardFaces::fall_back(const QString& id, const QString& why) {
  deck_.reset();
  // The deck is already dropped by now; only the message is skipped for a repeated id.
  if (why.isEmpty() || told_.contains(id)) return;
  told_.insert(id);
  tell_on_stderr({why});
}

}  // namespace quillmoor
